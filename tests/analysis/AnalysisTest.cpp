// The four analyses checked against brute force over the engine's own operations:
// the probe trace for landing and displacement, the table's probe rule for reach.
#include "analysis/Analyza.h"
#include "hashing/Priebeh.h"
#include "support/MessageRecorder.h"

#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Casts a slot number, never negative where it is used here, to a vector subscript.
std::size_t U(int32_t I) {
    return static_cast<std::size_t>(I);
}

// Trial division up to the square root. N below 2 is not prime, so m = 1 skips the quadratic count
// check. Example: 149 survives divisors 2 through 12.
bool JePrvocislo(int32_t N) {
    if (N < 2)
        return false;
    for (int32_t D = 2; D * D <= N; ++D)
        if (N % D == 0)
            return false;
    return true;
}

// A closed table whose slots follow a pattern: '.' never used, '-' removed, any other
// character a key (1000 + slot). Only the fields the analyses read are set.
void Nastav(THesovanie& T, const std::string& Vzor) {
    T.Pocet = 0;
    for (std::size_t I = 0; I < Vzor.size(); ++I) {
        const char C = Vzor[I];
        T.Pole[I] = C == '.' ? Prazdne : C == '-' ? Zmazane : 1000 + static_cast<int32_t>(I);
        T.Pocet += C != '.' && C != '-';
    }
}

// ---- clusters ----------------------------------------------------------------------

struct TZhlukyRiadok {
    const char* Nazov;
    const char* Vzor;
    // Expected runs as first slot, length and removed slots inside it: pattern 'K-K.KK--K.KK.'
    // gives 0,3,1 then 4,5,2 then 10,2,0.
    std::vector<TZhluk> Zhluky;
    int32_t Najdlhsi;
    const char* Suhrn;
};

class Zhluky : public ::testing::TestWithParam<TZhlukyRiadok> {};

// The table size equals the pattern length, so Nastav sets every slot.
TEST_P(Zhluky, RunsOfSlotsASearchPasses) {
    const TZhlukyRiadok& R = GetParam();
    const int32_t M = static_cast<int32_t>(std::string(R.Vzor).size());
    THesovanie T(false, M, MetodaDelenia, 0);
    Nastav(T, R.Vzor);
    const TAnaliza A = Analyzuj(T, {.Zhluky = true});
    EXPECT_EQ(A.Zhluky.Zhluky, R.Zhluky);
    EXPECT_EQ(A.Zhluky.Najdlhsi, R.Najdlhsi);
    const std::vector<std::string> Text = TextPohladu(A, TPohlad::Zhluky);
    ASSERT_FALSE(Text.empty());
    EXPECT_EQ(Text.front(), R.Suhrn);
}

// A run crossing the end starts at its first slot after an empty one. In WrapsPastTheEnd, slots 8
// to 10 and 0 to 1 form one run of 5 from slot 8. In OnlyRemovedWrapping, removed slots 2, 3 and 0
// form a run of 3. A table with no empty slot is one run from 0. In these rows the summary gains
// its parenthesis whenever a run holds a removed slot.
INSTANTIATE_TEST_SUITE_P(
    Tabulky, Zhluky,
    ::testing::Values(
        TZhlukyRiadok{
            "Empty", "........", {}, 0, "Zhluky: žiadne, tabuľka nemá obsadené ani zmazané miesto"},
        TZhlukyRiadok{"OneKey", "...K....", {{3, 1, 0}}, 1, "Zhluky: 1; najdlhší 1"},
        TZhlukyRiadok{"Separate",
                      "KKK.KKKKK.KK.",
                      {{0, 3, 0}, {4, 5, 0}, {10, 2, 0}},
                      5,
                      "Zhluky: 3, 5, 2; najdlhší 5"},
        TZhlukyRiadok{"WrapsPastTheEnd",
                      "KK...KK.KKK",
                      {{5, 2, 0}, {8, 5, 0}},
                      5,
                      "Zhluky: 2, 5; najdlhší 5"},
        TZhlukyRiadok{"RemovedSlotsArePassed",
                      "K-K.KK--K.KK.",
                      {{0, 3, 1}, {4, 5, 2}, {10, 2, 0}},
                      5,
                      "Zhluky (zmazané miesta sa prechádzajú): 3, 5, 2; najdlhší 5"},
        TZhlukyRiadok{"OnlyRemovedWrapping",
                      "-.--",
                      {{2, 3, 3}},
                      3,
                      "Zhluky (zmazané miesta sa prechádzajú): 3; najdlhší 3"},
        TZhlukyRiadok{"Full", "KKKKKK", {{0, 6, 0}}, 6, "Zhluky: 6; najdlhší 6"},
        TZhlukyRiadok{"FullWithRemoved",
                      "KK-KK-",
                      {{0, 6, 2}},
                      6,
                      "Zhluky (zmazané miesta sa prechádzajú): 6; najdlhší 6"},
        TZhlukyRiadok{"SingleSlotTable", "K", {{0, 1, 0}}, 1, "Zhluky: 1; najdlhší 1"}),
    [](const auto& I) { return std::string(I.param.Nazov); });

