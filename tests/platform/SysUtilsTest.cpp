/*
 * Table-driven checks of reading a 32-bit integer from text: each row in Pripady pairs a text with
 * the value it must read as, or with nullopt when it must be refused. ReadingRule runs every row
 * through both StrToIntDef and StrToInt, so the two readers keep one rule. A readable text must
 * give the same value from both. A refused one must give the default back from the first and throw
 * EConvertError from the second. IntToStr is checked apart, at zero, minus one and both limits.
 */
#include "platform/SysUtils.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace {

struct Citanie {
    const char* Nazov;
    const char* Text;
    std::optional<int32_t> Hodnota; // nullopt: not a valid integer
};

// Written as a subtraction because 2147483648 does not fit in int, so the literal -2147483648
// would negate a wider type.
constexpr int32_t Min32 = -2147483647 - 1;

// In the hex rows eight digits wrap into 32 bits before any minus sign is applied: $FFFFFFFF reads
// -1, so -$FFFFFFFF reads 1, and -$80000000 stays Min32. Leading zeros do not count toward the
// nine-digit limit.
const Citanie Pripady[] = {
    // Sizes the settings dialog accepts and refuses.
    {"one", "1", 1},
    {"largest_size", "150", 150},
    {"plus_sign", "+99", 99},
    {"leading_blank", " 50", 50},
    {"leading_zeros", "007", 7},
    {"dollar_hex", "$64", 100},
    {"x_hex", "x96", 150},
    {"zero_x_hex", "0xF", 15},
    {"empty", "", std::nullopt},
    {"zero", "0", 0},
    {"minus_five", "-5", -5},
    {"trailing_blank", "50 ", std::nullopt},
    {"exponent", "1e2", std::nullopt},
    {"dollar_hex_151", "$97", 151},
    {"letters", "abc", std::nullopt},
    // Decimal limits.
    {"int_min", "-2147483648", Min32},
    {"int_max", "2147483647", 2147483647},
    {"above_int_max", "2147483648", std::nullopt},
    {"below_int_min", "-2147483649", std::nullopt},
    {"minus_zero", "-0", 0},
    {"many_leading_zeros", "0000000000000000000042", 42},
    // Hexadecimal patterns and their wrap rules.
    {"hex_max_positive", "$7FFFFFFF", 2147483647},
    {"hex_sign_bit", "$80000000", Min32},
    {"minus_hex_sign_bit", "-$80000000", Min32},
    {"hex_all_ones", "$FFFFFFFF", -1},
    {"minus_hex_all_ones", "-$FFFFFFFF", 1},
    {"hex_nine_digits", "$100000000", std::nullopt},
    {"hex_leading_zeros_dont_count", "$000000000FF", 255},
    {"hex_lower_case", "0xff", 255},
    {"hex_upper_prefix", "0X1F", 31},
    {"x_upper", "X10", 16},
    {"zero_x_no_digits", "0x", std::nullopt},
    {"dollar_no_digits", "$", std::nullopt},
    {"blank_then_zero_x", " 0x10", 16},
    {"sign_then_zero_x", "-0x10", -16},
    {"zero_x_after_zero", "00x10", std::nullopt},
    {"prefix_twice", "$0x10", std::nullopt},
    {"hex_digit_in_decimal", "1F", std::nullopt},
    // Signs and blanks.
    {"two_signs", "+-1", std::nullopt},
    {"blank_after_sign", "- 1", std::nullopt},
    {"blank_inside", "1 2", std::nullopt},
    {"sign_only", "-", std::nullopt},
    {"blanks_only", "   ", std::nullopt},
    {"tab_before", "\t1", std::nullopt},
    {"blanks_before_sign", "  -7", -7},
    {"non_ascii",
     "\xC2\xA0"
     "1",
     std::nullopt},
};

// A failing row prints as the text and what it should read as.
void PrintTo(const Citanie& C, std::ostream* Os) {
    *Os << C.Nazov << ": \"" << C.Text << "\" -> ";
    if (C.Hodnota)
        *Os << *C.Hodnota;
    else
        *Os << "not an integer";
}

class ReadingRule : public ::testing::TestWithParam<Citanie> {};

TEST_P(ReadingRule, StrToIntDefAndStrToIntAgree) {
    const Citanie& C = GetParam();
    // No row expects -12345, so a refused text returning it cannot pass for a parsed value.
    const int32_t Predvolene = -12345;
    if (C.Hodnota) {
        EXPECT_EQ(StrToIntDef(C.Text, Predvolene), *C.Hodnota);
        EXPECT_EQ(StrToInt(C.Text), *C.Hodnota);
    } else {
        EXPECT_EQ(StrToIntDef(C.Text, Predvolene), Predvolene);
        EXPECT_THROW(StrToInt(C.Text), EConvertError);
    }
}

// Test names are taken from Nazov, so each name must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, ReadingRule, ::testing::ValuesIn(Pripady),
                         [](const auto& Info) { return std::string(Info.param.Nazov); });

TEST(IntToStr, PlainDecimal) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-1), "-1");
    EXPECT_EQ(IntToStr(2147483647), "2147483647");
    EXPECT_EQ(IntToStr(Min32), "-2147483648");
}

} // namespace
