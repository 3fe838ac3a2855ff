// Opening the largest sessions a file may hold (100 000 changes), and the rebuild that
// one undo makes of such a table.
#include "session/Relacia.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// 100 000 changes: keys added until the table is nearly full (closed) or without end
// (open), with every third change removing the key added just before.
TRelacia Velka(bool Otvorene, int32_t Velkost) {
    TRelacia R{{Otvorene, Velkost, 0, 0, 0}, {}};
    THesovanie T(Otvorene, Velkost, MetodaDelenia, 0);
    for (int32_t K = 0; R.Zmeny.size() < NajviacZmien; ++K) {
        TZmena Z{TDruhZmeny::Pridanie, K};
        if (!Otvorene && T.Pocet == Velkost - 1)
            Z = {TDruhZmeny::Vyprazdnenie, 0};
        else if (K % 3 == 2)
            Z = {TDruhZmeny::Odstranenie, K - 1};
        if (ZmeniTabulku(T, Z)) {
            Vykonaj(T, Z);
            R.Zmeny.push_back(Z);
        }
    }
    return R;
}

void Otvorenie(benchmark::State& State, bool Otvorene, int32_t Velkost) {
    const TRelacia R = Velka(Otvorene, Velkost);
    for (auto _ : State) {
        std::unique_ptr<THesovanie> T;
        benchmark::DoNotOptimize(PripravTabulku(R, T));
    }
}

void Spat(benchmark::State& State, bool Otvorene, int32_t Velkost) {
    const TRelacia R = Velka(Otvorene, Velkost);
    THesovanie T(Otvorene, Velkost, MetodaDelenia, 0);
    for (auto _ : State) {
        TPriebeh P{};
        benchmark::DoNotOptimize(Obnov(T, R.Zmeny.data(), R.Zmeny.size() - 1, &P));
    }
}

BENCHMARK_CAPTURE(Otvorenie, closed_150, false, 150)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Otvorenie, open_150, true, 150)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Otvorenie, open_1, true, 1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Spat, closed_150, false, 150)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Spat, open_150, true, 150)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