// In 'KK-..KK.KKK' the run through the end covers slots 8, 9, 10, 0, 1 and 2: six slots, one of
// them removed. That is longer than the run at 5 and 6, so the last line names it by its ends and
// calls it longest.
TEST(Zhluky, FullTableSaysSoAndWrappedRunIsNamedByItsEnds) {
    THesovanie T(false, 6, MetodaDelenia, 0);
    Nastav(T, "KKKKKK");
    EXPECT_EQ(TextPohladu(Analyzuj(T, {.Zhluky = true}), TPohlad::Zhluky)[1],
              "Celá tabuľka je jeden zhluk: nemá ani jedno prázdne miesto");
    THesovanie W(false, 11, MetodaDelenia, 0);
    Nastav(W, "KK-..KK.KKK");
    const std::vector<std::string> Text =
        TextPohladu(Analyzuj(W, {.Zhluky = true}), TPohlad::Zhluky);
    EXPECT_EQ(Text[1], "Do dĺžok sa rátajú aj zmazané miesta: 1");
    EXPECT_EQ(Text.back(), "Miesta 8 až 2: zhluk dĺžky 6, najdlhší, zmazaných 1");
}

TEST(Zhluky, OpenHashingChainLengths) {
    TMessageRecorder Ticho;
    THesovanie T(true, 5, MetodaDelenia, 0);
    // With five slots under division, keys 0, 5 and 10 chain at slot 0, keys 3 and 8 at slot 3,
    // and key 4 at slot 4, giving lengths 3, 0, 0, 2, 1.
    for (int32_t K : {0, 5, 10, 3, 8, 4})
        T.Pridaj(K);
    const TAnaliza A = Analyzuj(T, {.Zhluky = true});
    EXPECT_EQ(A.Zhluky.DlzkyZoznamov, (std::vector<int32_t>{3, 0, 0, 2, 1}));
    EXPECT_EQ(A.Zhluky.Najdlhsi, T.NajdlhsiZoznam);
    const std::vector<std::string> Text = TextPohladu(A, TPohlad::Zhluky);
    EXPECT_EQ(Text[0], "Zoznamy (dĺžky podľa miest): 3, 0, 0, 2, 1; najdlhší 3");
    EXPECT_EQ(Text[1], "Najdlhší zoznam má miesto 0");
}

// ---- reach -------------------------------------------------------------------------

const char* const NazvyMetod[] = {"Linear", "Quadratic", "Double"};

// The slots the table's own probe rule gives for Cislo, far past Velkost + 1 probes,
// in the order of their first visit.
std::vector<int32_t> PoradieHrubouSilou(const THesovanie& T, int32_t Cislo) {
    // Probes run for i = 0 to 2·Velkost + 2, and only each slot's first visit is kept. The linear
    // and quadratic offsets written out in the slot-0 check repeat with a period dividing Velkost,
    // so a sweep this long reaches every slot they can reach.
    std::vector<int32_t> P;
    std::set<int32_t> Videne;
    for (int32_t I = 0; I <= 2 * T.Velkost + 2; ++I)
        if (const int32_t S = T.DalsiaPozicia(Cislo, I); Videne.insert(S).second)
            P.push_back(S);
    return P;
}

