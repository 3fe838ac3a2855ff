/*
 * Records each change to a hash table as an undoable step and moves between steps. Stav_ is the
 * content after the first Poloha_ steps, and Zaciatok_ is the content the history began with. Each
 * step keeps its counters before ([0]) and after ([1]) and the slot or chain node it touched; an
 * emptying also keeps an index into Snimky_, where the cleared content is packed. Recording drops
 * the redoable steps past Poloha_ first. Posun and ObsahPo replay steps through Dopredu and
 * Dozadu, and Ukaz loads a step into a table and recomputes its trace. For open hashing, Kluce_
 * mirrors the keys of all chains.
 */
#include "session/HistoriaZmien.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Recomputed after a removal, because the removed node may have shortened the only chain of that
// length; returns 0 when every chain is empty.
int32_t Najdlhsi(const TObsah& O) {
    std::size_t N = 0;
    for (const std::vector<int32_t>& Z : O.Zoznamy)
        N = std::max(N, Z.size());
    return static_cast<int32_t>(N);
}

TOperacia Operacia(const TZmena& Z) {
    return Z.Druh == TDruhZmeny::Pridanie ? TOperacia::Pridanie : TOperacia::Odstranenie;
}

} // namespace

// Returns the 0-based node touched, -1 for a refusal (a duplicate insertion or an absent key), and
// 0 for an emptying, which clears each chain but keeps their number.
int32_t ZmenOtvoreny(TObsah& O, const TZmena& Z, THesovaciaFunkcia Funkcia, int32_t Velkost) {
    if (Z.Druh == TDruhZmeny::Vyprazdnenie) {
        for (std::vector<int32_t>& Zoznam : O.Zoznamy)
            Zoznam.clear();
        O.Pocet = 0;
        O.NajdlhsiZoznam = 0;
        return 0;
    }
    std::vector<int32_t>& Zoznam = O.Zoznamy[static_cast<std::size_t>(Funkcia(Z.Cislo, Velkost))];
    // From the chain's end: a key removed is most often one added not long before, and
    // a chain holds a key at most once, so either way it is the same node.
    const auto Odzadu = std::find(Zoznam.rbegin(), Zoznam.rend(), Z.Cislo);
    // base() points one past the found node, so prev gives the node itself: removing 9 from [4, 9,
    // 14] finds reverse position 1, base is 14, prev is 9, and Poradie is 1.
    const auto Kde = Odzadu == Zoznam.rend() ? Zoznam.end() : std::prev(Odzadu.base());
    if (Z.Druh == TDruhZmeny::Pridanie) {
        if (Kde != Zoznam.end())
            return -1;
        Zoznam.push_back(Z.Cislo);
        ++O.Pocet;
        O.NajdlhsiZoznam = std::max(O.NajdlhsiZoznam, static_cast<int32_t>(Zoznam.size()));
        return static_cast<int32_t>(Zoznam.size() - 1);
    }
    if (Kde == Zoznam.end())
        return -1;
    const auto Poradie = static_cast<int32_t>(Kde - Zoznam.begin());
    Zoznam.erase(Kde);
    --O.Pocet;
    O.NajdlhsiZoznam = Najdlhsi(O);
    return Poradie;
}

// Kluce must hold exactly the keys in O's chains. An insertion then skips the chain search and
// appends, and a removal updates Kluce before the first overload locates the node.
int32_t ZmenOtvoreny(TObsah& O, const TZmena& Z, THesovaciaFunkcia Funkcia, int32_t Velkost,
                     std::unordered_set<int32_t>& Kluce) {
    if (Z.Druh == TDruhZmeny::Vyprazdnenie) {
        Kluce.clear();
        return ZmenOtvoreny(O, Z, Funkcia, Velkost);
    }
    const bool Je = Kluce.count(Z.Cislo) > 0;
    if (Z.Druh == TDruhZmeny::Odstranenie) {
        if (!Je)
            return -1;
        Kluce.erase(Z.Cislo);
        return ZmenOtvoreny(O, Z, Funkcia, Velkost);
    }
    if (Je)
        return -1;
    // Not there: appended at the chain's end, as the table does.
    std::vector<int32_t>& Zoznam = O.Zoznamy[static_cast<std::size_t>(Funkcia(Z.Cislo, Velkost))];
    Zoznam.push_back(Z.Cislo);
    Kluce.insert(Z.Cislo);
    ++O.Pocet;
    O.NajdlhsiZoznam = std::max(O.NajdlhsiZoznam, static_cast<int32_t>(Zoznam.size()));
    return static_cast<int32_t>(Zoznam.size() - 1);
}

