// The experiment's own generator: splitmix64, small, fast and the same on every
// machine, so a seed means the same tables everywhere.
#pragma once

#include <cstdint>

inline uint64_t Zamiesaj(uint64_t Z) {
    Z += 0x9E3779B97F4A7C15ull;
    Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ull;
    Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBull;
    return Z ^ (Z >> 31);
}

class TNahoda {
public:
    explicit TNahoda(uint64_t Zrno) : Stav_(Zrno) {}
    uint64_t operator()() {
        Stav_ += 0x9E3779B97F4A7C15ull;
        uint64_t Z = Stav_;
        Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ull;
        Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBull;
        return Z ^ (Z >> 31);
    }
    // 0 .. Hranica - 1; the bias of the remainder is below 2^-56 for our bounds.
    uint64_t Pod(uint64_t Hranica) { return (*this)() % Hranica; }
    // A key: 0 .. 2147483647.
    int32_t Kluc() { return static_cast<int32_t>((*this)() >> 33); }

private:
    uint64_t Stav_;
};
