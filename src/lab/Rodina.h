// The universal family of the textbook, h_{a,b}(k) = ((a·k + b) mod p) mod m with
// p = 2³¹ − 1, a in 1 … p − 1 and b in 0 … p − 1.
#pragma once

#include <cstdint>

constexpr int64_t PrvocisloRodiny = 2147483647; // 2³¹ − 1, prime

struct TRodina {
    int64_t A = 1;
    int64_t B = 0;
    bool operator==(const TRodina&) const = default;
};

// a·k + b < 2⁶², so the 64-bit product is exact.
int32_t FunkciaRodiny(const TRodina& Rodina, int64_t Kod, int32_t Velkost);

// Draws a and b from a seed (the same seed, the same function).
TRodina NahodnaRodina(uint64_t Zrno);

bool PlatnaRodina(const TRodina& Rodina);
