// The JSON reader held against JSONTestSuite's parsing cases (tests/data/JSONTestSuite, MIT):
// every file that must be accepted is, every file that must be refused is, and the files
// on which readers may differ get the verdict pinned below with the reason. Every text is
// read from a heap buffer of exactly its size, so under AddressSanitizer a reader that
// looks for a terminating NUL, or one byte past its input, is caught.
#include "session/Json.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A copy of Text in memory of exactly its size: nothing readable follows it.
class TPresnyBuffer {
public:
    explicit TPresnyBuffer(std::string_view Text)
        : Data_(new char[std::max<std::size_t>(Text.size(), 1)]), Velkost_(Text.size()) {
        if (!Text.empty())
            std::memcpy(Data_.get(), Text.data(), Text.size());
    }
    std::string_view Text() const { return {Data_.get(), Velkost_}; }

private:
    std::unique_ptr<char[]> Data_;
    std::size_t Velkost_;
};

// Keeps every item of every list, nested ones too, so that numbers and strings inside
// lists are converted and not only checked.
const TVyber& VsetkyPrvky() {
    static TVyber V;
    V.Prvky = &V;
    return V;
}

bool Citaj(std::string_view Text, TJson& J) {
    const TPresnyBuffer B(Text);
    return CitajJson(B.Text(), VsetkyPrvky(), J);
}

std::filesystem::path Priecinok() {
    return HES_JSON_TEST_SUITE;
}

std::string Obsah(const std::filesystem::path& Subor) {
    std::ifstream F(Subor, std::ios::binary);
    return {std::istreambuf_iterator<char>(F), {}};
}

struct TNeurcite {
    bool Prijate;
    const char* Preco;
};

// The suite's i_ files: JSON allows readers to differ on them. Ours takes a number out of
// the range of double as the infinity or the zero it is nearest to, a lone UTF-16
// surrogate written as \u escape as U+FFFD, and refuses every string that is not valid
// UTF-8 (a session file is UTF-8 and nothing else).
const std::map<std::string, TNeurcite> Neurcite = {
    {"i_number_double_huge_neg_exp.json", {true, "out of range: read as 0"}},
    {"i_number_huge_exp.json", {true, "out of range: read as infinity"}},
    {"i_number_neg_int_huge_exp.json", {true, "out of range: read as -infinity"}},
    {"i_number_pos_double_huge_exp.json", {true, "out of range: read as infinity"}},
    {"i_number_real_neg_overflow.json", {true, "out of range: read as -infinity"}},
    {"i_number_real_pos_overflow.json", {true, "out of range: read as infinity"}},
    {"i_number_real_underflow.json", {true, "out of range: read as 0"}},
    {"i_number_too_big_neg_int.json", {true, "a large integer, rounded to a double"}},
    {"i_number_too_big_pos_int.json", {true, "a large integer, rounded to a double"}},
    {"i_number_very_big_negative_int.json", {true, "a large integer, rounded to a double"}},
    {"i_object_key_lone_2nd_surrogate.json", {true, "lone surrogate escape: U+FFFD"}},
    {"i_string_1st_surrogate_but_2nd_missing.json", {true, "lone surrogate escape: U+FFFD"}},
    {"i_string_1st_valid_surrogate_2nd_invalid.json", {true, "lone surrogate escape: U+FFFD"}},
    {"i_string_UTF-16LE_with_BOM.json", {false, "UTF-16 is not UTF-8"}},
    {"i_string_UTF-8_invalid_sequence.json", {false, "invalid UTF-8"}},
    {"i_string_UTF8_surrogate_U+D800.json", {false, "invalid UTF-8: an encoded surrogate"}},
    {"i_string_incomplete_surrogate_and_escape_valid.json",
     {true, "lone surrogate escape: U+FFFD"}},
    {"i_string_incomplete_surrogate_pair.json", {true, "lone surrogate escape: U+FFFD"}},
    {"i_string_incomplete_surrogates_escape_valid.json", {true, "lone surrogate escape: U+FFFD"}},
    {"i_string_invalid_lonely_surrogate.json", {true, "lone surrogate escape: U+FFFD"}},
    {"i_string_invalid_surrogate.json", {true, "lone surrogate escape: U+FFFD"}},
    {"i_string_invalid_utf-8.json", {false, "invalid UTF-8"}},
    {"i_string_inverted_surrogates_U+1D11E.json", {true, "lone surrogate escapes: U+FFFD"}},
    {"i_string_iso_latin_1.json", {false, "invalid UTF-8: ISO 8859-1"}},
    {"i_string_lone_second_surrogate.json", {true, "lone surrogate escape: U+FFFD"}},
    {"i_string_lone_utf8_continuation_byte.json", {false, "invalid UTF-8"}},
    {"i_string_not_in_unicode_range.json", {false, "invalid UTF-8: beyond U+10FFFF"}},
    {"i_string_overlong_sequence_2_bytes.json", {false, "invalid UTF-8: overlong"}},
    {"i_string_overlong_sequence_6_bytes.json", {false, "invalid UTF-8: overlong"}},
    {"i_string_overlong_sequence_6_bytes_null.json", {false, "invalid UTF-8: overlong"}},
    {"i_string_truncated-utf-8.json", {false, "invalid UTF-8: truncated"}},
    {"i_string_utf16BE_no_BOM.json", {false, "UTF-16 is not UTF-8"}},
    {"i_string_utf16LE_no_BOM.json", {false, "UTF-16 is not UTF-8"}},
    {"i_structure_500_nested_arrays.json", {true, "500 deep is within our 1024"}},
    {"i_structure_UTF-8_BOM_empty_object.json", {true, "a UTF-8 byte order mark may lead"}},
};

