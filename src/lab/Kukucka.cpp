/*
 * Runs cuckoo hashing as a lane and records every step into a TPriebehLab. Each operation starts
 * in Zaciatok, which fills in the key's two slots and, when stepping is on, a snapshot. Hladaj
 * then reads T₁ followed by T₂. An insertion hands the key to Vloz; a cycle sends every key to
 * Prehesuj, which tries ever larger prime sizes in fresh tables and swaps them in only when all
 * keys fit. If no size fits, PridajKluc undoes the evictions from its recorded steps.
 */
#include "lab/Kukucka.h"

#include "lab/Prestavba.h"
#include "lab/Prvocisla.h"

namespace {

std::size_t U(int32_t I) {
    return static_cast<std::size_t>(I);
}

} // namespace

// With m = 11 and code 25, h₁ = 3 and h₂ = ⌊25 / 11⌋ mod 11 = 2.
int32_t KukuckaH1(int32_t Kod, int32_t Velkost) {
    return Kod % Velkost;
}
int32_t KukuckaH2(int32_t Kod, int32_t Velkost) {
    return (Kod / Velkost) % Velkost;
}

// Both tables start at the configured size, every slot Prazdne. M_ may grow through rebuilding,
// and emptying returns it to the configured size.
TKukucka::TKukucka(const TNastavenieLab& N)
    : TTabulkaLab(N), M_(N.Velkost), T_{std::vector<int32_t>(U(N.Velkost), Prazdne),
                                        std::vector<int32_t>(U(N.Velkost), Prazdne)} {}

TObsahLab TKukucka::Obsah() const {
    TObsahLab O;
    O.Velkost = M_;
    O.Pole = T_[0];
    O.Pole2 = T_[1];
    O.Pocet = Pocet_;
    return O;
}

TPriebehLab TKukucka::Zaciatok(TOperacia Operacia, int32_t Kluc) const {
    TPriebehLab P;
    P.Operacia = Operacia;
    P.Kluc = Kluc;
    P.Kod = Kod(Kluc);
    P.Domov = KukuckaH1(P.Kod, M_);
    P.Krok2 = KukuckaH2(P.Kod, M_);
    // There are two tables of M_ slots each, so m = 11 with 5 keys leaves 17 free places.
    P.VolneMiesta = 2 * M_ - Pocet_;
    if (Nastavenie_.Krokovanie)
        P.Pred = Obsah();
    return P;
}

int32_t TKukucka::Hladaj(TPriebehLab& P) const {
    // Each step's number doubles as its table index. The walk stops at the first match, so
    // P.Skusky ends as 0 or 1; a miss leaves two skipped steps and returns -1.
    const int32_t Sloty[2] = {P.Domov, P.Krok2};
    for (int32_t T = 0; T < 2; ++T) {
        const int32_t S = Sloty[T];
        const int32_t O = T_[T][U(S)];
        const bool Zhoda = O == P.Kluc;
        P.Kroky.push_back({T, T, S, O, P.Kluc, Zhoda ? TAkciaLab::Najdene : TAkciaLab::Preskocene,
                           BezZapisu, -1, M_});
        P.Skusky = T;
        if (Zhoda) {
            P.Pozicia = S;
            P.Tabulka = T;
            return T;
        }
    }
    return -1;
}

TPriebehLab TKukucka::NajdiKluc(int32_t Kluc) {
    TPriebehLab P = Zaciatok(TOperacia::Hladanie, Kluc);
    if (Hladaj(P) >= 0)
        P.Vysledok = TVysledok::Najdene;
    P.Cena = static_cast<int64_t>(P.Kroky.size());
    return P;
}

TPriebehLab TKukucka::OdstranKluc(int32_t Kluc) {
    TPriebehLab P = Zaciatok(TOperacia::Odstranenie, Kluc);
    const int32_t T = Hladaj(P);
    P.Cena = static_cast<int64_t>(P.Kroky.size());
    if (T < 0)
        return P;
    // Hladaj returned at the match, so the last step is the one that found the key. A plain empty
    // slot is enough here because lookup only ever reads the key's two slots.
    P.Kroky.back().Zapis = Prazdne;
    T_[T][U(P.Pozicia)] = Prazdne;
    --Pocet_;
    P.Vysledok = TVysledok::Odstranene;
    return P;
}

