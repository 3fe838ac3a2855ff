// The comparison: lanes that are the tables the same commands build directly, numbers
// that match a count of our own, stepping that lands anywhere as playing from the start
// does, and the key list's reader.
#include "comparison/Porovnanie.h"
#include "support/MessageRecorder.h"
#include "support/TableConfigurations.h"
#include "support/TableState.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Mostly insertions over few keys (so duplicates and full tables come up), removals of
// keys stored or not, searches, and now and then emptying.
std::vector<TKrok> NahodneKroky(std::mt19937& Gen, int32_t Velkost, int Pocet) {
    std::vector<TKrok> Kroky;
    for (int I = 0; I < Pocet; ++I) {
        // Druh is a draw out of 100 that picks the kind: 0–1 empty the table (2 %), 2–21 remove
        // (20 %), 22–31 search (10 %), and 32–99 insert (68 %).
        const int Druh = std::uniform_int_distribution<int>(0, 99)(Gen);
        // Keys come from 0 .. 3m + 5, for example 0 .. 26 for m = 7. The range is small enough
        // that the same key is drawn again, so duplicates and removals of stored keys happen.
        const int32_t Kluc = std::uniform_int_distribution<int32_t>(0, 3 * Velkost + 5)(Gen);
        // One key is drawn every round, even for emptying, which ignores it. Every call therefore
        // uses the generator the same number of times.
        if (Druh < 2)
            Kroky.push_back({TDruhKroku::Vyprazdnenie, 0});
        else if (Druh < 22)
            Kroky.push_back({TDruhKroku::Odstranenie, Kluc});
        else if (Druh < 32)
            Kroky.push_back({TDruhKroku::Hladanie, Kluc});
        else
            Kroky.push_back({TDruhKroku::Pridanie, Druh < 35 ? 2147483647 - Kluc : Kluc});
    }
    // The list depends only on the generator's state and m. Callers that share one generator get a
    // different list for each configuration.
    return Kroky;
}

// ---- Lanes against tables built directly ---------------------------------------------

TEST(ComparisonLane, isTheTableTheSameCommandsBuildDirectly) {
    // A fixed seed makes every configuration see the same command lists on every run, so a failing
    // step can be reproduced.
    std::mt19937 Gen(2024);
    // Counts refusals by the result their trace reports. The end of the test needs each kind of
    // refusal to occur at least once.
    std::map<TVysledok, int> Odmietnutia;
    // The recorder catches the messages the tables would show. Each Take below is read as what was
    // said since the previous Take.
    TMessageRecorder Spravy;
    for (const TKonfiguracia& K :
         VsetkyKonfiguracie({.Velkosti = {1, 7, 16}, .MetodyOtvorenych = false})) {
        SCOPED_TRACE(Nazov(K));
        // All configurations draw from the one generator, so each configuration gets its own 150
        // commands.
        const std::vector<TKrok> Kroky = NahodneKroky(Gen, K.Velkost, 150);
        // The lane under test is built from a setting of openness, function, collision method and
        // 0, plus its size and universal draw. The table beside it runs the same commands
        // directly.
        TStlpec Stlpec({K.Otvorene, K.Funkcia, K.Kolizie, 0}, K.Velkost, K.Univerzalna);
        THesovanie Priamo(K.Otvorene, K.Velkost, FunkciaKonfiguracie(K), K.Kolizie);
        int32_t Odmietnute = 0;
        for (std::size_t I = 0; I < Kroky.size(); ++I) {
            const TKrok& Z = Kroky[I];
            // The trace the trace window would show for this command on this table.
            const TOperacia Op = Z.Druh == TDruhKroku::Odstranenie ? TOperacia::Odstranenie
                                 : Z.Druh == TDruhKroku::Hladanie  ? TOperacia::Hladanie
                                                                   : TOperacia::Pridanie;
            // The expected trace is taken from the direct table before that table runs the
            // command. It therefore describes the command on the table the lane held before step
            // I. For emptying, Op falls back to an insertion, but that trace is never compared.
            const TPriebeh Ocakavany = ZistiPriebeh(Priamo, Op, Z.Cislo);
            // Moves the lane to the point after step I. Doing so must raise no message, even when
            // the command is refused.
            Stlpec.ChodNa(Kroky, I + 1);
            // The lane has to stay silent. Only the direct call below may warn, and that warning
            // is what marks a refusal.
            ASSERT_TRUE(Spravy.Take().empty()) << "a lane's table warned at step " << I;
            // The command as the main window gives it; a refusal warns once.
            switch (Z.Druh) {
            case TDruhKroku::Pridanie:
                Priamo.Pridaj(Z.Cislo);
                break;
            case TDruhKroku::Odstranenie:
                Priamo.Odstran(Z.Cislo);
                break;
            case TDruhKroku::Hladanie:
                Priamo.Najdi(Z.Cislo);
                break;
            case TDruhKroku::Vyprazdnenie:
                Priamo.Vyprazdni();
                break;
            }
            // A message after the direct command counts as a refusal. The bool adds 0 or 1 to the
            // running count that the lane must match.
            const bool Varovala = !Spravy.Take().empty();
            Odmietnute += Varovala;
            // The lane's table and the direct table must hold the same content after every single
            // step, not only at the end.
            ASSERT_EQ(ObsahTabulky(Stlpec.Tabulka()), ObsahTabulky(Priamo)) << "step " << I;
            ASSERT_EQ(Stlpec.Odmietnuta(), Varovala) << "step " << I;
            ASSERT_EQ(Stlpec.Odmietnute(), Odmietnute);
            // The lane keeps a trace for every kind of step except emptying.
            ASSERT_EQ(Stlpec.Priebeh() != nullptr, Z.Druh != TDruhKroku::Vyprazdnenie);
            if (const TPriebeh* P = Stlpec.Priebeh()) {
                // The lane's result, final position and probe count must match the trace of the
                // same command on the direct table. For the steps, only their number is compared.
                ASSERT_EQ(P->Vysledok, Ocakavany.Vysledok) << "step " << I;
                ASSERT_EQ(P->Pozicia, Ocakavany.Pozicia) << "step " << I;
                ASSERT_EQ(P->Skusky, Ocakavany.Skusky) << "step " << I;
                ASSERT_EQ(P->Kroky.size(), Ocakavany.Kroky.size()) << "step " << I;
            }
            // A warning means a refusal, and the tally files it under the result the lane's trace
            // reports.
            if (Varovala)
                ++Odmietnutia[Stlpec.Priebeh()->Vysledok];
        }
    }
    // Every kind of refusal came up, so the lanes went on past each of them.
    for (TVysledok V :
         {TVysledok::Duplikat, TVysledok::Plne, TVysledok::BezMiesta, TVysledok::Nenajdene})
        EXPECT_GT(Odmietnutia[V], 0) << static_cast<int>(V);
}