TEST(JsonTestSuite, EveryParsingCaseHasTheVerdictItMust) {
    std::vector<std::filesystem::path> Subory;
    for (const auto& S : std::filesystem::directory_iterator(Priecinok()))
        Subory.push_back(S.path());
    std::sort(Subory.begin(), Subory.end());
    ASSERT_FALSE(Subory.empty()) << Priecinok();

    std::size_t NajdeneNeurcite = 0;
    for (const auto& Subor : Subory) {
        const std::string Meno = Subor.filename().string();
        TJson J;
        const bool Prijate = Citaj(Obsah(Subor), J);
        if (Meno.starts_with("y_")) {
            EXPECT_TRUE(Prijate) << Meno;
        } else if (Meno.starts_with("n_")) {
            EXPECT_FALSE(Prijate) << Meno;
        } else {
            const auto N = Neurcite.find(Meno);
            ASSERT_NE(N, Neurcite.end()) << Meno << " has no verdict in the table";
            EXPECT_EQ(Prijate, N->second.Prijate) << Meno << ": " << N->second.Preco;
            ++NajdeneNeurcite;
        }
    }
    // Every row of the table names a file that is there, so none is pinned in vain.
    EXPECT_EQ(NajdeneNeurcite, Neurcite.size());
}

// A list kept as plain numbers (TVyber::LenCisla) checks its items as JSON all the same:
// every case of the suite gets the same verdict as from the reader that keeps everything.
TEST(JsonTestSuite, ListsKeptAsNumbersHaveTheSameVerdict) {
    static TVyber LenCisla{{}, nullptr, std::numeric_limits<std::size_t>::max(), true};
    std::size_t Pocet = 0;
    for (const auto& S : std::filesystem::directory_iterator(Priecinok())) {
        const std::string Text = Obsah(S.path());
        const TPresnyBuffer B(Text);
        TJson Vsetko, Cisla;
        EXPECT_EQ(CitajJson(B.Text(), LenCisla, Cisla), Citaj(Text, Vsetko)) << S.path().filename();
        ++Pocet;
    }
    EXPECT_GT(Pocet, 300u);
}

struct TCisla {
    const char* Nazov;
    std::string_view Text;
    std::size_t Najviac;
    bool Prijate;
    std::vector<double> Cisla; // NaN: an item that is no number
};

class JsonNumbersList : public testing::TestWithParam<TCisla> {};

TEST_P(JsonNumbersList, KeepsTheNumbersAndMarksTheRest) {
    const TCisla& C = GetParam();
    const TVyber V{{}, nullptr, C.Najviac, true};
    const TPresnyBuffer B(C.Text);
    TJson J;
    ASSERT_EQ(CitajJson(B.Text(), V, J), C.Prijate);
    if (!C.Prijate)
        return;
    EXPECT_TRUE(J.Prvky.empty());
    ASSERT_EQ(J.Cisla.size(), C.Cisla.size());
    for (std::size_t I = 0; I < C.Cisla.size(); ++I) {
        if (std::isnan(C.Cisla[I]))
            EXPECT_TRUE(std::isnan(J.Cisla[I])) << I;
        else
            EXPECT_EQ(J.Cisla[I], C.Cisla[I]) << I;
    }
}

constexpr double Nic = std::numeric_limits<double>::quiet_NaN();
constexpr std::size_t Vsetky = std::numeric_limits<std::size_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Json, JsonNumbersList,
    testing::Values(
        TCisla{
            "numbers", "[0,-2,7.5,-1e2,2147483647]", Vsetky, true, {0, -2, 7.5, -100, 2147483647}},
        TCisla{"other_values_as_nan",
               R"([1,"2",null,true,[3],{"a":4}])",
               Vsetky,
               true,
               {1, Nic, Nic, Nic, Nic, Nic}},
        TCisla{"empty", "[ ]", Vsetky, true, {}},
        TCisla{"cut_at_its_bound", "[1,2,3,4]", 2, true, {1, 2}},
        TCisla{"beyond_its_bound_still_checked", "[1,2,3,x]", 2, false, {}},
        TCisla{"a_bad_number", "[1,01]", Vsetky, false, {}},
        TCisla{"a_bad_nested_value", "[1,[2,]]", Vsetky, false, {}},
        TCisla{"cut_after_a_number", std::string_view("[1,2]", 4), Vsetky, false, {}},
        TCisla{"a_minus_alone", "[-]", Vsetky, false, {}}),
    [](const testing::TestParamInfo<TCisla>& I) { return std::string(I.param.Nazov); });

