// Words as keys, the universal family, the quadratic constants and the probe rule.
#include "LabSupport.h"
#include "lab/Prvocisla.h"
#include "lab/Rodina.h"
#include "lab/Skusanie.h"
#include "lab/Slova.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Java's String.hashCode, written as the sum Σ cᵢ·31^(n−1−i) over UTF-16 units and
// reduced mod 2³² only at the end of each term, then the sign bit cleared.
uint32_t Reference(const std::u16string& S) {
    // The sum is kept in 64 bits. Each power is cut below 2³² as it is built and a UTF-16 unit is
    // below 2¹⁶, so every product stays under 2⁴⁸ and the running sum cannot overflow before its
    // own reduction.
    uint64_t H = 0;
    for (std::size_t I = 0; I < S.size(); ++I) {
        uint64_t Mocnina = 1;
        // The power 31^(n−1−i) is rebuilt from 1 for every unit, so the reference costs about n²
        // multiplications; the rows are short words.
        for (std::size_t J = I + 1; J < S.size(); ++J)
            Mocnina = Mocnina * 31 % (uint64_t{1} << 32);
        H = (H + S[I] * Mocnina) % (uint64_t{1} << 32);
    }
    // Clearing bit 31 turns Java's negative results into the lane's non-negative code: 3 979 478
    // 388 & 0x7FFFFFFF = 3 979 478 388 − 2³¹ = 1 831 994 740.
    return static_cast<uint32_t>(H) & 0x7FFFFFFFu;
}

// One word in both encodings. Utf8 goes to KodoveBody and Horner31, Utf16 goes to the reference,
// so the two strings must spell the same text.
struct THornerRow {
    const char* Name;
    std::string Utf8;
    std::u16string Utf16;
    // Sum is the plain total of the code points from KodoveBody. For the row outside the basic
    // plane that is 120 + 0x1D11E, counting one point, while the Horner check over the same row
    // sees two UTF-16 units.
    int32_t Sum;
};

class HornerRows : public testing::TestWithParam<THornerRow> {};

TEST_P(HornerRows, AgreeWithTheSumOfPowers) {
    const THornerRow& R = GetParam();
    std::vector<char32_t> Body;
    ASSERT_TRUE(KodoveBody(R.Utf8, Body));
    // Horner31 over code points must match the sum of powers over UTF-16 units, which for U+1D11E
    // means folding in both surrogates. The cast compares as unsigned; the cleared sign bit leaves
    // the value unchanged.
    EXPECT_EQ(static_cast<uint32_t>(Horner31(Body)), Reference(R.Utf16));
    EXPECT_EQ(SucetKodov(Body), R.Sum);
}

// The lambda names each case from its Name, so names must stay letters and digits for gtest.
INSTANTIATE_TEST_SUITE_P(
    Lab, HornerRows,
    testing::Values(
        THornerRow{"a", "a", u"a", 97}, THornerRow{"ab", "ab", u"ab", 195},
        // š is U+0161; Java's 32-bit value 3 979 478 388 has the sign bit set.
        THornerRow{"hesovanie", "hešovanie", u"hešovanie", 1200},
        THornerRow{"digitsAndCapitals", "Ťava42", u"Ťava42", 356 + 97 + 118 + 97 + 52 + 50},
        // U+1D11E counts as its two surrogates, as Java sees it.
        THornerRow{"outsideTheBasicPlane", "x\xF0\x9D\x84\x9E", u"x\U0001D11E", 120 + 0x1D11E}),
    [](const auto& I) { return std::string(I.param.Name); });

TEST(Words, FixedValues) {
    std::vector<char32_t> Body;
    ASSERT_TRUE(KodoveBody("ab", Body));
    // 31·97 + 98 = 3 007 + 98 = 3 105.
    EXPECT_EQ(Horner31(Body), 3105);
    ASSERT_TRUE(KodoveBody("hešovanie", Body));
    EXPECT_EQ(Horner31(Body), 1831994740); // 3 979 478 388 − 2³¹
    EXPECT_EQ(VypocetKodu(TKodSlova::SucetKodov, "ab"), "súčet kódov: 97 + 98 = 195");
    EXPECT_EQ(
        VypocetKodu(TKodSlova::Horner31, "ab"),
        "Horner 31: kódy 97, 98; h ← (31·h + c) mod 2³² = 3105; bez znamienkového bitu: 3105");
}

