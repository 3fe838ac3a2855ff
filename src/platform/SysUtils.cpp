/*
 * Parses integer text with one hand-written scanner shared by StrToIntDef and StrToInt. The two
 * differ only in falling back to a default or throwing EConvertError, and IntToStr is plain
 * std::to_string. The scanner walks blanks, sign, prefix and digits left to right and rejects at
 * the first unexpected character.
 */
#include "platform/SysUtils.h"

#include <optional>

namespace {

int HexDigit(char C) {
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    return -1;
}

std::optional<int32_t> Parse(const std::string& Text) {
    std::size_t I = 0;
    const std::size_t N = Text.size();
    while (I < N && Text[I] == ' ')
        ++I;
    bool Negative = false;
    if (I < N && (Text[I] == '+' || Text[I] == '-')) {
        Negative = Text[I] == '-';
        ++I;
    }
    bool Hex = false;
    // A lone "$" or "x" selects hex on its own, while "0x" needs both characters, so "0" by itself
    // stays decimal and reads as 0.
    if (I < N && (Text[I] == '$' || Text[I] == 'x' || Text[I] == 'X')) {
        Hex = true;
        ++I;
    } else if (I + 1 < N && Text[I] == '0' && (Text[I + 1] == 'x' || Text[I + 1] == 'X')) {
        Hex = true;
        I += 2;
    }
    if (I == N)
        return std::nullopt; // no digits at all

    // Accumulate in 64 bits; both limits below stay far from its range.
    uint64_t Value = 0;
    int Significant = 0;
    for (; I < N; ++I) {
        const int D =
            Hex ? HexDigit(Text[I]) : (Text[I] >= '0' && Text[I] <= '9' ? Text[I] - '0' : -1);
        if (D < 0)
            return std::nullopt;
        // Leading zeros are not counted, so "$000000FF" has 2 significant digits and passes the
        // 8-digit limit.
        if (Value != 0 || D != 0)
            ++Significant;
        if (Hex) {
            if (Significant > 8)
                return std::nullopt;
            Value = Value * 16 + static_cast<uint64_t>(D);
        } else {
            Value = Value * 10 + static_cast<uint64_t>(D);
            // 2147483648 is let through so that "-2147483648" can be read; a positive value that
            // large is refused below.
            if (Value > 2147483648ull)
                return std::nullopt;
        }
    }

    if (Hex) {
        // The digits are a 32-bit pattern; a minus sign negates it modulo 2^32.
        uint32_t Bits = static_cast<uint32_t>(Value);
        if (Negative)
            Bits = 0u - Bits;
        return static_cast<int32_t>(Bits);
    }
    if (Negative)
        return static_cast<int32_t>(-static_cast<int64_t>(Value));
    if (Value > 2147483647ull)
        return std::nullopt;
    return static_cast<int32_t>(Value);
}

} // namespace

std::string IntToStr(int32_t Value) {
    return std::to_string(Value);
}

int32_t StrToIntDef(const std::string& Text, int32_t Default) {
    return Parse(Text).value_or(Default);
}

int32_t StrToInt(const std::string& Text) {
    if (const auto Value = Parse(Text))
        return *Value;
    throw EConvertError("'" + Text + "' is not a valid integer value");
}