TEST(ComparisonLane, universalHashingDrawsOnceAndSaysWhich) {
    // Two comparisons with the same seed have to draw the same universal functions, lane by lane.
    TPorovnanie A(77), B(77);
    for (int I = 0; I < 3; ++I) {
        A.NastavStlpec(static_cast<std::size_t>(I), {false, 2, I, 0});
        B.NastavStlpec(static_cast<std::size_t>(I), {false, 2, I, 0});
    }
    std::vector<int32_t> Draws;
    for (std::size_t I = 0; I < 3; ++I) {
        const TStlpec& S = A.Stlpec(I);
        ASSERT_GE(S.Univerzalna(), 0);
        EXPECT_EQ(S.Univerzalna(), B.Stlpec(I).Univerzalna()) << "the same seed draws alike";
        // The table uses exactly the function named by its draw, and the lane's name contains that
        // function's name.
        EXPECT_EQ(S.Tabulka().Funkcia, UniverzalnaPodla(S.Univerzalna()));
        EXPECT_NE(S.Nazov().find(NazovUniverzalnej(S.Univerzalna())), std::string::npos)
            << S.Nazov();
        Draws.push_back(S.Univerzalna());
    }
    // Two keys are stored, and then the size changes at the end position.
    A.NastavKroky({{TDruhKroku::Pridanie, 5}, {TDruhKroku::Pridanie, 18}});
    A.NaKoniec();
    // The lanes are rebuilt for m = 31 at the same position. Each lane keeps its draw rather than
    // drawing again, so the two keys are still counted.
    A.NastavVelkost(31); // a new size keeps each lane's draw, at the same position
    for (std::size_t I = 0; I < 3; ++I) {
        EXPECT_EQ(A.Stlpec(I).Univerzalna(), Draws[I]);
        EXPECT_EQ(A.Stlpec(I).Velkost(), 31);
        EXPECT_EQ(A.Stlpec(I).Tabulka().Pocet, 2);
    }
    // A setting with function 0 clears the draw to -1.
    A.NastavStlpec(0, {false, 0, 0, 0});
    EXPECT_EQ(A.Stlpec(0).Univerzalna(), -1) << "division draws nothing";
}

// ---- The numbers against a count of our own ------------------------------------------

// The slot of probe i, written out here on purpose rather than taken from the engine.
int32_t Sonda(const THesovanie& T, int32_t H, int32_t H2, int32_t I) {
    // Builds each probe sequence from the slot formula itself. Method 1 is quadratic, 2 steps by
    // H2 and any other value is linear. Example: m = 13, H = 5, i = 1 gives (5 + 32 + 32) % 13 =
    // 69 % 13 = 4.
    const int32_t M = T.Velkost;
    // Collision method 0 and any other unlisted value fall through to linear probing.
    switch (T.Kolizie) {
    case 1:
        return (H + 32 * I + 32 * I * I) % M;
    case 2:
        return (H + I * H2) % M;
    default:
        return (H + I) % M;
    }
}

// Probes until the slot holds Hladany or is never-used, that one included; m + 1 when
// none does.
int32_t Skusky(const THesovanie& T, int32_t H, int32_t H2, int32_t Hladany) {
    // At most m + 1 probes, i = 0 .. m. Only a match or a never-used slot stops the count. Any
    // other negative mark is probed past like a key.
    for (int32_t I = 0; I <= T.Velkost; ++I) {
        // Every probe slot comes out of a % M, so it lies in 0 .. m − 1 for the nonnegative
        // arguments used here.
        const int32_t Obsah = T.Pole[static_cast<std::size_t>(Sonda(T, H, H2, I))];
        if (Obsah == Hladany || Obsah == Prazdne)
            return I + 1;
    }
    // A table with no match and no never-used slot on the sequence reaches the m + 1 bound.
    return T.Velkost + 1;
}

// Uspesne and Neuspesne are average probe counts for successful and failed searches. Usek is the
// longest run or chain and Najviac the most probes any stored key needs.
struct TNapocitane {
    double Uspesne = 0, Neuspesne = 0;
    int32_t Usek = 0, Najviac = 0;
};

TNapocitane Napocitaj(const THesovanie& T) {
    TNapocitane N;
    const int32_t M = T.Velkost;
    // With chaining, a key at position J of its list costs J to find. A list of 3 adds 1 + 2 + 3 =
    // 6 to Sucet. A failed search walks a whole list, so its average is nodes / m.
    if (T.Otvorene) {
        int64_t Sucet = 0, Uzly = 0;
        for (const TZoznam* Z : T.Zoznamy) {
            int32_t J = 0;
            for (; Z; Z = Z->Dalsi)
                Sucet += ++J;
            Uzly += J;
            // With chaining, the longest list gives both the longest stretch and the most probes.
            N.Usek = std::max(N.Usek, J);
        }
        N.Najviac = N.Usek;
        // An empty table gives 0 rather than a division by zero.
        N.Uspesne = T.Pocet ? static_cast<double>(Sucet) / T.Pocet : 0;
        N.Neuspesne = static_cast<double>(Uzly) / M;
        return N;
    }
    // Open addressing: only nonnegative slots hold keys. Each key is searched from its own home
    // slot and second hash.
    int64_t Sucet = 0;
    for (int32_t K : T.Pole)
        if (K >= 0) {
            const int32_t S = Skusky(T, T.Funkcia(K, M), T.Funkcia2(K, M), K);
            Sucet += S;
            N.Najviac = std::max(N.Najviac, S);
        }
    N.Uspesne = T.Pocet ? static_cast<double>(Sucet) / T.Pocet : 0;
    int64_t Miss = 0;
    // With double hashing a failed search depends on both hashes, so it is averaged over 10 000
    // searches for keys 0 .. 9999. With the other methods it depends only on the home slot, so the
    // average is taken over each of the m home slots.
    if (T.Kolizie == 2) {
        for (int32_t K = 0; K < 10000; ++K)
            Miss += Skusky(T, T.Funkcia(K, M), T.Funkcia2(K, M), Prazdne);
        N.Neuspesne = Miss / 10000.0;
    } else {
        // The second hash is passed as 0, because linear and quadratic probing never use it.
        for (int32_t H = 0; H < M; ++H)
            Miss += Skusky(T, H, 0, Prazdne);
        N.Neuspesne = static_cast<double>(Miss) / M;
    }
    // The longest run from every slot, round the end, at most m.
    for (int32_t S = 0; S < M; ++S) {
        int32_t D = 0;
        while (D < M && T.Pole[static_cast<std::size_t>((S + D) % M)] >= 0)
            ++D;
        N.Usek = std::max(N.Usek, D);
    }
    return N;
}