TEST(Words, ListReadsWordsAndNamesTheRest) {
    std::vector<TChybaSlova> Chyby;
    // Tokens split at commas and blanks, the no-break space included, and the empty piece between
    // the two commas is not counted. Poradie counts from 1 over the remaining tokens, valid or
    // not: mačka 1, pes 2, ťava 3, x-y 4, 42 5, a\xFF 6.
    const auto Slova = RozdelSlova("mačka, pes  ťava,,x-y 42 \xC2\xA0 a\xFF", Chyby);
    EXPECT_EQ(Slova, (std::vector<std::string>{"mačka", "pes", "ťava", "42"}));
    ASSERT_EQ(Chyby.size(), 2u);
    EXPECT_EQ(Chyby[0].Slovo, "x-y");
    EXPECT_EQ(Chyby[0].Poradie, 4u);
    EXPECT_EQ(Chyby[1].Poradie, 6u); // not UTF-8
    // 100 letters pass and 101 do not; for ASCII, bytes and code points agree, so either count is
    // 100 here.
    EXPECT_FALSE(JeSlovo(std::string(101, 'a')));
    EXPECT_TRUE(JeSlovo(std::string(100, 'a')));
    EXPECT_FALSE(JeSlovo("\xC0\x80"));      // an overlong form
    EXPECT_FALSE(JeSlovo("\xED\xA0\x80"));  // a surrogate
    EXPECT_FALSE(JeSlovo("a\xE2\x80\x94")); // a dash
}

TEST(Words, SameCodeTwoKeysSameWordOneKey) {
    // "ab" and "ba" have the same sum of codes but are two keys; the same word is one.
    TNastavenieLab N = Lane(TSchema::Uzavreta, 11);
    N.Slova = true;
    N.KodSlova = TKodSlova::SucetKodov;
    auto T = Make(N);
    // KlucSlova gives each distinct word its own key and returns the same key on a repeat.
    // Anything that is not a word, such as text with a space, gets −1.
    const int32_t Ab = T->KlucSlova("ab");
    const int32_t Ba = T->KlucSlova("ba");
    EXPECT_NE(Ab, Ba);
    EXPECT_EQ(T->KlucSlova("ab"), Ab);
    EXPECT_EQ(T->KlucSlova("a b"), -1);
    EXPECT_EQ(T->Kod(Ab), 195);
    EXPECT_EQ(T->Kod(Ba), 195);
    // Both words have code 97 + 98 = 195, so both start at 195 mod 11 = 8; Ba then probes linearly
    // to 9.
    EXPECT_EQ(T->Pridaj(Ab).Pozicia, 195 % 11);
    const TPriebehLab P = T->Pridaj(Ba);
    EXPECT_EQ(P.Vysledok, TVysledok::Ulozene);
    EXPECT_EQ(P.Pozicia, 195 % 11 + 1);
    EXPECT_EQ(P.Kod, 195);
    // Duplicates are decided by key, not by code: Ab is refused again although Ba, with the same
    // code, was stored.
    EXPECT_EQ(T->Pridaj(Ab).Vysledok, TVysledok::Duplikat);
    EXPECT_EQ(T->TextKluca(Ba), "ba");
}

TEST(Words, CuckooHashesTheWordsCode) {
    TNastavenieLab N = Lane(TSchema::Kukucka, 11);
    N.Slova = true;
    auto T = Make(N);
    const int32_t K = T->KlucSlova("hešovanie");
    const TPriebehLab P = T->Pridaj(K);
    // With KodSlova left as it is, the code is the word's Horner value 1 831 994 740. The cuckoo's
    // h₁ is code mod 11, and Krok2 reports h₂ = ⌊code / 11⌋ mod 11.
    EXPECT_EQ(P.Pozicia, 1831994740 % 11);
    EXPECT_EQ(P.Krok2, 1831994740 / 11 % 11);
}

// Hand-worked cases of ((a·k + b) mod p) mod m with p = 2³¹ − 1, the modulus the row comments
// reduce by.
struct TFamilyRow {
    const char* Name;
    TRodina R;
    int64_t Key;
    int32_t M;
    int32_t Slot;
};

class FamilyRows : public testing::TestWithParam<TFamilyRow> {};

TEST_P(FamilyRows, HandValues) {
    const TFamilyRow& R = GetParam();
    // The rows cover products past 32 bits, a = b = key = p − 1, and a key equal to p, so
    // FunkciaRodiny must reduce in wider arithmetic.
    EXPECT_EQ(FunkciaRodiny(R.R, R.Key, R.M), R.Slot);
}

