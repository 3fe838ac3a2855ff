// The experiment's workers: Pocet independent pieces of work (one table each) shared
// among the calling thread and Vlakna - 1 more, a few at a time, so a cancellation is
// seen soon and the result never depends on which thread did which piece (each piece
// writes only its own element of the caller's arrays).
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

// Runs Praca(I) for I = 0 … Pocet - 1; Postup(done, Pocet) now and then on the calling
// thread. False when cancelled (some pieces then never ran).
template <class F>
bool PreKazdy(std::size_t Pocet, unsigned Vlakna, const std::atomic<bool>* Zrusit,
              const std::function<void(int64_t, int64_t)>& Postup, F&& Praca) {
    constexpr std::size_t Davka = 2;
    const auto Zrusene = [Zrusit] { return Zrusit && Zrusit->load(std::memory_order_relaxed); };
    unsigned V = Vlakna ? Vlakna : std::max(1u, std::thread::hardware_concurrency());
    V = static_cast<unsigned>(std::min<std::size_t>(V, std::max<std::size_t>(1, Pocet)));
    std::atomic<std::size_t> Dalsia{0};
    std::atomic<int64_t> Hotove{0};
    const auto Pracuj = [&](bool Volajuci) {
        while (!Zrusene()) {
            const std::size_t Od = Dalsia.fetch_add(Davka);
            if (Od >= Pocet)
                return;
            const std::size_t Do = std::min(Od + Davka, Pocet);
            for (std::size_t I = Od; I < Do && !Zrusene(); ++I)
                Praca(I);
            const int64_t Spolu =
                Hotove.fetch_add(static_cast<int64_t>(Do - Od)) + static_cast<int64_t>(Do - Od);
            if (Volajuci && Postup)
                Postup(Spolu, static_cast<int64_t>(Pocet));
        }
    };
    std::vector<std::thread> Pomocnici;
    for (unsigned I = 1; I < V; ++I)
        Pomocnici.emplace_back(Pracuj, false);
    Pracuj(true);
    for (std::thread& P : Pomocnici)
        P.join();
    return !Zrusene();
}
