/*
 * Checks the four hash functions against slots worked out by hand, then against general rules.
 * Size 1 must always give slot 0, and every result must lie in 0..size-1 even for the largest
 * keys. The universal choice must spread evenly over the four functions, and the dialog indices
 * must map to the right function and label. The multiplicative and secondary functions are checked
 * both as the raw r and as the slot, and the rows show the slot is r mod size: key 100 has
 * secondary r 163, which gives 13 for size 150 and 7 for size 13.
 */
#include "hashing/UnitHash.h"

#include <array>
#include <gtest/gtest.h>
#include <map>

namespace {

struct Riadok {
    // Division expects key mod size: 430 gives 130 for size 150 and 1 for size 13.
    int32_t Kluc;
    int32_t Delenie150, Delenie13;
    // These are the exact 7*key mod size, so 2147483647 must give 79 for size 150 (15032385529 mod
    // 150), which a product wrapped to 32 bits would not give.
    int32_t Siedmich150, Siedmich13;
    int64_t NasobenieR;
    int32_t Nasobenie150, Nasobenie13;
    int64_t SekundarnaR;
    int32_t Sekundarna150, Sekundarna13;
};

// Slots for sizes 150 and 13 and r before the reduction, worked out by hand for the
// multiplicative functions in extended precision.
constexpr std::array<Riadok, 14> Tabulka{{
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 1, 7, 7, 79, 79, 1, 129, 129, 12},
    {2, 2, 2, 14, 1, 30, 30, 4, 90, 90, 12},
    {3, 3, 3, 21, 8, 109, 109, 5, 52, 52, 0},
    {10, 10, 10, 70, 5, 23, 23, 10, 117, 117, 0},
    {100, 100, 9, 100, 11, 103, 103, 12, 163, 13, 7},
    {139, 139, 9, 73, 11, 116, 116, 12, 167, 17, 11},
    {144, 144, 1, 108, 7, 128, 128, 11, 141, 141, 11},
    {430, 130, 1, 10, 7, 97, 97, 6, 0, 0, 0},
    {12345, 45, 8, 15, 4, 81, 81, 3, 139, 139, 9},
    {123456, 6, 8, 42, 4, 1, 1, 1, 153, 3, 10},
    {1000000, 100, 1, 100, 7, 127, 127, 10, 94, 94, 3},
    {306783379, 79, 6, 103, 3, 52, 52, 0, 58, 58, 6},
    {2147483647, 97, 10, 79, 5, 17, 17, 4, 133, 133, 3},
}};

class HashTableRows : public ::testing::TestWithParam<Riadok> {};

// Runs once per row, and each check reports on its own, so one row shows every function that
// disagrees with it.
TEST_P(HashTableRows, EveryFunctionGivesTheKnownSlot) {
    const Riadok& R = GetParam();
    EXPECT_EQ(MetodaDelenia(R.Kluc, 150), R.Delenie150);
    EXPECT_EQ(MetodaDelenia(R.Kluc, 13), R.Delenie13);
    EXPECT_EQ(NasobokSiedmich(R.Kluc, 150), R.Siedmich150);
    EXPECT_EQ(NasobokSiedmich(R.Kluc, 13), R.Siedmich13);
    EXPECT_EQ(MetodaNasobeniaR(R.Kluc), R.NasobenieR);
    EXPECT_EQ(MetodaNasobenia(R.Kluc, 150), R.Nasobenie150);
    EXPECT_EQ(MetodaNasobenia(R.Kluc, 13), R.Nasobenie13);
    EXPECT_EQ(SekundarnaFunkciaR(R.Kluc), R.SekundarnaR);
    EXPECT_EQ(SekundarnaFunkcia(R.Kluc, 150), R.Sekundarna150);
    EXPECT_EQ(SekundarnaFunkcia(R.Kluc, 13), R.Sekundarna13);
}

// Names each instance after its key, such as key_430; the keys in Tabulka are distinct, so the
// names are too.
INSTANTIATE_TEST_SUITE_P(Keys, HashTableRows, ::testing::ValuesIn(Tabulka),
                         [](const auto& Info) { return "key_" + std::to_string(Info.param.Kluc); });

// Keys whose slot depends on the extended-precision product and on halves going to
// even; a double-only computation gets each of them wrong.
struct Presnost {
    const char* Nazov;
    // Selects which raw r function the row checks, MetodaNasobeniaR or SekundarnaFunkciaR.
    int64_t (*R)(int32_t);
    int32_t Kluc;
    int64_t Ocakavane;
};

class PrecisionRows : public ::testing::TestWithParam<Presnost> {};

