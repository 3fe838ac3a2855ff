// The workloads over time on the lab's tables: removed slots make unsuccessful searches
// climb while backward shift and cleanup keep them near α's level; a growing table's
// amortised cost stays under its bound while single insertions spike at rebuilds; the
// collision share of the universal family against the exact count; seeds, threads,
// cancelling and the data files.
#include "experiment/PokusyLab.h"

#include "experiment/GrafyLab.h"
#include "lab/Prvocisla.h"

#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

TNastaveniaOdstranovania Rounds(int32_t Collisions, int32_t M = 101, double Alpha = 0.5,
                                int32_t Kola = 3000, int32_t Blok = 300, uint64_t Seed = 11) {
    TNastaveniaOdstranovania N;
    N.Kolizie = Collisions;
    N.Velkost = M;
    N.Naplnenie = Alpha;
    N.Kola = Kola;
    N.Blok = Blok;
    N.Tabulky = 30;
    N.Zrno = Seed;
    return N;
}

constexpr std::size_t Marks = 0, Shift = 1, Cleanup = 2;

TEST(RemovalRounds, RemovedSlotsClimbWhileShiftAndCleanupStay) {
    const TNastaveniaOdstranovania N = Rounds(0);
    const auto V = VykonajOdstranovanie(N);
    ASSERT_TRUE(V);
    EXPECT_EQ(V->Pocet, 51);
    ASSERT_EQ(V->Body.size(), 11u); // rounds 0, 300, …, 3000
    EXPECT_EQ(V->Body.front().Kolo, 0);
    EXPECT_EQ(V->Body.back().Kolo, 3000);
    const TBodOdstranovania &Start = V->Body.front(), &End = V->Body.back();
    // Before any round the three kinds hold the very same table.
    EXPECT_DOUBLE_EQ(Start.Neuspesne[Marks], Start.Neuspesne[Shift]);
    EXPECT_DOUBLE_EQ(Start.Neuspesne[Marks], Start.Neuspesne[Cleanup]);
    EXPECT_DOUBLE_EQ(Start.Uspesne[Marks], Start.Uspesne[Shift]);
    // Removed slots pile up toward m − n and the unsuccessful search walks over them.
    EXPECT_GT(End.Zmazane[Marks], 0.8 * (N.Velkost - V->Pocet));
    EXPECT_GT(End.Neuspesne[Marks], 3 * Start.Neuspesne[Marks]);
    // Backward shift leaves no removed slot: the cost stays near the level of α.
    EXPECT_EQ(End.Zmazane[Shift], 0);
    const double Level = AsymptotickyNeuspesne(TModel::Linearne, 51.0 / 101);
    for (const TBodOdstranovania& B : V->Body) {
        SCOPED_TRACE(B.Kolo);
        EXPECT_EQ(B.Zmazane[Shift], 0);
        EXPECT_NEAR(B.Neuspesne[Shift], Level, 0.35 * Level);
        // Cleanup keeps n + d at or under its threshold 7/10 of m.
        EXPECT_LE(B.Zmazane[Cleanup], 0.7 * N.Velkost - V->Pocet + 1e-9);
        EXPECT_LT(B.Neuspesne[Cleanup], 2 * Level);
        // The unsuccessful search never costs less with removed slots than without.
        EXPECT_GE(B.Neuspesne[Marks] + 1e-9, B.Neuspesne[Shift] * 0.9);
    }
    EXPECT_GT(End.Cistenia[Cleanup], 1);
    EXPECT_LT(End.Neuspesne[Cleanup], End.Neuspesne[Marks] / 2);
}

// Quadratic and double hashing have no backward shift: that kind is left out, and
// removed slots still make searches climb.
TEST(RemovalRounds, OtherProbingHasNoBackwardShift) {
    for (const int32_t K : {1, 2}) {
        SCOPED_TRACE(K);
        TNastaveniaOdstranovania N = Rounds(K, 97, 0.4, 1000, 250);
        N.Tabulky = 10;
        const auto V = VykonajOdstranovanie(N);
        ASSERT_TRUE(V);
        EXPECT_FALSE(DruhPlati(N, TDruhOdstranovania::PosunSpat));
        for (const TBodOdstranovania& B : V->Body)
            EXPECT_TRUE(std::isnan(B.Neuspesne[Shift]));
        EXPECT_GT(V->Body.back().Neuspesne[Marks], 2 * V->Body.front().Neuspesne[Marks]);
        const TGraf G = GrafOdstranovania(&*V, true);
        ASSERT_EQ(G.Rady.size(), 3u); // two kinds and the formula
        EXPECT_EQ(G.Rady[0].Nazov, "Neúspešné: zmazané miesta");
        EXPECT_EQ(G.Rady[1].Nazov, "Neúspešné: čistenie pri (n + d) / m > 7/10");
        EXPECT_NE(G.Rady[0].Styl, G.Rady[1].Styl);
    }
}