void THistoriaZmien::Zacni(const THesovanie& T) {
    // Vycisti empties Kluce_, which is then refilled from the table's chains; Zaciatok_ stays as
    // ObsahPo's starting point.
    Vycisti();
    Stav_ = T.Obsah();
    Zaciatok_ = Stav_;
    for (const std::vector<int32_t>& Z : Stav_.Zoznamy)
        Kluce_.insert(Z.begin(), Z.end());
    Otvorene_ = T.Otvorene;
    Velkost_ = T.Velkost;
    Funkcia_ = T.Funkcia;
}

void THistoriaZmien::Vycisti() {
    Kroky_.clear();
    Kroky_.shrink_to_fit();
    Snimky_.clear();
    Snimky_.shrink_to_fit();
    Stav_ = {};
    Zaciatok_ = {};
    Kluce_.clear();
    Poloha_ = 0;
}

THistoriaZmien::TSnimka THistoriaZmien::Odfot() const {
    // Packs only occupied places. Open hashing stores pairs (chain index, length) in Miesta and
    // those chains' keys back to back in Hodnoty: chains 2: [5, 15] and 7: [7] give Miesta {2, 2,
    // 7, 1} and Hodnoty {5, 15, 7}. Closed hashing pairs a slot index with its key, index for
    // index. Dozadu unpacks this layout.
    TSnimka S;
    if (Otvorene_) {
        for (std::size_t I = 0; I < Stav_.Zoznamy.size(); ++I) {
            const std::vector<int32_t>& Z = Stav_.Zoznamy[I];
            if (Z.empty())
                continue;
            S.Miesta.push_back(static_cast<int32_t>(I));
            S.Miesta.push_back(static_cast<int32_t>(Z.size()));
            S.Hodnoty.insert(S.Hodnoty.end(), Z.begin(), Z.end());
        }
    } else {
        for (std::size_t I = 0; I < Stav_.Pole.size(); ++I)
            if (Stav_.Pole[I] != Prazdne) {
                S.Miesta.push_back(static_cast<int32_t>(I));
                S.Hodnoty.push_back(Stav_.Pole[I]);
            }
    }
    S.Miesta.shrink_to_fit();
    S.Hodnoty.shrink_to_fit();
    return S;
}

// For closed hashing, T must already hold the change, because the step is read off the difference.
void THistoriaZmien::Zaznamenaj(const THesovanie& T, const TZmena& Zmena) {
    if (Otvorene_)
        ZaznamenajOtvorene(Zmena);
    else
        ZaznamenajZatvorene(T, Zmena);
}

void THistoriaZmien::ZahodOpakovatelne() {
    // A new change after some steps back: those steps can no longer be redone.
    if (Poloha_ < Kroky_.size()) {
        // Snapshots are appended in step order, so the first dropped emptying marks where the
        // dropped snapshots start. With Poloha_ 3 and an emptying at step 4 holding Snimka 2,
        // Snimky_ keeps 2 entries and Kroky_ keeps 3.
        for (std::size_t I = Poloha_; I < Kroky_.size(); ++I)
            if (Kroky_[I].Zmena.Druh == TDruhZmeny::Vyprazdnenie) {
                Snimky_.resize(Kroky_[I].Snimka);
                break;
            }
        Kroky_.resize(Poloha_);
    }
}

THistoriaZmien::TKrok THistoriaZmien::ZacniKrok(const TZmena& Zmena) {
    TKrok K;
    K.Zmena = Zmena;
    K.Pocet[0] = Stav_.Pocet;
    K.Kolizie[0] = Stav_.PocetKolizii;
    K.Najdlhsi[0] = Stav_.NajdlhsiZoznam;
    // Emptying keeps what it threw away.
    if (Zmena.Druh == TDruhZmeny::Vyprazdnenie) {
        K.Snimka = static_cast<uint32_t>(Snimky_.size());
        // Taken before the change, while Stav_ still holds the content about to be cleared.
        Snimky_.push_back(Odfot());
    }
    return K;
}

void THistoriaZmien::DokonciKrok(TKrok& K) {
    K.Pocet[1] = Stav_.Pocet;
    K.Kolizie[1] = Stav_.PocetKolizii;
    K.Najdlhsi[1] = Stav_.NajdlhsiZoznam;
    Kroky_.push_back(K);
    Poloha_ = Kroky_.size();
}

