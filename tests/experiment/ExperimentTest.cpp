// The experiment: what it measures against the exact expectations, that it never asks
// for a message box, that a seed fixes its numbers whatever the threads, cancelling,
// and its data file.
#include "experiment/Experiment.h"

#include "support/MessageRecorder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

TNastaveniaExperimentu Settings(bool Open, int32_t Collisions, int32_t M, TKluce Keys,
                                int32_t Tables, std::vector<double> Alphas, uint64_t Seed = 7) {
    TNastaveniaExperimentu N;
    N.Otvorene = Open;
    N.Kolizie = Collisions;
    N.Velkost = M;
    N.Kluce = Keys;
    N.TabuliekNaBod = Tables;
    N.Naplnenia = std::move(Alphas);
    N.Zrno = Seed;
    return N;
}

TVysledokExperimentu Measure(const TNastaveniaExperimentu& N, unsigned Threads = 0) {
    TRiadenieExperimentu R;
    R.Vlakna = Threads;
    std::optional<TVysledokExperimentu> V = VykonajExperiment(N, R);
    EXPECT_TRUE(V.has_value());
    return V.value_or(TVysledokExperimentu{});
}

// Random keys under the division method behave as the formulas assume, so the measured
// mean lies within six standard errors of the exact value: a fault, not chance, if not.
struct TAgainstExact {
    const char* Name;
    bool Open;
    int32_t M;
    std::vector<double> Alphas;
};

class MeasuredAgainstExact : public testing::TestWithParam<TAgainstExact> {};

