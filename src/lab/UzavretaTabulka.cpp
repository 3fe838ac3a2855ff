/*
 * Keeps closed-hash keys in one slot array, in which Prazdne marks a never-used slot and Zmazane a
 * removed one; the rebuild and the statistics treat only values ≥ 0 as keys. Each operation builds
 * a run record with Zaciatok and walks with Hladaj. It then stores through Uloz or UlozRobinHood,
 * or removes by marking or by backward shift, pushing one step per visited slot. After a
 * successful store or removal, PoPridani or PoOdstraneni may call Prehesuj, which places every key
 * into a new array through Preloz. Pocet_ and Zmazane_ must track Pole_ on every path.
 */
#include "lab/UzavretaTabulka.h"

#include "lab/Prestavba.h"
#include "lab/Skusanie.h"

namespace {

std::size_t U(int32_t I) {
    return static_cast<std::size_t>(I);
}

} // namespace

// A table starts at the lane's starting size with every slot Prazdne.
TUzavretaTabulka::TUzavretaTabulka(const TNastavenieLab& N)
    : TTabulkaLab(N), M_(N.Velkost), Pole_(U(N.Velkost), Prazdne) {}

// Takes the size as a parameter so a rebuild can hash into its target size before M_ changes.
int32_t TUzavretaTabulka::DomovV(int32_t Kluc, int32_t M) const {
    return DomovKodu(Nastavenie_, Kod(Kluc), M);
}

int32_t TUzavretaTabulka::Pozicia(int32_t Kluc, int32_t M, int32_t Skuska) const {
    const int32_t K = Kod(Kluc);
    return PoziciaSkuskyLab(Nastavenie_, M, DomovKodu(Nastavenie_, K, M),
                            KrokKodu(Nastavenie_, K, M), Skuska);
}

// Gives the cyclic distance of Slot from the key's home, kept non-negative by adding M first: with
// M = 7, home 5 and slot 1, (1 − 5 + 7) % 7 = 3. It equals the probe number only where probes step
// by one.
int32_t TUzavretaTabulka::Vzdialenost(int32_t Kluc, int32_t Slot, int32_t M) const {
    return (Slot - DomovV(Kluc, M) + M) % M;
}

// VolneMiesta is taken before the operation changes the table. The Pred copy is made only when the
// lane runs step by step.
TPriebehLab TUzavretaTabulka::Zaciatok(TOperacia Operacia, int32_t Kluc) const {
    TPriebehLab P;
    P.Operacia = Operacia;
    P.Kluc = Kluc;
    P.Kod = Kod(Kluc);
    P.Domov = DomovV(Kluc, M_);
    P.Krok2 = KrokKodu(Nastavenie_, P.Kod, M_);
    P.VolneMiesta = M_ - Pocet_;
    if (Nastavenie_.Krokovanie)
        P.Pred = Obsah();
    return P;
}

// Records the slot's contents at call time, so callers push the step before writing the slot and
// the picture shows what was there.
TKrokLab TUzavretaTabulka::Krok(int32_t Skuska, int32_t Slot, int32_t Kluc, TAkciaLab Akcia,
                                int32_t Zapis) const {
    return {Skuska, 0, Slot, Pole_[U(Slot)], Kluc, Akcia, Zapis, -1, M_};
}

TObsahLab TUzavretaTabulka::Obsah() const {
    TObsahLab O;
    O.Velkost = M_;
    O.Pole = Pole_;
    O.Pocet = Pocet_;
    return O;
}

