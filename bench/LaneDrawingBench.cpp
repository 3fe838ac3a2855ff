// Drawing a lane of 1 000 slots: the layout, the whole table on a bitmap, what the
// lane's picture paints when it shows a step (the visible part at 100 % and at 200 %),
// the picture saved whole, and the words of its accessible table.
//
//   lane_drawing_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include "BenchSupport.h"
#include "picture/ObrazLab.h"
#include "platform/qt/QtCanvas.h"
#include "ui/comparison/PlochaLab.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int32_t M = 1000;

// Every slot a ten-digit key, every third one removed; chains of 1, 2 or 3 keys; cuckoo
// with both tables half full.
TObsahLab Obsah(int Schema) {
    TObsahLab O;
    O.Velkost = M;
    if (Schema == 1) {
        O.Otvorene = true;
        O.Zoznamy.resize(M);
        for (int32_t I = 0; I < M; ++I)
            for (int32_t K = 0; K <= I % 3; ++K)
                O.Zoznamy[static_cast<std::size_t>(I)].push_back(1000000000 + I * 3 + K);
        return O;
    }
    O.Pole.assign(M, Prazdne);
    for (int32_t I = 0; I < M; ++I)
        O.Pole[static_cast<std::size_t>(I)] = I % 3 == 2 ? Zmazane : 1000000000 + I;
    if (Schema == 2) {
        O.Pole2.assign(M, Prazdne);
        for (int32_t I = 0; I < M; I += 2)
            O.Pole2[static_cast<std::size_t>(I)] = 2000000000 + I;
    }
    return O;
}

const char* const Nazvy[] = {"uzavreta", "retazce", "kukucka"};

void BM_Rozlozenie(benchmark::State& State) {
    const TObsahLab O = Obsah(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        const TRozlozenieLab L(O, 480, 600);
        benchmark::DoNotOptimize(L.PotrebnaSirka());
    }
    State.SetLabel(Nazvy[State.range(0)]);
}
BENCHMARK(BM_Rozlozenie)->DenseRange(0, 2);

// The whole table on one bitmap, as a saved picture is drawn.
void BM_CelaTabulka(benchmark::State& State) {
    const TObsahLab O = Obsah(static_cast<int>(State.range(0)));
    const TRozlozenieLab L(O, 480, 600);
    QImage Obraz(L.PotrebnaSirka(), L.PotrebnaVyska(), QImage::Format_RGB32);
    TQtCanvas C(&Obraz);
    for (auto _ : State) {
        VykresliLab(O, {}, C, 480, 600);
        C.Flush();
        benchmark::DoNotOptimize(Obraz.constBits());
    }
    State.SetLabel(Nazvy[State.range(0)]);
}
BENCHMARK(BM_CelaTabulka)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// One step of a lane shown: the content and step handed over, the words made, and the
// visible part painted (480 x 600 logical pixels) at the zoom in percent.
void BM_KrokNaPloche(benchmark::State& State) {
    const TObsahLab O = Obsah(static_cast<int>(State.range(0)));
    TPlochaLab P;
    P.resize(480, 600);
    P.NastavPriblizenie(State.range(1) / 100.0);
    QImage Obraz(P.size(), QImage::Format_RGB32);
    int32_t Pozicia = 0;
    for (auto _ : State) {
        P.Ukaz(O, {},
               TKrokLab{0, 0, Pozicia,
                        O.Otvorene ? Prazdne : O.Pole[static_cast<std::size_t>(Pozicia)], 77,
                        TAkciaLab::Preskocene, BezZapisu, -1, M});
        Pozicia = (Pozicia + 1) % 40;
        P.render(&Obraz);
        benchmark::DoNotOptimize(Obraz.constBits());
    }
    State.SetLabel(std::string(Nazvy[State.range(0)]) + " " + std::to_string(State.range(1)) +
                   " %");
}
BENCHMARK(BM_KrokNaPloche)->ArgsProduct({{0, 1, 2}, {100, 200}})->Unit(benchmark::kMillisecond);

void BM_Snimka(benchmark::State& State) {
    TPlochaLab P;
    P.resize(480, 600);
    P.Ukaz(Obsah(static_cast<int>(State.range(0))), {}, std::nullopt);
    for (auto _ : State)
        benchmark::DoNotOptimize(P.Snimka().constBits());
    State.SetLabel(Nazvy[State.range(0)]);
}
BENCHMARK(BM_Snimka)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_RiadkyPristupnosti(benchmark::State& State) {
    const TObsahLab O = Obsah(static_cast<int>(State.range(0)));
    for (auto _ : State)
        benchmark::DoNotOptimize(RiadkyLab(O, {}));
    State.SetLabel(Nazvy[State.range(0)]);
}
BENCHMARK(BM_RiadkyPristupnosti)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return SpustiMerania<QApplication>(argc, argv);
}
