// Growth, shrinking, cleanup and backward shift against tables worked out by hand.
#include "LabSupport.h"

#include <gtest/gtest.h>

namespace {

// One hand-worked scenario: settings, keys added and then removed in order, the expected chain of
// sizes (the starting m first, then each rebuild's target), the slots as Slots renders them, and
// the expected removed-mark count. Removed defaults to 0, so cases that leave no marks omit it.
struct THandCase {
    const char* Name;
    TNastavenieLab N;
    std::vector<int32_t> Add;
    std::vector<int32_t> Remove; // after the additions, in order
    std::vector<int32_t> Sizes;  // m after each rebuild, from the start
    // In the cases below "_" is a free slot and "x" sits where a removed mark stays; the number of
    // x equals Removed in each case that has them.
    std::string Slots;
    int32_t Removed = 0;
};

// A closed-scheme lane of M slots whose growth rule is the preset P, e.g. Java grows when n / m >
// 3/4 and SedgewickWayne when n / m > 1/2, as the cases' own arithmetic shows.
TNastavenieLab Growing(int32_t M, TPredvolbaRastu P) {
    TNastavenieLab N = Lane(TSchema::Uzavreta, M);
    N.Rast = RastPredvolby(P);
    return N;
}

// Closed lane of 7 with a cleanup fraction of 7/10: in CleanupAtThreshold, 5 keys plus 1 mark give
// 6 / 7 ≈ 0.857 > 0.7 and force a rebuild at the same m.
TNastavenieLab Cleaning() {
    TNastavenieLab N = Lane(TSchema::Uzavreta, 7);
    N.Cistenie = TZlomok{7, 10};
    return N;
}

// Closed lane of M slots whose removal shifts later run members back instead of leaving marks, so
// shifting cases expect Removed = 0.
TNastavenieLab Shifting(int32_t M) {
    TNastavenieLab N = Lane(TSchema::Uzavreta, M);
    N.Odstranovanie = TOdstranovanie::PosunSpat;
    return N;
}

class HandWorked : public testing::TestWithParam<THandCase> {};

// Sizes must form an unbroken chain: every rebuild an operation reports starts from the last
// recorded size, so a missing or repeated rebuild breaks either that check or the final comparison
// of Sizes.
TEST_P(HandWorked, SlotsAndSizes) {
    const THandCase& C = GetParam();
    auto T = Make(C.N);
    std::vector<int32_t> Sizes{T->Cisla().Velkost};
    // Each operation's trace is first replayed against the table, then its rebuilds (from, to) are
    // checked and their targets appended.
    const auto Record = [&](const TPriebehLab& P) {
        ExpectTraceReplays(P, *T);
        for (const auto& [Z, Na] : P.Prehesovania) {
            EXPECT_EQ(Z, Sizes.back());
            Sizes.push_back(Na);
        }
    };
    for (const int32_t K : C.Add)
        Record(T->Pridaj(K));
    // Every removal in a case is of a present key and must report Odstranene; the key is printed
    // on failure.
    for (const int32_t K : C.Remove) {
        const TPriebehLab P = T->Odstran(K);
        EXPECT_EQ(P.Vysledok, TVysledok::Odstranene) << K;
        Record(P);
    }
    EXPECT_EQ(Sizes, C.Sizes);
    EXPECT_EQ(Slots(T->Obsah().Pole), C.Slots);
    EXPECT_EQ(T->Cisla().Zmazane, C.Removed);
    // The table's rebuild counter must equal the rebuilds seen in the traces, one per size after
    // the first.
    EXPECT_EQ(T->Cisla().Prehesovania, static_cast<int32_t>(C.Sizes.size()) - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Lab, HandWorked,
    testing::Values(
        // 4 / 5 > 0,75 → 11; 9 / 11 > 0,75 → 23.
        THandCase{"JavaKeys1To12",
                  Growing(5, TPredvolbaRastu::Java),
                  {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                  {},
                  {5, 11, 23},
                  "_ 1 2 3 4 5 6 7 8 9 10 11 12 _ _ _ _ _ _ _ _ _ _"},
        // All four at home 0 of 5; rebuilt in slot order 5, 10, 15, 20 into 11 slots.
        THandCase{"JavaOneHomeSpreads",
                  Growing(5, TPredvolbaRastu::Java),
                  {5, 10, 15, 20},
                  {},
                  {5, 11},
                  "_ _ _ _ 15 5 _ _ _ 20 10"},
        // 3 / 5 > 1/2 → 11, 6 / 11 > 1/2 → 23; removing down to 2 / 23 < 1/8 → 13,
        // 1 / 13 → 7, 0 / 7 → 5 (never below the start).
        THandCase{"SedgewickWayneGrowAndShrink",
                  Growing(5, TPredvolbaRastu::SedgewickWayne),
                  {1, 2, 3, 4, 5, 6},
                  {6, 5, 4, 3, 2, 1},
                  {5, 11, 23, 13, 7, 5},
                  "_ _ _ _ _"},
        // Stops shrinking while n / m >= 1/8: 3 / 23 stays with its removed slots.
        THandCase{"SedgewickWayneKeepsAtOneEighth",
                  Growing(5, TPredvolbaRastu::SedgewickWayne),
                  {1, 2, 3, 4, 5, 6},
                  {6, 5, 4},
                  {5, 11, 23},
                  "_ 1 2 3 x x x _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _",
                  3},
        // 0 7 14 1 21 8 fill slots 0 … 5; removing 0 gives (5 + 1) / 7 > 0,7: rebuilt at
        // 7 from slots 1 … 5, and 8 (home 1) ends after 21.
        THandCase{
            "CleanupAtThreshold", Cleaning(), {0, 7, 14, 1, 21, 8}, {0}, {7, 7}, "7 14 1 21 8 _ _"},
        THandCase{"CleanupBelowThresholdKeepsMarks",
                  Cleaning(),
                  {0, 7, 14, 1},
                  {7},
                  {7},
                  "0 x 14 1 _ _ _",
                  1},
        // The run 8 9 | 0 1 2 3 4 wraps; 3 is at home and stays, the others move back.
        THandCase{"BackwardShiftAcrossTheEnd",
                  Shifting(10),
                  {8, 18, 28, 9, 1, 3, 2},
                  {8},
                  {10},
                  "9 1 2 3 _ _ _ _ 18 28"},
        // 6 is at home and stays; 15 (home 5) jumps over it into the emptied slot.
        THandCase{"BackwardShiftJumpsOverAKeyAtHome",
                  Shifting(10),
                  {5, 6, 15},
                  {5},
                  {10},
                  "_ _ _ _ _ 15 6 _ _ _"}),
    [](const auto& I) { return std::string(I.param.Name); });

// Java from 5: the fourth insertion makes 4 / 5 > 0.75, so 20's own probe walk and the whole
// rebuild land in one trace.
TEST(Growth, TraceTellsTheRebuildAndEachReinsertion) {
    auto T = Make(Growing(5, TPredvolbaRastu::Java));
    const auto P = AddAll(*T, {5, 10, 15, 20});
    // Only the last insertion carries the rebuild, so its trace holds the single note and all the
    // steps checked below.
    const TPriebehLab& Last = P.back();
    ASSERT_EQ(Last.Poznamky.size(), 1u);
    EXPECT_EQ(Last.Poznamky[0], "Prehešovanie: m = 5 → 11");
    // 20's own walk (0, 1, 2, 3), the rebuild, then 5 → 5, 10 → 10, 15 → 4, 20 → 9.
    std::vector<std::pair<TAkciaLab, int32_t>> Kinds;
    for (const TKrokLab& K : Last.Kroky)
        Kinds.emplace_back(K.Akcia, K.Pozicia);
    const std::vector<std::pair<TAkciaLab, int32_t>> Expected{
        {TAkciaLab::Preskocene, 0},   {TAkciaLab::Preskocene, 1},    {TAkciaLab::Preskocene, 2},
        {TAkciaLab::Ulozene, 3},      {TAkciaLab::Prehesovanie, -1}, {TAkciaLab::Preulozenie, 5},
        {TAkciaLab::Preulozenie, 10}, {TAkciaLab::Preulozenie, 4},   {TAkciaLab::Preulozenie, 9}};
    EXPECT_EQ(Kinds, Expected);
    // Step 4 is the rebuild step; described on its own it yields the same sentence as the note.
    EXPECT_EQ(PopisKroku(Last.Kroky[4], "20", ""), "Prehešovanie: m = 5 → 11");
    // Costs: 1 + 2 + 3 + (4 + 4 re-insertions) over four insertions.
    const TCislaLab C = T->Cisla();
    EXPECT_EQ(C.CenaPoslednej, 8);
    EXPECT_EQ(C.SucetCien, 14);
    // 14 total cost over 4 insertions gives 14 / 4 = 3.5.
    EXPECT_DOUBLE_EQ(C.Amortizovana(), 3.5);
    EXPECT_EQ(C.Velkost, 11);
    EXPECT_EQ(C.Prehesovania, 1);
}

// Dvojnasobok replaces the preset's next size: from 4 the table goes to 8, not to a prime.
TEST(Growth, PowerOfTwoOptionDoubles) {
    TNastavenieLab N = Growing(4, TPredvolbaRastu::Java);
    N.Rast.NovaVelkost = TNovaVelkost::Dvojnasobok;
    auto T = Make(N);
    AddAll(*T, {0, 8, 16, 24});
    // 4 / 4 > 3/4 → 8: every key at home 0 of 8 again, one run.
    EXPECT_EQ(Slots(T->Obsah().Pole), "0 8 16 24 _ _ _ _");
}

TEST(Growth, RebuildRetriesAtNextPrimeWithTheSentence) {
    // Quadratic with c₁ = c₂ = 0 probes only the home slot: 0 and 11 collide at 11 but
    // not at 23, which the retry reaches.
    TNastavenieLab N = Lane(TSchema::Uzavreta, 5, TSkusanie::Kvadraticke);
    N.C1 = {0, 1};
    N.C2 = {0, 1};
    N.Rast = RastPredvolby(TPredvolbaRastu::Java);
    auto T = Make(N);
    AddAll(*T, {0, 1, 2});
    // With c₁ = c₂ = 0 only slot 1 is probed and it holds 1, so the key is refused without
    // triggering growth.
    const TPriebehLab P = T->Pridaj(11); // 11 mod 5 = 1 is taken: refused, no growth
    EXPECT_EQ(P.Vysledok, TVysledok::BezMiesta);
    const TPriebehLab Q = T->Pridaj(3); // 4 / 5 > 3/4 → 11, where 0 and 11 … are 0, 1, 2, 3
    ExpectTraceReplays(Q, *T);
    EXPECT_EQ(T->Cisla().Velkost, 11);
    // A second table where the keys 0, 22 and 33 all share home 0 at m = 11, so the first rebuild
    // attempt cannot place them.
    auto U = Make(N);
    AddAll(*U, {0, 1, 2});
    U->Odstran(2);
    U->Pridaj(22);                       // 22 mod 5 = 2
    const TPriebehLab R = U->Pridaj(33); // 33 mod 5 = 3; 4 / 5 → 11: 0, 22, 33 all at 0
    ExpectTraceReplays(R, *U);
    ASSERT_GE(R.Poznamky.size(), 2u);
    EXPECT_EQ(R.Poznamky[0], "Kľúč 22 sa pri m = 11 nedá umiestniť: prehešovanie začína "
                             "znova s m = 23.");
    // At 23: 0 → 0, 1 → 1, 22 → 22, 33 → 10; no collision.
    EXPECT_EQ(U->Cisla().Velkost, 23);
    // The failed attempt at 11 is not a separate entry: the trace reports one rebuild straight
    // from 5 to 23.
    EXPECT_EQ(R.Prehesovania, (std::vector<std::pair<int32_t, int32_t>>{{5, 23}}));
}

TEST(Growth, StopsAtTheLargestSize) {
    TNastavenieLab N = Growing(5, TPredvolbaRastu::Java);
    // Caps growth: Java's next size after 11 would be 23, which exceeds this.
    N.NajvacsiaVelkost = 11;
    auto T = Make(N);
    AddAll(*T, {1, 2, 3, 4, 5, 6, 7, 8});
    // The rebuild is refused; the key is still expected to go in, and the note explains why m
    // stays 11.
    const TPriebehLab P = T->Pridaj(9); // 9 / 11 > 3/4, but 23 > 11
    ExpectTraceReplays(P, *T);
    EXPECT_EQ(T->Cisla().Velkost, 11);
    ASSERT_EQ(P.Poznamky.size(), 1u);
    EXPECT_EQ(P.Poznamky[0], "Tabuľka nemôže rásť nad 11 miest: ostáva s m = 11.");
}

TEST(Growth, ChainsGrowAtOneAndRebuildEachChainFromItsHead) {
    // Chained lane of 2 with the Cpp preset, which grows when n / m > 1.
    TNastavenieLab N = Lane(TSchema::Retazce, 2);
    N.Rast = RastPredvolby(TPredvolbaRastu::Cpp);
    auto T = Make(N);
    AddAll(*T, {4, 2, 1}); // chains 0: 4 2, 1: 1; 3 / 2 > 1 → 5
    const TObsahLab O = T->Obsah();
    EXPECT_EQ(O.Velkost, 5);
    // Slot order 0 (4, then 2), 1 (1): 4 → 4, 2 → 2, 1 → 1.
    EXPECT_EQ(O.Zoznamy, (std::vector<std::vector<int32_t>>{{}, {1}, {2}, {}, {4}}));
    AddAll(*T, {9, 14, 19}); // 6 / 5 > 1 → 11
    EXPECT_EQ(T->Obsah().Velkost, 11);
    // After growth to 11, 14 mod 11 = 3, so 14 sits alone in chain 3.
    EXPECT_EQ(T->Obsah().Zoznamy[3], (std::vector<int32_t>{14})); // 14 mod 11
}

TEST(Removal, BackwardShiftMovesAreStepsOfTheTrace) {
    auto T = Make(Shifting(10));
    // Placement: 8→8, 18→9, 28→0, 9→1, 1→2, 3→3, 2→4, so the run from slot 8 wraps through 0 to
    // slot 4.
    AddAll(*T, {8, 18, 28, 9, 1, 3, 2});
    const TPriebehLab P = T->Odstran(8);
    ExpectTraceReplays(P, *T);
    std::vector<std::tuple<TAkciaLab, int32_t, int32_t>> Moves;
    for (const TKrokLab& K : P.Kroky)
        Moves.emplace_back(K.Akcia, K.Pozicia, K.Odkial);
    // Each move is (to, from): 18 to 8, 28 to 9, 9 to 0, 1 to 1; 3 is at home and skipped; 2 (home
    // 2) jumps over it to slot 2; the empty slot 5 ends the walk.
    const std::vector<std::tuple<TAkciaLab, int32_t, int32_t>> Expected{
        {TAkciaLab::Najdene, 8, -1},  {TAkciaLab::PosunSpat, 8, 9}, {TAkciaLab::PosunSpat, 9, 0},
        {TAkciaLab::PosunSpat, 0, 1}, {TAkciaLab::PosunSpat, 1, 2}, {TAkciaLab::Preskocene, 3, -1},
        {TAkciaLab::PosunSpat, 2, 4}, {TAkciaLab::Zastavene, 5, -1}};
    EXPECT_EQ(Moves, Expected);
    // The found step already writes the slot as emptied, before any shift fills it again.
    EXPECT_EQ(P.Kroky[0].Zapis, Prazdne);
    EXPECT_EQ(PopisKroku(P.Kroky[1], "8", "18"), "Posun späť: 18 z miesta 9 na miesto 8.");
}

TEST(Removal, BackwardShiftOnAFullTableEndsAtTheEmptiedSlot) {
    // 0, 3 and 6 all have home 0 and fill all three slots; with no empty slot the shift walk must
    // stop when it returns to the emptied slot.
    auto T = Make(Shifting(3));
    AddAll(*T, {0, 3, 6});
    const TPriebehLab P = T->Odstran(0);
    ExpectTraceReplays(P, *T);
    EXPECT_EQ(Slots(T->Obsah().Pole), "3 6 _");
}

} // namespace

namespace {

TEST(Growth, ShrinkThatWouldNotShrinkIsNone) {
    // From a start of 1, 2 / 1 > 1/2 grows to 2; removing one gives 1 / 2, not < 1/8,
    // removing the other 0 / 2 < 1/8, but the smallest prime >= 1 is 2: no rebuild.
    TNastavenieLab N = Lane(TSchema::Uzavreta, 1);
    N.Rast = RastPredvolby(TPredvolbaRastu::SedgewickWayne);
    auto T = Make(N);
    T->Pridaj(0);
    EXPECT_EQ(T->Cisla().Velkost, 2);
    const TPriebehLab P = T->Odstran(0);
    // The removal reports no rebuild; the counter stays at 1, from the growth to 2.
    EXPECT_TRUE(P.Prehesovania.empty());
    EXPECT_EQ(T->Cisla().Prehesovania, 1);
}

} // namespace