TEST(RemovalRounds, SameSeedSameNumbersWhateverTheThreads) {
    const TNastaveniaOdstranovania N = Rounds(0, 31, 0.6, 200, 50, 5);
    TRiadenieExperimentu R1, R4;
    R1.Vlakna = 1;
    R4.Vlakna = 4;
    const std::string One = CsvOdstranovania(*VykonajOdstranovanie(N, R1));
    EXPECT_EQ(CsvOdstranovania(*VykonajOdstranovanie(N, R4)), One);
    TNastaveniaOdstranovania Other = N;
    Other.Zrno = 6;
    EXPECT_NE(CsvOdstranovania(*VykonajOdstranovanie(Other, R4)), One);
}

TEST(RemovalRounds, LastBlockMayBeShortAndTheFileHasARowPerMeasurement) {
    const TNastaveniaOdstranovania N = Rounds(0, 13, 0.5, 25, 10);
    const auto V = VykonajOdstranovanie(N);
    ASSERT_TRUE(V);
    std::vector<int32_t> Kola;
    for (const auto& B : V->Body)
        Kola.push_back(B.Kolo);
    EXPECT_EQ(Kola, (std::vector<int32_t>{0, 10, 20, 25}));
    const std::string Csv = CsvOdstranovania(*V);
    EXPECT_EQ(Csv.rfind("kolo,uspesne_zmazane,neuspesne_zmazane,d_zmazane,", 0), 0u);
    std::size_t Rows = 0;
    for (const char C : Csv)
        Rows += C == '\n';
    EXPECT_EQ(Rows, 1 + Kola.size());
}

TEST(RemovalRounds, RefusesWhatCannotRun) {
    struct TCase {
        const char* Name;
        void (*Change)(TNastaveniaOdstranovania&);
    } Cases[] = {
        {"size 1", [](TNastaveniaOdstranovania& N) { N.Velkost = 1; }},
        {"alpha 0", [](TNastaveniaOdstranovania& N) { N.Naplnenie = 0; }},
        {"alpha 1", [](TNastaveniaOdstranovania& N) { N.Naplnenie = 1; }},
        {"block over rounds", [](TNastaveniaOdstranovania& N) { N.Blok = N.Kola + 1; }},
        {"block 0", [](TNastaveniaOdstranovania& N) { N.Blok = 0; }},
        {"threshold above 1",
         [](TNastaveniaOdstranovania& N) {
             N.Cistenie = {11, 10};
         }},
        {"threshold 0",
         [](TNastaveniaOdstranovania& N) {
             N.Cistenie = {0, 1};
         }},
    };
    for (const TCase& C : Cases) {
        TNastaveniaOdstranovania N = Rounds(0);
        C.Change(N);
        EXPECT_TRUE(ChybaOdstranovania(N)) << C.Name;
        EXPECT_FALSE(VykonajOdstranovanie(N)) << C.Name;
    }
    // n stays below m, so a search always has a free slot to stop at.
    TNastaveniaOdstranovania N = Rounds(0, 10, 0.99);
    EXPECT_EQ(PocetOdstranovania(N), 9);
    N.Naplnenie = 0.01;
    EXPECT_EQ(PocetOdstranovania(N), 1);
}

TEST(RemovalRounds, CancelledKeepsNothing) {
    std::atomic<bool> Stop{true};
    TRiadenieExperimentu R;
    R.Zrusit = &Stop;
    EXPECT_FALSE(VykonajOdstranovanie(Rounds(0), R));
    EXPECT_FALSE(VykonajRast(TNastaveniaRastu{}, R));
}

// ---- Growth

TNastaveniaRastu Growth(TPredvolbaRastu P, bool Open = false, int32_t Count = 3000) {
    TNastaveniaRastu N;
    N.Otvorene = Open;
    N.Predvolba = P;
    N.Pocet = Count;
    N.Tabulky = 8;
    N.Zrno = 3;
    return N;
}

struct TGrowthCase {
    const char* Name;
    TPredvolbaRastu Preset;
    bool Open;
    std::vector<int32_t> Sizes; // m after the rebuilds, from 11
};