class Dosah : public ::testing::TestWithParam<int32_t> {};

// For every size 1 to 150, both hash functions and six keys, reach must equal brute force and
// start at home slot F(K, M). PrvaSkuska, indexed by slot, must hold a probe index that really
// lands there. For Kolizie 2 the count is M / gcd(step, M): step 4 in 10 slots reaches 5, and step
// 0 reaches M / M = 1.
TEST_P(Dosah, EqualsBruteForceForEverySize) {
    const int32_t Kolizie = GetParam();
    for (int32_t M = 1; M <= 150; ++M) {
        for (THesovaciaFunkcia F : {MetodaDelenia, MetodaNasobenia}) {
            THesovanie T(false, M, F, Kolizie);
            for (int32_t K : {0, 1, 12, 777, 4242, 123456789}) {
                const TDosah D = ZistiDosah(T, TZdrojDosahu::ZKluca(K));
                ASSERT_TRUE(D.Platny);
                ASSERT_EQ(D.Poradie, PoradieHrubouSilou(T, K)) << "m " << M << " key " << K;
                ASSERT_EQ(D.Domov, F(K, M));
                for (std::size_t J = 0; J < D.Poradie.size(); ++J)
                    ASSERT_EQ(T.DalsiaPozicia(K, D.PrvaSkuska[U(D.Poradie[J])]), D.Poradie[J]);
                if (Kolizie == 2) {
                    ASSERT_EQ(static_cast<int32_t>(D.Poradie.size()),
                              M / std::gcd(SekundarnaFunkcia(K, M), M));
                }
            }
        }
        // From home slot 0, against the offsets written out here on their own.
        THesovanie T(false, M, MetodaDelenia, Kolizie);
        const TDosah D = ZistiDosah(T, TZdrojDosahu::ZMiesta(0));
        ASSERT_TRUE(D.Platny);
        std::set<int32_t> Ocakavane;
        // Three periods of each written-out offset give the expected set. Kolizie 2 expects slot 0
        // alone because from slot 0 the key followed is 0, the smallest key with that home slot.
        for (int64_t I = 0; I < 3 * M; ++I)
            Ocakavane.insert(static_cast<int32_t>(Kolizie == 0   ? I % M
                                                  : Kolizie == 1 ? (32 * I + 32 * I * I) % M
                                                                 : 0)); // key 0 steps by 0
        ASSERT_EQ(std::set<int32_t>(D.Poradie.begin(), D.Poradie.end()), Ocakavane) << "m " << M;
        if (Kolizie == 0) {
            ASSERT_EQ(static_cast<int32_t>(D.Poradie.size()), M);
        }
        // The offsets 32·i·(i + 1) mod a prime M take (M + 1) / 2 values: for M = 7 they are 0, 1,
        // 3 and 6.
        if (Kolizie == 1 && JePrvocislo(M)) {
            ASSERT_EQ(static_cast<int32_t>(D.Poradie.size()), (M + 1) / 2) << "m " << M;
        }
    }
}

// Instance names come from NazvyMetod indexed by Kolizie, so the parameters must stay within 0 to
// 2.
INSTANTIATE_TEST_SUITE_P(Metody, Dosah, ::testing::Values(0, 1, 2),
                         [](const auto& I) { return std::string(NazvyMetod[I.param]); });

struct TKvadratickyRiadok {
    int32_t Velkost;
    int32_t Dosiahnutelne;
};

class KvadratickyDosah : public ::testing::TestWithParam<TKvadratickyRiadok> {};

TEST_P(KvadratickyDosah, ReachesOnlyPartOfTheTable) {
    const auto [M, N] = GetParam();
    THesovanie T(false, M, MetodaDelenia, 1);
    // 5 % M keeps the middle home slot inside small tables, 1 for M = 2 and 0 for M = 1. The count
    // must not depend on the home slot.
    for (int32_t Domov : {0, 5 % M, M - 1}) {
        const TDosah D = ZistiDosah(T, TZdrojDosahu::ZMiesta(Domov));
        EXPECT_EQ(static_cast<int32_t>(D.Poradie.size()), N) << "home " << Domov;
        EXPECT_EQ(D.Poradie.front(), Domov);
    }
}

