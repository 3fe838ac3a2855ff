// An exact fraction for thresholds and probe constants: "α > 2/3" and c₁ = ½ are
// compared and multiplied without rounding, so a hand-worked table agrees to the key.
#pragma once

#include <cstdint>
#include <string>

struct TZlomok {
    int64_t Citatel = 0;
    int64_t Menovatel = 1; // always > 0
    bool operator==(const TZlomok&) const = default;
};

// Citatel / Menovatel > A / B, for counts and sizes (no overflow below 2^31 each).
inline bool Vacsie(int64_t A, int64_t B, const TZlomok& Z) {
    return A * Z.Menovatel > Z.Citatel * B;
}
inline bool Mensie(int64_t A, int64_t B, const TZlomok& Z) {
    return A * Z.Menovatel < Z.Citatel * B;
}

// "3/4", "1/2" or a whole number "32"; Slovak decimals "0,75" and "0.75" too.
// Returns false for anything else (empty, negative, zero denominator, more than six
// decimals, numbers above a million).
bool PrecitajZlomok(const std::string& Text, TZlomok& Zlomok);
// "3/4", "32", in lowest terms.
std::string TextZlomku(const TZlomok& Zlomok);

// c₁·i + c₂·i² as an exact integer, or false when it is not one for some i (then the
// constants are refused). Numerators 0 … 10 000, denominators 1 … 1 000.
bool KvadratickeKonstantyPlatne(const TZlomok& C1, const TZlomok& C2);