TEST_P(MeasuredAgainstExact, WithinSixStandardErrors) {
    const TAgainstExact& C = GetParam();
    const TVysledokExperimentu V =
        Measure(Settings(C.Open, 0, C.M, TKluce::Nahodne, 3000, C.Alphas, 2024));
    const TModel Model = C.Open ? TModel::Zretazenie : TModel::Linearne;
    ASSERT_EQ(V.Body.size(), C.Alphas.size());
    for (const TBodExperimentu& B : V.Body) {
        SCOPED_TRACE(testing::Message() << "n = " << B.Pocet);
        EXPECT_GT(B.Uspesne.Chyba, 0);
        EXPECT_NEAR(B.Uspesne.Priemer, PresneUspesne(Model, C.M, B.Pocet), 6 * B.Uspesne.Chyba);
        EXPECT_NEAR(B.Neuspesne.Priemer, PresneNeuspesne(Model, C.M, B.Pocet),
                    6 * B.Neuspesne.Chyba);
        EXPECT_LE(B.Uspesne.Dolny, B.Uspesne.Priemer);
        EXPECT_GE(B.Uspesne.Horny, B.Uspesne.Priemer);
        EXPECT_EQ(B.Odmietnute.Priemer, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Experiment, MeasuredAgainstExact,
    testing::Values(TAgainstExact{"linear_13", false, 13, {0.3, 0.6, 0.9}},
                    TAgainstExact{"linear_97", false, 97, {0.25, 0.5, 0.75, 0.95}},
                    TAgainstExact{"chaining_13", true, 13, {0.5, 1.0, 3.0}},
                    TAgainstExact{"chaining_97", true, 97, {0.25, 2.0}}),
    [](const testing::TestParamInfo<TAgainstExact>& I) { return std::string(I.param.Name); });

// Cases whose every table is the same, whatever the order of filling: the numbers are
// known exactly, refusals included.
struct TExactCase {
    const char* Name;
    bool Open;
    int32_t Collisions;
    int32_t M;
    TKluce Keys;
    double Alpha;
    double Successful, Unsuccessful, Longest, Refused;
};

class KnownTables : public testing::TestWithParam<TExactCase> {};

TEST_P(KnownTables, MeasureExactly) {
    const TExactCase& C = GetParam();
    TMessageRecorder Messages; // one thread: the recorder would see any message box
    const TVysledokExperimentu V =
        Measure(Settings(C.Open, C.Collisions, C.M, C.Keys, 20, {C.Alpha}), 1);
    ASSERT_EQ(V.Body.size(), 1u);
    const TBodExperimentu& B = V.Body[0];
    EXPECT_DOUBLE_EQ(B.Uspesne.Priemer, C.Successful);
    EXPECT_DOUBLE_EQ(B.Neuspesne.Priemer, C.Unsuccessful);
    EXPECT_DOUBLE_EQ(B.Najdlhsi.Priemer, C.Longest);
    EXPECT_DOUBLE_EQ(B.Odmietnute.Priemer, C.Refused);
    EXPECT_EQ(B.Uspesne.Dolny, B.Uspesne.Horny);
    EXPECT_TRUE(Messages.Messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Experiment, KnownTables,
    testing::Values(
        // 1, 2 in slots 1, 2; searches for 3..7 probe 1, 1, 1, 3, 2 slots.
        TExactCase{"consecutive_linear", false, 0, 5, TKluce::PoSebeIduce, 0.4, 1, 1.6, 2, 0},
        // All home slot 0: one cluster 0..3, found after 1..4 probes, missed after 5.
        TExactCase{"multiples_linear", false, 0, 10, TKluce::NasobkyVelkosti, 0.4, 2.5, 5, 4, 0},
        // From slot 0 quadratic probing reaches only 0, 4 and 2: of five keys two are
        // refused, and the searches for 60..150 never reach an empty slot: m + 1 probes.
        TExactCase{"multiples_quadratic", false, 1, 10, TKluce::NasobkyVelkosti, 0.5,
                   (1 + 2 + 3) / 3.0, 11, 1, 0.4},
        // Six keys, all in the chain of slot 0.
        TExactCase{"multiples_chaining", true, 0, 4, TKluce::NasobkyVelkosti, 1.5, 3.5, 6, 6, 0}),
    [](const testing::TestParamInfo<TExactCase>& I) { return std::string(I.param.Name); });

TEST(Experiment, SameSeedSameNumbersWhateverTheThreads) {
    TNastaveniaExperimentu N = Settings(false, 2, 31, TKluce::Nahodne, 100, {0.3, 0.7, 0.95});
    N.Funkcia = 2; // universal hashing: the function is drawn per table from the seed
    const std::string One = CsvVysledku(Measure(N, 1));
    EXPECT_EQ(CsvVysledku(Measure(N, 2)), One);
    EXPECT_EQ(CsvVysledku(Measure(N, 5)), One);
    N.Zrno = 8;
    EXPECT_NE(CsvVysledku(Measure(N, 2)), One);
}

TEST(Experiment, CancelledRunKeepsNothing) {
    const TNastaveniaExperimentu N =
        Settings(false, 0, 150, TKluce::Nahodne, 2000, PredvoleneNaplnenia(false));
    std::atomic<bool> Cancel{false};
    int64_t Last = 0, Total = 0;
    TRiadenieExperimentu R;
    R.Vlakna = 3;
    R.Zrusit = &Cancel;
    R.Postup = [&](int64_t Done, int64_t All) {
        Last = Done;
        Total = All;
        Cancel = true; // at the first report
    };
    EXPECT_FALSE(VykonajExperiment(N, R).has_value());
    EXPECT_EQ(Total, 19 * 2000);
    // The first report comes from the calling thread after its first few tables; on a
    // loaded machine the other threads may have done a few thousand by then, but the run
    // must stop long before its end.
    EXPECT_LT(Last, Total / 4);

    Cancel = true; // already before the start
    R.Postup = nullptr;
    EXPECT_FALSE(VykonajExperiment(N, R).has_value());
}

TEST(Experiment, ProgressEndsAtTheTotal) {
    TRiadenieExperimentu R;
    int64_t Last = -1, Total = 0;
    int Reports = 0;
    R.Postup = [&](int64_t Done, int64_t All) {
        EXPECT_GE(Done, Last);
        Last = Done;
        Total = All;
        ++Reports;
    };
    EXPECT_TRUE(
        VykonajExperiment(Settings(true, 0, 13, TKluce::Nahodne, 500, {1.0, 2.0}), R).has_value());
    EXPECT_EQ(Last, 1000);
    EXPECT_EQ(Total, 1000);
    EXPECT_LE(Reports, 1001);
}

TEST(Experiment, KeyCountsOfTheLoadFactors) {
    EXPECT_EQ(
        PoctyKlucov(Settings(false, 0, 150, TKluce::Nahodne, 1, PredvoleneNaplnenia(false))).size(),
        19u);
    // Small tables: 0.05 and 0.1 of 13 both round to one key; 0.95 of 10 to all ten.
    EXPECT_EQ(PoctyKlucov(Settings(false, 0, 13, TKluce::Nahodne, 1, {0.05, 0.1, 0.15})),
              (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(PoctyKlucov(Settings(false, 0, 10, TKluce::Nahodne, 1, {0.9, 0.95})),
              (std::vector<int32_t>{9, 10}));
    EXPECT_EQ(
        PoctyKlucov(Settings(true, 0, 10, TKluce::Nahodne, 1, PredvoleneNaplnenia(true))).back(),
        30);
}

// Slots 9, 0, 1 taken by linear probing from home 9: one cluster across the end.
TEST(Experiment, LongestClusterRunsRoundTheEnd) {
    THesovanie T(false, 10, MetodaDelenia, 0);
    for (int32_t K : {9, 19, 29, 5})
        T.Pridaj(K);
    EXPECT_EQ(NajdlhsiUsek(T), 3);
    for (int32_t K : {2, 3, 4, 6, 7, 8})
        T.Pridaj(K);
    EXPECT_EQ(NajdlhsiUsek(T), 10);
}

TEST(Experiment, UniversalHashingDrawsAmongTheFourFunctions) {
    EXPECT_EQ(FunkciaPokusu(2, 0), &MetodaDelenia);
    EXPECT_EQ(FunkciaPokusu(2, 1), &MetodaNasobenia);
    EXPECT_EQ(FunkciaPokusu(2, 2), &SekundarnaFunkcia);
    EXPECT_EQ(FunkciaPokusu(2, 7), &NasobokSiedmich);
    EXPECT_EQ(FunkciaPokusu(1, 2), &MetodaNasobenia);
}

// Tables that differ from each other: the point's numbers are the mean, the standard
// error of the mean and the 10th and 90th percentile of what the tables measured one by
// one. The percentiles interpolate between ranks: of 11 tables the 10th is the second
// smallest value, of 6 tables the mean of the smallest two.
struct TSpread {
    const char* Name;
    bool Open;
    int32_t Collisions;
    int32_t M;
    double Alpha;
    int32_t Tables;
    // p10 = (sorted[Low1] + sorted[Low2]) / 2, p90 likewise.
    std::size_t Low1, Low2, High1, High2;
};

void PrintTo(const TSpread& C, std::ostream* Os) {
    *Os << C.Name;
}

class SpreadOfDifferingTables : public testing::TestWithParam<TSpread> {};

TEST_P(SpreadOfDifferingTables, MeanErrorAndPercentiles) {
    const TSpread& C = GetParam();
    const TNastaveniaExperimentu N =
        Settings(C.Open, C.Collisions, C.M, TKluce::Nahodne, C.Tables, {C.Alpha}, 99);
    const TVysledokExperimentu V = Measure(N, 2);
    ASSERT_EQ(V.Body.size(), 1u);
    const TBodExperimentu& B = V.Body[0];
    std::vector<std::vector<double>> Values(4);
    for (int32_t I = 0; I < C.Tables; ++I) {
        const TMeranieTabulky T =
            TPokusnaTabulka(N, B.Pocet, ZrnoTabulky(N.Zrno, 0, static_cast<std::size_t>(I)))
                .Zmeraj();
        Values[0].push_back(T.Uspesne);
        Values[1].push_back(T.Neuspesne);
        Values[2].push_back(T.Najdlhsi);
        Values[3].push_back(static_cast<double>(T.Odmietnute) / B.Pocet);
    }
    const TRozpatie* Measured[] = {&B.Uspesne, &B.Neuspesne, &B.Najdlhsi, &B.Odmietnute};
    const char* Names[] = {"successful", "unsuccessful", "longest", "refused"};
    for (std::size_t K = 0; K < 4; ++K) {
        SCOPED_TRACE(Names[K]);
        std::vector<double> X = Values[K];
        double Mean = 0;
        for (double Y : X)
            Mean += Y / C.Tables;
        double Squares = 0;
        for (double Y : X)
            Squares += (Y - Mean) * (Y - Mean);
        const double Error = std::sqrt(Squares / (C.Tables - 1) / C.Tables);
        std::sort(X.begin(), X.end());
        const TRozpatie& R = *Measured[K];
        EXPECT_NEAR(R.Priemer, Mean, 1e-12 * Mean + 1e-15);
        EXPECT_NEAR(R.Chyba, Error, 1e-9 * Error + 1e-15);
        EXPECT_DOUBLE_EQ(R.Dolny, (X[C.Low1] + X[C.Low2]) / 2);
        EXPECT_DOUBLE_EQ(R.Horny, (X[C.High1] + X[C.High2]) / 2);
    }
    // The fixture is worth something only if the tables really differ.
    EXPECT_LT(B.Uspesne.Dolny, B.Uspesne.Horny);
    EXPECT_LT(B.Neuspesne.Dolny, B.Neuspesne.Horny);
    EXPECT_GT(B.Uspesne.Chyba, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Experiment, SpreadOfDifferingTables,
    testing::Values(TSpread{"linear_11_tables", false, 0, 97, 0.8, 11, 1, 1, 9, 9},
                    TSpread{"quadratic_6_tables", false, 1, 31, 0.9, 6, 0, 1, 4, 5},
                    TSpread{"double_hashing_21_tables", false, 2, 53, 0.7, 21, 2, 2, 18, 18},
                    TSpread{"chaining_6_tables", true, 0, 29, 1.5, 6, 0, 1, 4, 5}),
    [](const testing::TestParamInfo<TSpread>& I) { return std::string(I.param.Name); });

// Keys 4, 8, 12, 16 all have home slot 0 of 4 under the division method, so linear
// probing lays them out in the order they were inserted: every one of the 24 orders must
// come up about equally often (a shuffle that is off by one never leaves a key in place).
TEST(Experiment, FillingOrderIsAFairShuffle) {
    const TNastaveniaExperimentu N = Settings(false, 0, 4, TKluce::NasobkyVelkosti, 1, {1.0}, 5);
    std::map<std::vector<int32_t>, int> Orders;
    const int Tables = 2400;
    for (int I = 0; I < Tables; ++I)
        ++Orders[TPokusnaTabulka(N, 4, ZrnoTabulky(N.Zrno, 0, static_cast<std::size_t>(I)))
                     .Tabulka()
                     .Pole];
    EXPECT_EQ(Orders.size(), 24u);
    for (const auto& [Order, Count] : Orders) {
        SCOPED_TRACE(testing::PrintToString(Order));
        // 100 expected, standard deviation about 10.
        EXPECT_GT(Count, 60);
        EXPECT_LT(Count, 140);
    }
}

// Every table of a run has a seed of its own: across the points and tables of one
// master seed, and between two master seeds.
TEST(Experiment, TableSeedsAreDistinct) {
    std::set<uint64_t> Seeds;
    for (uint64_t Master : {7ull, 8ull})
        for (std::size_t Point = 0; Point < 20; ++Point)
            for (std::size_t Table = 0; Table < 2000; ++Table)
                Seeds.insert(ZrnoTabulky(Master, Point, Table));
    EXPECT_EQ(Seeds.size(), 2u * 20 * 2000);
}

// Every column of the data file holds its own field: a point whose numbers all differ.
TEST(Experiment, DataFileColumnsOfAPointWithDifferingNumbers) {
    TVysledokExperimentu V;
    V.Nastavenia = Settings(true, 0, 8, TKluce::Nahodne, 4, {0.5});
    V.Body.push_back({4,
                      0.5,
                      {1.5, 0.25, 1.125, 2.75},
                      {2.5, 0.375, 1.75, 4.25},
                      {3.5, 0.625, 2, 6},
                      {0.125, 0.0625, 0.03125, 0.375}});
    V.Body[0].UspesneRozptyl = 0.875;
    V.Body[0].NeuspesneRozptyl = 4.5;
    const std::string Csv = CsvVysledku(V);
    EXPECT_EQ(
        Csv.substr(Csv.find('\n') + 1),
        // alfa, n; successful: mean, error, p10, p90; unsuccessful the same; longest:
        // mean, p10, p90; refused; the large-table and the exact formulas; the variances
        // measured and by formula (a chain's: α/2 + α²/12 and α).
        "0.5,4,1.5,0.25,1.125,2.75,2.5,0.375,1.75,4.25,3.5,2,6,0.125,1.25,0.5,1.1875,0.5,0.875,"
        "4.5,0.2708333333333333,0.5\r\n");
}

TEST(Experiment, DataFile) {
    const TVysledokExperimentu V =
        Measure(Settings(false, 0, 5, TKluce::PoSebeIduce, 3, {0.2, 0.4, 1.0}));
    EXPECT_EQ(CsvVysledku(V),
              "alfa,n,uspesne,uspesne_chyba,uspesne_p10,uspesne_p90,neuspesne,neuspesne_chyba,"
              "neuspesne_p10,neuspesne_p90,najdlhsi,najdlhsi_p10,najdlhsi_p90,odmietnute,"
              "uspesne_asymptoticky,neuspesne_asymptoticky,uspesne_presne,neuspesne_presne,"
              "uspesne_rozptyl,neuspesne_rozptyl,uspesne_rozptyl_vzorec,"
              "neuspesne_rozptyl_vzorec\r\n"
              // Misses of n = 1 cost 1, 1, 1, 1, 2: variance 1,6 − 1,2² = 0,16; linear
              // probing has Knuth's variance of a hit and none of a miss.
              "0.2,1,1,0,1,1,1.2,0,1.2,1.2,1,1,1,0,1.125,1.28125,1,1.2,0,0.16000000000000036,"
              "0.17708333333333326,\r\n"
              // Misses of n = 2 cost 1, 1, 1, 3, 2: 3,2 − 1,6² = 0,64.
              "0.4,2,1,0,1,1,1.6,0,1.6,1.6,2,2,2,0,1.3333333333333335,1.8888888888888888,1.1,"
              "1.52,0,0.6399999999999997,0.7654320987654323,\r\n"
              // A full table: every search runs all m + 1 probes; no formula for a miss.
              "1,5,1,0,1,1,6,0,6,6,5,5,5,0,,,1.7552000000000003,,0,0,,\r\n");
}

} // namespace
