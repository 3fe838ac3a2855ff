// The exact formulas against every case of tiny tables, and the large-table formulas
// as their limit.
#include "experiment/Experiment.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <numeric>
#include <ostream>
#include <vector>

namespace {

// Calls Visit for every sequence of N values from 0 .. Base - 1.
void ForEachSequence(int Base, int N, const std::function<void(const std::vector<int>&)>& Visit) {
    std::vector<int> Digits(static_cast<std::size_t>(N), 0);
    for (;;) {
        Visit(Digits);
        int I = 0;
        while (I < N && ++Digits[static_cast<std::size_t>(I)] == Base)
            Digits[static_cast<std::size_t>(I++)] = 0;
        if (I == N)
            return;
    }
}

struct TAverages {
    double Successful = 0, Unsuccessful = 0;
};

// The engine's own table, division method, every one of the m^n home-slot sequences
// equally likely: key i + 1 gets home slot h_i as h_i + (i + 1) m. An unsuccessful
// search is averaged over the m home slots an absent key may have.
TAverages EnumerateEngine(bool Open, int32_t M, int N) {
    TAverages Sum;
    int64_t Cases = 0;
    ForEachSequence(M, N, [&](const std::vector<int>& Homes) {
        THesovanie T(Open, M, MetodaDelenia, 0);
        for (int I = 0; I < N; ++I)
            T.Pridaj(Homes[static_cast<std::size_t>(I)] + (I + 1) * M);
        Sum.Successful += PriemerUspesnehoHladania(T);
        double Misses = 0;
        for (int32_t Home = 0; Home < M; ++Home)
            Misses += PreskumaneHladanim(T, Home + 1000 * M);
        Sum.Unsuccessful += Misses / M;
        ++Cases;
    });
    return {Sum.Successful / Cases, Sum.Unsuccessful / Cases};
}

// Uniform hashing: every key probes the slots in its own order, each of the m! orders
// equally likely; a search for an absent key follows a fresh order to the first
// empty slot.
TAverages EnumerateUniform(int M, int N) {
    std::vector<std::vector<int>> Orders;
    std::vector<int> P(static_cast<std::size_t>(M));
    std::iota(P.begin(), P.end(), 0);
    do
        Orders.push_back(P);
    while (std::next_permutation(P.begin(), P.end()));
    const int F = static_cast<int>(Orders.size());

    TAverages Sum;
    int64_t Cases = 0;
    ForEachSequence(F, N, [&](const std::vector<int>& Choice) {
        std::vector<bool> Taken(static_cast<std::size_t>(M), false);
        double Probes = 0;
        for (int Key : Choice) {
            int J = 0;
            while (Taken[static_cast<std::size_t>(
                Orders[static_cast<std::size_t>(Key)][static_cast<std::size_t>(J)])])
                ++J;
            Taken[static_cast<std::size_t>(
                Orders[static_cast<std::size_t>(Key)][static_cast<std::size_t>(J)])] = true;
            Probes += J + 1;
        }
        if (N > 0)
            Sum.Successful += Probes / N;
        if (N < M) {
            double Misses = 0;
            for (const std::vector<int>& Order : Orders) {
                int J = 0;
                while (Taken[static_cast<std::size_t>(Order[static_cast<std::size_t>(J)])])
                    ++J;
                Misses += J + 1;
            }
            Sum.Unsuccessful += Misses / F;
        }
        ++Cases;
    });
    return {Sum.Successful / Cases, Sum.Unsuccessful / Cases};
}

TEST(ExactFormulas, LinearProbingAndChainingOverEveryHashSequence) {
    const int32_t M = 5;
    for (bool Open : {false, true}) {
        const TModel Model = Open ? TModel::Zretazenie : TModel::Linearne;
        for (int N = 0; N <= 4; ++N) {
            SCOPED_TRACE(testing::Message() << NazovModelu(Model) << ", n = " << N);
            const TAverages A = EnumerateEngine(Open, M, N);
            if (N > 0) {
                EXPECT_NEAR(A.Successful, PresneUspesne(Model, M, N), 1e-12);
            }
            EXPECT_NEAR(A.Unsuccessful, PresneNeuspesne(Model, M, N), 1e-12);
        }
    }
}

TEST(ExactFormulas, UniformHashingOverEveryProbeOrder) {
    for (int M = 1; M <= 4; ++M) {
        for (int N = 0; N <= M; ++N) {
            SCOPED_TRACE(testing::Message() << "m = " << M << ", n = " << N);
            const TAverages A = EnumerateUniform(M, N);
            if (N > 0) {
                EXPECT_NEAR(A.Successful, PresneUspesne(TModel::Rovnomerne, M, N), 1e-12);
            }
            if (N < M) {
                EXPECT_NEAR(A.Unsuccessful, PresneNeuspesne(TModel::Rovnomerne, M, N), 1e-12);
            }
        }
    }
}

// Knuth's Q functions for linear probing: Q_0(m, 1) = 1 + 1/m, and in a full table
// of m slots the last key's expected displacement grows like sqrt(pi m / 8).
TEST(ExactFormulas, KnuthQAtKnownValues) {
    EXPECT_DOUBLE_EQ(KnuthQ(0, 7, 0), 1.0);
    EXPECT_DOUBLE_EQ(KnuthQ(0, 7, 1), 1.0 + 1.0 / 7);
    EXPECT_DOUBLE_EQ(KnuthQ(1, 7, 2), 1.0 + 2.0 * 2 / 7 + 3.0 * 2 / 49);
    const int32_t M = 100000;
    EXPECT_NEAR(KnuthQ(0, M, M - 1) / std::sqrt(3.14159265358979 * M / 2), 1.0, 1e-2);
}

// For large m the exact expectations approach the large-table formulas.
TEST(ExactFormulas, LargeTablesApproachTheAsymptoticCurves) {
    const int32_t M = 1000000;
    for (TModel Model : {TModel::Linearne, TModel::Rovnomerne, TModel::Zretazenie}) {
        for (double Alfa : {0.1, 0.5, 0.9}) {
            SCOPED_TRACE(testing::Message() << NazovModelu(Model) << ", alfa = " << Alfa);
            const auto N = static_cast<int32_t>(Alfa * M);
            EXPECT_NEAR(PresneUspesne(Model, M, N) / AsymptotickyUspesne(Model, Alfa), 1, 1e-3);
            EXPECT_NEAR(PresneNeuspesne(Model, M, N) / AsymptotickyNeuspesne(Model, Alfa), 1, 1e-3);
        }
    }
}

TEST(ExactFormulas, NoValueWhereNoneIsKnown) {
    EXPECT_TRUE(std::isnan(PresneUspesne(TModel::Kvadraticke, 13, 5)));
    EXPECT_TRUE(std::isnan(PresneNeuspesne(TModel::Linearne, 13, 13)));
    EXPECT_TRUE(std::isnan(AsymptotickyNeuspesne(TModel::Rovnomerne, 1.0)));
    EXPECT_DOUBLE_EQ(PresneNeuspesne(TModel::Zretazenie, 10, 25), 2.5);
}

// The large-table formulas at load factors worked out by hand (ln 2 = 0.693...): at
// alpha = 1/2 and 3/4 every model has a value of its own, at 0 an empty table costs one
// probe (chaining: none for a miss), and a full closed table has none.
struct TAsymptotic {
    const char* Name;
    TModel Model;
    double Alpha, Successful, Unsuccessful;
};

constexpr double Ln2 = 0.69314718055994530942;
constexpr double None = std::numeric_limits<double>::quiet_NaN();

void PrintTo(const TAsymptotic& C, std::ostream* Os) {
    *Os << C.Name;
}

class AsymptoticByHand : public testing::TestWithParam<TAsymptotic> {};

TEST_P(AsymptoticByHand, Values) {
    const TAsymptotic& C = GetParam();
    const auto Check = [](double Actual, double Expected) {
        if (std::isnan(Expected))
            EXPECT_TRUE(std::isnan(Actual)) << Actual;
        else
            EXPECT_NEAR(Actual, Expected, 1e-12);
    };
    Check(AsymptotickyUspesne(C.Model, C.Alpha), C.Successful);
    Check(AsymptotickyNeuspesne(C.Model, C.Alpha), C.Unsuccessful);
}

INSTANTIATE_TEST_SUITE_P(
    ExactFormulas, AsymptoticByHand,
    testing::Values(
        // (1 + 1/(1 - a)) / 2 and (1 + 1/(1 - a)^2) / 2
        TAsymptotic{"linear_0", TModel::Linearne, 0, 1, 1},
        TAsymptotic{"linear_half", TModel::Linearne, 0.5, 1.5, 2.5},
        TAsymptotic{"linear_three_quarters", TModel::Linearne, 0.75, 2.5, 8.5},
        TAsymptotic{"linear_full", TModel::Linearne, 1, None, None},
        // 1 - ln(1 - a) - a/2 and 1/(1 - a) - a - ln(1 - a)
        TAsymptotic{"quadratic_0", TModel::Kvadraticke, 0, 1, 1},
        TAsymptotic{"quadratic_half", TModel::Kvadraticke, 0.5, 0.75 + Ln2, 1.5 + Ln2},
        TAsymptotic{"quadratic_three_quarters", TModel::Kvadraticke, 0.75, 0.625 + 2 * Ln2,
                    3.25 + 2 * Ln2},
        TAsymptotic{"quadratic_full", TModel::Kvadraticke, 1, None, None},
        // ln(1/(1 - a)) / a and 1/(1 - a)
        TAsymptotic{"uniform_0", TModel::Rovnomerne, 0, 1, 1},
        TAsymptotic{"uniform_half", TModel::Rovnomerne, 0.5, 2 * Ln2, 2},
        TAsymptotic{"uniform_three_quarters", TModel::Rovnomerne, 0.75, 8 * Ln2 / 3, 4},
        TAsymptotic{"uniform_over_full", TModel::Rovnomerne, 1.5, None, None},
        // 1 + a/2 and a, at any load
        TAsymptotic{"chaining_0", TModel::Zretazenie, 0, 1, 0},
        TAsymptotic{"chaining_half", TModel::Zretazenie, 0.5, 1.25, 0.5},
        TAsymptotic{"chaining_two", TModel::Zretazenie, 2, 2, 2}),
    [](const testing::TestParamInfo<TAsymptotic>& I) { return std::string(I.param.Name); });

// The exact expectations at the edges of where they apply, worked out by hand: a full
// closed table still has a successful cost, but a miss in it has no value (every probe
// finds a key), and one key more than slots has none at all.
struct TExactEdge {
    const char* Name;
    TModel Model;
    int32_t M, N;
    double Successful, Unsuccessful;
};

void PrintTo(const TExactEdge& C, std::ostream* Os) {
    *Os << C.Name;
}

class ExactAtTheEdges : public testing::TestWithParam<TExactEdge> {};

TEST_P(ExactAtTheEdges, ValueOrNone) {
    const TExactEdge& C = GetParam();
    const auto Check = [](double Actual, double Expected) {
        if (std::isnan(Expected))
            EXPECT_TRUE(std::isnan(Actual)) << Actual;
        else
            EXPECT_NEAR(Actual, Expected, 1e-12);
    };
    Check(PresneUspesne(C.Model, C.M, C.N), C.Successful);
    Check(PresneNeuspesne(C.Model, C.M, C.N), C.Unsuccessful);
}

INSTANTIATE_TEST_SUITE_P(
    ExactFormulas, ExactAtTheEdges,
    testing::Values(
        // (m + 1)/n (H(m + 1) - H(m - n + 1)) and (m + 1)/(m - n + 1): two slots, two keys: the
        // second key finds its slot at once or after one more.
        TExactEdge{"uniform_full", TModel::Rovnomerne, 2, 2, 1.25, None},
        TExactEdge{"uniform_full_5", TModel::Rovnomerne, 5, 5, 1.74, None},
        TExactEdge{"uniform_one_free", TModel::Rovnomerne, 2, 1, 1, 1.5},
        TExactEdge{"uniform_over_full", TModel::Rovnomerne, 2, 3, None, None},
        TExactEdge{"uniform_empty", TModel::Rovnomerne, 4, 0, None, 1},
        TExactEdge{"linear_full", TModel::Linearne, 2, 2, 1.25, None},
        TExactEdge{"linear_one_free", TModel::Linearne, 2, 1, 1, 1.5},
        TExactEdge{"linear_over_full", TModel::Linearne, 2, 3, None, None},
        TExactEdge{"chaining_empty", TModel::Zretazenie, 4, 0, None, 0},
        TExactEdge{"chaining_over_full", TModel::Zretazenie, 4, 9, 2, 2.25},
        TExactEdge{"quadratic_has_none", TModel::Kvadraticke, 4, 2, None, None},
        TExactEdge{"no_slots", TModel::Zretazenie, 0, 1, None, None}),
    [](const testing::TestParamInfo<TExactEdge>& I) { return std::string(I.param.Name); });

} // namespace
