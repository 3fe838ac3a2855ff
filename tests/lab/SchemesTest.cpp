// Robin Hood, cuckoo and the adapter of the program's table against hand-worked cases.
#include "LabSupport.h"
#include "hashing/Priebeh.h"
#include "lab/Kukucka.h"

#include <gtest/gtest.h>

namespace {

// The actions of a trace's steps, in order.
std::vector<TAkciaLab> Kinds(const TPriebehLab& P) {
    std::vector<TAkciaLab> K;
    for (const TKrokLab& S : P.Kroky)
        K.push_back(S.Akcia);
    return K;
}

TEST(RobinHood, EqualHomesSwapAndTheVarianceFalls) {
    // 10, 20, 30 share home 0 and 1 has home 1. Inserting 30 passes 10 (distance 0) and
    // 20 (1) and at slot 2 meets 1, whose distance 1 is below the walk's 2: they swap,
    // and 1 walks on to slot 3.
    auto R = Make(Lane(TSchema::RobinHood, 10));
    auto L = Make(Lane(TSchema::Uzavreta, 10));
    // The same keys go into linear probing, for comparison.
    AddAll(*L, {10, 20, 1, 30});
    const auto P = AddAll(*R, {10, 20, 1, 30});
    EXPECT_EQ(Kinds(P.back()), (std::vector<TAkciaLab>{TAkciaLab::Preskocene, TAkciaLab::Preskocene,
                                                       TAkciaLab::Vymena, TAkciaLab::Ulozene}));
    // Step 2 is the swap that places 30; step 3 carries the displaced 1 on to its free slot.
    EXPECT_EQ(P.back().Kroky[2].Kluc, 30);
    EXPECT_EQ(P.back().Kroky[3].Kluc, 1);
    // Pozicia reports where the inserted key 30 went, not where the displaced 1 ended.
    EXPECT_EQ(P.back().Pozicia, 2);
    EXPECT_EQ(Slots(R->Obsah().Pole), "10 20 30 1 _ _ _ _ _ _");
    EXPECT_EQ(Slots(L->Obsah().Pole), "10 20 1 30 _ _ _ _ _ _");
    // Distances 0 1 2 2 against linear probing's 0 1 1 3: the same mean, less spread.
    const TCislaLab CR = R->Cisla(), CL = L->Cisla();
    // Robin Hood distances 0 1 2 2 have mean 5/4 and mean square 9/4, so the variance is 9/4 −
    // 25/16 = 11/16 = 0.6875. Linear distances 0 1 1 3 have mean square 11/4, so the variance is
    // 19/16 = 1.1875.
    EXPECT_DOUBLE_EQ(CR.PriemernyPosun, 1.25);
    EXPECT_DOUBLE_EQ(CL.PriemernyPosun, 1.25);
    EXPECT_DOUBLE_EQ(CR.RozptylPosunu, 0.6875);
    EXPECT_DOUBLE_EQ(CL.RozptylPosunu, 1.1875);
    EXPECT_EQ(CR.NajvacsiPosun, 2);
    EXPECT_EQ(CL.NajvacsiPosun, 3);
}

TEST(RobinHood, SearchStopsEarlyAtANearerKey) {
    auto R = Make(Lane(TSchema::RobinHood, 10));
    AddAll(*R, {10, 20, 1, 30});
    // 40 (home 0) passes distances 0 1 2; at slot 3 the key 1 has distance 2 < 3.
    const TPriebehLab P = R->Najdi(40);
    EXPECT_EQ(Kinds(P),
              (std::vector<TAkciaLab>{TAkciaLab::Preskocene, TAkciaLab::Preskocene,
                                      TAkciaLab::Preskocene, TAkciaLab::ZastaveneVzdialenostou}));
    EXPECT_EQ(P.Vysledok, TVysledok::Nenajdene);
    // 11 (home 1) meets distances 1 2 2 at walks 0 1 2, never smaller: on to the empty 4.
    EXPECT_EQ(Kinds(R->Najdi(11)).back(), TAkciaLab::Zastavene);
    // Since the swap, 1 sits at slot 3.
    EXPECT_EQ(R->Najdi(1).Pozicia, 3);
    // 30 is met before any stop, so it is reported as a duplicate.
    EXPECT_EQ(R->Pridaj(30).Vysledok, TVysledok::Duplikat);
}

TEST(RobinHood, RemovalShiftsBackUntilAKeyAtHome) {
    auto R = Make(Lane(TSchema::RobinHood, 10));
    // The five keys lie as 10 20 30 1 _ 5; 5 is at home and beyond the empty slot, out of reach of
    // the shift.
    AddAll(*R, {10, 20, 1, 30, 5});
    const TPriebehLab P = R->Odstran(20);
    ExpectTraceReplays(P, *R);
    // The removal skips 10, finds 20 at slot 1, shifts 30 into 1 and 1 into 2, then stops at the
    // empty slot 4.
    EXPECT_EQ(Kinds(P), (std::vector<TAkciaLab>{TAkciaLab::Preskocene, TAkciaLab::Najdene,
                                                TAkciaLab::PosunSpat, TAkciaLab::PosunSpat,
                                                TAkciaLab::Zastavene}));
    EXPECT_EQ(Slots(R->Obsah().Pole), "10 30 1 _ _ 5 _ _ _ _");
}

TEST(RobinHood, BackwardShiftAcrossTheEnd) {
    auto R = Make(Lane(TSchema::RobinHood, 10));
    AddAll(*R, {9, 19, 29, 0});
    // 19 and 29 (home 9) wrap to slots 0 and 1; 0 (home 0) is never poorer than them
    // and ends at slot 2.
    EXPECT_EQ(Slots(R->Obsah().Pole), "19 29 0 _ _ _ _ _ _ 9");
    const TPriebehLab P = R->Odstran(9);
    ExpectTraceReplays(P, *R);
    // 19 → 9, 29 → 0 and 0 (distance 2) → 1; the empty slot 3 ends the shift.
    EXPECT_EQ(Slots(R->Obsah().Pole), "29 0 _ _ _ _ _ _ _ 19");
}

TEST(Cuckoo, TheCourseExampleTracedByHand) {
    // m = 11, h₁ = k mod 11, h₂ = ⌊k / 11⌋ mod 11.
    auto T = Make(Lane(TSchema::Kukucka, 11));
    // P[6] is the insertion of 105 and P[9] that of 39.
    const auto P = AddAll(*T, {20, 50, 53, 75, 100, 67, 105, 3, 36, 39});
    // 105 → T₁[6] evicts 50 → T₂[4] evicts 53 → T₁[9] evicts 75 → T₂[6], free.
    struct TStep {
        // Which table, which slot, the key placed there and the key the slot held before.
        int32_t Table, Slot, Key, Held;
        bool operator==(const TStep&) const = default;
    };
    const auto Steps = [](const TPriebehLab& Q) {
        std::vector<TStep> S;
        for (const TKrokLab& K : Q.Kroky)
            S.push_back({K.Tabulka, K.Pozicia, K.Kluc, K.Obsah});
        return S;
    };
    EXPECT_EQ(
        Steps(P[6]),
        (std::vector<TStep>{{0, 6, 105, 50}, {1, 4, 50, 53}, {0, 9, 53, 75}, {1, 6, 75, Prazdne}}));
    // 39 → T₁[6] evicts 105 → T₂[9] evicts 100 → T₁[1] evicts 67 → T₂[6] evicts 75 →
    // T₁[9] evicts 53 → T₂[4] evicts 50 → T₁[6] evicts 39 → T₂[3], free: 7 evictions.
    EXPECT_EQ(Steps(P[9]), (std::vector<TStep>{{0, 6, 39, 105},
                                               {1, 9, 105, 100},
                                               {0, 1, 100, 67},
                                               {1, 6, 67, 75},
                                               {0, 9, 75, 53},
                                               {1, 4, 53, 50},
                                               {0, 6, 50, 39},
                                               {1, 3, 39, Prazdne}}));
    const TObsahLab O = T->Obsah();
    EXPECT_EQ(Slots(O.Pole), "_ 100 _ 36 _ _ 50 _ _ 75 _");
    EXPECT_EQ(Slots(O.Pole2), "3 20 _ 39 53 _ 67 _ _ 105 _");
    const TCislaLab C = T->Cisla();
    // Fourteen evictions in all: three for 105, seven for 39, and the other four terms are single
    // evictions in other insertions.
    EXPECT_EQ(C.Vyhodenia, 1 + 1 + 1 + 3 + 1 + 7);
    // T₁ holds 100, 36, 50 and 75; T₂ holds the other six keys.
    EXPECT_EQ(C.PocetT1, 4);
    EXPECT_EQ(C.PocetT2, 6);
    EXPECT_EQ(C.Prehesovania, 0);
    EXPECT_EQ(PopisKroku(P[9].Kroky[0], "39", "105"), "Vyhodenie: 39 zaberá T₁[6], 105 ide do T₂.");
    // Search: at most two probes, T₁ first.
    EXPECT_EQ(T->Najdi(39).Kroky.size(), 2u);
    EXPECT_EQ(T->Najdi(100).Kroky.size(), 1u);
    const TPriebehLab Absent = T->Najdi(4);
    EXPECT_EQ(Absent.Vysledok, TVysledok::Nenajdene);
    EXPECT_EQ(Absent.Kroky.size(), 2u);
}

TEST(Cuckoo, CycleRebuildsAtTheNextPrime) {
    // 0, 121 and 242 all have h₁ = h₂ = 0 at m = 11: three keys for two slots.
    auto T = Make(Lane(TSchema::Kukucka, 11));
    AddAll(*T, {0, 121});
    const TPriebehLab P = T->Pridaj(242);
    ExpectTraceReplays(P, *T);
    EXPECT_EQ(P.Vysledok, TVysledok::Ulozene);
    // Evictions alternate 121, 0, 242, …; after the 23rd (2m + 1) 0 is in hand, T₁[0]
    // holds 121 and T₂[0] 242. At 23 they go in as T₁ 121, T₂ 242, then 0: 121 → T₁[6],
    // 242 → T₁[12], 0 → T₁[0].
    ASSERT_EQ(P.Poznamky.size(), 2u);
    EXPECT_EQ(P.Poznamky[0], "Cyklus: po 23 vyhodeniach (2m + 1) nie je voľné miesto, 0 ostáva "
                             "mimo tabuliek.");
    EXPECT_EQ(P.Poznamky[1], "Prehešovanie: m = 11 → 23");
    std::size_t Rebuild = 0;
    // The 23 eviction steps come before the rebuild step.
    while (P.Kroky[Rebuild].Akcia != TAkciaLab::Prehesovanie)
        ++Rebuild;
    EXPECT_EQ(Rebuild, 23u);
    // The state just before the rebuild, after the last eviction.
    const TObsahLab Mid = StavPoKroku(P, Rebuild - 1);
    EXPECT_EQ(Mid.Pole[0], 121);
    EXPECT_EQ(Mid.Pole2[0], 242);
    std::vector<std::pair<int32_t, int32_t>> Placed;
    for (std::size_t I = Rebuild + 1; I < P.Kroky.size(); ++I)
        Placed.emplace_back(P.Kroky[I].Kluc, P.Kroky[I].Pozicia);
    // At m = 23, 121 mod 23 = 6, 242 mod 23 = 12 and 0 → 0, so the three keys now separate.
    EXPECT_EQ(Placed, (std::vector<std::pair<int32_t, int32_t>>{{121, 6}, {242, 12}, {0, 0}}));
    const TCislaLab C = T->Cisla();
    EXPECT_EQ(C.Velkost, 23);
    EXPECT_EQ(C.Prehesovania, 1);
    // 24 = the 23 evictions of this insertion plus the one when 121 took T₁[0] from 0.
    EXPECT_EQ(C.Vyhodenia, 24);
    EXPECT_EQ(C.Pocet, 3);
    EXPECT_EQ(P.Tabulka, 0);
    // The result reports where the new key 242 ended after the rebuild.
    EXPECT_EQ(P.Pozicia, 12);
}

TEST(Cuckoo, RefusedWhenNoSizeUpToTheLargestTakesTheKeys) {
    TNastavenieLab N = Lane(TSchema::Kukucka, 11);
    // The cycle rebuild would need m = 23, above this limit of 20.
    N.NajvacsiaVelkost = 20;
    auto T = Make(N);
    AddAll(*T, {0, 121});
    const TObsahLab Before = T->Obsah();
    const TPriebehLab P = T->Pridaj(242);
    EXPECT_EQ(P.Vysledok, TVysledok::BezMiesta);
    // A refused insertion leaves the table as it was before the evictions, and its trace has no
    // steps.
    EXPECT_EQ(T->Obsah(), Before);
    EXPECT_TRUE(P.Kroky.empty());
    EXPECT_EQ(P.Poznamky.back(), "Tabuľka nemôže rásť nad 20 miest: ostáva s m = 11.");
}

TEST(Cuckoo, RemovalEmptiesTheSlot) {
    auto T = Make(Lane(TSchema::Kukucka, 11));
    // 20 mod 11 = 9 = 53 mod 11, so 53 takes T₁[9] and 20 moves to T₂[⌊20/11⌋ mod 11] = T₂[1].
    AddAll(*T, {20, 53});
    const TPriebehLab P = T->Odstran(20); // in T₂[1]
    ExpectTraceReplays(P, *T);
    EXPECT_EQ(P.Tabulka, 1);
    EXPECT_EQ(T->Obsah().Pole2[1], Prazdne);
    // A second removal finds nothing.
    EXPECT_EQ(T->Odstran(20).Vysledok, TVysledok::Nenajdene);
}

// The program's table behind the adapter gives exactly the program's trace.
class AdapterRows : public testing::TestWithParam<std::tuple<bool, int32_t>> {};

TEST_P(AdapterRows, TraceIsTheProgramsOwn) {
    // Open selects chains in the program's table; Kolizie is its probe kind, 0 to 2.
    const auto [Open, Kolizie] = GetParam();
    TNastavenieLab N = Lane(TSchema::Povodna, 7, static_cast<TSkusanie>(Kolizie));
    N.PovodnaOtvorena = Open;
    auto T = Make(N);
    // The program's own table, with the division method, is the reference.
    THesovanie Own(Open, 7, MetodaDelenia, Kolizie);
    // 3, 10, 17 and 24 are all 3 mod 7, so they collide; 10 is inserted twice, and 4 is removed
    // while absent.
    const std::vector<std::pair<TOperacia, int32_t>> Ops{
        {TOperacia::Pridanie, 3},    {TOperacia::Pridanie, 10},    {TOperacia::Pridanie, 17},
        {TOperacia::Pridanie, 10},   {TOperacia::Odstranenie, 10}, {TOperacia::Hladanie, 17},
        {TOperacia::Odstranenie, 4}, {TOperacia::Pridanie, 24},    {TOperacia::Hladanie, 5}};
    for (const auto& [Op, K] : Ops) {
        // ZistiPriebeh only computes the expected trace. Own is changed afterwards by hand, and
        // only when the trace says the operation took effect.
        const TPriebeh Expected = ZistiPriebeh(Own, Op, K);
        if (Expected.Vysledok == TVysledok::Ulozene)
            Own.Pridaj(K);
        if (Expected.Vysledok == TVysledok::Odstranene)
            Own.Odstran(K);
        const TPriebehLab P = Op == TOperacia::Pridanie      ? T->Pridaj(K)
                              : Op == TOperacia::Odstranenie ? T->Odstran(K)
                                                             : T->Najdi(K);
        ExpectTraceReplays(P, *T);
        const auto Got = NaPriebeh(P);
        ASSERT_TRUE(Got.has_value());
        EXPECT_EQ(Got->Vysledok, Expected.Vysledok);
        EXPECT_EQ(Got->Pozicia, Expected.Pozicia);
        EXPECT_EQ(Got->Skusky, Expected.Skusky);
        ASSERT_EQ(Got->Kroky.size(), Expected.Kroky.size());
        for (std::size_t I = 0; I < Got->Kroky.size(); ++I) {
            EXPECT_EQ(Got->Kroky[I].Pozicia, Expected.Kroky[I].Pozicia);
            EXPECT_EQ(Got->Kroky[I].Obsah, Expected.Kroky[I].Obsah);
            EXPECT_EQ(Got->Kroky[I].Akcia, Expected.Kroky[I].Akcia);
        }
        // AkoObsah puts the lane's contents into the program's form for comparison.
        EXPECT_EQ(AkoObsah(T->Obsah()).Pole, Own.Obsah().Pole);
        EXPECT_EQ(AkoObsah(T->Obsah()).Zoznamy, Own.Obsah().Zoznamy);
    }
    // The adapter exposes the program's table behind it, whose key count must match.
    ASSERT_NE(T->Hesovanie(), nullptr);
    EXPECT_EQ(T->Hesovanie()->Pocet, Own.Pocet);
}

INSTANTIATE_TEST_SUITE_P(Lab, AdapterRows,
                         testing::Values(std::make_tuple(false, 0), std::make_tuple(false, 1),
                                         std::make_tuple(false, 2), std::make_tuple(true, 0)),
                         [](const auto& I) {
                             return std::string(std::get<0>(I.param) ? "Open" : "Closed") +
                                    std::to_string(std::get<1>(I.param));
                         });

struct TRefusal {
    const char* Name;
    TNastavenieLab N;
};

class RefusedConfigurations : public testing::TestWithParam<TRefusal> {};

// Each refused configuration must have an explanation sentence and yield no table.
TEST_P(RefusedConfigurations, HaveASentenceAndNoTable) {
    EXPECT_TRUE(ChybaNastavenia(GetParam().N).has_value());
    EXPECT_EQ(VytvorTabulku(GetParam().N), nullptr);
}

// Takes N by value, applies the change and returns the changed copy. The lambdas passed in capture
// nothing, so they convert to this function pointer.
TNastavenieLab With(TNastavenieLab N, void (*Change)(TNastavenieLab&)) {
    Change(N);
    return N;
}

INSTANTIATE_TEST_SUITE_P(
    Lab, RefusedConfigurations,
    testing::Values(
        TRefusal{"SizeZero", With(Lane(TSchema::Uzavreta, 0), [](TNastavenieLab&) {})},
        TRefusal{"SizeAboveLargest", With(Lane(TSchema::Uzavreta, 1001), [](TNastavenieLab&) {})},
        TRefusal{"ProgramsTableAbove150",
                 With(Lane(TSchema::Povodna, 151), [](TNastavenieLab&) {})},
        TRefusal{"ProgramsTableGrowing",
                 With(Lane(TSchema::Povodna, 11),
                      [](TNastavenieLab& N) { N.Rast = RastPredvolby(TPredvolbaRastu::Java); })},
        TRefusal{"ProgramsTableWords",
                 With(Lane(TSchema::Povodna, 11), [](TNastavenieLab& N) { N.Slova = true; })},
        TRefusal{"BackwardShiftQuadratic",
                 With(Lane(TSchema::Uzavreta, 11, TSkusanie::Kvadraticke),
                      [](TNastavenieLab& N) { N.Odstranovanie = TOdstranovanie::PosunSpat; })},
        TRefusal{"RobinHoodDouble",
                 With(Lane(TSchema::RobinHood, 11, TSkusanie::Dvojite), [](TNastavenieLab&) {})},
        TRefusal{"HalfOffsetOnlyHalf", With(Lane(TSchema::Uzavreta, 16, TSkusanie::Kvadraticke),
                                            [](TNastavenieLab& N) {
                                                N.C1 = {1, 2};
                                                N.C2 = {1, 1}; // i/2 + i² is not whole for odd i
                                            })},
        TRefusal{"FamilyAZero", With(Lane(TSchema::Uzavreta, 11),
                                     [](TNastavenieLab& N) {
                                         N.Funkcia = TFunkciaLab::Rodina;
                                         // With a = 0, every key would get the same value b before
                                         // reduction mod m.
                                         N.Rodina = {0, 5};
                                     })},
        TRefusal{"LowerNotBelowUpper", With(Lane(TSchema::Uzavreta, 11),
                                            [](TNastavenieLab& N) {
                                                N.Rast.Zapnuty = true;
                                                N.Rast.Horna = {1, 2};
                                                // A lower bound equal to the upper one is refused;
                                                // the lower bound must lie strictly below.
                                                N.Rast.Dolna = TZlomok{1, 2};
                                            })},
        TRefusal{"CuckooGrowing",
                 With(Lane(TSchema::Kukucka, 11),
                      [](TNastavenieLab& N) { N.Rast = RastPredvolby(TPredvolbaRastu::Java); })}),
    [](const auto& I) { return std::string(I.param.Name); });

} // namespace