// Since i·(i + 1) is even, 32·i + 32·i² is a multiple of 64. Sizes 16, 32 and 64 therefore reach
// only the home slot, 128 adds offset 64 for 2 slots, and prime 149 reaches (149 + 1) / 2 = 75.
INSTANTIATE_TEST_SUITE_P(Velkosti, KvadratickyDosah,
                         ::testing::Values(TKvadratickyRiadok{16, 1}, TKvadratickyRiadok{32, 1},
                                           TKvadratickyRiadok{64, 1}, TKvadratickyRiadok{128, 2},
                                           TKvadratickyRiadok{100, 11}, TKvadratickyRiadok{149, 75},
                                           TKvadratickyRiadok{2, 1}, TKvadratickyRiadok{1, 1}),
                         [](const auto& I) {
                             return std::string("m").append(std::to_string(I.param.Velkost));
                         });

// Key 21 has home slot 5, and every offset is 0 mod 16, so all 15 other slots are listed as
// unreachable.
TEST(DosahText, QuadraticSixteenSlots) {
    THesovanie T(false, 16, MetodaDelenia, 1);
    const TAnaliza A = Analyzuj(T, {.Dosah = true}, TZdrojDosahu::ZKluca(21));
    const std::vector<std::string> Text = TextPohladu(A, TPohlad::Dosah);
    EXPECT_EQ(Text[0], "Dosiahnuteľné: 1 zo 16 miest");
    EXPECT_EQ(Text[1], "Kľúč 21: domovské miesto 5");
    EXPECT_EQ(Text[2], "(32·i + 32·i²) mod 16 = 0 pre každé i");
    EXPECT_EQ(Text[3], "Poradie prvých návštev: miesto 5 pri i = 0");
    EXPECT_EQ(Text[4], "Nedosiahnuteľné: 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15");
}

// From slot 3 in 10 slots, offsets 64 mod 10 = 4 at i = 1 and 192 mod 10 = 2 at i = 2 give slots 7
// and 5, and i = 3 repeats offset 4. Linear probing in 7 slots leaves none unreachable.
TEST(DosahText, QuadraticOffsetsAndLinearAll) {
    THesovanie Q(false, 10, MetodaDelenia, 1);
    const std::vector<std::string> Text =
        TextPohladu(Analyzuj(Q, {.Dosah = true}, TZdrojDosahu::ZMiesta(3)), TPohlad::Dosah);
    EXPECT_EQ(Text[0], "Dosiahnuteľné: 3 z 10 miest");
    EXPECT_EQ(Text[1], "Domovské miesto 3 (kliknuté miesto)");
    EXPECT_EQ(Text[2], "(32·i + 32·i²) mod 10 nadobúda len 3 hodnoty: 0, 4, 2");
    EXPECT_EQ(Text[3], "Poradie prvých návštev: miesto 3 pri i = 0, miesto 7 pri i = 1, "
                       "miesto 5 pri i = 2");
    THesovanie L(false, 7, MetodaDelenia, 0);
    const std::vector<std::string> Linearne =
        TextPohladu(Analyzuj(L, {.Dosah = true}, TZdrojDosahu::ZKluca(3)), TPohlad::Dosah);
    EXPECT_EQ(Linearne[0], "Dosiahnuteľné: 7 zo 7 miest");
    EXPECT_EQ(Linearne[2], "Lineárne skúšanie: dosiahnuteľné sú všetky miesta");
    EXPECT_EQ(Linearne[4], "Nedosiahnuteľné: žiadne");
}

