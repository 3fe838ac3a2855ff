// The questions of one task, read off the probe trace.
#include "practice/Precvicovanie.h"

#include <algorithm>
#include <cstddef>

namespace {

// A search that runs out (no free slot for an insertion, or an absent key in a table
// without never-used slots) makes m + 1 probes. Once no later probe reaches a slot not
// seen before, the rest teach nothing new: the questions end at the last new slot.
std::size_t PocetKrokovNaOtazky(const TPriebeh& P) {
    if (!P.Dobehlo)
        return P.Kroky.size();
    std::size_t Posledny = 0;
    for (std::size_t I = 0; I < P.Kroky.size(); ++I) {
        const auto Skor = P.Kroky.begin() + static_cast<std::ptrdiff_t>(I);
        const bool Nove = std::none_of(P.Kroky.begin(), Skor, [&](const TKrokPriebehu& K) {
            return K.Pozicia == P.Kroky[I].Pozicia;
        });
        if (Nove)
            Posledny = I;
    }
    return Posledny + 1;
}

std::vector<TVysledok> MoznostiOperacie(const THesovanie& T, TOperacia Operacia) {
    if (Operacia == TOperacia::Odstranenie)
        return {TVysledok::Odstranene, TVysledok::Nenajdene};
    if (T.Otvorene)
        return {TVysledok::Ulozene, TVysledok::Duplikat};
    // Linear probing reaches every slot, so it never misses a free one.
    if (T.Kolizie == 0)
        return {TVysledok::Ulozene, TVysledok::Duplikat, TVysledok::Plne};
    return {TVysledok::Ulozene, TVysledok::Duplikat, TVysledok::Plne, TVysledok::BezMiesta};
}

} // namespace

bool Odmietnuta(const TUloha& U) {
    switch (U.Priebeh.Vysledok) {
    case TVysledok::Duplikat:
    case TVysledok::Plne:
    case TVysledok::BezMiesta:
        return true;
    case TVysledok::Nenajdene:
        return U.Operacia == TOperacia::Odstranenie;
    default:
        return false;
    }
}

TUloha VytvorUlohu(const THesovanie& T, TOperacia Operacia, int32_t Cislo, bool Univerzalne) {
    TUloha U{Operacia, Cislo, ZistiPriebeh(T, Operacia, Cislo), {}, {}, false};
    const TPriebeh& P = U.Priebeh;
    if (T.Otvorene) {
        U.Otazky.push_back({TDruhOtazky::Policko, P.Domov, -1, Univerzalne});
        // Found (or a duplicate): the node that holds the key. Appended: one past the
        // last node. Absent: 0.
        const bool Najdene = P.Vysledok == TVysledok::Najdene ||
                             P.Vysledok == TVysledok::Duplikat ||
                             P.Vysledok == TVysledok::Odstranene;
        if (Najdene)
            U.Otazky.push_back({TDruhOtazky::Poradie, P.Skusky, P.Skusky - 1});
        else if (P.Vysledok == TVysledok::Ulozene)
            U.Otazky.push_back({TDruhOtazky::Poradie, P.Skusky + 1});
        else
            U.Otazky.push_back({TDruhOtazky::Poradie, 0});
    } else {
        const std::size_t Pocet = PocetKrokovNaOtazky(P);
        U.Skratene = Pocet < P.Kroky.size();
        for (std::size_t I = 0; I < Pocet; ++I) {
            U.Otazky.push_back({TDruhOtazky::Policko, P.Kroky[I].Pozicia, static_cast<int32_t>(I),
                                I == 0 && Univerzalne});
            if (I == 0 && T.Kolizie == 2)
                U.Otazky.push_back({TDruhOtazky::Krok2, P.Krok2});
        }
    }
    if (Odmietnuta(U)) {
        U.Moznosti = MoznostiOperacie(T, Operacia);
        U.Otazky.push_back({TDruhOtazky::CoSaStane, static_cast<int32_t>(P.Vysledok)});
    }
    return U;
}
