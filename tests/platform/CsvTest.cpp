// The CSV writer: each field as RFC 4180 quotes it, numbers that read back exactly, and
// rows that a strict reader splits back into the same fields.
#include "platform/Csv.h"

#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

// One field case: a name that also becomes the test's suffix, the raw text, and the text the
// writer must produce for it.
struct TPole {
    const char* Nazov;
    std::string Text;
    std::string Zapisane;
};

class CsvField : public testing::TestWithParam<TPole> {};

TEST_P(CsvField, IsQuotedOnlyWhereItMustBe) {
    EXPECT_EQ(TCsv().Pole(GetParam().Text).Text(), GetParam().Zapisane);
}

// The name lambda turns each case's name into the test name, so names may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Csv, CsvField,
    testing::Values(TPole{"plain", "Pridať 5", "Pridať 5"}, TPole{"empty", "", ""},
                    TPole{"utf8_as_it_is", "Ukazovateľ α", "Ukazovateľ α"},
                    TPole{"comma", "a,b", "\"a,b\""},
                    TPole{"quote_doubled", "say \"hi\"", "\"say \"\"hi\"\"\""},
                    TPole{"only_a_quote", "\"", "\"\"\"\""}, TPole{"line_feed", "a\nb", "\"a\nb\""},
                    TPole{"carriage_return", "a\rb", "\"a\rb\""},
                    TPole{"semicolon_and_tab_stay_plain", "a;b\tc", "a;b\tc"}),
    [](const testing::TestParamInfo<TPole>& I) { return std::string(I.param.Nazov); });

struct TCislo {
    const char* Nazov;
    double X;
    std::string Zapisane;
};

class CsvNumber : public testing::TestWithParam<TCislo> {};

// Whole values carry no fraction (150 gives "150"), and very small ones use an exponent, as in
// 1e-7 giving "1e-07".
TEST_P(CsvNumber, HasADecimalPointAndNoMoreDigitsThanItNeeds) {
    EXPECT_EQ(TCsv().Cislo(GetParam().X).Text(), GetParam().Zapisane);
}

// Not-a-number and both infinities are written as an empty field.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Csv, CsvNumber,
    testing::Values(TCislo{"zero", 0.0, "0"}, TCislo{"negative_zero", -0.0, "-0"},
                    TCislo{"whole", 150.0, "150"}, TCislo{"tenth", 0.1, "0.1"},
                    TCislo{"negative", -2.5, "-2.5"}, TCislo{"small", 1e-7, "1e-07"},
                    TCislo{"no_value", NaN, ""}, TCislo{"infinity_is_no_value", Inf, ""},
                    TCislo{"minus_infinity_is_no_value", -Inf, ""}),
    [](const testing::TestParamInfo<TCislo>& I) { return std::string(I.param.Nazov); });

TEST(Csv, ANumberReadsBackAsTheSameDouble) {
    // Cases include a repeating fraction, a value near the top of the range and the smallest
    // subnormal; each must parse back to the identical bit value.
    for (const double X : {1.0 / 3, 2.0 / 3 * 1e300, 0.30769230769230771, 5e-324}) {
        const std::string T = TCsv().Cislo(X).Text();
        double Y = 0;
        // If parsing fails, Y stays 0, and since no case is zero the check below fails.
        std::from_chars(T.data(), T.data() + T.size(), Y);
        EXPECT_EQ(Y, X) << T;
    }
}

// A strict RFC 4180 reader: rows end in CR LF, and a bare CR or LF is allowed only inside
// quotes.
std::vector<std::vector<std::string>> Precitaj(const std::string& T) {
    // Starts with one row holding one empty field; a comma adds a field and CR LF adds a new row
    // of one empty field, so "a,1\r\n" leaves [["a","1"],[""]].
    std::vector<std::vector<std::string>> Riadky(1, std::vector<std::string>(1));
    std::size_t I = 0;
    while (I < T.size()) {
        std::string& Pole = Riadky.back().back();
        // A quote opens a quoted field only at the field's start; anywhere else it is an error.
        if (T[I] == '"' && Pole.empty()) {
            for (++I; I < T.size(); ++I) {
                if (T[I] == '"') {
                    // Inside quotes, a doubled quote stands for one literal quote; a single quote
                    // closes the field.
                    if (I + 1 < T.size() && T[I + 1] == '"') {
                        Pole += '"';
                        ++I;
                    } else {
                        ++I;
                        break;
                    }
                } else {
                    Pole += T[I];
                }
            }
        } else if (T[I] == ',') {
            Riadky.back().emplace_back();
            ++I;
        } else if (T.compare(I, 2, "\r\n") == 0) {
            Riadky.emplace_back(1);
            I += 2;
        } else {
            // A bare CR, LF or quote outside quotes is reported but still appended, so reading
            // continues.
            EXPECT_TRUE(T[I] != '\r' && T[I] != '\n' && T[I] != '"') << "at " << I << ": " << T;
            Pole += T[I++];
        }
    }
    // Input that ends in CR LF always leaves a final row of one empty field; any other trailing
    // row means the last line end is missing, and the pop removes that extra row.
    EXPECT_EQ(Riadky.back(), std::vector<std::string>(1)) << "the last row has no line end";
    Riadky.pop_back();
    return Riadky;
}

TEST(Csv, RowsReadBackIntoTheSameFields) {
    // Covers an empty last field, a row made only of an empty field, CR LF inside a field, and
    // fields that are a lone quote or a lone comma.
    const std::vector<std::vector<std::string>> Riadky = {
        {"Ukazovateľ", "a, \"b\"", ""},
        {""},
        {"x\r\ny", "\"", ",", "koniec"},
    };
    TCsv Csv;
    for (const auto& R : Riadky) {
        for (const auto& P : R)
            Csv.Pole(P);
        Csv.KoniecRiadku();
    }
    EXPECT_EQ(Precitaj(Csv.Text()), Riadky);
}

TEST(Csv, EveryRowEndsInCarriageReturnLineFeed) {
    TCsv Csv;
    // Pole, Cislo and KoniecRiadku return the writer, so calls chain; commas appear only between
    // fields of one row.
    Csv.Pole("a").Cislo(1).KoniecRiadku().Cislo(2).Pole("b").KoniecRiadku();
    EXPECT_EQ(Csv.Text(), "a,1\r\n2,b\r\n");
}

} // namespace
