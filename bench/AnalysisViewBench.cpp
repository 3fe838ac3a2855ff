// The picture's path for the analysis views after a command: the numbers go stale
// (the table was drawn), then TAnalyzaObrazu computes all four again and paints them
// on its layer, at 100 % and at a zoom on full-HD device pixels.
//
//   analysis_view_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include "BenchSupport.h"
#include "picture/Priblizenie.h"
#include "platform/Dialogs.h"
#include "ui/picture/AnalyzaObrazu.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <random>

namespace {

// A full closed table of 150 keys, many away from their home slots.
void Napln(THesovanie& T) {
    NaplnNahodne(
        T, 0, [Kluc = std::uniform_int_distribution<int32_t>(0, 1000000)](std::mt19937& G) mutable {
            return Kluc(G);
        });
}

void PoPrikaze(benchmark::State& State, int32_t Kolizie, int32_t Percenta) {
    THesovanie T(false, 150, MetodaDelenia, Kolizie);
    Napln(T);
    const bool Priamo = Percenta == 100;
    const QSize Obraz = Priamo ? QSize(886, 661) : QSize(1920, 1080);
    const TMierka M(Percenta, 1.0);
    const TAnalyzaObrazu::TGeometria G{Obraz,
                                       Priamo,
                                       Percenta,
                                       1.0,
                                       0,
                                       RozmerRozlozenia(Obraz.width(), Percenta),
                                       RozmerRozlozenia(Obraz.height(), Percenta),
                                       {},
                                       {},
                                       {}};
    const auto NaObraze = [&](const TRect& R) {
        const int L = M.NaZariadenie(R.Left), H = M.NaZariadenie(R.Top);
        return QRect(L, H, M.NaZariadenie(R.Right) - L, M.NaZariadenie(R.Bottom) - H);
    };
    TAnalyzaObrazu A;
    A.Nastav({true, true, true, true}, TZdrojDosahu::ZKluca(12));
    for (auto _ : State) {
        A.Zastarala();
        benchmark::DoNotOptimize(A.Priprav(&T, G, {}, NaObraze));
    }
}

void BM_ViewsAfterCommandLinear100(benchmark::State& S) {
    PoPrikaze(S, 0, 100);
}
void BM_ViewsAfterCommandDouble100(benchmark::State& S) {
    PoPrikaze(S, 2, 100);
}
void BM_ViewsAfterCommandLinearZoom200(benchmark::State& S) {
    PoPrikaze(S, 0, 200);
}

BENCHMARK(BM_ViewsAfterCommandLinear100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewsAfterCommandDouble100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewsAfterCommandLinearZoom200)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return SpustiMerania<QGuiApplication>(argc, argv);
}
