/*
 * Measures by sampling, and computes exactly, how often two keys land in the same slot under a
 * random member of the universal family. ZmerajKolizie draws Pokusy parameter pairs from one
 * seeded generator, counts collisions and records the running share. It then attaches the exact
 * value and the 1/m bound for comparison.
 */
#include "experiment/Nahoda.h"
#include "experiment/PokusyLab.h"
#include "lab/Rodina.h"

TVysledokKolizie ZmerajKolizie(int64_t K1, int64_t K2, int32_t M, int64_t Pokusy, uint64_t Zrno) {
    TVysledokKolizie V;
    V.Kluc1 = K1;
    V.Kluc2 = K2;
    V.Velkost = M;
    // A negative Pokusy becomes 0; m < 1 returns before any draw, leaving all counts and shares at
    // 0.
    V.Pokusy = Pokusy > 0 ? Pokusy : 0;
    if (M < 1)
        return V;
    TNahoda G(Zrno);
    // About a hundred samples: 1050 draws give Krok = 10 and 105 points. Fewer than 200 draws give
    // Krok = 1, a point per draw. The I + 1 == Pokusy test keeps the final share even when Krok
    // does not divide Pokusy.
    const int64_t Krok = V.Pokusy / 100 > 0 ? V.Pokusy / 100 : 1;
    for (int64_t I = 0; I < V.Pokusy; ++I) {
        TRodina R;
        // a is drawn from 1 … p − 1, never 0; b from 0 … p − 1.
        R.A = 1 + static_cast<int64_t>(G.Pod(PrvocisloRodiny - 1));
        R.B = static_cast<int64_t>(G.Pod(PrvocisloRodiny));
        if (FunkciaRodiny(R, K1, M) == FunkciaRodiny(R, K2, M))
            ++V.Kolizie;
        if ((I + 1) % Krok == 0 || I + 1 == V.Pokusy)
            V.Priebeh.emplace_back(I + 1,
                                   static_cast<double>(V.Kolizie) / static_cast<double>(I + 1));
    }
    V.Podiel = V.Pokusy ? static_cast<double>(V.Kolizie) / static_cast<double>(V.Pokusy) : 0.0;
    V.Presne = PresnaPravdepodobnostKolizie(K1, K2, M);
    V.Hranica = 1.0 / M;
    return V;
}

double PresnaPravdepodobnostKolizie(int64_t K1, int64_t K2, int32_t M) {
    constexpr int64_t P = PrvocisloRodiny;
    if (M < 1)
        return 0;
    // Both keys are reduced to non-negative residues before comparing, so negative keys compare
    // correctly.
    if (((K1 % P) + P) % P == ((K2 % P) + P) % P)
        return 1;
    // Residue c of 0 … p − 1 modulo m occurs ⌊(p − 1 − c) / m⌋ + 1 times (for c < p).
    long double Dvojice = 0;
    // The C < P guard stops at p residues when m exceeds p. Each residue adds N(N − 1) ordered
    // pairs r ≠ s that share it.
    for (int64_t C = 0; C < M && C < P; ++C) {
        const int64_t N = (P - 1 - C) / M + 1;
        Dvojice += static_cast<long double>(N) * static_cast<long double>(N - 1);
    }
    return static_cast<double>(Dvojice / (static_cast<long double>(P) * (P - 1)));
}