int32_t TKukucka::Vloz(std::vector<int32_t> (&T)[2], int32_t M, int32_t Kluc, TPriebehLab& P,
                       TAkciaLab Ulozenie) {
    // V_ruke is the key in hand, starting in T₁. Each occupied slot gives up its key for the one
    // in hand, and the evicted key then goes to its own slot in the other table.
    int32_t V_ruke = Kluc;
    int32_t Tab = 0;
    for (int32_t Vyhodenia = 0;;) {
        const int32_t K = Kod(V_ruke);
        const int32_t S = Tab == 0 ? KukuckaH1(K, M) : KukuckaH2(K, M);
        int32_t& Slot = T[Tab][U(S)];
        // Only the new key's first slot in a real insertion is recorded here. Rebuilds pass
        // Preulozenie and record nothing.
        const bool Prvy = Vyhodenia == 0 && V_ruke == P.Kluc && Ulozenie == TAkciaLab::Ulozene;
        if (Prvy) {
            P.Pozicia = S;
            P.Tabulka = Tab;
        }
        if (Slot == Prazdne) {
            P.Kroky.push_back({Vyhodenia, Tab, S, Slot, V_ruke, Ulozenie, V_ruke, -1, M});
            Slot = V_ruke;
            return -1;
        }
        ++Vyhodenia;
        ++Vyhodenia_;
        // The step keeps the slot's old occupant in Obsah before the swap, and PridajKluc's
        // rollback writes these back.
        P.Kroky.push_back({Vyhodenia, Tab, S, Slot, V_ruke, TAkciaLab::Vyhodenie, V_ruke, -1, M});
        std::swap(V_ruke, Slot);
        Tab = 1 - Tab;
        // With M = 11 a cycle is declared at the 23rd eviction. The tables keep the evictions
        // already made, and the key returned is whichever one is then in hand, not necessarily
        // Kluc.
        if (Vyhodenia == 2 * M + 1)
            return V_ruke;
    }
}

TPriebehLab TKukucka::PridajKluc(int32_t Kluc) {
    TPriebehLab P = Zaciatok(TOperacia::Pridanie, Kluc);
    if (Hladaj(P) >= 0) {
        P.Vysledok = TVysledok::Duplikat;
        P.Cena = static_cast<int64_t>(P.Kroky.size());
        return P;
    }
    // The lookup steps are dropped so the trace shows only the insertion. For a successful
    // insertion, Skusky becomes the eviction count: all steps minus the final store.
    P.Kroky.clear();
    P.Skusky = 0;
    const int32_t Zvysok = Vloz(T_, M_, Kluc, P, TAkciaLab::Ulozene);
    P.Skusky = static_cast<int32_t>(P.Kroky.size()) - 1;
    P.Cena = static_cast<int64_t>(P.Kroky.size());
    if (Zvysok < 0) {
        ++Pocet_;
        P.Vysledok = TVysledok::Ulozene;
        return P;
    }
    P.Poznamky.push_back("Cyklus: po " + std::to_string(2 * M_ + 1) +
                         " vyhodeniach (2m + 1) nie je voľné miesto, " + TextKluca(Zvysok) +
                         " ostáva mimo tabuliek.");
    // The rebuild carries every stored key plus Zvysok, so on success all Pocet_ + 1 keys are
    // placed and the count grows by one.
    if (Prehesuj(P, Zvysok)) {
        ++Pocet_;
        P.Vysledok = TVysledok::Ulozene;
        return P;
    }
    // No size up to the lane's largest takes every key: the insertion is refused and
    // the tables are put back as they were, undoing the evictions from the last.
    std::size_t Vlastne = 0;
    // The insertion's own steps are those before the first Prehesovanie marker. Undoing them from
    // the last restores each slot's earliest content, even for a slot visited twice.
    while (Vlastne < P.Kroky.size() && P.Kroky[Vlastne].Akcia != TAkciaLab::Prehesovanie)
        ++Vlastne;
    for (std::size_t I = Vlastne; I-- > 0;) {
        const TKrokLab& K = P.Kroky[I];
        T_[K.Tabulka][U(K.Pozicia)] = K.Obsah;
    }
    P.Kroky.clear();
    P.Pozicia = -1;
    P.Vysledok = TVysledok::BezMiesta;
    return P;
}