TEST(ComparisonNumbers, matchAnIndependentCountOnRandomTables) {
    // Fixed seed, so that the tables and therefore the expected numbers repeat on every run.
    std::mt19937 Gen(99);
    int Plne = 0, ZasebouKoniec = 0;
    for (const TKonfiguracia& K :
         VsetkyKonfiguracie({.Velkosti = {7, 13, 16, 150}, .MetodyOtvorenych = false})) {
        SCOPED_TRACE(Nazov(K));
        for (int Pokus = 0; Pokus < 4; ++Pokus) {
            // Up to 2m keys, so many closed tables fill up and the full case is reached.
            const int32_t Pocet = std::uniform_int_distribution<int32_t>(0, 2 * K.Velkost)(Gen);
            const std::vector<TKrok> Kroky =
                NahodnyZoznam({Pocet, 0, 5 * K.Velkost, Pokus * 10, Gen()});
            TStlpec Stlpec({K.Otvorene, K.Funkcia, K.Kolizie, 0}, K.Velkost, K.Univerzalna);
            // Plays the whole list, so the lane's numbers describe its final table.
            Stlpec.ChodNa(Kroky, Kroky.size());
            const THesovanie& T = Stlpec.Tabulka();
            const TNapocitane N = Napocitaj(T);
            const TCislaStlpca C = Stlpec.Cisla();
            EXPECT_EQ(C.Pocet, T.Pocet);
            // α is n / m exactly, for chaining as well, where it may exceed 1.
            EXPECT_DOUBLE_EQ(C.Alfa, static_cast<double>(T.Pocet) / K.Velkost);
            // The averages may differ from the test's own count only by rounding, so a tolerance
            // of 1e-12 is used.
            EXPECT_NEAR(C.Uspesne, N.Uspesne, 1e-12);
            EXPECT_NEAR(C.Neuspesne, N.Neuspesne, 1e-12);
            EXPECT_EQ(C.NajdlhsiUsek, N.Usek);
            EXPECT_EQ(C.NajviacSkusok, N.Najviac);
            // Counts full closed tables, the case where a failed search needs m + 1 probes and the
            // run is m.
            Plne += !T.Otvorene && T.Pocet == T.Velkost;
            // Counts tables that are not full and are occupied at both ends. Only these exercise a
            // run that wraps past the last slot.
            ZasebouKoniec +=
                !T.Otvorene && T.Pocet < T.Velkost && T.Pole.front() >= 0 && T.Pole.back() >= 0;
        }
    }
    // These two checks make sure the random tables actually reached the full and wrap-around cases
    // instead of passing without them.
    EXPECT_GT(Plne, 0) << "no full table was counted";
    EXPECT_GT(ZasebouKoniec, 0) << "no run across the end was counted";
}

// One row for m = 12: method, keys 0 .. Pocet − 1 added, and the textbook values expected at that
// load.
struct TRiadokVzorca {
    const char* Nazov;
    bool Otvorene;
    int32_t Kolizie;
    int32_t Pocet; // of 12 slots
    double Uspesne, Neuspesne;
};

// Example, linear at α = 1/2: ½(1 + 1/(1 − α)) = ½(1 + 2) = 1.5 and ½(1 + 1/(1 − α)²) = ½(1 + 4) =
// 2.5. Double hashing at 1/2 gives 2 ln 2 and 1/(1 − α) = 2. Chaining at α = 2 gives 1 + α/2 = 2
// and α = 2.
TEST(ComparisonNumbers, textbookValuesAtAFewLoadFactors) {
    // ln 4 is written as 2 ln 2, matching 1/(1 − α) = 4 at α = 3/4.
    const double Ln2 = 0.6931471805599453, Ln4 = 2 * Ln2;
    const double NaN = std::nan("");
    const TRiadokVzorca Riadky[] = {
        {"linear 1/2", false, 0, 6, 1.5, 2.5},
        {"linear 3/4", false, 0, 9, 2.5, 8.5},
        {"quadratic 1/2", false, 1, 6, 1 + Ln2 - 0.25, 2 - 0.5 + Ln2},
        {"quadratic 3/4", false, 1, 9, 1 + Ln4 - 0.375, 4 - 0.75 + Ln4},
        {"double 1/2", false, 2, 6, 2 * Ln2, 2},
        {"double 3/4", false, 2, 9, 4.0 / 3 * Ln4, 4},
        {"double, empty", false, 2, 0, 1, 1},
        {"linear, full: no value", false, 0, 12, NaN, NaN},
        {"chaining 1/2", true, 0, 6, 1.25, 0.5},
        {"chaining 2", true, 0, 24, 2, 2},
    };
    for (const TRiadokVzorca& R : Riadky) {
        SCOPED_TRACE(R.Nazov);
        std::vector<TKrok> Kroky;
        for (int32_t K = 0; K < R.Pocet; ++K)
            Kroky.push_back({TDruhKroku::Pridanie, K});
        // Division function, the row's method, m = 12 and no draw. Keys 0, 1, 2, … are added in
        // order.
        TStlpec Stlpec({R.Otvorene, 0, R.Kolizie, 0}, 12, 0);
        Stlpec.ChodNa(Kroky, Kroky.size());
        const TCislaStlpca C = Stlpec.Cisla();
        ASSERT_EQ(C.Pocet, R.Pocet);
        // Each NaN row checks both formulas and the displayed cells of rows 7 and 9, the
        // successful and failed formula rows.
        if (std::isnan(R.Uspesne)) {
            EXPECT_TRUE(std::isnan(C.UspesneVzorec));
            EXPECT_TRUE(std::isnan(C.NeuspesneVzorec));
            // One lane is laid out in the number table so that the empty value is checked as shown
            // text, not only as a double.
            const TTabulkaCisel T = TabulkaCisel({C}, {"x"});
            EXPECT_EQ(T.Riadky[7].Bunky[0].Text, "—");
            EXPECT_EQ(T.Riadky[9].Bunky[0].Text, "—");
        } else {
            // The other rows compare the formula values to the hand-computed textbook values
            // above.
            EXPECT_NEAR(C.UspesneVzorec, R.Uspesne, 1e-12);
            EXPECT_NEAR(C.NeuspesneVzorec, R.Neuspesne, 1e-12);
        }
    }
}