class GrowingTable : public testing::TestWithParam<TGrowthCase> {};

TEST_P(GrowingTable, SpikesAtRebuildsAmortisedStaysLow) {
    const TGrowthCase& C = GetParam();
    const auto V = VykonajRast(Growth(C.Preset, C.Open, 1000));
    ASSERT_TRUE(V);
    ASSERT_EQ(V->Body.size(), 1000u);
    EXPECT_EQ(V->Odmietnute, 0);
    // The sizes the table went through, the same in every table (they depend on n alone).
    std::vector<int32_t> Sizes;
    double Before = 11;
    for (const TBodRastu& B : V->Body) {
        EXPECT_EQ(B.Velkost, std::floor(B.Velkost)) << B.Vlozenie;
        if (B.Velkost != Before) {
            Sizes.push_back(static_cast<int32_t>(B.Velkost));
            // The insertion that rebuilt paid for every key again: a spike.
            EXPECT_GE(B.Cena, B.Vlozenie) << B.Vlozenie;
            Before = B.Velkost;
        }
    }
    EXPECT_EQ(Sizes, C.Sizes);
    EXPECT_DOUBLE_EQ(V->Prehesovania, static_cast<double>(C.Sizes.size()));
    EXPECT_LT(V->Body.back().Amortizovana, 6);
    EXPECT_GT(V->Body.back().Amortizovana, 1);
    const double Bound = HranicaAmortizovanej(V->Nastavenia);
    if (!C.Open && std::isfinite(Bound)) {
        for (const TBodRastu& B : V->Body) {
            if (B.Vlozenie >= 100) {
                EXPECT_LT(B.Amortizovana, Bound) << B.Vlozenie;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Presets, GrowingTable,
    testing::Values(
        // Java: 11 → 23 at n = 9 (9/11 > 3/4), 23 → 47 at 18, 47 → 97 at 36, …
        TGrowthCase{"Java", TPredvolbaRastu::Java, false, {23, 47, 97, 197, 397, 797, 1597}},
        TGrowthCase{"SedgewickWayne",
                    TPredvolbaRastu::SedgewickWayne,
                    false,
                    {23, 47, 97, 197, 397, 797, 1597, 3203}},
        TGrowthCase{"CppChains", TPredvolbaRastu::Cpp, true, {23, 47, 97, 197, 397, 797, 1597}}),
    [](const testing::TestParamInfo<TGrowthCase>& I) { return std::string(I.param.Name); });

TEST(GrowingTableBound, KnuthAndTheDoublingArgument) {
    // Java's 3/4: U(3/4) = ½(1 + 16) = 8,5 and U(3/8) = ½(1 + 1/(5/8)²) = 1,78.
    const double U = 0.5 * (1 + 16), U2 = 0.5 * (1 + 1 / (0.625 * 0.625));
    EXPECT_NEAR(HranicaAmortizovanej(Growth(TPredvolbaRastu::Java)), U + 2 * U2, 1e-12);
    // No bound stated for chains or for other probing.
    EXPECT_TRUE(std::isnan(HranicaAmortizovanej(Growth(TPredvolbaRastu::Cpp, true))));
    TNastaveniaRastu Double = Growth(TPredvolbaRastu::Java);
    Double.Kolizie = 2;
    EXPECT_TRUE(std::isnan(HranicaAmortizovanej(Double)));
    // Closed hashing cannot reach α > 1.
    EXPECT_TRUE(ChybaRastu(Growth(TPredvolbaRastu::Cpp, false)));
    EXPECT_FALSE(ChybaRastu(Growth(TPredvolbaRastu::Cpp, true)));
}

TEST(GrowingTableBound, TwoMGivesPowersOfTwoTimesTheStart) {
    TNastaveniaRastu N = Growth(TPredvolbaRastu::Java, false, 200);
    N.Velkost = 8;
    N.NovaVelkost = TNovaVelkost::Dvojnasobok;
    const auto V = VykonajRast(N);
    ASSERT_TRUE(V);
    std::set<int32_t> Sizes;
    for (const TBodRastu& B : V->Body)
        Sizes.insert(static_cast<int32_t>(B.Velkost));
    EXPECT_EQ(Sizes, (std::set<int32_t>{8, 16, 32, 64, 128, 256, 512}));
    const std::string Csv = CsvRastu(*V);
    EXPECT_EQ(Csv.rfind("vlozenie,cena,amortizovana,m,hranica\r\n1,", 0), 0u);
}

// The program's quadratic offsets reach one slot of 16: rebuilds into powers of two keep
// failing, and the table stops at its cap instead of growing without end.
TEST(GrowingTableBound, FailingRebuildsStopAtACap) {
    TNastaveniaRastu N = Growth(TPredvolbaRastu::Java, false, 50);
    N.Velkost = 16;
    N.Kolizie = 1;
    N.NovaVelkost = TNovaVelkost::Dvojnasobok;
    N.Tabulky = 2;
    const auto V = VykonajRast(N);
    ASSERT_TRUE(V);
    EXPECT_GT(V->Odmietnute, 0);
    for (const TBodRastu& B : V->Body)
        EXPECT_LE(B.Velkost, 16 * 50 + 1000);
}

TEST(GrowingTableChart, SpikesLeftAmortisedRight) {
    const auto V = VykonajRast(Growth(TPredvolbaRastu::Java, false, 300));
    ASSERT_TRUE(V);
    const TGraf G = GrafRastu(&*V);
    ASSERT_EQ(G.Rady.size(), 3u);
    EXPECT_FALSE(G.Rady[0].PravaOs);
    EXPECT_TRUE(G.Rady[1].PravaOs);
    EXPECT_TRUE(G.Rady[2].PravaOs);
    EXPECT_EQ(G.Rady[0].Body.size(), 300u);
    EXPECT_GE(G.Y2.Do, HranicaAmortizovanej(V->Nastavenia));
    EXPECT_EQ(GrafVelkostiRastu(&*V).Rady.at(0).Body.back().Y, 797); // 298 / 397 > 3/4
    EXPECT_TRUE(GrafRastu(nullptr).Rady.empty());
}

// ---- Collisions of the universal family

// Brute force over every residue pair (r, s), r ≠ s, of 0 … p − 1 is what the exact
// share counts; here it is counted again by another route: for m dividing nothing
// special, pairs with r ≡ s are Σ_c n_c(n_c − 1) with n_c the residues' multiplicities,
// which for p = q·m + t are t classes of q + 1 and m − t of q.
double ByClasses(int32_t M) {
    const int64_t P = 2147483647, Q = P / M, T = P % M;
    const double Pairs =
        static_cast<double>(T) * (Q + 1) * Q + static_cast<double>(M - T) * Q * (Q - 1);
    return Pairs / (static_cast<double>(P) * (P - 1));
}

TEST(CollisionShare, ExactCountAgainstClassesAndBound) {
    for (const int32_t M : {1, 2, 7, 10, 13, 100, 1000}) {
        SCOPED_TRACE(M);
        const double E = PresnaPravdepodobnostKolizie(5, 18, M);
        EXPECT_NEAR(E, ByClasses(M), 1e-15);
        // The family is universal: at most 1/m, and just below it.
        EXPECT_LE(E, 1.0 / M + 1e-15);
        EXPECT_GT(E, 1.0 / M - 1e-6);
    }
    // Keys equal modulo p always collide.
    EXPECT_EQ(PresnaPravdepodobnostKolizie(0, 2147483647, 10), 1);
    EXPECT_EQ(PresnaPravdepodobnostKolizie(4, 4, 10), 1);
}

TEST(CollisionShare, MeasuredWithinFourSigmaOfExact) {
    struct TCase {
        int64_t K1, K2;
        int32_t M;
    } Cases[] = {{5, 18, 13}, {1, 2, 2}, {100, 200, 100}, {0, 2147483646, 7}};
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.M);
        const TVysledokKolizie V = ZmerajKolizie(C.K1, C.K2, C.M, 100000, 42);
        EXPECT_EQ(V.Pokusy, 100000);
        EXPECT_DOUBLE_EQ(V.Hranica, 1.0 / C.M);
        const double Sigma = std::sqrt(V.Presne * (1 - V.Presne) / V.Pokusy);
        EXPECT_NEAR(V.Podiel, V.Presne, 4 * Sigma);
        EXPECT_EQ(ZmerajKolizie(C.K1, C.K2, C.M, 100000, 42).Kolizie, V.Kolizie);
    }
    EXPECT_EQ(ZmerajKolizie(9, 9, 10, 1000, 1).Kolizie, 1000);
    EXPECT_EQ(CsvKolizie(ZmerajKolizie(5, 18, 13, 10, 1)).rfind("kluc1,kluc2,m,pokusy,", 0), 0u);
}

} // namespace