TEST(DosahText, DoubleHashingStepSharingAFactor) {
    // The first key whose step shares a factor with 10 besides the trivial step 0.
    int32_t K = 1;
    while (std::gcd(SekundarnaFunkcia(K, 10), 10) == 1 || SekundarnaFunkcia(K, 10) == 0)
        ++K;
    // With a step of 4, for instance, G would be 2 and the expected text would end with 10 / 2 =
    // 5.
    const int32_t S = SekundarnaFunkcia(K, 10), G = std::gcd(S, 10);
    THesovanie T(false, 10, MetodaDelenia, 2);
    const TAnaliza A = Analyzuj(T, {.Dosah = true}, TZdrojDosahu::ZKluca(K));
    EXPECT_EQ(A.Dosah.Delitel, G);
    EXPECT_EQ(static_cast<int32_t>(A.Dosah.Poradie.size()), 10 / G);
    const std::string Krok = "krok h₂(" + std::to_string(K) + ") = " + std::to_string(S);
    EXPECT_EQ(TextPohladu(A, TPohlad::Dosah)[2],
              Krok + " a m = 10 majú spoločného deliteľa " + std::to_string(G) +
                  ": dosiahnuteľných miest 10 / " + std::to_string(G) + " = " +
                  std::to_string(10 / G));
}

TEST(DosahText, DoubleHashingFromASlotFollowsTheSmallestKeyThere) {
    // Under division in 13 slots, key 4 is the smallest key with home slot 4, so reach from that
    // slot must equal the brute-force order for key 4.
    THesovanie T(false, 13, MetodaDelenia, 2);
    const TAnaliza A = Analyzuj(T, {.Dosah = true}, TZdrojDosahu::ZMiesta(4));
    EXPECT_EQ(A.Dosah.Cislo, 4);
    EXPECT_EQ(A.Dosah.Poradie, PoradieHrubouSilou(T, 4));
    EXPECT_EQ(TextPohladu(A, TPohlad::Dosah)[1],
              "Domovské miesto 4: kľúč 4, najmenší s týmto domovským miestom, krok h₂(4) = " +
                  std::to_string(SekundarnaFunkcia(4, 13)));
    // No key 0 .. 9 999 has a home slot above 128 under the multiplication method.
    THesovanie N(false, 150, MetodaNasobenia, 2);
    const TAnaliza B = Analyzuj(N, {.Dosah = true}, TZdrojDosahu::ZMiesta(140));
    // With no key to follow there is no step, so the result is invalid and its first line explains
    // why.
    EXPECT_FALSE(B.Dosah.Platny);
    EXPECT_EQ(TextPohladu(B, TPohlad::Dosah)[0],
              "Dosah postupnosti: miesto 140 nie je domovským miestom žiadneho kľúča 0 … 9 999, "
              "krok dvojitého hešovania sa preto nedá určiť");
}

TEST(DosahText, NothingToFollow) {
    THesovanie T(false, 10, MetodaDelenia, 0);
    // A default source names neither a key nor a slot, and slot 10 lies one past the last slot of
    // a 10-slot table. Both give the same prompt.
    for (TZdrojDosahu Z : {TZdrojDosahu{}, TZdrojDosahu::ZMiesta(10)}) {
        const TAnaliza A = Analyzuj(T, {.Dosah = true}, Z);
        EXPECT_FALSE(A.Dosah.Platny);
        EXPECT_EQ(TextPohladu(A, TPohlad::Dosah)[0],
                  "Dosah postupnosti: zadajte kľúč alebo kliknite na miesto v tabuľke");
    }
}

// ---- random tables: displacement and landing ------------------------------------------

struct TNahodna {
    int32_t Velkost;
    THesovaciaFunkcia Funkcia;
    int32_t Kolizie;
    bool Otvorene;
};

// Fills T with keys 10 000 and up (so keys 0 .. 9 999 stay new) and removes some.
void Napln(THesovanie& T, std::mt19937& G, int32_t Pridani, int32_t Odstraneni) {
    // Removals choose uniformly among every drawn key, repeats included. All draws consume G, so
    // each table depends on every table filled before it from the same generator.
    TMessageRecorder Ticho;
    std::vector<int32_t> Kluce;
    std::uniform_int_distribution<int32_t> Kluc(10000, 2000000000);
    for (int32_t I = 0; I < Pridani; ++I) {
        const int32_t K = Kluc(G);
        T.Pridaj(K);
        Kluce.push_back(K);
    }
    for (int32_t I = 0; I < Odstraneni && !Kluce.empty(); ++I)
        T.Odstran(Kluce[std::uniform_int_distribution<std::size_t>(0, Kluce.size() - 1)(G)]);
}