// The numbers' tooltips name the quantities of their own lane, as whole sentences, in
// lanes where n and m differ (and from one lane to the next): α is n over this lane's m.
TEST(ComparisonNumbers, tooltipsNameTheirOwnQuantities) {
    // One lane per row: its setting, its m, how many keys are added, and the exact cell texts and
    // tooltips expected.
    struct {
        const char* Nazov;
        TNastavenieStlpca Nastavenie;
        int32_t Velkost;
        int32_t Pocet; // keys 0, 1, 2, ... added
        // A null Kolizie skips the row 2 tooltip check for that lane.
        const char *Alfa, *AlfaPopis, *Uspesne, *Neuspesne, *Kolizie;
    } const Riadky[] = {
        {"linear, 4 of 13",
         {false, 0, 0, 0},
         13,
         4,
         "0,31",
         "α = n / m = 4 / 13.",
         "Učebnicová hodnota pre veľkú tabuľku pri tomto α (lineárne skúšanie): ½ (1 + 1 / (1 − "
         "α)).",
         "Učebnicová hodnota pre veľkú tabuľku pri tomto α (lineárne skúšanie): ½ (1 + 1 / (1 − "
         "α)²).",
         "Počet kolízií: súčet čísel skúšok uložených kľúčov, teda koľko obsadených miest ich "
         "vkladanie preskočilo, ako ho ukazuje stavový riadok."},
        {"quadratic, 6 of 7",
         {false, 0, 1, 0},
         7,
         6,
         "0,86",
         "α = n / m = 6 / 7.",
         "Učebnicová hodnota pre veľkú tabuľku pri tomto α (sekundárne zhlukovanie): 1 − ln(1 − "
         "α) − α / 2.",
         "Učebnicová hodnota pre veľkú tabuľku pri tomto α (sekundárne zhlukovanie): 1 / (1 − α) "
         "− α − ln(1 − α).",
         nullptr},
        {"double hashing, full: no formula",
         {false, 0, 2, 0},
         5,
         5,
         "1,00",
         "α = n / m = 5 / 5.",
         "Učebnicová hodnota pre veľkú tabuľku pri tomto α (rovnomerné hešovanie): (1 / α) · "
         "ln(1 / (1 − α)). Pre α ≥ 1 nemá vzorec hodnotu.",
         "Učebnicová hodnota pre veľkú tabuľku pri tomto α (rovnomerné hešovanie): 1 / (1 − α). "
         "Pre α ≥ 1 nemá vzorec hodnotu.",
         nullptr},
        {"chaining, 20 of 13: α above 1 still has a formula",
         {true, 0, 0, 0},
         13,
         20,
         "1,54",
         "α = n / m = 20 / 13.",
         "Učebnicová hodnota pre veľkú tabuľku pri tomto α (zreťazenie): 1 + α / 2.",
         "Učebnicová hodnota pre veľkú tabuľku pri tomto α (zreťazenie): α.",
         "Najdlhší zoznam: počet uzlov najdlhšieho zoznamu, ako ho ukazuje stavový riadok."},
    };
    // Each lane plays its own adds to the end, and its numbers are collected for the shared table.
    std::vector<TCislaStlpca> Stlpce;
    for (const auto& R : Riadky) {
        std::vector<TKrok> Kroky;
        for (int32_t K = 0; K < R.Pocet; ++K)
            Kroky.push_back({TDruhKroku::Pridanie, K});
        TStlpec Stlpec(R.Nastavenie, R.Velkost, 0);
        Stlpec.ChodNa(Kroky, Kroky.size());
        Stlpce.push_back(Stlpec.Cisla());
    }
    // All lanes side by side, so no lane's words come from another.
    const TTabulkaCisel T = TabulkaCisel(Stlpce, {"a", "b", "c", "d"});
    // The number table always has 22 rows, whatever the lanes are.
    ASSERT_EQ(T.Riadky.size(), 22u);
    for (std::size_t I = 0; I < std::size(Riadky); ++I) {
        const auto& R = Riadky[I];
        SCOPED_TRACE(R.Nazov);
        // Row 0 is n and row 1 is α, shown with two decimals and a comma. Example: 4 / 13 = 0.3077
        // shows as 0,31, and 20 / 13 = 1.538 as 1,54.
        EXPECT_EQ(T.Riadky[0].Bunky[I].Text, std::to_string(R.Pocet));
        EXPECT_EQ(T.Riadky[1].Bunky[I].Text, R.Alfa);
        EXPECT_EQ(T.Riadky[1].Bunky[I].Popis, R.AlfaPopis);
        // Rows 7 and 9 carry the formula tooltips. They name the lane's own method, and for α ≥ 1
        // in closed tables they add that the formula has no value.
        EXPECT_EQ(T.Riadky[7].Bunky[I].Popis, R.Uspesne);
        EXPECT_EQ(T.Riadky[9].Bunky[I].Popis, R.Neuspesne);
        // Row 2's tooltip depends on the lane: the collision count in the linear lane, the longest
        // list in the chaining lane.
        if (R.Kolizie) {
            EXPECT_EQ(T.Riadky[2].Bunky[I].Popis, R.Kolizie);
        }
    }
}

TEST(ComparisonNumbers, tableTextAndCsv) {
    // Three lanes, with the third switched to chaining. The step comment below gives m = 13.
    TPorovnanie P(5);
    P.NastavStlpec(2, {true, 0, 0, 0}); // chaining beside linear and quadratic
    // Eight steps: five adds, removing 18, searching 70 and adding 5 again. 70 % 13 = 5 as well,
    // so the search walks the same crowded home slot.
    P.NastavKroky(RozoberZoznam("5 18 31 44 57 -18 ?70 5").Kroky);
    P.NaKoniec();
    const TTabulkaCisel T = P.TabulkaCisel();
    ASSERT_EQ(T.Hlavicky.size(), 3u);
    ASSERT_EQ(T.Riadky.size(), 22u);
    // Every cell of every row must carry a tooltip.
    for (const TRiadokCisel& R : T.Riadky)
        for (const TBunkaCisel& B : R.Bunky)
            EXPECT_FALSE(B.Popis.empty()) << R.Nazov;
    // m = 13: 5, 18, 31, 44, 57 all have home slot 5; 18 is removed, 5 again refused.
    EXPECT_EQ(T.Riadky[0].Bunky[0].Text, "4");
    // 4 stored of 13 slots: 4 / 13 shows as 0,31.
    EXPECT_EQ(T.Riadky[1].Bunky[0].Text, "0,31");
    EXPECT_EQ(T.Riadky[5].Bunky[0].Text, "1");
    // In the chaining lane, row 3 holds the longest chain. Slot 5 keeps 5, 31, 44 and 57.
    EXPECT_EQ(T.Riadky[3].Bunky[2].Text, "4") << "the chain of slot 5";

    // Tab-separated text: a header line plus 22 rows, each ending in a newline, gives 23.
    const std::string Tsv = TextTabulky(T);
    EXPECT_EQ(std::count(Tsv.begin(), Tsv.end(), '\n'), 23);
    EXPECT_EQ(Tsv.substr(0, Tsv.find('\n')),
              "Ukazovateľ\t" + T.Hlavicky[0] + "\t" + T.Hlavicky[1] + "\t" + T.Hlavicky[2]);
    // All three lanes share m = 13, so the α row is the same in each.
    EXPECT_NE(Tsv.find("Faktor naplnenia α\t0,31\t0,31\t0,31\n"), std::string::npos) << Tsv;

    // CSV separates lines with CRLF and writes full precision with a decimal point, unlike the
    // rounded text with a comma.
    const std::string Csv = CsvTabulky(T);
    EXPECT_NE(Csv.find("\r\nFaktor naplnenia α,0.3076923076923077,"), std::string::npos) << Csv;
    // Quotes where a field needs them, nothing where there is no value.
    TCislaStlpca Plna;
    Plna.Pocet = Plna.Velkost = 3;
    Plna.Alfa = 1;
    Plna.UspesneVzorec = Plna.NeuspesneVzorec = std::nan("");
    const std::string C2 = CsvTabulky(TabulkaCisel({Plna}, {"a, \"b\""}));
    // A header holding a comma and quotes is enclosed in quotes, with each inner quote doubled.
    EXPECT_EQ(C2.substr(0, C2.find('\r')), "Ukazovateľ,\"a, \"\"b\"\"\"");
    // A missing formula value leaves its field empty, so the line ends right after the comma.
    EXPECT_NE(C2.find("\r\nÚspešné hľadanie: vzorec,\r\n"), std::string::npos) << C2;
}

