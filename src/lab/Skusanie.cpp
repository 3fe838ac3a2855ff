/*
 * Turns a key's home slot, its double-hashing step and a probe number into a slot. Quadratic
 * offsets come from the lane's fractional constants in 128-bit arithmetic, so large probe numbers
 * and sizes do not overflow. DomovKodu and KrokKodu supply the home and step that PoziciaSkuskyLab
 * combines.
 */
#include "lab/Skusanie.h"

#include <algorithm>

namespace {

__extension__ typedef __int128 TSirsie;

} // namespace

// Puts c₁·i + c₂·i² over one common denominator and truncates it by integer division: with c₁ = c₂
// = 1/2 and i = 3, N = 6 + 18 = 24 and D = 4, giving 6 before the reduction.
int64_t KvadratickyPosun(const TZlomok& C1, const TZlomok& C2, int64_t Skuska, int32_t Velkost) {
    const TSirsie I = Skuska;
    const TSirsie N =
        TSirsie{C1.Citatel} * C2.Menovatel * I + TSirsie{C2.Citatel} * C1.Menovatel * I * I;
    const TSirsie D = TSirsie{C1.Menovatel} * C2.Menovatel;
    return static_cast<int64_t>((N / D) % Velkost);
}

int32_t PoziciaSkuskyLab(const TNastavenieLab& N, int32_t Velkost, int32_t Domov, int32_t Krok2,
                         int32_t Skuska) {
    switch (N.Skusanie) {
    case TSkusanie::Kvadraticke:
        return static_cast<int32_t>((Domov + KvadratickyPosun(N.C1, N.C2, Skuska, Velkost)) %
                                    Velkost);
    case TSkusanie::Dvojite:
        return static_cast<int32_t>((Domov + int64_t{Skuska} * Krok2) % Velkost);
    case TSkusanie::Linearne:
        break;
    }
    return static_cast<int32_t>((int64_t{Domov} + Skuska) % Velkost);
}

// Makes Velkost + 1 probes, one more than the slot count, and returns the reached slots sorted, so
// any slot missing from the result is one this probe sequence never reaches.
std::vector<int32_t> DosiahnuteMiesta(const TNastavenieLab& N, int32_t Velkost, int32_t Domov,
                                      int32_t Krok2) {
    std::vector<bool> Bolo(static_cast<std::size_t>(Velkost), false);
    std::vector<int32_t> Miesta;
    for (int32_t I = 0; I <= Velkost; ++I) {
        const int32_t S = PoziciaSkuskyLab(N, Velkost, Domov, Krok2, I);
        if (!Bolo[static_cast<std::size_t>(S)]) {
            Bolo[static_cast<std::size_t>(S)] = true;
            Miesta.push_back(S);
        }
    }
    std::sort(Miesta.begin(), Miesta.end());
    return Miesta;
}

int32_t DomovKodu(const TNastavenieLab& N, int32_t Kod, int32_t Velkost) {
    switch (N.Funkcia) {
    case TFunkciaLab::Nasobenie:
        return MetodaNasobenia(Kod, Velkost);
    case TFunkciaLab::Univerzalne:
        return UniverzalnaPodla(N.Univerzalna)(Kod, Velkost);
    case TFunkciaLab::Rodina:
        return FunkciaRodiny(N.Rodina, Kod, Velkost);
    case TFunkciaLab::Delenie:
        break;
    }
    return MetodaDelenia(Kod, Velkost);
}

int32_t KrokKodu(const TNastavenieLab& N, int32_t Kod, int32_t Velkost) {
    return N.Skusanie == TSkusanie::Dvojite ? SekundarnaFunkcia(Kod, Velkost) : 0;
}