TEST_P(PrecisionRows, RoundsLikeExtendedPrecision) {
    EXPECT_EQ(GetParam().R(GetParam().Kluc), GetParam().Ocakavane);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PrecisionRows,
    ::testing::Values(Presnost{"mult_half_80_5_to_even", MetodaNasobeniaR, 2146618841, 80},
                      Presnost{"mult_half_110_5_extended_product", MetodaNasobeniaR, 300405614,
                               110},
                      Presnost{"second_product_exact_integer", SekundarnaFunkciaR, 2146500136, 0},
                      Presnost{"second_just_above_half", SekundarnaFunkciaR, 300084975, 75}),
    [](const auto& Info) { return std::string(Info.param.Nazov); });

// A table of one slot can only use slot 0, whatever the key, including keys at the top of the
// int32 range.
TEST(HashFunctions, SizeOneAlwaysGivesSlotZero) {
    for (THesovaciaFunkcia F : {MetodaDelenia, NasobokSiedmich, MetodaNasobenia, SekundarnaFunkcia})
        for (int32_t Kluc : {0, 1, 144, 430, 306783379, 2147483647})
            EXPECT_EQ(F(Kluc, 1), 0) << Kluc;
}

// Key 144 has multiplicative r 128, so every size above 128 leaves it as is, while size 128 folds
// it to 0.
TEST(HashFunctions, MultiplicationSlot128DependsOnSize) {
    for (int32_t Velkost = 129; Velkost <= 150; ++Velkost)
        EXPECT_EQ(MetodaNasobenia(144, Velkost), 128);
    EXPECT_EQ(MetodaNasobenia(144, 128), 0);
}

TEST(HashFunctions, EveryResultIsASlotOfTheTable) {
    // Sweeps the keys where 7 * key overflows 32 bits and the largest products.
    for (THesovaciaFunkcia F : {MetodaDelenia, NasobokSiedmich, MetodaNasobenia, SekundarnaFunkcia})
        for (int32_t Velkost : {1, 2, 13, 128, 129, 150})
            for (int64_t Kluc = 2147483647; Kluc > 2147483647 - 20000; --Kluc) {
                const int32_t Slot = F(static_cast<int32_t>(Kluc), Velkost);
                // ASSERT ends the whole test at the first slot out of range instead of reporting
                // thousands of them.
                ASSERT_GE(Slot, 0);
                ASSERT_LT(Slot, Velkost);
            }
    // 128 mod 13 is 11, the same fold that size 128 shows above.
    EXPECT_EQ(MetodaNasobenia(144, 13), 11);
}

TEST(HashFunctions, UniversalDrawsEachFunctionAboutAQuarter) {
    // Keyed by function pointer, so each distinct function drawn gets one entry, and a size of 4
    // means nothing outside the four was returned.
    std::map<THesovaciaFunkcia, int> Pocty;
    for (int I = 0; I < 4000; ++I)
        ++Pocty[UniverzalnaFunkcia()];
    ASSERT_EQ(Pocty.size(), 4u);
    for (THesovaciaFunkcia F :
         {MetodaDelenia, NasobokSiedmich, MetodaNasobenia, SekundarnaFunkcia}) {
        // 4000 draws average 1000 per function, and the bounds of 800 and 1200 leave wide room for
        // chance.
        EXPECT_GT(Pocty[F], 800);
        EXPECT_LT(Pocty[F], 1200);
    }
}

TEST(HashFunctions, ChoiceSelectsTheFunction) {
    // Choices 0 and 1 are fixed functions, while choice 2 draws afresh on each call, so only
    // membership in the four is checked.
    EXPECT_EQ(VyberFunkciu(0), &MetodaDelenia);
    EXPECT_EQ(VyberFunkciu(1), &MetodaNasobenia);
    for (int I = 0; I < 50; ++I) {
        const THesovaciaFunkcia F = VyberFunkciu(2);
        EXPECT_TRUE(F == MetodaDelenia || F == MetodaNasobenia || F == SekundarnaFunkcia ||
                    F == NasobokSiedmich);
    }
}

TEST(HashFunctions, Names) {
    // Each dialog index has its own label, and -1 or 3, just outside either list, gives N/A.
    EXPECT_EQ(NazovFunkcie(0), "Medóda delenia");
    EXPECT_EQ(NazovFunkcie(1), "Medóda násobenia");
    EXPECT_EQ(NazovFunkcie(2), "Univerzálne hešovanie");
    EXPECT_EQ(NazovFunkcie(3), "N/A");
    EXPECT_EQ(NazovFunkcie(-1), "N/A");
    EXPECT_EQ(NazovRieseniaKolizii(0), "Lineárne");
    EXPECT_EQ(NazovRieseniaKolizii(1), "Kvadratické");
    EXPECT_EQ(NazovRieseniaKolizii(2), "Dvojité hešovanie");
    EXPECT_EQ(NazovRieseniaKolizii(-1), "N/A");
    EXPECT_EQ(NazovRieseniaKolizii(3), "N/A");
}

} // namespace