// ---- Robin Hood and cuckoo hashing beside the program's methods

namespace {

TBodExperimentu OnePoint(bool Open, int32_t Collisions, int32_t M, double Alpha, int32_t Tables,
                         uint64_t Seed = 17) {
    TNastaveniaExperimentu N;
    N.Otvorene = Open;
    N.Kolizie = Collisions;
    N.Velkost = M;
    N.TabuliekNaBod = Tables;
    N.Naplnenia = {Alpha};
    N.Zrno = Seed;
    const auto V = VykonajExperiment(N);
    EXPECT_TRUE(V && V->Body.size() == 1);
    return V && !V->Body.empty() ? V->Body[0] : TBodExperimentu{};
}

} // namespace

// Robin Hood keeps linear probing's mean (the same sum of displacements) and shrinks
// its variance; its misses stop early, so they cost less.
TEST(MethodsBeside, RobinHoodSameMeanSmallerVariance) {
    const TBodExperimentu L = OnePoint(false, 0, 101, 0.8, 400);
    const TBodExperimentu R = OnePoint(false, 3, 101, 0.8, 400);
    ASSERT_EQ(R.Pocet, 81);
    EXPECT_NEAR(R.Uspesne.Priemer, PresneUspesne(TModel::RobinHood, 101, 81), 6 * R.Uspesne.Chyba);
    EXPECT_NEAR(R.Uspesne.Priemer, L.Uspesne.Priemer, 6 * (R.Uspesne.Chyba + L.Uspesne.Chyba));
    EXPECT_LT(R.UspesneRozptyl, L.UspesneRozptyl / 2);
    EXPECT_LT(R.Neuspesne.Priemer, L.Neuspesne.Priemer);
    EXPECT_EQ(R.Odmietnute.Priemer, 0);
}