// ---- Stepping ------------------------------------------------------------------------

struct TStavStlpca {
    // A snapshot of one lane: table content, refusal count and flag, whether a trace exists, its
    // result and visited slots. The defaulted == compares every field.
    TObsahTabulky Tabulka;
    int32_t Odmietnute;
    bool Odmietnuta;
    bool MaStopu;
    TVysledok Vysledok;
    std::vector<int32_t> Stopa; // the visited slots
    bool operator==(const TStavStlpca&) const = default;
};

// Without a trace, Vysledok stays at Ulozene and Stopa stays empty, so two lanes without traces
// compare equal.
std::vector<TStavStlpca> Stav(const TPorovnanie& P) {
    std::vector<TStavStlpca> V;
    for (std::size_t I = 0; I < P.PocetStlpcov(); ++I) {
        const TStlpec& S = P.Stlpec(I);
        TStavStlpca X{ObsahTabulky(S.Tabulka()), S.Odmietnute(),     S.Odmietnuta(),
                      S.Priebeh() != nullptr,    TVysledok::Ulozene, {}};
        if (S.Priebeh()) {
            X.Vysledok = S.Priebeh()->Vysledok;
            for (const TKrokPriebehu& K : S.Priebeh()->Kroky)
                X.Stopa.push_back(K.Pozicia);
        }
        V.push_back(std::move(X));
    }
    return V;
}

// m = 11 for the shared lanes, three closed lanes with different function and method pairs, and a
// fourth chaining lane with its own size 7. Lanes are set before the steps.
void Nastav(TPorovnanie& P, const std::vector<TKrok>& Kroky) {
    P.NastavVelkost(11);
    P.NastavStlpec(0, {false, 0, 0, 0});
    P.NastavStlpec(1, {false, 2, 1, 0});
    P.NastavStlpec(2, {false, 1, 2, 0});
    P.PridajStlpec({true, 0, 0, 7});
    P.NastavKroky(Kroky);
}

// The reference steps forward one command at a time. Stavy[k] then holds the state after k
// commands, from 0 up to the end.
TEST(ComparisonStepping, anyPositionEqualsPlayingFromTheStart) {
    std::mt19937 Gen(7);
    const std::vector<TKrok> Kroky = NahodneKroky(Gen, 11, 400);
    TPorovnanie Vzor(3);
    Nastav(Vzor, Kroky);
    std::vector<std::vector<TStavStlpca>> Stavy{Stav(Vzor)};
    while (Vzor.Pozicia() < Vzor.Koniec()) {
        Vzor.Dopredu();
        Stavy.push_back(Stav(Vzor));
    }
    // One snapshot for the start plus one per command.
    ASSERT_EQ(Stavy.size(), Kroky.size() + 1);

    TPorovnanie P(3);
    Nastav(P, Kroky);
    // Targets include the end, 0, repeated and adjacent positions, and jumps both ways. 60 random
    // targets follow.
    std::vector<std::size_t> Ciele{Kroky.size(), 0, 1, 0, 399, 398, 200, 201, 150, 400, 17};
    for (int I = 0; I < 60; ++I)
        Ciele.push_back(std::uniform_int_distribution<std::size_t>(0, Kroky.size())(Gen));
    TMessageRecorder Spravy;
    for (std::size_t Ciel : Ciele) {
        P.ChodNa(Ciel);
        ASSERT_EQ(P.Pozicia(), Ciel);
        // Any jump must give exactly what stepping one by one from the start gave.
        ASSERT_TRUE(Stav(P) == Stavy[Ciel]) << "position " << Ciel;
        if (Ciel > 0) { // one step back and forth again
            P.Dozadu();
            // Stepping back must undo exactly one command, refusals and traces included.
            ASSERT_TRUE(Stav(P) == Stavy[Ciel - 1]) << "back from " << Ciel;
            P.Dopredu();
            ASSERT_TRUE(Stav(P) == Stavy[Ciel]) << "forward to " << Ciel;
        }
    }
    // No move, jump or step may raise a message.
    EXPECT_TRUE(Spravy.Take().empty());
    P.ChodNa(Kroky.size() + 10);
    // A target past the end moves to the end.
    EXPECT_EQ(P.Pozicia(), Kroky.size()) << "clamped to the end";

    // A lane changed midway is rebuilt at the position as if it had been there all along.
    P.ChodNa(250);
    // Lane 1 and the size change at position 250. Q applies the same changes at position 0 and
    // then steps 250 times, so both paths must agree.
    P.NastavStlpec(1, {false, 0, 2, 0});
    P.NastavVelkost(13);
    TPorovnanie Q(3);
    Nastav(Q, Kroky);
    Q.NastavStlpec(1, {false, 0, 2, 0});
    Q.NastavVelkost(13);
    for (std::size_t I = 0; I < 250; ++I)
        Q.Dopredu();
    EXPECT_TRUE(Stav(P) == Stav(Q));
    // Lane 3 keeps its own m = 7 while the others move to 13, so the sizes differ.
    EXPECT_TRUE(P.RozneVelkosti()) << "the chaining lane keeps its own m = 7";
}

