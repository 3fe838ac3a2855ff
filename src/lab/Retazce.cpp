/*
 * A lane of open hashing: each slot holds a chain, and a key's home is computed from its code at
 * the current size. Each operation starts its trace with Zaciatok and walks the home chain through
 * Hladaj. Insertion and removal then change the chain and Pocet_. Either may end in Prehesuj,
 * which places every key again at the new size and adds those steps to the same trace. M_,
 * Zoznamy_ and Pocet_ always change together.
 */
#include "lab/Retazce.h"

#include "lab/Prestavba.h"
#include "lab/Skusanie.h"

namespace {

std::size_t U(int32_t I) {
    return static_cast<std::size_t>(I);
}

} // namespace

// The table starts at the configured size, with one empty chain per slot.
TRetazce::TRetazce(const TNastavenieLab& N)
    : TTabulkaLab(N), M_(N.Velkost), Zoznamy_(U(N.Velkost)) {}

int32_t TRetazce::Domov(int32_t Kluc) const {
    return DomovKodu(Nastavenie_, Kod(Kluc), M_);
}

TObsahLab TRetazce::Obsah() const {
    TObsahLab O;
    O.Otvorene = true;
    O.Velkost = M_;
    O.Zoznamy = Zoznamy_;
    O.Pocet = Pocet_;
    return O;
}

// The home slot is computed at the size before the operation; a rebuild later in the operation
// does not change P.Domov. The copy for Pred is taken only while stepping is on.
TPriebehLab TRetazce::Zaciatok(TOperacia Operacia, int32_t Kluc) const {
    TPriebehLab P;
    P.Operacia = Operacia;
    P.Otvorene = true;
    P.Kluc = Kluc;
    P.Kod = Kod(Kluc);
    P.Domov = Domov(Kluc);
    if (Nastavenie_.Krokovanie)
        P.Pred = Obsah();
    return P;
}

// One step per node visited, head first. Looking for 15 in [4, 15, 26] makes steps 0 and 1, sets
// Skusky to 2 and returns 1. A miss returns −1 with Skusky equal to the chain's length.
int32_t TRetazce::Hladaj(TPriebehLab& P) const {
    const auto& Z = Zoznamy_[U(P.Domov)];
    for (std::size_t J = 0; J < Z.size(); ++J) {
        const auto J32 = static_cast<int32_t>(J);
        const bool Zhoda = Z[J] == P.Kluc;
        P.Kroky.push_back({J32, 0, P.Domov, Z[J], P.Kluc,
                           Zhoda ? TAkciaLab::Najdene : TAkciaLab::Preskocene, BezZapisu, -1, M_});
        if (Zhoda) {
            P.Skusky = J32 + 1;
            P.Pozicia = P.Domov;
            return J32;
        }
    }
    P.Skusky = static_cast<int32_t>(Z.size());
    return -1;
}

TPriebehLab TRetazce::NajdiKluc(int32_t Kluc) {
    TPriebehLab P = Zaciatok(TOperacia::Hladanie, Kluc);
    if (Hladaj(P) >= 0)
        P.Vysledok = TVysledok::Najdene;
    P.Cena = static_cast<int64_t>(P.Kroky.size());
    return P;
}

TPriebehLab TRetazce::PridajKluc(int32_t Kluc) {
    TPriebehLab P = Zaciatok(TOperacia::Pridanie, Kluc);
    // A duplicate leaves the table unchanged and costs only the search.
    if (Hladaj(P) >= 0) {
        P.Vysledok = TVysledok::Duplikat;
        P.Cena = static_cast<int64_t>(P.Kroky.size());
        return P;
    }
    auto& Z = Zoznamy_[U(P.Domov)];
    // The new key goes to the tail, so the step's Skuska is its place in the chain.
    P.Kroky.push_back({static_cast<int32_t>(Z.size()), 0, P.Domov, Prazdne, Kluc,
                       TAkciaLab::Ulozene, Kluc, -1, M_});
    Z.push_back(Kluc);
    ++Pocet_;
    P.Vysledok = TVysledok::Ulozene;
    P.Pozicia = P.Domov;
    P.Cena = static_cast<int64_t>(P.Kroky.size());
    const TRast& R = Nastavenie_.Rast;
    // Growth is checked after the insertion. With Java's 3/4 and m = 11, the 9th key gives 9/11 >
    // 3/4, and the table grows to the smallest prime ≥ 22, which is 23.
    if (R.Zapnuty && Vacsie(Pocet_, M_, R.Horna))
        Prehesuj(P, VelkostRastu(Nastavenie_, M_));
    return P;
}

