// Everything a table holds, as plain values, so two tables can be compared.
#pragma once

#include "hashing/UnitHash.h"

#include <cstdint>
#include <ostream>
#include <vector>

// The defaulted == matches two tables only if their slots, every chain in order, counters, form
// and function all agree.
struct TObsahTabulky {
    std::vector<int32_t> Pole;
    std::vector<std::vector<int32_t>> Zoznamy;
    int32_t Velkost, Kolizie, Pocet, PocetKolizii, NajdlhsiZoznam;
    bool Otvorene;
    THesovaciaFunkcia Funkcia;
    bool operator==(const TObsahTabulky&) const = default;
};

// Each chain is walked from its head through Dalsi in link order; a null head gives an empty list,
// so there is one list per head.
inline TObsahTabulky ObsahTabulky(const THesovanie& T) {
    TObsahTabulky S{T.Pole,           {},         T.Velkost, T.Kolizie, T.Pocet, T.PocetKolizii,
                    T.NajdlhsiZoznam, T.Otvorene, T.Funkcia};
    for (const TZoznam* Z : T.Zoznamy) {
        S.Zoznamy.emplace_back();
        for (; Z; Z = Z->Dalsi)
            S.Zoznamy.back().push_back(Z->Hodnota);
    }
    return S;
}

// Writes the form, size, count, collisions and longest chain, then each slot followed by a space
// and each chain in parentheses, so a failed comparison can show both tables.
inline std::ostream& operator<<(std::ostream& O, const TObsahTabulky& S) {
    O << (S.Otvorene ? "open" : "closed") << " m=" << S.Velkost << " n=" << S.Pocet
      << " c=" << S.PocetKolizii << " l=" << S.NajdlhsiZoznam << " [";
    for (int32_t P : S.Pole)
        O << P << ' ';
    for (const auto& Z : S.Zoznamy) {
        O << '(';
        for (int32_t K : Z)
            O << K << ' ';
        O << ')';
    }
    return O << ']';
}
