/*
 * Drives the hash table through hand-written scenarios and checks its slots or chains, its
 * counters and the exact warning shown after each step. Closed and open scenarios both use the
 * division method, so each home slot is key mod size and every expected array can be traced by
 * hand. Single tests then cover fresh tables, emptying, the probe count of a failing search,
 * freeing a long chain and the form of the warning dialog. A TMessageRecorder gathers the
 * warnings, and Take empties it between checks.
 */
#include "hashing/UnitHash.h"
#include "support/EngineMessages.h"
#include "support/MessageRecorder.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace Spravy;

// One step of a scenario: '+' add, '-' remove, '?' find (Najdene is the expected
// result), with the warning it must show ("" for none).
struct Krok {
    // One of '+', '-' or '?'; Vykonaj runs any other char as a find.
    char Op;
    int32_t Cislo;
    std::string Sprava = "";
    // Read only for finds, where -1 means not found.
    int32_t Najdene = 0;
};

// Short names, so each expected array reads as one row.
constexpr int32_t P = Prazdne, Z = Zmazane;

struct ZatvorenyScenar {
    const char* Nazov;
    int32_t Velkost;
    int32_t Kolizie;
    std::vector<Krok> Kroky;
    // Expected content of every slot after the last step, with P for empty and Z for removed.
    std::vector<int32_t> Pole;
    int32_t Pocet;
    int32_t PocetKolizii;
};

// Runs the steps in order and after each one checks that the recorder holds exactly the expected
// warning or nothing; EXPECT lets later steps still run and report.
void Vykonaj(THesovanie& T, TMessageRecorder& Zaznam, const std::vector<Krok>& Kroky) {
    for (std::size_t I = 0; I < Kroky.size(); ++I) {
        const Krok& K = Kroky[I];
        // Labels a failure with the step index, the op and the number, such as step 3: -15.
        SCOPED_TRACE("step " + std::to_string(I) + ": " + K.Op + std::to_string(K.Cislo));
        if (K.Op == '+')
            T.Pridaj(K.Cislo);
        else if (K.Op == '-')
            T.Odstran(K.Cislo);
        else
            EXPECT_EQ(T.Najdi(K.Cislo), K.Najdene);
        const std::vector<std::string> Ocakavane =
            K.Sprava.empty() ? std::vector<std::string>{} : std::vector<std::string>{K.Sprava};
        EXPECT_EQ(Zaznam.Take(), Ocakavane);
    }
}

// A failing row prints as the scenario it is.
void PrintTo(const ZatvorenyScenar& S, std::ostream* Os) {
    *Os << S.Nazov << " (size " << S.Velkost << ", collision choice " << S.Kolizie << ", "
        << S.Kroky.size() << " steps)";
}

// In quadratic_10 the home slot 0 with offsets 32*I*(I+1) mod 10 only reaches 0, 4 and 2, so 10
// and 20 take slots 4 and 2 after 1 and 2 probes, and 30 is refused with BezMiesta while seven
// slots are free.
class ClosedScenarios : public ::testing::TestWithParam<ZatvorenyScenar> {};

// Each scenario starts from an empty closed table: in linear_cluster, 5, 15 and 25 all have home
// slot 5 and land in 5, 6 and 7 after 0, 1 and 2 probes, so the collision count is 3.
TEST_P(ClosedScenarios, SlotsCountersAndWarnings) {
    const ZatvorenyScenar& S = GetParam();
    TMessageRecorder Zaznam;
    THesovanie T(false, S.Velkost, MetodaDelenia, S.Kolizie);
    // In double_key_zero_needs_slot_zero, key 0 is refused while its home slot 0 holds 10,
    // although nine slots are free.
    Vykonaj(T, Zaznam, S.Kroky);
    // In remove_absent_no_empty_slot_left_warns, 0 is removed and 2 sits displaced in slot 1, so a
    // search for 4 meets a removed slot, then a key, and runs out of slots; the removal warns.
    EXPECT_EQ(T.Pole, S.Pole);
    // In size_one_duplicate_before_full, adding 5 again to the full one-slot table names slot 0
    // instead of saying the table is full.
    EXPECT_EQ(T.Pocet, S.Pocet);
    // In collisions_are_current_displacement, removing 21, which was stored after 2 probes, drops
    // the count from 3 to 1.
    EXPECT_EQ(T.PocetKolizii, S.PocetKolizii);
    // A closed table must leave the open-hash fields untouched: no chains and a longest chain of
    // 0.
    EXPECT_EQ(T.NajdlhsiZoznam, 0);
    EXPECT_TRUE(T.Zoznamy.empty());
}

