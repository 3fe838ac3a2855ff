/*
 * Adapts THesovanie to the lane interface. The settings fix the table's form, size, function and
 * probe rule at construction. Every operation goes through Vykonaj, and DoplnCisla measures how
 * far each stored key sits from where its search begins. Obsah copies the table's contents along
 * with its form and size, while the lane's running counters stay in TTabulkaLab.
 */
#include "lab/AdapterHesovania.h"

#include "hashing/Priebeh.h"

namespace {

// Any choice other than multiplication or universal hashing gives division. Universal hashing
// takes the function fixed by N.Univerzalna rather than a fresh random draw, so the lane's
// function follows from its settings.
THesovaciaFunkcia FunkciaProgramu(const TNastavenieLab& N) {
    switch (N.Funkcia) {
    case TFunkciaLab::Nasobenie:
        return MetodaNasobenia;
    case TFunkciaLab::Univerzalne:
        return UniverzalnaPodla(N.Univerzalna);
    default:
        return MetodaDelenia;
    }
}

} // namespace

TAdapterHesovania::TAdapterHesovania(const TNastavenieLab& N)
    : TTabulkaLab(N),
      Tabulka_(std::make_unique<THesovanie>(N.PovodnaOtvorena, N.Velkost, FunkciaProgramu(N),
                                            static_cast<int32_t>(N.Skusanie))) {}

TObsahLab TAdapterHesovania::Obsah() const {
    const TObsah O = Tabulka_->Obsah();
    TObsahLab L;
    L.Otvorene = Tabulka_->Otvorene;
    L.Velkost = Tabulka_->Velkost;
    L.Pole = O.Pole;
    L.Zoznamy = O.Zoznamy;
    L.Pocet = O.Pocet;
    return L;
}

int32_t TAdapterHesovania::Domov(int32_t Kluc) const {
    return Tabulka_->Funkcia(Kluc, Tabulka_->Velkost);
}

TPriebehLab TAdapterHesovania::Vykonaj(TOperacia Operacia, int32_t Kluc) {
    std::optional<TObsahLab> Pred;
    // The before-state is copied only when stepping is on, and always before the table changes.
    if (Nastavenie_.Krokovanie)
        Pred = Obsah();
    const TPriebeh T = ZistiPriebeh(*Tabulka_, Operacia, Kluc);
    // Only a stored or removed outcome touches the table. A duplicate, a miss or a refused
    // insertion leaves the table and its counters as they were.
    if (T.Vysledok == TVysledok::Ulozene)
        Tabulka_->Pridaj(Kluc);
    else if (T.Vysledok == TVysledok::Odstranene)
        Tabulka_->Odstran(Kluc);
    TPriebehLab P = ZPriebehu(T, Tabulka_->Otvorene, Tabulka_->Velkost);
    P.Pred = std::move(Pred);
    return P;
}

TPriebehLab TAdapterHesovania::PridajKluc(int32_t Kluc) {
    return Vykonaj(TOperacia::Pridanie, Kluc);
}
TPriebehLab TAdapterHesovania::OdstranKluc(int32_t Kluc) {
    return Vykonaj(TOperacia::Odstranenie, Kluc);
}
TPriebehLab TAdapterHesovania::NajdiKluc(int32_t Kluc) {
    return Vykonaj(TOperacia::Hladanie, Kluc);
}

void TAdapterHesovania::VyprazdniTabulku() {
    Tabulka_->Vyprazdni();
}

void TAdapterHesovania::DoplnCisla(TCislaLab& C) const {
    const THesovanie& T = *Tabulka_;
    C.Velkost = T.Velkost;
    C.Pocet = T.Pocet;
    std::vector<int32_t> Posuny;
    if (T.Otvorene) {
        for (const TZoznam* Z : T.Zoznamy) {
            int32_t J = 0;
            // In open hashing a node's displacement is its place in the chain counted from 0, so a
            // chain of three gives 0, 1 and 2.
            for (const TZoznam* U = Z; U; U = U->Dalsi)
                Posuny.push_back(J++);
        }
    } else {
        for (int32_t S = 0; S < T.Velkost; ++S) {
            const int32_t K = T.Pole[static_cast<std::size_t>(S)];
            // Removed-slot markers are counted before the skip below. Both markers are negative
            // and hold no key.
            if (K == Zmazane)
                ++C.Zmazane;
            if (K < 0)
                continue;
            int32_t I = 0;
            while (I <= T.Velkost && T.DalsiaPozicia(K, I) != S)
                ++I;
            Posuny.push_back(I);
        }
    }
    PosunyDoCisel(Posuny, C);
}