void THistoriaZmien::ZaznamenajZatvorene(const THesovanie& Po, const TZmena& Zmena) {
    ZahodOpakovatelne();
    TKrok K = ZacniKrok(Zmena);
    if (Zmena.Druh == TDruhZmeny::Vyprazdnenie) {
        Stav_.Pole = Po.Pole;
    } else {
        // An insertion or a removal writes exactly one slot: the one that differs.
        for (std::size_t I = 0; I < Stav_.Pole.size(); ++I)
            if (Stav_.Pole[I] != Po.Pole[I]) {
                K.Miesto = static_cast<int32_t>(I);
                K.Predtym = Stav_.Pole[I];
                K.Potom = Po.Pole[I];
                Stav_.Pole[I] = Po.Pole[I];
                break;
            }
    }
    Stav_.Pocet = Po.Pocet;
    Stav_.PocetKolizii = Po.PocetKolizii;
    Stav_.NajdlhsiZoznam = Po.NajdlhsiZoznam;
    DokonciKrok(K);
}

bool THistoriaZmien::ZaznamenajOtvorene(const TZmena& Zmena) {
    // The set of keys answers a refusal before anything is recorded or looked for.
    if (Zmena.Druh == TDruhZmeny::Pridanie && Obsahuje(Zmena.Cislo))
        return false;
    if (Zmena.Druh == TDruhZmeny::Odstranenie && !Obsahuje(Zmena.Cislo))
        return false;
    ZahodOpakovatelne();
    TKrok K = ZacniKrok(Zmena);
    if (Zmena.Druh != TDruhZmeny::Vyprazdnenie)
        K.Miesto = Funkcia_(Zmena.Cislo, Velkost_);
    K.Poradie = ZmenOtvoreny(Stav_, Zmena, Funkcia_, Velkost_, Kluce_);
    DokonciKrok(K);
    return true;
}

void THistoriaZmien::Nacitaj(const THesovanie& T, const std::vector<TZmena>& Zmeny,
                             const TObsah* Zaciatok) {
    // A fresh table with the same settings, optionally holding the start content, so the replay
    // begins where the recorded history did.
    THesovanie Nova(T.Otvorene, T.Velkost, T.Funkcia, T.Kolizie);
    if (Zaciatok)
        Nova.NastavObsah(*Zaciatok);
    Zacni(Nova);
    Kroky_.reserve(Zmeny.size());
    for (const TZmena& Z : Zmeny) {
        // Open hashing is carried out on the copy alone; closed hashing on a table on
        // the side, whose slots say where each key went (at most Velkost probes).
        if (!Otvorene_)
            UplatniZmenu(Nova, Z);
        Zaznamenaj(Nova, Z);
    }
}

void THistoriaZmien::Dopredu(const TKrok& K, TObsah& Stav,
                             std::unordered_set<int32_t>* Kluce) const {
    if (K.Zmena.Druh == TDruhZmeny::Vyprazdnenie) {
        if (Otvorene_) {
            for (std::vector<int32_t>& Z : Stav.Zoznamy)
                Z.clear();
            if (Kluce)
                Kluce->clear();
        } else {
            // Every slot is reset; Dozadu writes back only the occupied slots the snapshot lists.
            Stav.Pole.assign(static_cast<std::size_t>(Velkost_), Prazdne);
        }
    } else if (Otvorene_) {
        std::vector<int32_t>& Z = Stav.Zoznamy[static_cast<std::size_t>(K.Miesto)];
        if (K.Zmena.Druh == TDruhZmeny::Pridanie) {
            Z.insert(Z.begin() + K.Poradie, K.Zmena.Cislo);
            if (Kluce)
                Kluce->insert(K.Zmena.Cislo);
        } else {
            Z.erase(Z.begin() + K.Poradie);
            if (Kluce)
                Kluce->erase(K.Zmena.Cislo);
        }
    } else if (K.Miesto >= 0) {
        Stav.Pole[static_cast<std::size_t>(K.Miesto)] = K.Potom;
    }
    Stav.Pocet = K.Pocet[1];
    Stav.PocetKolizii = K.Kolizie[1];
    Stav.NajdlhsiZoznam = K.Najdlhsi[1];
}

