/*
 * Replaces the global operator new and delete so that each block carries its size in a 16-byte
 * header just before the returned pointer. The atomics track the bytes held now and the peak,
 * which ZacniMeratPamat resets to what is held now.
 */
#include "support/CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> Drzane{0};
std::atomic<std::size_t> Najviac{0};
constexpr std::size_t Hlavicka = 16; // keeps the block aligned for any ordinary type
} // namespace

void ZacniMeratPamat() {
    Najviac = Drzane.load();
}
std::size_t DrzanaPamat() {
    return Drzane;
}
std::size_t NajviacPamate() {
    return Najviac;
}

void* operator new(std::size_t N) {
    auto* P = static_cast<char*>(std::malloc(N + Hlavicka));
    if (!P)
        throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(P) = N;
    const std::size_t Teraz = Drzane += N;
    // Raises the peak only while this total exceeds it; a failed exchange reloads M with the
    // current peak, so a larger concurrent peak ends the loop.
    for (std::size_t M = Najviac; Teraz > M && !Najviac.compare_exchange_weak(M, Teraz);)
        ;
    return P + Hlavicka;
}

void operator delete(void* Q) noexcept {
    if (!Q)
        return;
    char* P = static_cast<char*>(Q) - Hlavicka;
    Drzane -= *reinterpret_cast<std::size_t*>(P);
    std::free(P);
}

void operator delete(void* Q, std::size_t) noexcept {
    operator delete(Q);
}