// All with the division method: the home slot is key mod size.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClosedScenarios,
    ::testing::Values(
        ZatvorenyScenar{"linear_cluster",
                        10,
                        0,
                        {{'+', 5}, {'+', 15}, {'+', 25}},
                        {P, P, P, P, P, 5, 15, 25, P, P},
                        3,
                        3},
        ZatvorenyScenar{
            "linear_find_passes_removed_slot",
            10,
            0,
            {{'+', 5}, {'+', 15}, {'+', 25}, {'-', 15}, {'?', 25, "", 7}, {'?', 15, "", -1}},
            {P, P, P, P, P, 5, Z, 25, P, P},
            2,
            2},
        ZatvorenyScenar{"linear_reuses_removed_slot_first",
                        10,
                        0,
                        {{'+', 5}, {'+', 15}, {'+', 25}, {'-', 15}, {'+', 35}},
                        {P, P, P, P, P, 5, 35, 25, P, P},
                        3,
                        3},
        ZatvorenyScenar{"size_one_duplicate_before_full",
                        1,
                        0,
                        {{'+', 5}, {'+', 7, Plne}, {'+', 5, DuplikatNa(0)}},
                        {5},
                        1,
                        0},
        ZatvorenyScenar{"size_one_removed_slot_reused",
                        1,
                        0,
                        {{'+', 5}, {'-', 5}, {'?', 5, "", -1}, {'+', 7}},
                        {7},
                        1,
                        0},
        ZatvorenyScenar{"duplicate_names_its_slot",
                        10,
                        0,
                        {{'+', 5}, {'+', 15}, {'+', 15, DuplikatNa(6)}},
                        {P, P, P, P, P, 5, 15, P, P, P},
                        2,
                        1},
        ZatvorenyScenar{"quadratic_16_stays_on_home_slot",
                        16,
                        1,
                        {{'+', 3}, {'+', 19, BezMiesta}},
                        {P, P, P, 3, P, P, P, P, P, P, P, P, P, P, P, P},
                        1,
                        0},
        ZatvorenyScenar{"quadratic_10_reaches_three_slots",
                        10,
                        1,
                        {{'+', 0}, {'+', 10}, {'+', 20}, {'+', 30, BezMiesta}},
                        {0, P, 20, P, 10, P, P, P, P, P},
                        3,
                        3},
        ZatvorenyScenar{
            "double_step_zero_refused_then_fits",
            10,
            2,
            {{'+', 5}, {'+', 35}, {'+', 45}, {'+', 12, BezMiesta}, {'-', 35}, {'+', 12}},
            {P, P, 12, P, P, 5, P, P, P, 45},
            3,
            2},
        ZatvorenyScenar{"double_key_zero_needs_slot_zero",
                        10,
                        2,
                        {{'+', 10}, {'+', 0, BezMiesta}},
                        {10, P, P, P, P, P, P, P, P, P},
                        1,
                        0},
        ZatvorenyScenar{
            "double_key_zero_full_table", 2, 2, {{'+', 2}, {'+', 3}, {'+', 0, Plne}}, {2, 3}, 2, 0},
        ZatvorenyScenar{"remove_absent_stops_at_empty_slot",
                        10,
                        0,
                        {{'+', 5}, {'-', 15, Nenajdene}},
                        {P, P, P, P, P, 5, P, P, P, P},
                        1,
                        0},
        // Every probe meets another key: the search runs out. The user is told the
        // number is not there, as for any other absent number.
        ZatvorenyScenar{"remove_absent_from_full_table_warns",
                        3,
                        0,
                        {{'+', 0}, {'+', 1}, {'+', 2}, {'-', 3, Nenajdene}},
                        {0, 1, 2},
                        3,
                        0},
        ZatvorenyScenar{"remove_absent_no_empty_slot_left_warns",
                        2,
                        0,
                        {{'+', 0}, {'+', 2}, {'-', 0}, {'-', 4, Nenajdene}, {'?', 4, "", -1}},
                        {Z, 2},
                        1,
                        1},
        ZatvorenyScenar{"collisions_are_current_displacement",
                        10,
                        0,
                        {{'+', 1},
                         {'+', 11},
                         {'+', 21},
                         {'-', 21},
                         {'+', 11, DuplikatNa(2)},
                         {'-', 31, Nenajdene}},
                        {P, 1, 11, Z, P, P, P, P, P, P},
                        2,
                        1}),
    [](const auto& Info) { return std::string(Info.param.Nazov); });