// Outside Robin Hood the walk makes up to M_ + 1 probes and passes removed slots as it passes
// other keys, so only a never-used slot ends it early. Dobehlo marks a walk that used every probe
// without finding the key or an empty slot.
int32_t TUzavretaTabulka::Hladaj(TPriebehLab& P) const {
    const int32_t K = P.Kluc;
    if (RobinHood()) {
        // A key lies no further from its home than the keys it passed: the walk stops
        // at the first key nearer its own home than the walk is.
        for (int32_t D = 0; D < M_; ++D) {
            const int32_t S = (P.Domov + D) % M_;
            const int32_t O = Pole_[U(S)];
            P.Skusky = D;
            if (O == K) {
                P.Kroky.push_back(Krok(D, S, K, TAkciaLab::Najdene));
                return S;
            }
            if (O == Prazdne) {
                P.Kroky.push_back(Krok(D, S, K, TAkciaLab::Zastavene));
                return -1;
            }
            // For example, at D = 3 a resident with distance 1 would have been displaced by this
            // key in UlozRobinHood, so the key cannot lie further on.
            if (Vzdialenost(O, S, M_) < D) {
                P.Kroky.push_back(Krok(D, S, K, TAkciaLab::ZastaveneVzdialenostou));
                return -1;
            }
            P.Kroky.push_back(Krok(D, S, K, TAkciaLab::Preskocene));
        }
        P.Dobehlo = true;
        return -1;
    }
    for (int32_t I = 0; I <= M_; ++I) {
        const int32_t S = PoziciaSkuskyLab(Nastavenie_, M_, P.Domov, P.Krok2, I);
        const int32_t O = Pole_[U(S)];
        P.Skusky = I;
        if (O == K) {
            P.Kroky.push_back(Krok(I, S, K, TAkciaLab::Najdene));
            return S;
        }
        if (O == Prazdne) {
            P.Kroky.push_back(Krok(I, S, K, TAkciaLab::Zastavene));
            return -1;
        }
        P.Kroky.push_back(Krok(I, S, K, TAkciaLab::Preskocene));
    }
    P.Dobehlo = true;
    return -1;
}

TPriebehLab TUzavretaTabulka::NajdiKluc(int32_t Kluc) {
    TPriebehLab P = Zaciatok(TOperacia::Hladanie, Kluc);
    const int32_t S = Hladaj(P);
    if (S >= 0) {
        P.Vysledok = TVysledok::Najdene;
        P.Pozicia = S;
    }
    P.Cena = static_cast<int64_t>(P.Kroky.size());
    return P;
}

// The duplicate test runs before the fullness test, so adding a present key to a full table
// reports Duplikat, not Plne. Growth is considered only after a key was actually stored.
TPriebehLab TUzavretaTabulka::PridajKluc(int32_t Kluc) {
    TPriebehLab P = Zaciatok(TOperacia::Pridanie, Kluc);
    if (const int32_t S = Hladaj(P); S >= 0) {
        P.Vysledok = TVysledok::Duplikat;
        P.Pozicia = S;
        P.Cena = static_cast<int64_t>(P.Kroky.size());
        return P;
    }
    // What is shown is the placement walk, not the duplicate test.
    P.Kroky.clear();
    P.Skusky = 0;
    P.Dobehlo = false;
    if (Pocet_ == M_) {
        P.Vysledok = TVysledok::Plne;
        return P;
    }
    if (RobinHood())
        UlozRobinHood(P);
    else
        Uloz(P);
    P.Cena = static_cast<int64_t>(P.Kroky.size());
    if (P.Vysledok == TVysledok::Ulozene)
        PoPridani(P);
    return P;
}

// Makes up to M_ + 1 probes. Quadratic or double probes that do not reach every slot can fail
// while Pocet_ < M_, which gives BezMiesta.
void TUzavretaTabulka::Uloz(TPriebehLab& P) {
    // A removed slot is reused even when a never-used one lies further along.
    for (int32_t I = 0; I <= M_; ++I) {
        const int32_t S = PoziciaSkuskyLab(Nastavenie_, M_, P.Domov, P.Krok2, I);
        int32_t& Slot = Pole_[U(S)];
        P.Skusky = I;
        if (Slot == Prazdne || Slot == Zmazane) {
            P.Kroky.push_back(Krok(I, S, P.Kluc, TAkciaLab::Ulozene, P.Kluc));
            Zmazane_ -= Slot == Zmazane ? 1 : 0;
            Slot = P.Kluc;
            ++Pocet_;
            P.Vysledok = TVysledok::Ulozene;
            P.Pozicia = S;
            return;
        }
        P.Kroky.push_back(Krok(I, S, P.Kluc, TAkciaLab::Preskocene));
    }
    P.Dobehlo = true;
    P.Vysledok = TVysledok::BezMiesta;
}

