// The lab's tables: 100 000 insertions into a table that grows (stepping off; cuckoo
// hashing grows only at a cycle, and with its pair h₂ = ⌊k / m⌋ mod m keys below 2·10⁹
// give a table of 2·10⁵ slots only 10⁴ different h₂, so it is measured by steps), and one
// step of a full-width lane of up to 1 000 slots (the operation with its trace, the
// lane's numbers, and the picture's content at a step of a rebuild).
#include "lab/NovaTabulka.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

TNastavenieLab Growing(TSchema S, TPredvolbaRastu P) {
    TNastavenieLab N;
    N.Schema = S;
    N.Velkost = 11;
    N.Rast = RastPredvolby(P);
    N.NajvacsiaVelkost = 1 << 20;
    N.Krokovanie = false;
    return N;
}

std::vector<int32_t> Keys(int32_t Count) {
    std::mt19937 G(2024);
    std::uniform_int_distribution<int32_t> D(0, 2000000000);
    std::vector<int32_t> K(static_cast<std::size_t>(Count));
    for (auto& X : K)
        X = D(G);
    return K;
}

void Insertions(benchmark::State& State, TNastavenieLab N) {
    const auto K = Keys(100000);
    for (auto _ : State) {
        auto T = VytvorTabulku(N);
        for (const int32_t X : K)
            benchmark::DoNotOptimize(T->Pridaj(X).Cena);
        State.counters["m"] = T->Cisla().Velkost;
        State.counters["amortised"] = T->Cisla().Amortizovana();
    }
}

// One insertion and one removal on a lane of 1 000 slots kept at α ≈ 0,7 with stepping
// on, each with the numbers the lane shows.
void LaneStep(benchmark::State& State, TSchema S, TSkusanie K) {
    TNastavenieLab N;
    N.Schema = S;
    N.Velkost = 997;
    N.Skusanie = K;
    if (K == TSkusanie::Kvadraticke)
        N.C1 = N.C2 = {1, 2};
    auto T = VytvorTabulku(N);
    const auto Kl = Keys(700);
    for (const int32_t X : Kl)
        T->Pridaj(X);
    std::size_t I = 0;
    for (auto _ : State) {
        const int32_t X = Kl[I++ % Kl.size()];
        benchmark::DoNotOptimize(T->Odstran(X).Kroky.size());
        benchmark::DoNotOptimize(T->Cisla());
        benchmark::DoNotOptimize(T->Pridaj(X).Kroky.size());
        benchmark::DoNotOptimize(T->Cisla());
    }
    State.counters["per step"] = benchmark::Counter(
        2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The picture's content at the middle step of the rebuild 487 → 977 (the heaviest trace
// a lane has): the table before with the steps up to it applied.
void RebuildStepShown(benchmark::State& State) {
    TNastavenieLab N;
    N.Velkost = 487;
    N.Rast = RastPredvolby(TPredvolbaRastu::Java);
    auto T = VytvorTabulku(N);
    TPriebehLab P;
    for (const int32_t X : Keys(1000)) {
        P = T->Pridaj(X);
        if (!P.Prehesovania.empty())
            break;
    }
    const std::size_t Mid = P.Kroky.size() / 2;
    for (auto _ : State)
        benchmark::DoNotOptimize(StavPoKroku(P, Mid).Pocet);
    State.counters["steps"] = static_cast<double>(P.Kroky.size());
}

} // namespace

BENCHMARK_CAPTURE(Insertions, LinearJava, Growing(TSchema::Uzavreta, TPredvolbaRastu::Java))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Insertions, LinearSedgewickWayne,
                  Growing(TSchema::Uzavreta, TPredvolbaRastu::SedgewickWayne))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Insertions, RobinHoodRust, Growing(TSchema::RobinHood, TPredvolbaRastu::Rust))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Insertions, ChainsCpp, Growing(TSchema::Retazce, TPredvolbaRastu::Cpp))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LaneStep, Linear, TSchema::Uzavreta, TSkusanie::Linearne)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LaneStep, QuadraticHalves, TSchema::Uzavreta, TSkusanie::Kvadraticke)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LaneStep, RobinHood, TSchema::RobinHood, TSkusanie::Linearne)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LaneStep, Cuckoo, TSchema::Kukucka, TSkusanie::Linearne)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(RebuildStepShown)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
