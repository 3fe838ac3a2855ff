// How long the experiment takes: the window's default (linear probing, m = 150,
// 19 load factors, 1 000 tables each) on every core, and larger runs that should take
// proportionally longer; Robin Hood and cuckoo hashing the same way; the workloads over
// time at the window's defaults.
//
//   experiment_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "experiment/Experiment.h"
#include "experiment/PokusyLab.h"

#include <benchmark/benchmark.h>

namespace {

TNastaveniaExperimentu Predvolene(bool Otvorene, int32_t Kolizie, int32_t Tabulky) {
    TNastaveniaExperimentu N;
    N.Otvorene = Otvorene;
    N.Kolizie = Kolizie;
    N.Velkost = 150;
    N.TabuliekNaBod = Tabulky;
    N.Naplnenia = PredvoleneNaplnenia(Otvorene);
    N.Zrno = 12345;
    return N;
}

void Experiment(benchmark::State& State, bool Otvorene, int32_t Kolizie, unsigned Vlakna = 0) {
    const TNastaveniaExperimentu N =
        Predvolene(Otvorene, Kolizie, static_cast<int32_t>(State.range(0)));
    TRiadenieExperimentu R;
    R.Vlakna = Vlakna;
    for (auto _ : State) {
        auto V = VykonajExperiment(N, R);
        benchmark::DoNotOptimize(V);
    }
    State.counters["tables"] = static_cast<double>(PoctyKlucov(N).size()) * N.TabuliekNaBod;
}

void BM_Linear(benchmark::State& State) {
    Experiment(State, false, 0);
}
// The whole work on one thread: its time is the processor time the default run needs,
// which a busy machine does not inflate as much as the wall-clock time.
void BM_LinearOneThread(benchmark::State& State) {
    Experiment(State, false, 0, 1);
}
void BM_Quadratic(benchmark::State& State) {
    Experiment(State, false, 1);
}
void BM_Double(benchmark::State& State) {
    Experiment(State, false, 2);
}
void BM_Chaining(benchmark::State& State) {
    Experiment(State, true, 0);
}

// The window's defaults of the workloads over time: removal rounds (101 slots at
// α = 0,5, 1 000 rounds measured every 25, three ways of removing, 100 tables) and a
// growing table (1 000 insertions from 13 slots with Java's threshold, 20 tables).
void BM_RemovalRounds(benchmark::State& State) {
    TNastaveniaOdstranovania N;
    N.Velkost = 101;
    N.Kola = 1000;
    N.Blok = 25;
    N.Tabulky = static_cast<int32_t>(State.range(0));
    N.Zrno = 12345;
    for (auto _ : State)
        benchmark::DoNotOptimize(VykonajOdstranovanie(N));
}
void BM_GrowingTable(benchmark::State& State) {
    TNastaveniaRastu N;
    N.Velkost = 13;
    N.Pocet = 1000;
    N.Tabulky = static_cast<int32_t>(State.range(0));
    N.Zrno = 12345;
    for (auto _ : State)
        benchmark::DoNotOptimize(VykonajRast(N));
}
void BM_CollisionShare(benchmark::State& State) {
    for (auto _ : State)
        benchmark::DoNotOptimize(ZmerajKolizie(5, 18, 13, 100000, 1).Kolizie);
}
void BM_RobinHood(benchmark::State& State) {
    Experiment(State, false, 3);
}
void BM_Cuckoo(benchmark::State& State) {
    Experiment(State, false, 4);
}

} // namespace

BENCHMARK(BM_RemovalRounds)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GrowingTable)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CollisionShare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RobinHood)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Cuckoo)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Linear)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_LinearOneThread)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Quadratic)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Double)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Chaining)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