// A long move told through a progress callback: stopped, every lane shows what it
// showed before; let run, the same lanes as a move without one.
TEST(ComparisonStepping, aCancelledMoveLeavesTheLanes) {
    std::mt19937 Gen(11);
    // 20 000 commands make the move long enough that the callback is called several times.
    const std::vector<TKrok> Kroky = NahodneKroky(Gen, 11, 20000);
    TPorovnanie P(3), Vzor(3);
    Nastav(P, Kroky);
    Nastav(Vzor, Kroky);
    P.ChodNa(300);
    const std::vector<TStavStlpca> Pred = Stav(P);
    // The callback allows Zastav reports and then returns false. A stop at the first, second or
    // third report must leave position 300 and every lane as they were.
    for (std::size_t Zastav : {std::size_t{0}, std::size_t{1}, std::size_t{2}}) {
        SCOPED_TRACE(Zastav);
        std::size_t Volania = 0;
        EXPECT_FALSE(
            P.ChodNa(Kroky.size(), [&](std::size_t, std::size_t) { return Volania++ < Zastav; }));
        EXPECT_EQ(P.Pozicia(), 300u);
        EXPECT_TRUE(Stav(P) == Pred);
    }
    std::vector<std::pair<std::size_t, std::size_t>> Hlasenia;
    // Letting every report pass, the move completes and returns true.
    EXPECT_TRUE(P.ChodNa(Kroky.size(), [&](std::size_t Hotovo, std::size_t Spolu) {
        Hlasenia.emplace_back(Hotovo, Spolu);
        return true;
    }));
    Vzor.ChodNa(Kroky.size());
    EXPECT_TRUE(Stav(P) == Stav(Vzor));
    ASSERT_GE(Hlasenia.size(), 3u);
    // Reports start at 0, end with done equal to total, and never go backwards.
    EXPECT_EQ(Hlasenia.front().first, 0u);
    EXPECT_EQ(Hlasenia.back().first, Hlasenia.back().second);
    EXPECT_TRUE(std::is_sorted(Hlasenia.begin(), Hlasenia.end()));
    // A short move back after the long one must still agree with the reference.
    P.ChodNa(5);
    Vzor.ChodNa(5);
    EXPECT_TRUE(Stav(P) == Stav(Vzor));

    // The reader stops too, and says so.
    std::string Text;
    // 100 000 tokens, so that the reader reports progress more than once.
    for (int I = 0; I < 100000; ++I)
        Text += "12 ";
    // The callback lets only the report at 0 pass, so reading stops at the next report and is
    // marked cancelled.
    EXPECT_TRUE(RozoberZoznam(Text, [](std::size_t H, std::size_t) { return H == 0; }).Zrusene);
    EXPECT_FALSE(RozoberZoznam(Text, [](std::size_t, std::size_t) { return true; }).Zrusene);
}

TEST(ComparisonStepping, lanesQuickChoicesAndLimits) {
    TPorovnanie P(1);
    // A new comparison starts with three lanes. Adding stops at four and removing at two, and each
    // call says whether it did anything.
    ASSERT_EQ(P.PocetStlpcov(), 3u);
    EXPECT_FALSE(P.RozneVelkosti());
    EXPECT_TRUE(P.PridajStlpec());
    EXPECT_FALSE(P.PridajStlpec()) << "four at most";
    EXPECT_TRUE(P.OdoberStlpec(0));
    EXPECT_TRUE(P.OdoberStlpec(0));
    EXPECT_FALSE(P.OdoberStlpec(0)) << "two at least";

    // The quick choice of methods takes lane 0's function, clears the chaining flag, and gives
    // three closed lanes the collision methods 0, 1 and 2.
    P.NastavStlpec(0, {true, 1, 0, 0});
    P.RychlaVolbaMetod();
    ASSERT_EQ(P.PocetStlpcov(), 3u);
    for (int32_t I = 0; I < 3; ++I)
        EXPECT_EQ(P.Stlpec(static_cast<std::size_t>(I)).Nastavenie(),
                  (TNastavenieStlpca{false, 1, I, 0}));
    // The quick choice of functions keeps lane 0's collision method, gives functions 0, 1 and 2,
    // and clears the own size 40. Every lane ends with m = 13.
    P.NastavStlpec(0, {false, 0, 2, 40});
    P.RychlaVolbaFunkcii();
    for (int32_t I = 0; I < 3; ++I) {
        EXPECT_EQ(P.Stlpec(static_cast<std::size_t>(I)).Nastavenie(),
                  (TNastavenieStlpca{false, I, 2, 0}));
        EXPECT_EQ(P.Stlpec(static_cast<std::size_t>(I)).Velkost(), 13);
    }
    // The lane name lists openness, function, method and m, separated by middle dots.
    EXPECT_EQ(P.Stlpec(0).Nazov(), "zatvorené · delenie · dvojité · m = 13");
}

// ---- The key list --------------------------------------------------------------------

struct TRiadokZoznamu {
    // A list test row: the typed text, the steps it should give, and the notes for refused tokens.
    const char* Nazov;
    std::string Text;
    std::vector<TKrok> Kroky;
    // Each note: the token, its order and its start in characters.
    std::vector<std::tuple<std::string, std::size_t, std::size_t>> Poznamky;
};

