/*
 * Evaluates and draws members of the universal family; FunkciaRodiny reduces the code mod p before
 * the affine step so the 64-bit product stays exact, and NahodnaRodina draws a and b from one
 * seeded generator.
 */
#include "lab/Rodina.h"

#include <random>

int32_t FunkciaRodiny(const TRodina& Rodina, int64_t Kod, int32_t Velkost) {
    const uint64_t P = static_cast<uint64_t>(PrvocisloRodiny);
    // A negative code wraps through the unsigned cast before it is reduced mod p.
    const uint64_t K = static_cast<uint64_t>(Kod) % P;
    const uint64_t H = (static_cast<uint64_t>(Rodina.A) * K + static_cast<uint64_t>(Rodina.B)) % P;
    return static_cast<int32_t>(H % static_cast<uint64_t>(Velkost));
}

TRodina NahodnaRodina(uint64_t Zrno) {
    std::mt19937_64 G(Zrno);
    std::uniform_int_distribution<int64_t> RozdelenieA(1, PrvocisloRodiny - 1);
    std::uniform_int_distribution<int64_t> RozdelenieB(0, PrvocisloRodiny - 1);
    const int64_t A = RozdelenieA(G);
    return {A, RozdelenieB(G)};
}

bool PlatnaRodina(const TRodina& Rodina) {
    return Rodina.A >= 1 && Rodina.A < PrvocisloRodiny && Rodina.B >= 0 &&
           Rodina.B < PrvocisloRodiny;
}
