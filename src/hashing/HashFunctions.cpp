#include "hashing/UnitHash.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>

// The multiplicative functions are defined by x87 extended precision: the product
// is formed with a 64-bit significand and only then rounded to double.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format");
static_assert(std::numeric_limits<double>::is_iec559);

namespace {

// (sqrt(5) - 1) / 2 and (sqrt(97) - 1) / 5, each operation rounded to 64 bits.
const long double KonstantaNasobenia = (std::sqrt(5.0L) - 1.0L) / 2.0L;
const long double KonstantaSekundarna = (std::sqrt(97.0L) - 1.0L) / 5.0L;

// Fractional part of A * Cislo, the product rounded first to extended, then to double;
// then scaled (exactly: 53 + 8 bits fit the 64-bit significand) and rounded half-to-even.
TRozkladNasobenia Multiplikativna(long double A, int32_t Cislo, int Mierka) {
    const long double P = A * static_cast<long double>(Cislo);
    const double X = static_cast<double>(P);
    const int64_t T = static_cast<int64_t>(X); // truncates toward zero
    const double F = X - static_cast<double>(T);
    const long double Skalovane = static_cast<long double>(F) * Mierka;
    // The default rounding mode sends halves to the even neighbour.
    return {X, F, static_cast<int64_t>(std::nearbyint(Skalovane))};
}

uint64_t Zamiesaj(uint64_t Z) { // splitmix64 finaliser
    Z += 0x9E3779B97F4A7C15ull;
    Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ull;
    Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBull;
    return Z ^ (Z >> 31);
}

} // namespace

int32_t MetodaDelenia(int32_t Cislo, int32_t Velkost) {
    return Cislo % Velkost;
}

int32_t NasobokSiedmich(int32_t Cislo, int32_t Velkost) {
    return static_cast<int32_t>(int64_t{7} * Cislo % Velkost);
}

TRozkladNasobenia RozlozMetoduNasobenia(int32_t Cislo) {
    return Multiplikativna(KonstantaNasobenia, Cislo, 128);
}

TRozkladNasobenia RozlozSekundarnuFunkciu(int32_t Cislo) {
    return Multiplikativna(KonstantaSekundarna, Cislo, 167);
}

int64_t MetodaNasobeniaR(int32_t Cislo) {
    return RozlozMetoduNasobenia(Cislo).R;
}

int64_t SekundarnaFunkciaR(int32_t Cislo) {
    return RozlozSekundarnuFunkciu(Cislo).R;
}

int32_t MetodaNasobenia(int32_t Cislo, int32_t Velkost) {
    return static_cast<int32_t>(MetodaNasobeniaR(Cislo) % Velkost);
}

int32_t SekundarnaFunkcia(int32_t Cislo, int32_t Velkost) {
    return static_cast<int32_t>(SekundarnaFunkciaR(Cislo) % Velkost);
}

THesovaciaFunkcia UniverzalnaFunkcia() {
    // Reseed from the nanosecond clock on every call, so tables created within one
    // millisecond are drawn independently. The call counter only separates two calls
    // that might read the same clock value.
    static std::atomic<uint64_t> Volania{0};
    static std::mt19937_64 Generator;
    const auto Teraz = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    Generator.seed(Zamiesaj(static_cast<uint64_t>(Teraz) ^ Zamiesaj(Volania++)));
    std::uniform_int_distribution<int32_t> Rozdelenie(0, 3);
    return UniverzalnaPodla(Rozdelenie(Generator));
}

THesovaciaFunkcia UniverzalnaPodla(int32_t Index) {
    switch (Index) {
    case 0:
        return MetodaDelenia;
    case 1:
        return MetodaNasobenia;
    case 2:
        return SekundarnaFunkcia;
    case 3:
        return NasobokSiedmich;
    default:
        return nullptr;
    }
}

THesovaciaFunkcia VyberFunkciu(int32_t Volba) {
    switch (Volba) {
    case 1:
        return MetodaNasobenia;
    case 2:
        return UniverzalnaFunkcia();
    default:
        return MetodaDelenia;
    }
}

std::string NazovFunkcie(int32_t Volba) {
    switch (Volba) {
    case 0:
        return "Medóda delenia";
    case 1:
        return "Medóda násobenia";
    case 2:
        return "Univerzálne hešovanie";
    default:
        return "N/A";
    }
}

std::string NazovRieseniaKolizii(int32_t Volba) {
    switch (Volba) {
    case 0:
        return "Lineárne";
    case 1:
        return "Kvadratické";
    case 2:
        return "Dvojité hešovanie";
    default:
        return "N/A";
    }
}
