// The analyses at their edges: shares rounded exactly at the half, and probe offsets
// brought back into 0 .. m - 1 when the home slot lies after the slot it reaches.
#include "analysis/Analyza.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct TPodielRiadok {
    const char* Nazov;
    int64_t Cast, Celok;
    const char* Text;
};

// Rows at the places where rounding half up and truncating part: exactly half a tenth,
// just below it, and the step from 99,9 % to 100 %.
const TPodielRiadok Podiely[] = {
    {"nothing_of_nothing", 0, 0, "0 %"},
    {"nothing_of_one", 0, 1, "0 %"},
    {"all_of_one", 1, 1, "100 %"},
    {"one_sixteenth_rounds_up_at_the_half", 1, 16, "6,3 %"},
    {"three_sixteenths_rounds_up_at_the_half", 3, 16, "18,8 %"},
    {"exactly_half_a_tenth_of_a_percent", 1, 2000, "0,1 %"},
    {"just_under_half_a_tenth", 1, 2001, "0 %"},
    {"a_whole_number_has_no_comma", 1, 4, "25 %"},
    {"one_ninth", 1, 9, "11,1 %"},
    {"two_thirds", 2, 3, "66,7 %"},
    {"ninety_nine_point_five", 199, 200, "99,5 %"},
    {"rounds_up_to_a_hundred", 1999, 2000, "100 %"},
    {"stays_below_a_hundred", 2000, 2001, "100 %"},
    {"just_below_rounding_to_a_hundred", 19989, 20000, "99,9 %"},
};

class PercentaNaHrane : public ::testing::TestWithParam<TPodielRiadok> {};

TEST_P(PercentaNaHrane, WholeText) {
    const TPodielRiadok& R = GetParam();
    EXPECT_EQ(Percenta(R.Cast, R.Celok), R.Text) << R.Cast << " / " << R.Celok;
}

INSTANTIATE_TEST_SUITE_P(Riadky, PercentaNaHrane, ::testing::ValuesIn(Podiely),
                         [](const auto& I) { return std::string(I.param.Nazov); });

// ---- Offsets around slot 0 ------------------------------------------------------------

struct TOffsetRiadok {
    int32_t Velkost, Domov;
};

class KvadratickePosuny : public ::testing::TestWithParam<TOffsetRiadok> {};

// Every offset the reach view lists is the distance from the home slot forward to a
// reached slot, in 0 .. m - 1, also for slots before the home slot (where a plain
// difference is negative) and where 32·i + 32·i² exceeds m many times over.
TEST_P(KvadratickePosuny, EveryOffsetIsTheForwardDistanceInsideTheTable) {
    const auto [M, Domov] = GetParam();
    THesovanie T(false, M, MetodaDelenia, 1);
    const TDosah D = ZistiDosah(T, TZdrojDosahu::ZMiesta(Domov));
    ASSERT_TRUE(D.Platny);
    ASSERT_FALSE(D.Posuny.empty());
    ASSERT_EQ(D.Posuny.size(), D.Poradie.size());
    for (std::size_t I = 0; I < D.Poradie.size(); ++I) {
        const int32_t Dopredu = ((D.Poradie[I] - Domov) % M + M) % M;
        EXPECT_GE(D.Posuny[I], 0) << "offset " << I;
        EXPECT_LT(D.Posuny[I], M) << "offset " << I;
        EXPECT_EQ(D.Posuny[I], Dopredu) << "slot " << D.Poradie[I];
    }
}

INSTANTIATE_TEST_SUITE_P(Riadky, KvadratickePosuny,
                         ::testing::Values(TOffsetRiadok{7, 0}, TOffsetRiadok{7, 6},
                                           TOffsetRiadok{13, 12}, TOffsetRiadok{13, 1},
                                           TOffsetRiadok{100, 99}, TOffsetRiadok{149, 148},
                                           TOffsetRiadok{149, 74}, TOffsetRiadok{2, 1}),
                         [](const auto& I) {
                             std::string Nazov = "m";
                             Nazov += std::to_string(I.param.Velkost);
                             Nazov += "_home";
                             Nazov += std::to_string(I.param.Domov);
                             return Nazov;
                         });

} // namespace