std::vector<TNahodna> NahodneTabulky() {
    std::vector<TNahodna> V;
    // Nine sizes, each with three probe rules and three hash functions, make 81 tables: size 1,
    // primes, powers of two and sizes with small factors.
    for (int32_t M : {1, 7, 10, 16, 31, 64, 97, 100, 150})
        for (int32_t K = 0; K < 3; ++K) {
            V.push_back({M, MetodaDelenia, K, false});
            V.push_back({M, MetodaNasobenia, K, false});
            V.push_back({M, NasobokSiedmich, K, false}); // one draw of universal hashing
        }
    return V;
}

// A fixed seed fills the same tables on every run. Each stored key must match a fresh search trace
// in slot and home slot. It must also take one more probe than the trace's Skusky, which counts
// like the i in the text below (3 probes at i = 2).
TEST(Posun, EqualsTheTraceForEveryKeyOfRandomTables) {
    std::mt19937 G(17);
    for (const TNahodna& N : NahodneTabulky()) {
        for (int32_t Plnost : {N.Velkost / 2, N.Velkost, 2 * N.Velkost}) {
            THesovanie T(false, N.Velkost, N.Funkcia, N.Kolizie);
            Napln(T, G, Plnost, Plnost / 4);
            const TPosuny P = ZistiPosuny(T);
            ASSERT_EQ(static_cast<int32_t>(P.Kluce.size()), T.Pocet);
            for (const TPosunKluca& K : P.Kluce) {
                const TPriebeh Tr = ZistiPriebeh(T, TOperacia::Hladanie, K.Cislo);
                ASSERT_EQ(Tr.Pozicia, K.Pozicia);
                ASSERT_EQ(K.Skusky, Tr.Skusky + 1);
                ASSERT_EQ(K.Domov, Tr.Domov);
            }
            // The table counts removals out of PocetKolizii exactly as it counted the
            // insertions in, so the mean cost still equals 1 + PocetKolizii / Pocet.
            ASSERT_TRUE(P.RovnaSaKoliziam);
        }
    }
}

// In chained tables, the position and the probe count both equal the search trace's values
// directly, without the closed-table offset of one.
TEST(Posun, OpenHashingPlaceInChain) {
    std::mt19937 G(5);
    THesovanie T(true, 7, MetodaDelenia, 0);
    Napln(T, G, 30, 8);
    const TPosuny P = ZistiPosuny(T);
    ASSERT_EQ(static_cast<int32_t>(P.Kluce.size()), T.Pocet);
    for (const TPosunKluca& K : P.Kluce) {
        const TPriebeh Tr = ZistiPriebeh(T, TOperacia::Hladanie, K.Cislo);
        EXPECT_EQ(K.Pozicia, Tr.Pozicia);
        EXPECT_EQ(K.Skusky, Tr.Skusky);
    }
}

// Linear probing in 10 slots puts 3, 13 and 23 at slots 3, 4 and 5, and 5 then moves on to slot 6.
// That makes 8 probes and 0 + 1 + 2 + 1 = 4 collisions over 4 keys.
TEST(PosunText, MeanCostAndEachKey) {
    TMessageRecorder Ticho;
    THesovanie T(false, 10, MetodaDelenia, 0);
    for (int32_t K : {3, 13, 23, 5})
        T.Pridaj(K); // probes 1, 2, 3 and 2
    const std::vector<std::string> Text = TextPohladu(Analyzuj(T, {.Posun = true}), TPohlad::Posun);
    EXPECT_EQ(Text[0], "Priemerná cena úspešného hľadania: 8 / 4 = 2,00 skúšky");
    EXPECT_EQ(Text[1], "Rovná sa 1 + počet kolízií / počet kľúčov = 1 + 4 / 4");
    EXPECT_EQ(Text[2], "Kľúč 3 na mieste 3: domovské miesto 3, 1 skúška (i = 0)");
    EXPECT_EQ(Text[4], "Kľúč 23 na mieste 5: domovské miesto 3, 3 skúšky (i = 2)");
    EXPECT_EQ(Text[5], "Kľúč 5 na mieste 6: domovské miesto 5, 2 skúšky (i = 1)");
}

