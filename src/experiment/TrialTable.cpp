#include "experiment/Experiment.h"
#include "experiment/Nahoda.h"
#include "experiment/PokusyLab.h"
#include "hashing/Priebeh.h"
#include "lab/NovaTabulka.h"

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
    if (!N.Otvorene && N.Kolizie >= 3) {
        VyplnLaboratornu(N, Pocet, Zrno);
        return;
    }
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
        const auto C = static_cast<int64_t>(P.Kroky.size());
        Neuspesne_ += C;
        NeuspesneStvorce_ += C * C;
    }
}

void TPokusnaTabulka::VyplnLaboratornu(const TNastaveniaExperimentu& N, int32_t Pocet,
                                       uint64_t Zrno) {
    TNahoda G(Zrno);
    const int32_t M = N.Velkost;
    TNastavenieLab L;
    L.Schema = N.Kolizie == 3 ? TSchema::RobinHood : TSchema::Kukucka;
    L.Velkost = M;
    NastavFunkciuLab(L, N.Funkcia, G());
    // Cuckoo hashing grows at a cycle; nothing else may stop it.
    L.NajvacsiaVelkost = 1 << 22;
    L.Krokovanie = false;
    std::unique_ptr<TTabulkaLab> T = VytvorTabulku(L);
    TMeranieTabulky V{0, 0, 0, 0};
    if (!T) {
        MeranieLab_ = V;
        return;
    }
    std::vector<int32_t> Kluce(static_cast<std::size_t>(Pocet));
    if (N.Kluce == TKluce::Nahodne) {
        for (int32_t& K : Kluce)
            K = G.Kluc();
    } else {
        for (int32_t J = 0; J < Pocet; ++J)
            Kluce[static_cast<std::size_t>(J)] = KlucRady(N.Kluce, J + 1, M);
        Zamiesaj(Kluce, G);
    }
    std::vector<int32_t> Ulozene;
    for (int32_t K : Kluce) {
        for (;;) {
            const TVysledok R = T->Pridaj(K).Vysledok;
            if (R == TVysledok::Ulozene) {
                Ulozene.push_back(K);
            } else if (R == TVysledok::Duplikat && N.Kluce == TKluce::Nahodne) {
                K = G.Kluc();
                continue;
            } else {
                ++V.Odmietnute;
            }
            break;
        }
    }
    double S = 0, S2 = 0;
    for (const int32_t K : Ulozene) {
        const auto C = static_cast<double>(T->Najdi(K).Kroky.size());
        S += C;
        S2 += C * C;
    }
    if (!Ulozene.empty()) {
        V.Uspesne = S / static_cast<double>(Ulozene.size());
        V.UspesneStvorce = S2 / static_cast<double>(Ulozene.size());
    }
    std::sort(Ulozene.begin(), Ulozene.end());
    S = S2 = 0;
    for (int32_t J = 1; static_cast<int32_t>(Chybajuce_.size()) < M; ++J) {
        const int32_t K = N.Kluce == TKluce::Nahodne ? G.Kluc() : KlucRady(N.Kluce, Pocet + J, M);
        if (std::binary_search(Ulozene.begin(), Ulozene.end(), K))
            continue;
        Chybajuce_.push_back(K);
        const auto C = static_cast<double>(T->Najdi(K).Kroky.size());
        S += C;
        S2 += C * C;
    }
    V.Neuspesne = S / M;
    V.NeuspesneStvorce = S2 / M;
    // The longest run of occupied slots, of either table for cuckoo hashing.
    const TObsahLab O = T->Obsah();
    for (const std::vector<int32_t>* Pole : {&O.Pole, &O.Pole2}) {
        if (Pole->empty())
            continue;
        V.Najdlhsi = std::max(V.Najdlhsi, NajdlhsiBeh(*Pole));
    }
    Odmietnute_ = V.Odmietnute;
    MeranieLab_ = V;
}

TMeranieTabulky TPokusnaTabulka::Zmeraj() const {
    if (MeranieLab_)
        return *MeranieLab_;
    TMeranieTabulky V{PriemerUspesnehoHladania(*Tabulka_),
                      Chybajuce_.empty() ? 0.0
                                         : static_cast<double>(Neuspesne_) / Chybajuce_.size(),
                      NajdlhsiUsek(*Tabulka_), Odmietnute_};
    V.NeuspesneStvorce =
        Chybajuce_.empty() ? 0.0 : static_cast<double>(NeuspesneStvorce_) / Chybajuce_.size();
    // The square of each stored key's cost: its place in its chain, or the slots its
    // search examines.
    const THesovanie& T = *Tabulka_;
    double S2 = 0;
    if (T.Otvorene) {
        for (const TZoznam* Hlava : T.Zoznamy) {
            int64_t J = 0;
            for (const TZoznam* U = Hlava; U; U = U->Dalsi, ++J)
                S2 += static_cast<double>((J + 1) * (J + 1));
        }
    } else {
        for (const int32_t K : T.Pole)
            if (K >= 0) {
                const double C = PreskumaneHladanim(T, K);
                S2 += C * C;
            }
    }
    V.UspesneStvorce = T.Pocet ? S2 / T.Pocet : 0.0;
    return V;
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
    return T.Otvorene ? T.NajdlhsiZoznam : NajdlhsiBeh(T.Pole);
}

int32_t NajdlhsiBeh(const std::vector<int32_t>& P) {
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
