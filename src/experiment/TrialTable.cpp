#include "experiment/Experiment.h"
#include "experiment/Nahoda.h"
#include "hashing/Priebeh.h"

#include <algorithm>
#include <cmath>

namespace {

// Fisher-Yates: every order equally likely.
void Zamiesaj(std::vector<int32_t>& V, TNahoda& G) {
    for (std::size_t I = V.size(); I > 1; --I)
        std::swap(V[I - 1], V[static_cast<std::size_t>(G.Pod(I))]);
}

// The key of number J (from 1) of a family of keys.
int32_t KlucRady(TKluce Kluce, int32_t J, int32_t M) {
    return Kluce == TKluce::NasobkyVelkosti ? J * M : J;
}

} // namespace

THesovaciaFunkcia FunkciaPokusu(int32_t Volba, uint64_t Nahoda) {
    switch (Volba) {
    case 1:
        return MetodaNasobenia;
    case 2:
        // One of the four the program's universal choice draws from, drawn here from
        // the table's own seed rather than the clock, so a run can be repeated.
        return UniverzalnaPodla(static_cast<int32_t>(Nahoda % 4));
    default:
        return MetodaDelenia;
    }
}

uint64_t ZrnoTabulky(uint64_t Zrno, std::size_t Bod, std::size_t Index) {
    return ::Zamiesaj(Zrno ^ ::Zamiesaj((static_cast<uint64_t>(Bod) << 40) ^ Index));
}

TPokusnaTabulka::TPokusnaTabulka(const TNastaveniaExperimentu& N, int32_t Pocet, uint64_t Zrno) {
    TNahoda G(Zrno);
    const int32_t M = N.Velkost;
    Tabulka_ =
        std::make_unique<THesovanie>(N.Otvorene, M, FunkciaPokusu(N.Funkcia, G()), N.Kolizie);
    THesovanie& T = *Tabulka_;

    std::vector<int32_t> Kluce(static_cast<std::size_t>(Pocet));
    if (N.Kluce == TKluce::Nahodne) {
        for (int32_t& K : Kluce)
            K = G.Kluc();
    } else {
        for (int32_t J = 0; J < Pocet; ++J)
            Kluce[static_cast<std::size_t>(J)] = KlucRady(N.Kluce, J + 1, M);
        Zamiesaj(Kluce, G);
    }

    for (int32_t K : Kluce) {
        for (;;) {
            // Asked first, so the table is never given an insertion it would refuse.
            const TPriebeh P = ZistiPriebeh(T, TOperacia::Pridanie, K);
            if (P.Vysledok == TVysledok::Ulozene) {
                T.Pridaj(K);
            } else if (P.Vysledok == TVysledok::Duplikat && N.Kluce == TKluce::Nahodne) {
                K = G.Kluc(); // the same random key twice: draw another
                continue;
            } else {
                ++Odmietnute_;
            }
            break;
        }
    }

    // One unsuccessful search per slot, for keys of the same family not stored. A random
    // key that happens to be stored is found by its search, and another is drawn.
    Chybajuce_.reserve(static_cast<std::size_t>(M));
    for (int32_t J = 1; static_cast<int32_t>(Chybajuce_.size()) < M; ++J) {
        const int32_t K = N.Kluce == TKluce::Nahodne ? G.Kluc() : KlucRady(N.Kluce, Pocet + J, M);
        const TPriebeh P = ZistiPriebeh(T, TOperacia::Hladanie, K);
        if (P.Vysledok == TVysledok::Najdene)
            continue;
        Chybajuce_.push_back(K);
        Neuspesne_ += static_cast<int64_t>(P.Kroky.size());
    }
}

TMeranieTabulky TPokusnaTabulka::Zmeraj() const {
    return {PriemerUspesnehoHladania(*Tabulka_),
            Chybajuce_.empty() ? 0.0 : static_cast<double>(Neuspesne_) / Chybajuce_.size(),
            NajdlhsiUsek(*Tabulka_), Odmietnute_};
}

int32_t PreskumaneHladanim(const THesovanie& Tabulka, int32_t Cislo) {
    return static_cast<int32_t>(ZistiPriebeh(Tabulka, TOperacia::Hladanie, Cislo).Kroky.size());
}

double PriemerUspesnehoHladania(const THesovanie& T) {
    if (T.Pocet == 0)
        return 0;
    if (!T.Otvorene)
        return 1 + static_cast<double>(T.PocetKolizii) / T.Pocet;
    // A key at position j (from 1) of its chain is found after j nodes.
    int64_t Sucet = 0;
    for (const TZoznam* Hlava : T.Zoznamy) {
        int64_t J = 0;
        for (const TZoznam* U = Hlava; U; U = U->Dalsi)
            Sucet += ++J;
    }
    return static_cast<double>(Sucet) / T.Pocet;
}

int32_t NajdlhsiUsek(const THesovanie& T) {
    if (T.Otvorene)
        return T.NajdlhsiZoznam;
    const std::vector<int32_t>& P = T.Pole;
    const std::size_t M = P.size();
    std::size_t Volne = 0;
    while (Volne < M && P[Volne] >= 0)
        ++Volne;
    if (Volne == M)
        return static_cast<int32_t>(M); // every slot taken: one cluster all round
    // From a free slot once round, so a cluster across the end counts whole.
    int32_t Najdlhsi = 0, Beh = 0;
    for (std::size_t K = 1, S = Volne + 1; K <= M; ++K, ++S) {
        if (S == M)
            S = 0;
        Beh = P[S] >= 0 ? Beh + 1 : 0;
        Najdlhsi = std::max(Najdlhsi, Beh);
    }
    return Najdlhsi;
}