// What the accepted i_ cases are read as, not only that they are.
struct TPrecitane {
    const char* Subor;
    double Hodnota;
};

class JsonOutOfRange : public testing::TestWithParam<TPrecitane> {};

TEST_P(JsonOutOfRange, IsReadAsTheNearestEndOfTheRange) {
    TJson J;
    ASSERT_TRUE(Citaj(Obsah(Priecinok() / GetParam().Subor), J));
    ASSERT_EQ(J.Druh, TJson::Zoznam);
    ASSERT_EQ(J.Prvky.size(), 1u);
    ASSERT_EQ(J.Prvky[0].Druh, TJson::Cislo);
    EXPECT_EQ(J.Prvky[0].Hodnota, GetParam().Hodnota);
    EXPECT_EQ(std::signbit(J.Prvky[0].Hodnota), std::signbit(GetParam().Hodnota));
}

constexpr double Inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(JsonTestSuite, JsonOutOfRange,
                         testing::Values(TPrecitane{"i_number_double_huge_neg_exp.json", 0.0},
                                         TPrecitane{"i_number_huge_exp.json", Inf},
                                         TPrecitane{"i_number_neg_int_huge_exp.json", -Inf},
                                         TPrecitane{"i_number_real_neg_overflow.json", -Inf},
                                         TPrecitane{"i_number_real_pos_overflow.json", Inf},
                                         TPrecitane{"i_number_real_underflow.json", 0.0}),
                         [](const testing::TestParamInfo<TPrecitane>& I) {
                             std::string Meno = I.param.Subor;
                             Meno = Meno.substr(0, Meno.find('.'));
                             return Meno;
                         });

TEST(JsonTestSuite, LoneSurrogateEscapesAreReadAsReplacementCharacters) {
    TJson J;
    ASSERT_TRUE(Citaj(Obsah(Priecinok() / "i_string_inverted_surrogates_U+1D11E.json"), J));
    ASSERT_EQ(J.Prvky.size(), 1u);
    EXPECT_EQ(J.Prvky[0].Retazec, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

// A text that ends inside or right after a number, a word or a string, read from a buffer
// with nothing after it; and views cut out of a longer text, which must be judged by
// their own end and never by what follows in memory.
struct TKoniec {
    const char* Nazov;
    std::string_view Text;
    bool Prijate;
    double Hodnota; // of a number that is the whole text
};

class JsonEndOfInput : public testing::TestWithParam<TKoniec> {};

TEST_P(JsonEndOfInput, IsTheEndOfTheText) {
    const TKoniec& K = GetParam();
    TJson J;
    ASSERT_EQ(Citaj(K.Text, J), K.Prijate) << K.Text;
    if (K.Prijate && J.Druh == TJson::Cislo) {
        EXPECT_EQ(J.Hodnota, K.Hodnota);
        EXPECT_EQ(std::signbit(J.Hodnota), std::signbit(K.Hodnota));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Json, JsonEndOfInput,
    testing::Values(
        TKoniec{"too_large_exponent_ends_the_text", "1e400", true, Inf},
        TKoniec{"too_large_negative_ends_the_text", "-1.5e400", true, -Inf},
        TKoniec{"too_small_exponent_ends_the_text", "1e-400", true, 0.0},
        TKoniec{"too_small_negative_ends_the_text", "-0.0001e-400", true, -0.0},
        TKoniec{"too_large_without_exponent",
                "1000000000000000000000000000000000000000000000000000000000000000000000000000"
                "0000000000000000000000000000000000000000000000000000000000000000000000000000"
                "0000000000000000000000000000000000000000000000000000000000000000000000000000"
                "0000000000000000000000000000000000000000000000000000000000000000000000000000"
                "00000000000000000000000000000000000000000000000",
                true, Inf},
        TKoniec{"huge_exponent_with_plus", "9E+99999999999999999999", true, Inf},
        TKoniec{"exponent_without_digits", "1e", false, 0},
        TKoniec{"exponent_sign_without_digits", "1e-", false, 0},
        TKoniec{"point_without_digits", "1.", false, 0}, TKoniec{"minus_alone", "-", false, 0},
        TKoniec{"cut_word", std::string_view("truex", 3), false, 0},
        TKoniec{"word_cut_before_junk", std::string_view("truex", 4), true, 0},
        TKoniec{"number_cut_before_more_digits", std::string_view("12345", 2), true, 12},
        TKoniec{"exponent_cut_before_more_digits", std::string_view("1e4009", 5), true, Inf},
        TKoniec{"list_cut_before_its_end", std::string_view("[1]", 2), false, 0},
        TKoniec{"string_cut_before_its_quote", std::string_view("\"ab\"", 3), false, 0},
        TKoniec{"escape_cut", std::string_view("\"\\u00e1\"", 5), false, 0},
        TKoniec{"utf8_cut", std::string_view("\"\xC3\xA1\"", 2), false, 0},
        TKoniec{"empty", std::string_view(), false, 0}),
    [](const testing::TestParamInfo<TKoniec>& I) { return std::string(I.param.Nazov); });

} // namespace
