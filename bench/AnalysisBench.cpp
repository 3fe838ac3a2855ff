// All four analysis views of a table recomputed and painted on the layer after a
// command, as the picture does: the areas painted before are cleared, the analysis
// is computed anew and drawn, and the layer's painter is flushed.
//
//   analysis_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include "BenchSupport.h"
#include "picture/VrstvaAnalyzy.h"
#include "platform/Dialogs.h"
#include "platform/qt/QtCanvas.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int Sirka = 886, Vyska = 661;

// Leaves Volnych slots free of 150.
void Napln(THesovanie& T, int32_t Volnych) {
    NaplnNahodne(T, Volnych,
                 [Kluc = std::uniform_int_distribution<int32_t>(0, 1000000)](
                     std::mt19937& G) mutable { return Kluc(G) * 150 + Kluc(G) % 150; });
}

void Vsetky(benchmark::State& State, int32_t Kolizie, int32_t Volnych) {
    THesovanie T(false, 150, MetodaDelenia, Kolizie);
    Napln(T, Volnych);
    const TPohladyAnalyzy Pohlady{true, true, true, true};
    QImage Vrstva(Sirka, Vyska, QImage::Format_ARGB32_Premultiplied);
    Vrstva.fill(Qt::transparent);
    TQtCanvas Platno(&Vrstva);
    std::vector<TRect> Predtym;
    int32_t Kluc = 12;
    for (auto _ : State) {
        const TRozlozenie L(T, Sirka, Vyska);
        const TAnaliza A = Analyzuj(T, Pohlady, TZdrojDosahu::ZKluca(Kluc++));
        std::vector<TRect> Oblasti = OblastiAnalyzy(A, L);
        Platno.Flush();
        {
            QPainter P(&Vrstva);
            P.setCompositionMode(QPainter::CompositionMode_Source);
            for (const TRect& R : Predtym)
                P.fillRect(QRect(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top),
                           Qt::transparent);
        }
        VykresliAnalyzu(A, L, Platno);
        Platno.Flush();
        Predtym = std::move(Oblasti);
        benchmark::DoNotOptimize(Vrstva.constBits());
    }
}

void BM_AllViewsFullLinear150(benchmark::State& S) {
    Vsetky(S, 0, 0);
}
void BM_AllViewsFullQuadratic150(benchmark::State& S) {
    Vsetky(S, 1, 0);
}
void BM_AllViewsFullDouble150(benchmark::State& S) {
    Vsetky(S, 2, 0);
}
// One slot free: every landing walk is as long as it gets.
void BM_AllViewsOneFreeLinear150(benchmark::State& S) {
    Vsetky(S, 0, 1);
}
void BM_AllViewsOneFreeDouble150(benchmark::State& S) {
    Vsetky(S, 2, 1);
}

// The computation alone, on the longest landing count: double hashing, one slot free.
void BM_ComputeOnlyOneFreeDouble150(benchmark::State& State) {
    THesovanie T(false, 150, MetodaDelenia, 2);
    Napln(T, 1);
    for (auto _ : State)
        benchmark::DoNotOptimize(Analyzuj(T, {true, true, true, true}, TZdrojDosahu::ZKluca(12)));
}

BENCHMARK(BM_AllViewsFullLinear150)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllViewsFullQuadratic150)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllViewsFullDouble150)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllViewsOneFreeLinear150)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllViewsOneFreeDouble150)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComputeOnlyOneFreeDouble150)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return SpustiMerania<QGuiApplication>(argc, argv);
}
