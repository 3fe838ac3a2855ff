// How long the experiment takes: the window's default (linear probing, m = 150,
// 19 load factors, 1 000 tables each) on every core, and larger runs that should take
// proportionally longer.
//
//   experiment_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "experiment/Experiment.h"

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

} // namespace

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
