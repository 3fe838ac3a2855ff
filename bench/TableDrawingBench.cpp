// How long one full redraw takes on the image of a main window at its smallest size.
//
//   table_drawing_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
//
// Each iteration draws the whole table and flushes the bitmap, as a window does
// before it shows the picture.
#include "BenchSupport.h"
#include "hashing/UnitHash.h"
#include "platform/qt/QtCanvas.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Sirka = 886, Vyska = 661;

void Prekresluj(benchmark::State& State, const THesovanie& T) {
    TBitmapImage Img(Sirka, Vyska);
    for (auto _ : State) {
        T.Vykresli(Img);
        benchmark::DoNotOptimize(Img.Bitmap().constBits());
    }
}

void BM_ClosedFull150(benchmark::State& State) {
    THesovanie T(false, 150, MetodaDelenia, 0);
    NaplnKazdeMiesto(T); // ten digits, every slot its own key
    Prekresluj(State, T);
}

// After every command one number is new: Enter on a key never drawn before.
void BM_ClosedFull150NewKeyEveryRedraw(benchmark::State& State) {
    THesovanie T(false, 150, MetodaDelenia, 0);
    NaplnKazdeMiesto(T);
    TBitmapImage Img(Sirka, Vyska);
    int32_t Novy = 1000000200;
    for (auto _ : State) {
        T.Odstran(Novy - 150);
        T.Pridaj(Novy++);
        T.Vykresli(Img);
        benchmark::DoNotOptimize(Img.Bitmap().constBits());
    }
}

// A new bitmap every time, so nothing drawn before is of any help: the first picture
// of a window, or one after a resize of the program.
void BM_ClosedFull150OnNewBitmap(benchmark::State& State) {
    THesovanie T(false, 150, MetodaDelenia, 0);
    NaplnKazdeMiesto(T);
    for (auto _ : State) {
        TBitmapImage Img(Sirka, Vyska);
        T.Vykresli(Img);
        benchmark::DoNotOptimize(Img.Bitmap().constBits());
    }
}

void BM_Open150Slots10000Keys(benchmark::State& State) {
    THesovanie T(true, 150, MetodaDelenia, 0);
    for (int32_t K = 0; K < 10000; ++K)
        T.Pridaj(1000000000 + K);
    Prekresluj(State, T);
}

void BM_Open1Slot100000Keys(benchmark::State& State) {
    THesovanie T(true, 1, MetodaDelenia, 0);
    PredlzZoznam(T, 100000);
    Prekresluj(State, T);
}

// Eight nodes: the seventh still reaches into the image, the eighth lies beyond it.
void BM_Open1SlotShortChainAcrossImage(benchmark::State& State) {
    THesovanie T(true, 1, MetodaDelenia, 0);
    PredlzZoznam(T, 8);
    Prekresluj(State, T);
}

BENCHMARK(BM_ClosedFull150)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClosedFull150NewKeyEveryRedraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClosedFull150OnNewBitmap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Open150Slots10000Keys)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Open1Slot100000Keys)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Open1SlotShortChainAcrossImage)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Text needs an application object.
    return SpustiMerania<QGuiApplication>(argc, argv);
}