TPriebehLab TRetazce::OdstranKluc(int32_t Kluc) {
    TPriebehLab P = Zaciatok(TOperacia::Odstranenie, Kluc);
    const int32_t J = Hladaj(P);
    // The cost is the search alone, taken before any shrinking adds its own.
    P.Cena = static_cast<int64_t>(P.Kroky.size());
    if (J < 0)
        return P;
    // Marks the match as the write, so UplatniKrok erases the node at that step's Skuska.
    P.Kroky.back().Zapis = Prazdne;
    auto& Z = Zoznamy_[U(P.Domov)];
    Z.erase(Z.begin() + J);
    --Pocet_;
    P.Vysledok = TVysledok::Odstranene;
    const TRast& R = Nastavenie_.Rast;
    // Shrinks only above the starting size, below the lower bound, and when the new size is
    // actually smaller than m.
    if (R.Zapnuty && R.Dolna && M_ > Nastavenie_.Velkost && Mensie(Pocet_, M_, *R.Dolna) &&
        VelkostZmensenia(Nastavenie_, M_) < M_)
        Prehesuj(P, VelkostZmensenia(Nastavenie_, M_));
    return P;
}

void TRetazce::Prehesuj(TPriebehLab& P, int64_t Ciel) {
    // Past the cap, only a sentence is added: the table, the trace's steps and the rebuild count
    // stay as they are.
    if (Ciel > Nastavenie_.NajvacsiaVelkost) {
        P.Poznamky.push_back(VetaHranice(Nastavenie_.NajvacsiaVelkost, M_));
        return;
    }
    const auto M = static_cast<int32_t>(Ciel);
    const std::size_t KrokovPred = P.Kroky.size();
    P.Kroky.push_back({M_, 0, -1, Prazdne, P.Kluc, TAkciaLab::Prehesovanie, BezZapisu, -1, M});
    // A chain never refuses a key: one pass, in slot order, each chain from its head.
    std::vector<std::vector<int32_t>> Nove(U(M));
    // Keys are re-placed in slot order, head first, so keys that land in the same new chain keep
    // their order.
    for (const auto& Z : Zoznamy_) {
        for (const int32_t K : Z) {
            const int32_t H = DomovKodu(Nastavenie_, Kod(K), M);
            auto& Ciele = Nove[U(H)];
            P.Kroky.push_back({static_cast<int32_t>(Ciele.size()), 0, H, Prazdne, K,
                               TAkciaLab::Preulozenie, K, -1, M});
            Ciele.push_back(K);
        }
    }
    // Adds one per re-insertion on top of the cost the operation already had.
    P.Cena += CenaKrokov(P, KrokovPred);
    P.Prehesovania.emplace_back(M_, M);
    P.Poznamky.push_back(VetaPrehesovania(M_, M));
    Zoznamy_ = std::move(Nove);
    M_ = M;
    ++Prehesovania_;
}

// Back to the starting size with empty chains; Prehesovania_ is not touched here.
void TRetazce::VyprazdniTabulku() {
    M_ = Nastavenie_.Velkost;
    Zoznamy_.assign(U(M_), {});
    Pocet_ = 0;
}

void TRetazce::DoplnCisla(TCislaLab& C) const {
    C.Velkost = M_;
    C.Pocet = Pocet_;
    std::vector<int32_t> Posuny;
    // A key's displacement is its place in its chain, counted from 0 at the head.
    for (const auto& Z : Zoznamy_)
        for (std::size_t J = 0; J < Z.size(); ++J)
            Posuny.push_back(static_cast<int32_t>(J));
    PosunyDoCisel(Posuny, C);
}