// A cuckoo miss looks at both slots, always; a hit at one or two.
TEST(MethodsBeside, CuckooMissesCostTwoHitsAtMostTwo) {
    const TBodExperimentu C = OnePoint(false, 4, 101, 0.4, 100);
    EXPECT_EQ(C.Neuspesne.Priemer, 2);
    EXPECT_EQ(C.NeuspesneRozptyl, 0);
    EXPECT_GT(C.Uspesne.Priemer, 1);
    EXPECT_LT(C.Uspesne.Horny, 2 + 1e-12);
    EXPECT_GT(C.UspesneRozptyl, 0);
    EXPECT_EQ(C.Odmietnute.Priemer, 0);
    EXPECT_EQ(AsymptotickyNeuspesne(TModel::Kukucka, 0.4),
              PresneNeuspesne(TModel::Kukucka, 101, 40));
    EXPECT_TRUE(std::isnan(AsymptotickyUspesne(TModel::Kukucka, 0.4)));
    EXPECT_EQ(NazovModelu(ModelMetody(false, 4)), "kukučie hešovanie");
}

// The measured variance of one search beside the formulas that have one.
struct TVarianceCase {
    const char* Name;
    bool Open;
    int32_t Collisions;
    double Alpha;
    bool Successful;
    int32_t M, Tables;
    double Tolerance; // relative
};

class VarianceAgainstFormula : public testing::TestWithParam<TVarianceCase> {};

TEST_P(VarianceAgainstFormula, WithinTolerance) {
    const TVarianceCase& C = GetParam();
    // The formulas are for large tables: a small one cuts the long tail of linear
    // probing short (m = 149 at α = 0,5 gives 1,39, the formula 1,58).
    const TBodExperimentu B = OnePoint(C.Open, C.Collisions, C.M, C.Alpha, C.Tables);
    const TModel Model = ModelMetody(C.Open, C.Collisions);
    const double A = B.Naplnenie;
    const double Formula = C.Successful ? RozptylUspesne(Model, A) : RozptylNeuspesne(Model, A);
    const double Measured = C.Successful ? B.UspesneRozptyl : B.NeuspesneRozptyl;
    ASSERT_TRUE(std::isfinite(Formula));
    EXPECT_NEAR(Measured, Formula, C.Tolerance * Formula);
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, VarianceAgainstFormula,
    testing::Values(TVarianceCase{"LinearHits", false, 0, 0.5, true, 4001, 100, 0.1},
                    TVarianceCase{"LinearHitsFuller", false, 0, 0.7, true, 4001, 200, 0.12},
                    TVarianceCase{"ChainMisses", true, 0, 1.0, false, 149, 2000, 0.05},
                    TVarianceCase{"ChainHits", true, 0, 2.0, true, 149, 2000, 0.05}),
    [](const testing::TestParamInfo<TVarianceCase>& I) { return std::string(I.param.Name); });