// The carried key swaps with any resident nearer its own home, and the evicted key carries on from
// that resident's distance. With M = 8, a new key with home 2 reaches slot 3 at D = 1 and meets a
// key sitting at its home (distance 0). The new key takes slot 3, and the evicted key moves on to
// slot 4 at D = 1. Pozicia and Skusky are set only for the new key.
void TUzavretaTabulka::UlozRobinHood(TPriebehLab& P) {
    // The table has a free slot, so the walk ends within m steps.
    int32_t V_ruke = P.Kluc;
    int32_t D = 0;
    int32_t S = P.Domov;
    for (;;) {
        const int32_t O = Pole_[U(S)];
        if (O == Prazdne) {
            P.Kroky.push_back(Krok(D, S, V_ruke, TAkciaLab::Ulozene, V_ruke));
            Pole_[U(S)] = V_ruke;
            ++Pocet_;
            if (V_ruke == P.Kluc) {
                P.Pozicia = S;
                P.Skusky = D;
            }
            P.Vysledok = TVysledok::Ulozene;
            return;
        }
        if (const int32_t DO = Vzdialenost(O, S, M_); DO < D) {
            P.Kroky.push_back(Krok(D, S, V_ruke, TAkciaLab::Vymena, V_ruke));
            Pole_[U(S)] = V_ruke;
            if (V_ruke == P.Kluc) {
                P.Pozicia = S;
                P.Skusky = D;
            }
            V_ruke = O;
            D = DO;
        } else {
            P.Kroky.push_back(Krok(D, S, V_ruke, TAkciaLab::Preskocene));
        }
        S = (S + 1) % M_;
        ++D;
    }
}

// Hladaj's last step is the found slot, so its Zapis is overwritten with what the removal writes
// there. Robin Hood removals always shift back and leave no removed marker.
TPriebehLab TUzavretaTabulka::OdstranKluc(int32_t Kluc) {
    TPriebehLab P = Zaciatok(TOperacia::Odstranenie, Kluc);
    const int32_t S = Hladaj(P);
    if (S < 0) {
        P.Cena = static_cast<int64_t>(P.Kroky.size());
        return P;
    }
    P.Vysledok = TVysledok::Odstranene;
    P.Pozicia = S;
    --Pocet_;
    if (RobinHood() || Nastavenie_.Odstranovanie == TOdstranovanie::PosunSpat) {
        P.Kroky.back().Zapis = Prazdne;
        Pole_[U(S)] = Prazdne;
        if (RobinHood())
            PosunSpatRobinHood(P, S);
        else
            PosunSpat(P, S);
    } else {
        P.Kroky.back().Zapis = Zmazane;
        Pole_[U(S)] = Zmazane;
        ++Zmazane_;
    }
    P.Cena = static_cast<int64_t>(P.Kroky.size());
    PoOdstraneni(P);
    return P;
}

void TUzavretaTabulka::PosunSpat(TPriebehLab& P, int32_t Vyprazdnene) {
    // Knuth's Algorithm R: a key may fill the emptied slot i when its home does not lie
    // cyclically in (i, j], for then its search passes i on the way to j.
    int32_t I = Vyprazdnene;
    int32_t J = Vyprazdnene;
    for (int32_t Krokov = 1; Krokov < M_; ++Krokov) {
        J = (J + 1) % M_;
        const int32_t O = Pole_[U(J)];
        if (O == Prazdne) {
            P.Kroky.push_back(Krok(Krokov, J, P.Kluc, TAkciaLab::Zastavene));
            return;
        }
        const int32_t R = DomovV(O, M_);
        // Example with M = 10, hole I = 3 and J = 5: a key with home 4 lies in (3, 5] and stays,
        // while one with home 2 moves into slot 3. When J has wrapped below I, the interval is the
        // union of its two ends.
        const bool Ostava = I <= J ? (I < R && R <= J) : (I < R || R <= J);
        if (Ostava) {
            P.Kroky.push_back(Krok(Krokov, J, O, TAkciaLab::Preskocene));
            continue;
        }
        TKrokLab K = Krok(Krokov, I, O, TAkciaLab::PosunSpat, O);
        K.Obsah = O;
        K.Odkial = J;
        P.Kroky.push_back(K);
        Pole_[U(I)] = O;
        Pole_[U(J)] = Prazdne;
        // The slot just emptied becomes the hole that later keys are tested against.
        I = J;
    }
}