struct OtvorenyScenar {
    const char* Nazov;
    int32_t Velkost;
    std::vector<Krok> Kroky;
    std::map<int32_t, std::vector<int32_t>> Zoznamy; // non-empty chains, head first
    int32_t Pocet;
    int32_t NajdlhsiZoznam;
};

// Lists only chains that hold nodes, because an entry appears on the first push_back, matching how
// OtvorenyScenar lists them.
std::map<int32_t, std::vector<int32_t>> Retaze(const THesovanie& T) {
    std::map<int32_t, std::vector<int32_t>> Vysledok;
    for (std::size_t S = 0; S < T.Zoznamy.size(); ++S)
        for (const TZoznam* U = T.Zoznamy[S]; U; U = U->Dalsi)
            Vysledok[static_cast<int32_t>(S)].push_back(U->Hodnota);
    return Vysledok;
}

// gtest finds these overloads by argument-dependent lookup and uses them to print the scenario
// when a test fails.
void PrintTo(const OtvorenyScenar& S, std::ostream* Os) {
    *Os << S.Nazov << " (size " << S.Velkost << ", " << S.Kroky.size() << " steps)";
}

class OpenScenarios : public ::testing::TestWithParam<OtvorenyScenar> {};

// In chain_in_insertion_order, 13, 23 and 33 share home slot 3 and are appended in order, and a
// find of any of them returns 3, the chain's slot, not a place in the chain.
TEST_P(OpenScenarios, ChainsCountersAndWarnings) {
    const OtvorenyScenar& S = GetParam();
    TMessageRecorder Zaznam;
    THesovanie T(true, S.Velkost, MetodaDelenia, 0);
    Vykonaj(T, Zaznam, S.Kroky);
    // In one_slot_holds_more_than_its_size, an open table has no full limit, so four keys share
    // the single chain of size 1.
    EXPECT_EQ(Retaze(T), S.Zoznamy);
    EXPECT_EQ(T.Pocet, S.Pocet);
    // In longest_recounted_after_removal, removing 33 shortens chain 3 to two, so the longest is
    // recounted to 2 rather than kept at 3.
    EXPECT_EQ(T.NajdlhsiZoznam, S.NajdlhsiZoznam);
    EXPECT_EQ(T.PocetKolizii, 0);
    EXPECT_TRUE(T.Pole.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenScenarios,
    ::testing::Values(
        OtvorenyScenar{"chain_in_insertion_order",
                       10,
                       {{'+', 13},
                        {'+', 23},
                        {'+', 33},
                        {'?', 13, "", 3},
                        {'?', 33, "", 3},
                        {'?', 43, "", -1},
                        {'?', 7, "", -1}},
                       {{3, {13, 23, 33}}},
                       3,
                       3},
        OtvorenyScenar{"duplicate_head_and_tail",
                       10,
                       {{'+', 13},
                        {'+', 23},
                        {'+', 33},
                        {'+', 33, DuplikatOtvorene},
                        {'+', 13, DuplikatOtvorene}},
                       {{3, {13, 23, 33}}},
                       3,
                       3},
        OtvorenyScenar{"remove_middle_then_head",
                       10,
                       {{'+', 13}, {'+', 23}, {'+', 33}, {'-', 23}, {'-', 13}},
                       {{3, {33}}},
                       1,
                       1},
        OtvorenyScenar{
            "remove_tail", 10, {{'+', 13}, {'+', 23}, {'-', 23}, {'+', 43}}, {{3, {13, 43}}}, 2, 2},
        OtvorenyScenar{"remove_absent_in_chain_and_empty_slot",
                       10,
                       {{'+', 13}, {'-', 43, Nenajdene}, {'-', 7, Nenajdene}},
                       {{3, {13}}},
                       1,
                       1},
        OtvorenyScenar{"longest_recounted_after_removal",
                       10,
                       {{'+', 13}, {'+', 23}, {'+', 33}, {'+', 4}, {'+', 14}, {'-', 33}},
                       {{3, {13, 23}}, {4, {4, 14}}},
                       4,
                       2},
        OtvorenyScenar{"one_slot_holds_more_than_its_size",
                       1,
                       {{'+', 1}, {'+', 2}, {'+', 3}, {'+', 4}},
                       {{0, {1, 2, 3, 4}}},
                       4,
                       4},
        OtvorenyScenar{"removing_everything_resets_longest",
                       10,
                       {{'+', 1}, {'+', 11}, {'-', 1}, {'-', 11}},
                       {},
                       0,
                       0}),
    [](const auto& Info) { return std::string(Info.param.Nazov); });

TEST(HashTable, FreshTables) {
    THesovanie Zatvorena(false, 1, MetodaDelenia, 0);
    // A fresh closed table has every slot Prazdne and no chains, and an open one has one null head
    // per slot and an empty Pole.
    EXPECT_EQ(Zatvorena.Pole, std::vector<int32_t>{Prazdne});
    EXPECT_TRUE(Zatvorena.Zoznamy.empty());
    EXPECT_EQ(Zatvorena.Pocet, 0);
    // The statistic's label depends on the form: collisions for closed, longest chain for open.
    EXPECT_EQ(Zatvorena.DajStatistiku().Nazov, "Počet kolízií");
    EXPECT_EQ(Zatvorena.DajStatistiku().Hodnota, 0);

    THesovanie Otvorena(true, 150, MetodaDelenia, 2);
    EXPECT_EQ(Otvorena.Zoznamy, std::vector<TZoznam*>(150, nullptr));
    EXPECT_TRUE(Otvorena.Pole.empty());
    EXPECT_EQ(Otvorena.DajStatistiku().Nazov, "Najdlhší zoznam");
    EXPECT_EQ(Otvorena.DajStatistiku().Hodnota, 0);
    // The collision choice given is stored as is for an open table too.
    EXPECT_EQ(Otvorena.Kolizie, 2);
}

TEST(HashTable, SecondaryFunctionIsAlwaysTheSame) {
    for (bool Otvorene : {false, true})
        for (int32_t Volba = 0; Volba < 3; ++Volba)
            for (int32_t Kolizie = 0; Kolizie < 3; ++Kolizie) {
                // Funkcia2 is SekundarnaFunkcia in every form and for every choice and collision
                // method, not only for double hashing.
                THesovanie T(Otvorene, 7, VyberFunkciu(Volba), Kolizie);
                EXPECT_EQ(T.Funkcia2, &SekundarnaFunkcia);
            }
}

TEST(HashTable, EmptyingGivesAFreshTableWithTheSameFunction) {
    TMessageRecorder Zaznam;
    for (bool Otvorene : {false, true}) {
        // Choice 2 draws the function at random, so the drawn one is saved for comparison after
        // emptying.
        THesovanie T(Otvorene, 5, VyberFunkciu(2), 0);
        const THesovaciaFunkcia Povodna = T.Funkcia;
        T.Vyprazdni(); // already empty: nothing changes
        for (int32_t K = 0; K < 5; ++K)
            T.Pridaj(K * 5 + 1);
        T.Vyprazdni();
        // A table built anew with the saved function is the reference, so emptying must keep the
        // function and not draw a new one.
        const THesovanie Nova(Otvorene, 5, Povodna, 0);
        EXPECT_EQ(T.Funkcia, Povodna);
        EXPECT_EQ(T.Pole, Nova.Pole);
        EXPECT_EQ(T.Zoznamy, Nova.Zoznamy);
        EXPECT_EQ(T.Pocet, 0);
        EXPECT_EQ(T.PocetKolizii, 0);
        EXPECT_EQ(T.NajdlhsiZoznam, 0);
        EXPECT_EQ(T.Najdi(1), -1);
    }
    EXPECT_TRUE(Zaznam.Take().empty());
}

// Counts the probes of a search: linear probing evaluates the hash once per probe.
int Volania = 0;
// Counts calls in the global Volania, which the test resets just before the search it measures.
int32_t PocitanaDelenia(int32_t Cislo, int32_t Velkost) {
    ++Volania;
    return Cislo % Velkost;
}

TEST(HashTable, SearchWithoutEmptySlotsExaminesSizePlusOneSlots) {
    TMessageRecorder Zaznam;
    THesovanie T(false, 4, PocitanaDelenia, 0);
    for (int32_t K = 0; K < 4; ++K)
        T.Pridaj(K);
    // Keys 0..3 fill size 4, and removing 3 leaves a removed slot and no empty one, so nothing
    // ends the search early.
    T.Odstran(3);
    Volania = 0;
    EXPECT_EQ(T.Najdi(7), -1);
    // Key 7 starts at slot 3 and visits 3, 0, 1, 2 and 3 again, which makes five probes, size plus
    // one.
    EXPECT_EQ(Volania, 5);
    EXPECT_TRUE(Zaznam.Take().empty());
}

// Nodes are linked directly: inserting 200000 keys into one chain one by one walks
// the chain each time and would take minutes.
void NaplnDlhyZoznam(THesovanie& T, int32_t Dlzka) {
    // Koniec always points at the null link at the tail, so each node is appended without walking
    // the chain.
    TZoznam** Koniec = &T.Zoznamy[0];
    for (int32_t K = 0; K < Dlzka; ++K) {
        *Koniec = new TZoznam(K);
        Koniec = &(*Koniec)->Dalsi;
    }
    // Set by hand because Pridaj is bypassed; the table then owns the nodes and frees them in
    // Vyprazdni and its destructor.
    T.Pocet = Dlzka;
    T.NajdlhsiZoznam = Dlzka;
}

TEST(HashTable, LongChainIsFreedWithoutDeepRecursion) {
    THesovanie T(true, 1, MetodaDelenia, 0);
    NaplnDlhyZoznam(T, 200000);
    // Must free 200000 nodes and leave the head null and both counters at 0.
    T.Vyprazdni();
    EXPECT_EQ(T.Zoznamy[0], nullptr);
    EXPECT_EQ(T.Pocet, 0);
    EXPECT_EQ(T.NajdlhsiZoznam, 0);
    // The destructor frees another such chain at the end: a recursion 200000 deep
    // would overflow the stack, and LeakSanitizer sees any node left.
    NaplnDlhyZoznam(T, 200000);
    EXPECT_EQ(T.Pocet, 200000);
}

TEST(HashTable, WarningsAreModalWarningsWithOneOkButton) {
    TMessageRecorder Zaznam;
    THesovanie Zatvorena(false, 1, MetodaDelenia, 0);
    // Removing an absent key from a closed table and adding a duplicate to an open one each give
    // one warning, while the first Pridaj(1) gives none.
    Zatvorena.Odstran(1);
    THesovanie Otvorena(true, 1, MetodaDelenia, 0);
    Otvorena.Pridaj(1);
    Otvorena.Pridaj(1);
    ASSERT_EQ(Zaznam.Messages.size(), 2u);
    for (const TSprava& S : Zaznam.Messages) {
        // Each message is a warning dialog with only an OK button and help context 0.
        EXPECT_EQ(S.Type, mtWarning);
        EXPECT_EQ(S.Buttons, TMsgDlgButtons({mbOK}));
        EXPECT_EQ(S.HelpCtx, 0);
    }
}

} // namespace
