// The comparison on four lanes of 150 slots (linear, quadratic, double hashing and
// chaining): one step with the numbers recomputed, one step back, and a list of
// 10 000 random changes played to its end. Then long lists on three lanes (linear,
// double hashing, chaining) of 1 slot, where the chain holds every key, and of 13:
// played to the end, one step back and one forward there, and the memory it takes.
#include "comparison/Porovnanie.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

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

void TriStlpce(TPorovnanie& P, int32_t Velkost) {
    P.NastavVelkost(Velkost);
    P.NastavStlpec(0, {false, 0, 0, 0});
    P.NastavStlpec(1, {false, 0, 2, 0});
    P.NastavStlpec(2, {true, 0, 0, 0});
}

// The peak resident memory of the whole process so far, in MB.
double SpickaMB() {
    rusage R{};
    getrusage(RUSAGE_SELF, &R);
    return static_cast<double>(R.ru_maxrss) / 1024.0;
}

// Arguments: the lanes' m and the list's length.
void DlhyNaKoniec(benchmark::State& State) {
    TPorovnanie P(1);
    TriStlpce(P, static_cast<int32_t>(State.range(0)));
    const std::vector<TKrok> Kroky = Zoznam(static_cast<int32_t>(State.range(1)));
    for (auto _ : State) {
        P.NastavKroky(Kroky);
        P.NaKoniec();
        benchmark::DoNotOptimize(P.TabulkaCisel());
    }
    State.counters["spicka_MB"] = SpickaMB();
}

// One step back from the end (Spat) or forward to it, each with the numbers.
void DlhyKrok(benchmark::State& State, bool Spat) {
    TPorovnanie P(1);
    TriStlpce(P, static_cast<int32_t>(State.range(0)));
    P.NastavKroky(Zoznam(static_cast<int32_t>(State.range(1))));
    P.NaKoniec();
    for (auto _ : State) {
        State.PauseTiming();
        P.ChodNa(Spat ? P.Koniec() : P.Koniec() - 1);
        State.ResumeTiming();
        if (Spat)
            P.Dozadu();
        else
            P.Dopredu();
        benchmark::DoNotOptimize(P.TabulkaCisel());
    }
    State.counters["spicka_MB"] = SpickaMB();
}

void DlhyKrokSpat(benchmark::State& State) {
    DlhyKrok(State, true);
}

void DlhyKrokDopredu(benchmark::State& State) {
    DlhyKrok(State, false);
}

BENCHMARK(Krok)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(KrokSpat)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(NaKoniec)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK(DlhyNaKoniec)
    ->Args({1, 100000})
    ->Args({13, 100000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(DlhyKrokSpat)
    ->Args({1, 100000})
    ->Args({13, 100000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(DlhyKrokDopredu)
    ->Args({1, 100000})
    ->Args({13, 100000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Lab lanes of up to 1 000 slots: a growing linear lane (Java), Robin Hood, growing
// chains and cuckoo, on 100 000 random changes. One step forward with the numbers and
// the step's words (the lane's goal: at most 1 ms), and one step back from the end
// (from the nearest checkpoint).
void LabStlpce(TPorovnanie& P) {
    TNastavenieStlpca N;
    N.Schema = TSchema::Uzavreta;
    N.Velkost = 1000;
    N.Rast = TPredvolbaRastu::Java;
    P.NastavStlpec(0, N);
    N.Schema = TSchema::RobinHood;
    N.Rast = TPredvolbaRastu::BezRastu;
    P.NastavStlpec(1, N);
    N.Schema = TSchema::Retazce;
    N.Rast = TPredvolbaRastu::Cpp;
    P.NastavStlpec(2, N);
    N.Schema = TSchema::Kukucka;
    N.Rast = TPredvolbaRastu::BezRastu;
    P.PridajStlpec(N);
}

std::vector<TKrok> LabZoznam() {
    return NahodnyZoznam({100000, 0, 999999, 25, 2024});
}

void LabKrok(benchmark::State& State) {
    TPorovnanie P(1);
    LabStlpce(P);
    P.NastavKroky(LabZoznam());
    P.ChodNa(50000);
    for (auto _ : State) {
        if (P.Pozicia() >= 60000) {
            State.PauseTiming();
            P.ChodNa(50000);
            State.ResumeTiming();
        }
        P.Dopredu();
        benchmark::DoNotOptimize(P.TabulkaCisel());
        for (std::size_t I = 0; I < P.PocetStlpcov(); ++I)
            benchmark::DoNotOptimize(PopisLab(P.Stlpec(I), P.Kroky()));
    }
}

// One lab lane alone (beside two of the program's lanes of 13): which scheme costs what.
void LabKrokJeden(benchmark::State& State) {
    static const TSchema Schemy[] = {TSchema::Uzavreta, TSchema::RobinHood, TSchema::Retazce,
                                     TSchema::Kukucka};
    TPorovnanie P(1);
    TNastavenieStlpca N;
    N.Schema = Schemy[State.range(0)];
    N.Velkost = 1000;
    N.Rast = N.Schema == TSchema::Uzavreta  ? TPredvolbaRastu::Java
             : N.Schema == TSchema::Retazce ? TPredvolbaRastu::Cpp
                                            : TPredvolbaRastu::BezRastu;
    P.NastavStlpec(0, N);
    P.NastavKroky(LabZoznam());
    P.ChodNa(50000);
    for (auto _ : State) {
        if (P.Pozicia() >= 60000) {
            State.PauseTiming();
            P.ChodNa(50000);
            State.ResumeTiming();
        }
        P.Dopredu();
        benchmark::DoNotOptimize(P.TabulkaCisel());
        benchmark::DoNotOptimize(PopisLab(P.Stlpec(0), P.Kroky()));
    }
}

void LabKrokSpat(benchmark::State& State) {
    TPorovnanie P(1);
    LabStlpce(P);
    P.NastavKroky(LabZoznam());
    P.NaKoniec();
    for (auto _ : State) {
        State.PauseTiming();
        P.NaKoniec();
        State.ResumeTiming();
        P.Dozadu();
        benchmark::DoNotOptimize(P.TabulkaCisel());
    }
}

} // namespace

BENCHMARK(LabKrok)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(LabKrokJeden)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(LabKrokSpat)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