void THistoriaZmien::Dozadu(const TKrok& K, TObsah& Stav,
                            std::unordered_set<int32_t>* Kluce) const {
    if (K.Zmena.Druh == TDruhZmeny::Vyprazdnenie) {
        // The undone step left every chain or slot empty, so rewriting the listed places restores
        // the content.
        const TSnimka& S = Snimky_[K.Snimka];
        if (Otvorene_) {
            auto Kluc = S.Hodnoty.begin();
            for (std::size_t I = 0; I < S.Miesta.size(); I += 2) {
                std::vector<int32_t>& Z = Stav.Zoznamy[static_cast<std::size_t>(S.Miesta[I])];
                Z.assign(Kluc, Kluc + S.Miesta[I + 1]);
                Kluc += S.Miesta[I + 1];
            }
            if (Kluce)
                Kluce->insert(S.Hodnoty.begin(), S.Hodnoty.end());
        } else {
            for (std::size_t I = 0; I < S.Miesta.size(); ++I)
                Stav.Pole[static_cast<std::size_t>(S.Miesta[I])] = S.Hodnoty[I];
        }
    } else if (Otvorene_) {
        std::vector<int32_t>& Z = Stav.Zoznamy[static_cast<std::size_t>(K.Miesto)];
        if (K.Zmena.Druh == TDruhZmeny::Pridanie) {
            Z.erase(Z.begin() + K.Poradie);
            if (Kluce)
                Kluce->erase(K.Zmena.Cislo);
        } else {
            Z.insert(Z.begin() + K.Poradie, K.Zmena.Cislo);
            if (Kluce)
                Kluce->insert(K.Zmena.Cislo);
        }
    } else if (K.Miesto >= 0) {
        Stav.Pole[static_cast<std::size_t>(K.Miesto)] = K.Predtym;
    }
    Stav.Pocet = K.Pocet[0];
    Stav.PocetKolizii = K.Kolizie[0];
    Stav.NajdlhsiZoznam = K.Najdlhsi[0];
}

void THistoriaZmien::Posun(std::size_t Pocet) {
    while (Poloha_ > Pocet)
        Dozadu(Kroky_[--Poloha_], Stav_, &Kluce_);
    while (Poloha_ < Pocet)
        Dopredu(Kroky_[Poloha_++], Stav_, &Kluce_);
}

TObsah THistoriaZmien::ObsahPo(std::size_t Pocet) const {
    Pocet = std::min(Pocet, Kroky_.size());
    // From the nearer end: the current step or the start.
    const bool OdZaciatku = Pocet < Poloha_ && Pocet < Poloha_ - Pocet;
    TObsah O = OdZaciatku ? Zaciatok_ : Stav_;
    for (std::size_t I = OdZaciatku ? 0 : Poloha_; I > Pocet;)
        Dozadu(Kroky_[--I], O, nullptr);
    for (std::size_t I = OdZaciatku ? 0 : Poloha_; I < Pocet; ++I)
        Dopredu(Kroky_[I], O, nullptr);
    return O;
}

bool THistoriaZmien::Ukaz(THesovanie& T, std::size_t Pocet, TPriebeh* Posledny) {
    Pocet = std::min(Pocet, Kroky_.size());
    // No trace for Pocet 0, for an emptying, or without Posledny; the return value says whether
    // Posledny was filled.
    const bool Stopa =
        Posledny && Pocet > 0 && Kroky_[Pocet - 1].Zmena.Druh != TDruhZmeny::Vyprazdnenie;
    Posun(Stopa ? Pocet - 1 : Pocet);
    T.NastavObsah(Stav_);
    if (Stopa) {
        // The trace is made on the table as the step met it, and the engine itself then
        // carries the step out, exactly as when it was first made.
        const TZmena& Z = Kroky_[Pocet - 1].Zmena;
        *Posledny = ZistiPriebeh(T, Operacia(Z), Z.Cislo);
        UplatniZmenu(T, Z);
        // Stav_ follows by the recorded step, so the history's own state stands after the step
        // too.
        Posun(Pocet);
    }
    return Stopa;
}

std::size_t THistoriaZmien::Pamat() const {
    // An estimate from capacities, not sizes; 4 is the size of an int32_t.
    std::size_t B = sizeof(*this) + Kroky_.capacity() * sizeof(TKrok) +
                    Snimky_.capacity() * sizeof(TSnimka) + Stav_.Pole.capacity() * 4 +
                    Stav_.Zoznamy.capacity() * sizeof(std::vector<int32_t>);
    for (const std::vector<int32_t>& Z : Stav_.Zoznamy)
        B += Z.capacity() * 4;
    B +=
        Zaciatok_.Pole.capacity() * 4 + Zaciatok_.Zoznamy.capacity() * sizeof(std::vector<int32_t>);
    for (const std::vector<int32_t>& Z : Zaciatok_.Zoznamy)
        B += Z.capacity() * 4;
    for (const TSnimka& S : Snimky_)
        B += (S.Miesta.capacity() + S.Hodnoty.capacity()) * 4;
    // A node of the set: the key, the next pointer and the cached hash; and its bucket.
    B += Kluce_.size() * 24 + Kluce_.bucket_count() * sizeof(void*);
    return B;
}