bool TKukucka::Prehesuj(TPriebehLab& P, int32_t Zvysok) {
    std::vector<int32_t> Kluce;
    // Keys are gathered from both tables, with negative markers skipped, and the leftover key goes
    // last.
    for (const auto& T : T_)
        for (const int32_t K : T)
            if (K >= 0)
                Kluce.push_back(K);
    Kluce.push_back(Zvysok);
    int64_t Z = M_;
    // Each size tried is the smallest prime at least twice the last, so from 11 the tries are 23,
    // then 47. 64-bit arithmetic keeps the doubling from overflowing, and a size above the lane's
    // largest stops the search with a note.
    for (int64_t M = NajmensiePrvocislo(2 * int64_t{M_});; M = NajmensiePrvocislo(2 * M)) {
        if (M > Nastavenie_.NajvacsiaVelkost) {
            P.Poznamky.push_back(VetaHranice(Nastavenie_.NajvacsiaVelkost, M_));
            return false;
        }
        const auto M32 = static_cast<int32_t>(M);
        const std::size_t KrokovPred = P.Kroky.size();
        P.Kroky.push_back({static_cast<int32_t>(Z), 0, -1, Prazdne, P.Kluc, TAkciaLab::Prehesovanie,
                           BezZapisu, -1, M32});
        // Each attempt fills fresh tables, so a failed attempt leaves T_ untouched. Z carries the
        // size just tried into the next marker step.
        std::vector<int32_t> Nove[2] = {std::vector<int32_t>(U(M32), Prazdne),
                                        std::vector<int32_t>(U(M32), Prazdne)};
        int32_t Zostal = -1;
        for (const int32_t K : Kluce)
            if ((Zostal = Vloz(Nove, M32, K, P, TAkciaLab::Preulozenie)) >= 0)
                break;
        P.Cena += CenaKrokov(P, KrokovPred);
        if (Zostal >= 0) {
            P.Poznamky.push_back(VetaNovehoPokusu(TextKluca(Zostal), M, NajmensiePrvocislo(2 * M)));
            Z = M;
            continue;
        }
        P.Prehesovania.emplace_back(M_, M32);
        P.Poznamky.push_back(VetaPrehesovania(M_, M32));
        T_[0] = std::move(Nove[0]);
        T_[1] = std::move(Nove[1]);
        M_ = M32;
        ++Prehesovania_;
        // Where the new key is now, for the outcome's highlight.
        const int32_t K = Kod(P.Kluc);
        const bool VT1 = T_[0][U(KukuckaH1(K, M_))] == P.Kluc;
        P.Tabulka = VT1 ? 0 : 1;
        P.Pozicia = VT1 ? KukuckaH1(K, M_) : KukuckaH2(K, M_);
        return true;
    }
}

void TKukucka::VyprazdniTabulku() {
    // Emptying returns to the configured size, not the size a rebuild reached.
    M_ = Nastavenie_.Velkost;
    T_[0].assign(U(M_), Prazdne);
    T_[1].assign(U(M_), Prazdne);
    Pocet_ = 0;
}

void TKukucka::DoplnCisla(TCislaLab& C) const {
    C.Velkost = M_;
    C.Pocet = Pocet_;
    std::vector<int32_t> Posuny;
    for (int32_t T = 0; T < 2; ++T)
        for (const int32_t K : T_[T])
            if (K >= 0) {
                // A key's displacement here is its table index, so the average displacement is the
                // share of keys held in T₂.
                Posuny.push_back(T);
                (T == 0 ? C.PocetT1 : C.PocetT2) += 1;
            }
    PosunyDoCisel(Posuny, C);
}