// Each following key moves back one slot, which lowers its distance by one. The run ends at an
// empty slot or at a key already at its home, which cannot move nearer.
void TUzavretaTabulka::PosunSpatRobinHood(TPriebehLab& P, int32_t Vyprazdnene) {
    int32_t I = Vyprazdnene;
    for (int32_t Krokov = 1; Krokov < M_; ++Krokov) {
        const int32_t J = (I + 1) % M_;
        const int32_t O = Pole_[U(J)];
        if (O == Prazdne) {
            P.Kroky.push_back(Krok(Krokov, J, P.Kluc, TAkciaLab::Zastavene));
            return;
        }
        if (Vzdialenost(O, J, M_) == 0) {
            P.Kroky.push_back(Krok(Krokov, J, O, TAkciaLab::Preskocene));
            return;
        }
        TKrokLab K = Krok(Krokov, I, O, TAkciaLab::PosunSpat, O);
        K.Obsah = O;
        K.Odkial = J;
        P.Kroky.push_back(K);
        Pole_[U(I)] = O;
        Pole_[U(J)] = Prazdne;
        I = J;
    }
}

// Works on the array being built, not on Pole_. The Robin Hood walk is capped at 2·M + 1 steps and
// the other probings at M + 1 probes, after which the key counts as unplaceable.
bool TUzavretaTabulka::Preloz(std::vector<int32_t>& Pole, int32_t M, int32_t Kluc,
                              TPriebehLab& P) const {
    const auto Zapis = [&](int32_t Skuska, int32_t S, int32_t K, TAkciaLab A, int32_t Z) {
        P.Kroky.push_back({Skuska, 0, S, Pole[U(S)], K, A, Z, -1, M});
    };
    if (RobinHood()) {
        int32_t V_ruke = Kluc;
        int32_t D = 0;
        int32_t S = DomovV(Kluc, M);
        for (int32_t Krokov = 0; Krokov <= 2 * M; ++Krokov) {
            const int32_t O = Pole[U(S)];
            if (O == Prazdne) {
                Zapis(D, S, V_ruke, TAkciaLab::Preulozenie, V_ruke);
                Pole[U(S)] = V_ruke;
                return true;
            }
            if (const int32_t DO = Vzdialenost(O, S, M); DO < D) {
                Zapis(D, S, V_ruke, TAkciaLab::Vymena, V_ruke);
                Pole[U(S)] = V_ruke;
                V_ruke = O;
                D = DO;
            } else {
                Zapis(D, S, V_ruke, TAkciaLab::Preskocene, BezZapisu);
            }
            S = (S + 1) % M;
            ++D;
        }
        return false;
    }
    const int32_t K = Kod(Kluc);
    const int32_t H = DomovKodu(Nastavenie_, K, M);
    const int32_t H2 = KrokKodu(Nastavenie_, K, M);
    for (int32_t I = 0; I <= M; ++I) {
        const int32_t S = PoziciaSkuskyLab(Nastavenie_, M, H, H2, I);
        if (Pole[U(S)] == Prazdne) {
            Zapis(I, S, Kluc, TAkciaLab::Preulozenie, Kluc);
            Pole[U(S)] = Kluc;
            return true;
        }
        Zapis(I, S, Kluc, TAkciaLab::Preskocene, BezZapisu);
    }
    return false;
}