// Order counts every token, accepted or not, from 1. Starts count characters from 0, not bytes: in
// "čí# 7 ž!" the token ž! starts at character 6.
TEST(ComparisonKeyList, readsTypedText) {
    using D = TDruhKroku;
    const TRiadokZoznamu Riadky[] = {
        {"keys",
         "5 18 31 44 57",
         {{D::Pridanie, 5},
          {D::Pridanie, 18},
          {D::Pridanie, 31},
          {D::Pridanie, 44},
          {D::Pridanie, 57}},
         {}},
        {"operations",
         "+5 -18 ?31 !",
         {{D::Pridanie, 5}, {D::Odstranenie, 18}, {D::Hladanie, 31}, {D::Vyprazdnenie, 0}},
         {}},
        {"commas, semicolons, lines",
         " 1,2;3\n\t4 ,",
         {{D::Pridanie, 1}, {D::Pridanie, 2}, {D::Pridanie, 3}, {D::Pridanie, 4}},
         {}},
        {"the program's rule for numbers",
         "$1F -0x10 2147483647",
         {{D::Pridanie, 31}, {D::Odstranenie, 16}, {D::Pridanie, 2147483647}},
         {}},
        {"nothing", "  \n", {}, {}},
        {"a word is a word step",
         "5 abc 7",
         {{D::Pridanie, 5}, {D::Pridanie, 0, "abc"}, {D::Pridanie, 7}},
         {}},
        {"Slovak words with operations",
         "+hešovanie -čaj ?Ťava 5x",
         {{D::Pridanie, 0, "hešovanie"},
          {D::Odstranenie, 0, "čaj"},
          {D::Hladanie, 0, "Ťava"},
          {D::Pridanie, 0, "5x"}},
         {}},
        {"punctuation is no word",
         "a.b c_d e-f",
         {},
         {{"a.b", 1, 0}, {"c_d", 2, 4}, {"e-f", 3, 8}}},
        {"operation without a key", "+ 3 ?", {{D::Pridanie, 3}}, {{"+", 1, 0}, {"?", 3, 4}}},
        {"two signs", "+-5 --5", {}, {{"+-5", 1, 0}, {"--5", 2, 4}}},
        {"negative or too large",
         "$FFFFFFFF 2147483648",
         {},
         {{"$FFFFFFFF", 1, 0}, {"2147483648", 2, 10}}},
        {"decimals and glued tokens", "5.5 3+4", {}, {{"5.5", 1, 0}, {"3+4", 2, 4}}},
        {"places in characters", "čí# 7 ž!", {{D::Pridanie, 7}}, {{"čí#", 1, 0}, {"ž!", 3, 6}}},
        {"doubled signs of every kind",
         "++5 -+5 ?+5 ?-5 +?5 ??5 -?5 !5 !! +! ?!",
         {},
         {{"++5", 1, 0},
          {"-+5", 2, 4},
          {"?+5", 3, 8},
          {"?-5", 4, 12},
          {"+?5", 5, 16},
          {"??5", 6, 20},
          {"-?5", 7, 24},
          {"!5", 8, 28},
          {"!!", 9, 31},
          {"+!", 10, 34},
          {"?!", 11, 37}}},
        {"leading zeros and the program's hexadecimal forms",
         "007 -007 x10 -$10 0",
         {{D::Pridanie, 7},
          {D::Odstranenie, 7},
          {D::Pridanie, 16},
          {D::Odstranenie, 16},
          {D::Pridanie, 0}},
         {}},
        // Letters and digits that are no number are a word: a lane of numbers refuses it.
        {"an exponent and a bare 0x are words; a point, a hexadecimal sign bit are not",
         "1e3 5.0 $80000000 0x 1_000",
         {{D::Pridanie, 0, "1e3"}, {D::Pridanie, 0, "0x"}},
         {{"5.0", 2, 4}, {"$80000000", 3, 8}, {"1_000", 5, 21}}},
        {"control characters are no separators",
         "5\x01 \v7 8\x7F \f9 3",
         {{D::Pridanie, 3}},
         {{"5\x01", 1, 0}, {"\v7", 2, 3}, {"8\x7F", 3, 6}, {"\f9", 4, 9}}},
        {"digits of other scripts are words, a no-break space is neither",
         "\xEF\xBC\x95 \xD9\xA3 \xC2\xA0"
         "5 6",
         {{D::Pridanie, 0, "\xEF\xBC\x95"}, {D::Pridanie, 0, "\xD9\xA3"}, {D::Pridanie, 6}},
         {{"\xC2\xA0"
           "5",
           3, 4}}},
    };
    TMessageRecorder Spravy;
    for (const TRiadokZoznamu& R : Riadky) {
        SCOPED_TRACE(R.Nazov);
        // Only steps from accepted tokens appear; each refused token becomes a note instead.
        const TRozborZoznamu Z = RozoberZoznam(R.Text);
        EXPECT_EQ(Z.Kroky, R.Kroky);
        ASSERT_EQ(Z.Poznamky.size(), R.Poznamky.size());
        for (std::size_t I = 0; I < R.Poznamky.size(); ++I) {
            const auto& [Polozka, Poradie, Zaciatok] = R.Poznamky[I];
            const TPoznamka& P = Z.Poznamky[I];
            EXPECT_EQ(P.Polozka, Polozka);
            EXPECT_EQ(P.Poradie, Poradie);
            EXPECT_EQ(P.Zaciatok, Zaciatok);
            // A note's text quotes the token between „ and “ and gives its order as č. N.
            EXPECT_NE(P.Text.find("„" + Polozka + "“"), std::string::npos) << P.Text;
            EXPECT_NE(P.Text.find("č. " + std::to_string(Poradie)), std::string::npos) << P.Text;
        }
    }
    EXPECT_TRUE(Spravy.Take().empty()) << "notes, never a message box";
    // Dlzka counts characters: "čí#" is 3 long, though it takes more bytes.
    EXPECT_EQ(RozoberZoznam("čí# 7").Poznamky.at(0).Dlzka, 3u);

    std::string Dlhy;
    // Three tokens more than the step limit allows.
    for (std::size_t I = 0; I < NajviacKrokov + 3; ++I)
        Dlhy += "1 ";
    const TRozborZoznamu Z = RozoberZoznam(Dlhy);
    // Steps stop at NajviacKrokov. The rest get one note at order NajviacKrokov + 1 rather than
    // one note each.
    EXPECT_EQ(Z.Kroky.size(), NajviacKrokov);
    ASSERT_EQ(Z.Poznamky.size(), 1u) << "one note for all that is left out";
    EXPECT_EQ(Z.Poznamky[0].Poradie, NajviacKrokov + 1);
    EXPECT_EQ(Z.DalsiePoznamky, 0u);
}

// Each refused token says why, in one whole sentence.
TEST(ComparisonKeyList, eachRefusedTokenSaysWhy) {
    // Note texts give the start counting from 1: "7 ?-5" starts ?-5 at character 3, whereas
    // Zaciatok would be 2.
    const struct {
        const char* Text;
        const char* Poznamka;
    } Riadky[] = {
        {"++5", "Položka č. 1 „++5“ (od znaku 1) nie je nezáporné celé číslo ani slovo z písmen a "
                "číslic."},
        {"7 ?-5", "Položka č. 2 „?-5“ (od znaku 3) nie je nezáporné celé číslo ani slovo z písmen "
                  "a číslic."},
        {"-", "Položka č. 1 „-“ (od znaku 1): za znakom „-“ chýba číslo."},
        {"1 2 ?", "Položka č. 3 „?“ (od znaku 5): za znakom „?“ chýba číslo."},
        {"!5",
         "Položka č. 1 „!5“ (od znaku 1) nie je nezáporné celé číslo ani slovo z písmen a číslic."},
        {"-2147483648",
         "Položka č. 1 „-2147483648“ (od znaku 1) má číslo väčšie ako 2 147 483 647."},
    };
    for (const auto& R : Riadky) {
        SCOPED_TRACE(R.Text);
        const TRozborZoznamu Z = RozoberZoznam(R.Text);
        ASSERT_EQ(Z.Poznamky.size(), 1u);
        EXPECT_EQ(Z.Poznamky[0].Text, R.Poznamka);
    }
}