INSTANTIATE_TEST_SUITE_P(
    Lab, FamilyRows,
    testing::Values(TFamilyRow{"small", {3, 7}, 5, 10, 2}, // 22 mod 10
                                                           // 2³⁰ · 4 = 2³² ≡ 2 (mod 2³¹ − 1): a
                                                           // product beyond 32 bits.
                    TFamilyRow{"productAbove32Bits", {1 << 30, 0}, 4, 10, 2},
                    // (p − 1)(p − 1) + (p − 1) = (p − 1)·p ≡ 0.
                    TFamilyRow{"largestAAndB", {2147483646, 2147483646}, 2147483646, 1000, 0},
                    // The largest key is p itself: a·p + b ≡ b = 1 234 567.
                    TFamilyRow{"keyEqualToP", {12345, 1234567}, 2147483647, 1000, 567},
                    TFamilyRow{"mOne", {99, 5}, 77, 1, 0}),
    [](const auto& I) { return std::string(I.param.Name); });

TEST(Family, DrawIsInRangeAndFollowsTheSeed) {
    std::set<int64_t> A;
    for (uint64_t Z = 0; Z < 200; ++Z) {
        // Each seed gives one family, and every draw must pass PlatnaRodina. More than 190
        // distinct a among 200 seeds shows that the draws spread.
        const TRodina R = NahodnaRodina(Z);
        EXPECT_TRUE(PlatnaRodina(R));
        A.insert(R.A);
    }
    EXPECT_GT(A.size(), 190u);
    EXPECT_EQ(NahodnaRodina(7), NahodnaRodina(7));
}

TEST(Family, LaneKeepsItsFunctionThroughARebuild) {
    TNastavenieLab N = Lane(TSchema::Uzavreta, 5);
    N.Funkcia = TFunkciaLab::Rodina;
    N.Rodina = {3, 7};
    N.Rast = RastPredvolby(TPredvolbaRastu::Java);
    // Starting at m = 5 with the Java growth preset, the four insertions end at m = 11.
    auto T = Make(N);
    AddAll(*T, {1, 2, 3, 4}); // → 11
    ASSERT_EQ(T->Cisla().Velkost, 11);
    // After the rebuild the home is (3k + 7) mod 11, for k = 1 that is 10: the family survives
    // growth with only m changed.
    for (const int32_t K : {1, 2, 3, 4})
        EXPECT_EQ(T->Najdi(K).Domov, (3 * K + 7) % 11);
}

TEST(QuadraticConstants, HalfAndHalfReachEverySlotOfAPowerOfTwo) {
    // With c₁ = c₂ = ½ the offset after i probes is (i + i²)/2, the triangular numbers, and these
    // reach every slot when m is a power of two.
    TNastavenieLab N = Lane(TSchema::Uzavreta, 16, TSkusanie::Kvadraticke);
    N.C1 = {1, 2};
    N.C2 = {1, 2};
    ASSERT_TRUE(KvadratickeKonstantyPlatne(N.C1, N.C2));
    // Checked for m = 16 and 32, with homes at the start, middle and end of the table.
    for (const int32_t M : {16, 32})
        for (const int32_t Domov : {0, 5, M - 1})
            EXPECT_EQ(DosiahnuteMiesta(N, M, Domov, 0).size(), static_cast<std::size_t>(M)) << M;
    // The triangular numbers 0 1 3 6 10 …
    EXPECT_EQ(PoziciaSkuskyLab(N, 32, 0, 0, 4), 10);
    // Offset 6 for i = 3 from home 30: 36 mod 32 = 4, so the walk wraps.
    EXPECT_EQ(PoziciaSkuskyLab(N, 32, 30, 0, 3), 4);
    // The program's 32·i + 32·i² reaches one slot of 16.
    N.C1 = N.C2 = {32, 1};
    // 32 ≡ 0 mod 16, so every offset is a multiple of 16 and only home 3 is reached.
    EXPECT_EQ(DosiahnuteMiesta(N, 16, 3, 0), std::vector<int32_t>{3});
    // A table of 16 with ½, ½ fills completely.
    N.C1 = N.C2 = {1, 2};
    auto T = Make(N);
    // The keys 0, 16, …, 240 are congruent mod 16, yet all sixteen are stored, so the probe walk
    // covers the whole table.
    for (int32_t K = 0; K < 16; ++K)
        EXPECT_EQ(T->Pridaj(16 * K).Vysledok, TVysledok::Ulozene) << K;
}