// Where Pridaj would put each counted start now, asked of the probe trace: for a home
// slot H a key with that home slot under division (H itself, on a twin of the table);
// for double hashing every key 0 .. 9 999 of the table itself, traced once per pair of
// home slot and step (keys of one pair follow one sequence).
std::map<int32_t, int32_t> DopadHrubouSilou(const THesovanie& T) {
    std::map<int32_t, int32_t> Pocty; // slot, or -1 for refused
    auto Zapis = [&](const TPriebeh& P, int32_t Kolko) {
        Pocty[P.Vysledok == TVysledok::Ulozene ? P.Pozicia : -1] += Kolko;
    };
    // For double hashing, keys from 0 up to KlucovDopadu are grouped by home slot and step.
    // try_emplace keeps the first, smallest key of each pair while the count grows, so one trace
    // per pair is weighted by its group's size.
    if (T.Kolizie == 2) {
        std::map<std::pair<int32_t, int32_t>, std::pair<int32_t, int32_t>> Pary; // key, count
        for (int32_t K = 0; K < KlucovDopadu; ++K) {
            auto [It, Novy] =
                Pary.try_emplace({T.Funkcia(K, T.Velkost), T.Funkcia2(K, T.Velkost)}, K, 0);
            ++It->second.second;
        }
        for (const auto& [Par, KlucPocet] : Pary)
            Zapis(ZistiPriebeh(T, TOperacia::Pridanie, KlucPocet.first), KlucPocet.second);
        return Pocty;
    }
    // Otherwise a start is fixed by its home slot. A twin under division, with the same slots and
    // count, lets key H start at home slot H, one start for each slot.
    THesovanie Dvojca(false, T.Velkost, MetodaDelenia, T.Kolizie);
    Dvojca.Pole = T.Pole;
    Dvojca.Pocet = T.Pocet;
    for (int32_t H = 0; H < T.Velkost; ++H)
        Zapis(ZistiPriebeh(Dvojca, TOperacia::Pridanie, H), 1);
    return Pocty;
}

// Counts per slot plus refusals must add up to Celkom, which is KlucovDopadu for double hashing
// and Velkost otherwise. Every slot that receives keys must be marked free. Zero counts stay out
// of Zistene, as the brute force never creates them, so the two maps compare directly.
TEST(Dopad, SharesEqualBruteForceAndSumToOne) {
    std::mt19937 G(99);
    for (const TNahodna& N : NahodneTabulky()) {
        for (int32_t Plnost : {0, N.Velkost / 3, N.Velkost - 1, 3 * N.Velkost}) {
            THesovanie T(false, N.Velkost, N.Funkcia, N.Kolizie);
            Napln(T, G, Plnost, Plnost / 5);
            const TDopad D = ZistiDopad(T);
            const std::map<int32_t, int32_t> Ocakavane = DopadHrubouSilou(T);
            std::map<int32_t, int32_t> Zistene;
            int64_t Sucet = D.Odmietnute;
            if (D.Odmietnute)
                Zistene[-1] = D.Odmietnute;
            for (int32_t I = 0; I < T.Velkost; ++I) {
                Sucet += D.Pocty[U(I)];
                if (D.Pocty[U(I)]) {
                    Zistene[I] = D.Pocty[U(I)];
                    ASSERT_TRUE(D.Volne[U(I)]);
                }
            }
            ASSERT_EQ(Sucet, D.Celkom);
            ASSERT_EQ(D.Celkom, N.Kolizie == 2 ? KlucovDopadu : N.Velkost);
            ASSERT_EQ(Zistene, Ocakavane)
                << "m " << N.Velkost << " method " << N.Kolizie << " keys " << T.Pocet;
        }
    }
}

