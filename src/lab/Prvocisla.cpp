/*
 * Decides primality by trial division up to the square root; the next prime is found by counting
 * up from max(Cislo, 2), e.g. 22 → 23.
 */
#include "lab/Prvocisla.h"

bool JePrvocislo(int64_t Cislo) {
    if (Cislo < 2)
        return false;
    for (int64_t D = 2; D * D <= Cislo; ++D)
        if (Cislo % D == 0)
            return false;
    return true;
}

int64_t NajmensiePrvocislo(int64_t Cislo) {
    int64_t P = Cislo < 2 ? 2 : Cislo;
    while (!JePrvocislo(P))
        ++P;
    return P;
}
