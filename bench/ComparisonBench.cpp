// The comparison on four lanes of 150 slots (linear, quadratic, double hashing and
// chaining): one step with the numbers recomputed, one step back, and a list of
// 10 000 random changes played to its end.
#include "comparison/Porovnanie.h"

#include <benchmark/benchmark.h>

namespace {

void StyriStlpce(TPorovnanie& P) {
    P.NastavVelkost(150);
    P.RychlaVolbaMetod();
    P.PridajStlpec({true, 0, 0, 0});
}

// Additions of random keys, a quarter of the steps removing one added before.
std::vector<TKrok> Zoznam(int32_t Pocet) {
    return NahodnyZoznam({Pocet, 0, 99999, 25, 2024});
}

// One step forward at every position of a list that fills the closed tables up and
// past full, each followed by the numbers table, as the window shows it.
void Krok(benchmark::State& State) {
    TPorovnanie P(1);
    StyriStlpce(P);
    P.NastavKroky(Zoznam(300));
    for (auto _ : State) {
        if (P.Pozicia() == P.Koniec()) {
            State.PauseTiming();
            P.NaZaciatok();
            State.ResumeTiming();
        }
        P.Dopredu();
        benchmark::DoNotOptimize(P.TabulkaCisel());
    }
}

// One step back from the end of 10 000 changes: the rebuild, then the numbers.
void KrokSpat(benchmark::State& State) {
    TPorovnanie P(1);
    StyriStlpce(P);
    P.NastavKroky(Zoznam(10000));
    P.NaKoniec();
    for (auto _ : State) {
        State.PauseTiming();
        P.NaKoniec();
        State.ResumeTiming();
        P.Dozadu();
        benchmark::DoNotOptimize(P.TabulkaCisel());
    }
}

// A new list of 10 000 changes played to its end from position 0, and the numbers.
void NaKoniec(benchmark::State& State) {
    TPorovnanie P(1);
    StyriStlpce(P);
    const std::vector<TKrok> Kroky = Zoznam(10000);
    for (auto _ : State) {
        P.NastavKroky(Kroky);
        P.NaKoniec();
        benchmark::DoNotOptimize(P.TabulkaCisel());
    }
}

BENCHMARK(Krok)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(KrokSpat)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(NaKoniec)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
