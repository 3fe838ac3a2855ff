/*
 * Parses fractions, decimals and whole numbers into reduced exact fractions, prints them back in
 * lowest terms, and checks that two quadratic probing constants give whole numbers at every step.
 * Every parsed part goes through one digit reader bounded to a million.
 */
#include "lab/Zlomok.h"

#include <numeric>

namespace {

constexpr int64_t NajvacsiCitatel = 1000000;

// Only 1 to 7 plain digits pass, so signs, spaces and empty parts fail.
bool CeleCislo(const std::string& Text, int64_t& Cislo) {
    if (Text.empty() || Text.size() > 7)
        return false;
    Cislo = 0;
    for (const char Z : Text) {
        if (Z < '0' || Z > '9')
            return false;
        Cislo = Cislo * 10 + (Z - '0');
    }
    return Cislo <= NajvacsiCitatel;
}

} // namespace

bool PrecitajZlomok(const std::string& Text, TZlomok& Zlomok) {
    int64_t C = 0;
    int64_t M = 1;
    if (const auto Lomka = Text.find('/'); Lomka != std::string::npos) {
        if (!CeleCislo(Text.substr(0, Lomka), C) || !CeleCislo(Text.substr(Lomka + 1), M) || M == 0)
            return false;
    } else if (const auto Ciarka = Text.find_first_of(",."); Ciarka != std::string::npos) {
        // Both sides of the first comma or point must be digits, so ".5" and "2," fail.
        const std::string Cela = Text.substr(0, Ciarka);
        const std::string Desatinna = Text.substr(Ciarka + 1);
        int64_t A = 0;
        int64_t B = 0;
        if (!CeleCislo(Cela, A) || Desatinna.size() > 6 || !CeleCislo(Desatinna, B))
            return false;
        // "0,75" gives 75/100, reduced below to 3/4.
        for (std::size_t I = 0; I < Desatinna.size(); ++I)
            M *= 10;
        C = A * M + B;
    } else if (!CeleCislo(Text, C)) {
        return false;
    }
    // Zero reduces to 0/1, as gcd(0, M) is M.
    const int64_t D = std::gcd(C, M);
    Zlomok = {C / D, M / D};
    return true;
}

std::string TextZlomku(const TZlomok& Zlomok) {
    const int64_t D = std::gcd(Zlomok.Citatel, Zlomok.Menovatel);
    const int64_t C = Zlomok.Citatel / (D == 0 ? 1 : D);
    const int64_t M = Zlomok.Menovatel / (D == 0 ? 1 : D);
    return M == 1 ? std::to_string(C) : std::to_string(C) + "/" + std::to_string(M);
}

namespace {

bool ZlomokKonstanty(const TZlomok& Z) {
    return Z.Citatel >= 0 && Z.Citatel <= 10000 && Z.Menovatel >= 1 && Z.Menovatel <= 1000;
}

} // namespace

bool KvadratickeKonstantyPlatne(const TZlomok& C1, const TZlomok& C2) {
    if (!ZlomokKonstanty(C1) || !ZlomokKonstanty(C2))
        return false;
    // The numerator of c₁·i + c₂·i² over b₁·b₂ repeats mod b₁·b₂ with period b₁·b₂.
    const int64_t D = C1.Menovatel * C2.Menovatel;
    // With c₁ = c₂ = 1/2, D = 4 and the numerators 2i + 2i² are 0, 4, 12, 24, all multiples of 4,
    // so the constants pass.
    for (int64_t I = 0; I < D; ++I) {
        const int64_t N =
            (C1.Citatel * C2.Menovatel * I) % D + (C2.Citatel * C1.Menovatel % D) * (I * I % D) % D;
        if (N % D != 0)
            return false;
    }
    return true;
}
