// Integer <-> text conversions with the program's rule for reading an integer.
//
// A valid text is, in this order: any number of leading spaces (no tabs); at most
// one sign '+' or '-'; then decimal digits, or a hexadecimal prefix ("$", "x", "X",
// or "0x"/"0X" right after the blanks and sign) followed by hexadecimal digits;
// and nothing after the last digit. Decimal values must fit in 32 bits signed.
// Hexadecimal digits form a 32-bit pattern (at most 8 significant digits), where
// 80000000..FFFFFFFF stand for negative numbers, and a minus sign negates in
// 32-bit arithmetic.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// Plain decimal, no grouping or leading zeros.
std::string IntToStr(int32_t Value);

// The integer Text spells, or Default when Text is not a valid integer.
int32_t StrToIntDef(const std::string& Text, int32_t Default);

// The integer Text spells; throws EConvertError when Text is not a valid integer.
int32_t StrToInt(const std::string& Text);

class EConvertError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};