// Only values ≥ 0 are copied, so removed markers disappear and Zmazane_ resets. Each attempt
// starts from a fresh empty array, and on failure the next size comes from VelkostRastu. Z carries
// the size being left, for the first field of the rebuild step. Pole_ and M_ change only once
// every key fits.
void TUzavretaTabulka::Prehesuj(TPriebehLab& P, int64_t Ciel) {
    std::vector<int32_t> Kluce;
    Kluce.reserve(U(Pocet_));
    for (const int32_t O : Pole_)
        if (O >= 0)
            Kluce.push_back(O);
    const std::size_t KrokovPred = P.Kroky.size();
    int64_t Z = M_;
    for (int64_t M = Ciel;; M = VelkostRastu(Nastavenie_, M)) {
        if (M > Nastavenie_.NajvacsiaVelkost) {
            // Back to the table as it was: the steps of the attempts are left out of
            // the picture, and the lane says why.
            P.Cena += CenaKrokov(P, KrokovPred);
            P.Kroky.resize(KrokovPred);
            P.Poznamky.push_back(VetaHranice(Nastavenie_.NajvacsiaVelkost, M_));
            return;
        }
        const auto M32 = static_cast<int32_t>(M);
        P.Kroky.push_back({static_cast<int32_t>(Z), 0, -1, Prazdne, P.Kluc, TAkciaLab::Prehesovanie,
                           BezZapisu, -1, M32});
        std::vector<int32_t> Nove(U(M32), Prazdne);
        bool Uspech = true;
        for (const int32_t K : Kluce) {
            if (!Preloz(Nove, M32, K, P)) {
                P.Poznamky.push_back(
                    VetaNovehoPokusu(TextKluca(K), M, VelkostRastu(Nastavenie_, M)));
                Uspech = false;
                break;
            }
        }
        if (!Uspech) {
            Z = M;
            continue;
        }
        P.Prehesovania.emplace_back(M_, M32);
        P.Poznamky.push_back(VetaPrehesovania(M_, M32));
        P.Cena += CenaKrokov(P, KrokovPred);
        Pole_ = std::move(Nove);
        M_ = M32;
        Zmazane_ = 0;
        ++Prehesovania_;
        return;
    }
}

void TUzavretaTabulka::PoPridani(TPriebehLab& P) {
    const TRast& R = Nastavenie_.Rast;
    if (R.Zapnuty && Vacsie(Pocet_, M_, R.Horna))
        Prehesuj(P, VelkostRastu(Nastavenie_, M_));
}

// Shrinking is checked first and returns, so a removal triggers at most one rebuild. Shrinking
// needs growth switched on, a lower bound and a table above its starting size. Cleanup rebuilds at
// the same size and counts removed slots together with keys toward its limit.
void TUzavretaTabulka::PoOdstraneni(TPriebehLab& P) {
    const TRast& R = Nastavenie_.Rast;
    // A shrink that would not make the table smaller (m = 2 from a start of 1) is none.
    if (R.Zapnuty && R.Dolna && M_ > Nastavenie_.Velkost && Mensie(Pocet_, M_, *R.Dolna) &&
        VelkostZmensenia(Nastavenie_, M_) < M_) {
        Prehesuj(P, VelkostZmensenia(Nastavenie_, M_));
        return;
    }
    if (Nastavenie_.Cistenie && Vacsie(Pocet_ + Zmazane_, M_, *Nastavenie_.Cistenie))
        Prehesuj(P, M_);
}

// Emptying returns the table to its starting size, discarding any growth.
void TUzavretaTabulka::VyprazdniTabulku() {
    M_ = Nastavenie_.Velkost;
    Pole_.assign(U(M_), Prazdne);
    Pocet_ = Zmazane_ = 0;
}

// Gives each key's probe count. Linear probing uses the distance from home; the other probings try
// probe numbers 0 … M_ until one reaches the key's slot.
void TUzavretaTabulka::DoplnCisla(TCislaLab& C) const {
    C.Velkost = M_;
    C.Pocet = Pocet_;
    C.Zmazane = Zmazane_;
    std::vector<int32_t> Posuny;
    Posuny.reserve(U(Pocet_));
    for (int32_t S = 0; S < M_; ++S) {
        const int32_t K = Pole_[U(S)];
        if (K < 0)
            continue;
        if (Nastavenie_.Skusanie == TSkusanie::Linearne) {
            Posuny.push_back(Vzdialenost(K, S, M_));
            continue;
        }
        // The probe number at which a search for the key reaches its slot.
        int32_t I = 0;
        while (I <= M_ && Pozicia(K, M_, I) != S)
            ++I;
        Posuny.push_back(I);
    }
    PosunyDoCisel(Posuny, C);
}