TEST(QuadraticConstants, LargeProbeNumbersStayExact) {
    TNastavenieLab N = Lane(TSchema::Uzavreta, 997, TSkusanie::Kvadraticke);
    N.C1 = {9999, 7};
    N.C2 = {10000, 7};
    // Sevenths give a non-whole offset for some i, so this pair is refused.
    ASSERT_FALSE(KvadratickeKonstantyPlatne(N.C1, N.C2)); // 9999/7·i + 10000/7·i²
    N.C1 = {10000, 1};
    N.C2 = {10000, 1};
    // 10 000·i + 10 000·i² at i = 1 000 000 is 10¹⁶ + 10¹⁰: beyond 32 bits, inside 64.
    const int64_t Exact = (int64_t{10000} * 1000000 + int64_t{10000} * 1000000 * 1000000) % 997;
    EXPECT_EQ(KvadratickyPosun(N.C1, N.C2, 1000000, 997), Exact);
}

TEST(ProbeRule, AgreesWithTheProgramsForItsSizes) {
    TNastavenieLab N;
    for (const TSkusanie S : {TSkusanie::Linearne, TSkusanie::Kvadraticke, TSkusanie::Dvojite}) {
        N.Skusanie = S;
        // Every size from 1 to 150, the largest the program's table accepts. Homes and second
        // steps sit at both ends and in the middle, and probe numbers run up to 2m + 2, so walks
        // past one full round are compared too. The lab's probe kinds must match the program's
        // numeric codes, since S is passed through a plain cast.
        for (int32_t M = 1; M <= 150; ++M)
            for (const int32_t Domov : {0, M / 2, M - 1})
                for (const int32_t Krok2 : {0, 1, M - 1})
                    for (int32_t I = 0; I <= 2 * M + 2; ++I)
                        ASSERT_EQ(PoziciaSkuskyLab(N, M, Domov, Krok2, I),
                                  PoziciaSkusky(static_cast<int32_t>(S), M, Domov, Krok2, I))
                            << M << ' ' << Domov << ' ' << I;
    }
}

TEST(Fractions, ReadAndWrite) {
    TZlomok Z;
    // A decimal comma is read and the fraction reduced: 0,75 → 3/4, and 4/8 → 1/2 below.
    ASSERT_TRUE(PrecitajZlomok("0,75", Z));
    EXPECT_EQ(Z, (TZlomok{3, 4}));
    ASSERT_TRUE(PrecitajZlomok("2/3", Z));
    EXPECT_EQ(TextZlomku(Z), "2/3");
    ASSERT_TRUE(PrecitajZlomok("4/8", Z));
    EXPECT_EQ(Z, (TZlomok{1, 2}));
    ASSERT_TRUE(PrecitajZlomok("1", Z));
    EXPECT_EQ(Z, (TZlomok{1, 1}));
    // Refused: empty text, a zero denominator, a sign, seven decimals, a trailing slash, letters,
    // two commas and 2 000 000.
    for (const char* Zle : {"", "1/0", "-1", "0,1234567", "1/", "a", "1,5,5", "2000000"})
        EXPECT_FALSE(PrecitajZlomok(Zle, Z)) << Zle;
    // 2/3 exactly: 2 of 3 is not above it, 3 of 4 is.
    EXPECT_FALSE(Vacsie(2, 3, TZlomok{2, 3}));
    // Vacsie(a, b, z) asks whether a/b is strictly above z. This is the same strict cross-product
    // test, Pocet·Menovatel > Citatel·M, that the model in ModelTest uses for growth.
    EXPECT_TRUE(Vacsie(3, 4, TZlomok{2, 3}));
}

TEST(Primes, SmallestAtOrAbove) {
    // Gives the smallest prime at or above n: 0 gives 2, and 24 skips 25, 26, 27 and 28 to reach
    // 29.
    EXPECT_EQ(NajmensiePrvocislo(0), 2);
    EXPECT_EQ(NajmensiePrvocislo(2), 2);
    EXPECT_EQ(NajmensiePrvocislo(10), 11);
    EXPECT_EQ(NajmensiePrvocislo(22), 23);
    EXPECT_EQ(NajmensiePrvocislo(24), 29);
    EXPECT_EQ(NajmensiePrvocislo(1000), 1009);
}

} // namespace