// A text of bad tokens keeps the first notes only and counts the rest; a long token is
// quoted cut, at a whole character.
TEST(ComparisonKeyList, boundsItsNotes) {
    // Zlych refused tokens in, the notes kept and the count of those left over expected out.
    struct {
        const char* Nazov;
        std::size_t Zlych, Poznamok, Dalsich;
    } const Riadky[] = {
        {"none", 0, 0, 0},
        {"one under the bound", NajviacPoznamok - 1, NajviacPoznamok - 1, 0},
        {"at the bound", NajviacPoznamok, NajviacPoznamok, 0},
        {"one past", NajviacPoznamok + 1, NajviacPoznamok, 1},
        {"six hundred thousand", 600000, NajviacPoznamok, 600000 - NajviacPoznamok},
    };
    for (const auto& R : Riadky) {
        SCOPED_TRACE(R.Nazov);
        // The text is "7 ", then Zlych times "x# ", then "8". Bad tokens take orders 2 .. Zlych +
        // 1, so the last kept note has order Poznamok + 1.
        std::string Text = "7 ";
        for (std::size_t I = 0; I < R.Zlych; ++I)
            Text += "x# ";
        Text += "8";
        const TRozborZoznamu Z = RozoberZoznam(Text);
        // Refused tokens never stop the good ones around them from becoming steps.
        EXPECT_EQ(Z.Kroky,
                  (std::vector<TKrok>{{TDruhKroku::Pridanie, 7}, {TDruhKroku::Pridanie, 8}}));
        EXPECT_EQ(Z.Poznamky.size(), R.Poznamok);
        EXPECT_EQ(Z.DalsiePoznamky, R.Dalsich);
        if (!Z.Poznamky.empty()) {
            EXPECT_EQ(Z.Poznamky.back().Poradie, R.Poznamok + 1) << "the first ones are kept";
        }
    }

    // A token of 101 characters, the first of them multibyte. Its note keeps the whole token and
    // its length.
    const std::string Dlha = "č" + std::string(100, 'a');
    const TRozborZoznamu Z = RozoberZoznam(Dlha);
    ASSERT_EQ(Z.Poznamky.size(), 1u);
    EXPECT_EQ(Z.Poznamky[0].Polozka, Dlha);
    EXPECT_EQ(Z.Poznamky[0].Dlzka, 101u);
    // The quote is cut to 40 characters plus "…", on a character boundary, so the leading č is
    // kept whole.
    EXPECT_NE(Z.Poznamky[0].Text.find("„č" + std::string(39, 'a') + "…“"), std::string::npos)
        << Z.Poznamky[0].Text;
}

// Every key of the range comes out, both ends included, and a removal may take any key
// still added, the newest and an older one alike.
TEST(ComparisonKeyList, randomListsReachEveryChoice) {
    // A range given backwards is read as min .. max, and the top range ends at the largest 32-bit
    // key.
    const struct {
        const char* Nazov;
        int32_t Od, Do;
    } Rozsahy[] = {{"one key", 0, 0},
                   {"two keys", 0, 1},
                   {"five keys", 5, 9},
                   {"a range given backwards", 9, 5},
                   {"the top of the keys", 2147483640, 2147483647}};
    for (const auto& R : Rozsahy) {
        SCOPED_TRACE(R.Nazov);
        std::set<int32_t> Videne;
        // 40 seeds of 30 steps each must cover every key of the range, both ends included.
        for (uint64_t Zrno = 1; Zrno <= 40; ++Zrno)
            for (const TKrok& K : NahodnyZoznam({30, R.Od, R.Do, 0, Zrno}))
                Videne.insert(K.Cislo);
        std::set<int32_t> Vsetky;
        // The loop runs in 64 bits, so stepping past 2147483647 ends the loop without overflowing.
        for (int64_t K = std::min(R.Od, R.Do); K <= std::max(R.Od, R.Do); ++K)
            Vsetky.insert(static_cast<int32_t>(K));
        EXPECT_EQ(Videne, Vsetky);
    }
    // Each removal must take a key still added, which the test checks by replaying a list of the
    // keys added so far.
    bool Najnovsi = false, Starsi = false;
    for (uint64_t Zrno = 1; Zrno <= 40; ++Zrno) {
        std::vector<int32_t> Pridane;
        for (const TKrok& K : NahodnyZoznam({20, 0, 1000, 50, Zrno})) {
            if (K.Druh == TDruhKroku::Pridanie) {
                Pridane.push_back(K.Cislo);
                continue;
            }
            // The latest of equal keys, so a key drawn twice is never taken for an older one.
            const auto Kde = std::find(Pridane.rbegin(), Pridane.rend(), K.Cislo);
            ASSERT_NE(Kde, Pridane.rend());
            (Kde == Pridane.rbegin() ? Najnovsi : Starsi) = true;
            // A reverse iterator's base points one past its element, so std::next(Kde).base() is
            // the element itself.
            Pridane.erase(std::next(Kde).base());
        }
    }
    EXPECT_TRUE(Najnovsi) << "the key added last is never removed";
    EXPECT_TRUE(Starsi) << "only the key added last is removed";
}

TEST(ComparisonKeyList, randomHistoryAndBackToText) {
    // 500 steps over keys 10 .. 60, fourth setting 30, seed 42. Only the seed differs in the list
    // that follows.
    const TNastavenieNahody N{500, 10, 60, 30, 42};
    const std::vector<TKrok> A = NahodnyZoznam(N);
    EXPECT_EQ(A, NahodnyZoznam(N)) << "the same seed, the same list";
    EXPECT_NE(A, NahodnyZoznam({500, 10, 60, 30, 43}));
    ASSERT_EQ(A.size(), 500u);
    // A multiset, since the same key may be added more than once and each removal takes only one
    // copy.
    std::multiset<int32_t> Pridane;
    int Odstranenia = 0;
    for (const TKrok& K : A) {
        ASSERT_GE(K.Cislo, 10);
        ASSERT_LE(K.Cislo, 60);
        if (K.Druh == TDruhKroku::Pridanie) {
            Pridane.insert(K.Cislo);
        } else {
            ASSERT_EQ(K.Druh, TDruhKroku::Odstranenie);
            ASSERT_TRUE(Pridane.count(K.Cislo)) << "only a key added before is removed";
            Pridane.erase(Pridane.find(K.Cislo));
            ++Odstranenia;
        }
    }
    // Over 500 steps, removals must fall strictly between 100 and 200.
    EXPECT_GT(Odstranenia, 100);
    EXPECT_LT(Odstranenia, 200);

    // Each history change maps to one step of the same kind and key.
    const std::vector<TKrok> H = KrokyZHistorie(
        {{TDruhZmeny::Pridanie, 5}, {TDruhZmeny::Odstranenie, 5}, {TDruhZmeny::Vyprazdnenie, 0}});
    EXPECT_EQ(H, (std::vector<TKrok>{{TDruhKroku::Pridanie, 5},
                                     {TDruhKroku::Odstranenie, 5},
                                     {TDruhKroku::Vyprazdnenie, 0}}));
    std::vector<TKrok> Vsetko = A;
    Vsetko.insert(Vsetko.end(), {{TDruhKroku::Hladanie, 0}, {TDruhKroku::Vyprazdnenie, 0}});
    // Adds are written bare, removals with a minus sign and emptying as "!".
    EXPECT_EQ(TextZoznamu(H), "5 -5 !");
    // Writing all the steps, with a search and an emptying added, and reading them back gives the
    // same steps with no notes.
    const TRozborZoznamu Spat = RozoberZoznam(TextZoznamu(Vsetko));
    EXPECT_EQ(Spat.Kroky, Vsetko);
    EXPECT_TRUE(Spat.Poznamky.empty());
}

} // namespace