TEST(DopadText, LinearRunCatchesTheSlotAfterIt) {
    THesovanie T(false, 8, MetodaDelenia, 0);
    // Homes 0 to 4 all stop at removed slot 4, 5 of 8 starts or 62.5 %. Homes 5, 6 and 7 land on
    // themselves, so slot 5 gets 1 / 8 and nothing is refused.
    Nastav(T, "KKKK-...");
    const std::vector<std::string> Text = TextPohladu(Analyzuj(T, {.Dopad = true}), TPohlad::Dopad);
    EXPECT_EQ(Text[0], "Kam padne ďalší kľúč (pre kľúč s rovnomerne náhodnou domovskou pozíciou):");
    EXPECT_EQ(Text[1], "Miesto 4: 62,5 % (5 / 8)");
    EXPECT_EQ(Text[2], "Miesto 5: 12,5 % (1 / 8)");
    EXPECT_EQ(Text.back(), "Odmietnuté: 0 % (0 / 8)");
}

TEST(DopadText, FullTableAndDoubleHashing) {
    THesovanie T(false, 4, MetodaDelenia, 2);
    Nastav(T, "KKKK");
    const std::vector<std::string> Text = TextPohladu(Analyzuj(T, {.Dopad = true}), TPohlad::Dopad);
    // A full double-hashing table prints only the heading and the refusal line, with no per-slot
    // lines.
    ASSERT_EQ(Text.size(), 2u);
    EXPECT_EQ(Text[0], "Kam padne ďalší kľúč (spočítané cez kľúče 0 … 9 999, každý s domovským "
                       "miestom h a krokom h₂ z funkcií tabuľky):");
    EXPECT_EQ(Text[1], "Odmietnuté: 100 % (tabuľka je plná)");
}

TEST(Texty, PercentagesAndOnlyTheViewsThatAreOn) {
    // One decimal is kept, with a comma, and a zero decimal is dropped. So 1 / 10 000, which is
    // 0.01 %, shows as 0 %, while 5 / 10 000 (0.05 %) rounds up to 0,1 %.
    EXPECT_EQ(Percenta(1, 3), "33,3 %");
    EXPECT_EQ(Percenta(2, 3), "66,7 %");
    EXPECT_EQ(Percenta(1, 8), "12,5 %");
    EXPECT_EQ(Percenta(10000, 10000), "100 %");
    EXPECT_EQ(Percenta(1, 10000), "0 %");
    EXPECT_EQ(Percenta(5, 10000), "0,1 %");
    THesovanie T(false, 10, MetodaDelenia, 0);
    EXPECT_TRUE(TextAnalyzy(Analyzuj(T, {})).empty());
    const std::vector<std::string> Dva = TextAnalyzy(Analyzuj(T, {.Zhluky = true, .Dopad = true}));
    // An empty 10-slot linear table gives one cluster line. The landing view adds a heading, one
    // line per slot and the refusal line.
    ASSERT_EQ(Dva.size(), 1u + 1u + 10u + 1u);
    EXPECT_EQ(Dva[0], "Zhluky: žiadne, tabuľka nemá obsadené ani zmazané miesto");
}

TEST(Texty, OpenHashingSaysWhyReachAndLandingDoNotApply) {
    THesovanie T(true, 10, MetodaDelenia, 0);
    // All four views are switched on by position. A chained table explains why reach and landing
    // do not apply, and an empty one has no displacement to report.
    const TAnaliza A = Analyzuj(T, {true, true, true, true}, TZdrojDosahu::ZKluca(5));
    EXPECT_EQ(TextPohladu(A, TPohlad::Dosah)[0],
              "Dosah postupnosti: pri otvorenom hešovaní kľúč iné miesto nehľadá, patrí do "
              "zoznamu svojho domovského miesta");
    EXPECT_EQ(TextPohladu(A, TPohlad::Dopad)[0],
              "Kam padne ďalší kľúč: pri otvorenom hešovaní vždy na koniec zoznamu svojho "
              "domovského miesta");
    EXPECT_EQ(TextPohladu(A, TPohlad::Posun)[0], "Posun kľúčov: tabuľka nemá žiadny kľúč");
}

} // namespace
