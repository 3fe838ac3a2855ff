// How long one command takes to show, from Enter in the number field until the table
// is redrawn, the status bar and the trace window are up to date and every pending
// paint has run, on an open table of one slot whose chain holds N keys.
//
//   command_trace_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
//
// Each iteration adds one new key (the whole chain is compared, so the trace has N
// rows) and then, untimed, takes it out of the table again.
#include "BenchSupport.h"
#include "hashing/Priebeh.h"
#include "picture/PopisPriebehu.h"
#include "platform/Dialogs.h"
#include "ui/main/UnitMain.h"
#include "ui/picture/ImageView.h"
#include "ui/settings/UnitVolby.h"
#include "ui/trace/UnitPriebeh.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void Prikaz(benchmark::State& State, bool PriebehViditelny) {
    auto Hlavne = std::make_unique<TFormMain>();
    FormMain = Hlavne.get();
    auto Volby = std::make_unique<TFormVolby>(Hlavne.get());
    FormVolby = Volby.get();
    Hlavne->show();
    QApplication::processEvents();
    SpustiHesovanie(true, 1, 0, 0);
    PredlzZoznam(*Hesovanie, static_cast<int32_t>(State.range(0)));
    if (PriebehViditelny)
        Hlavne->ButtonPriebehClick(Hlavne->ButtonPriebeh);
    QApplication::processEvents();
    Hlavne->EditCislo->setText(QStringLiteral("7"));
    for (auto _ : State) {
        QKeyEvent Enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(Hlavne->EditCislo, &Enter);
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        State.PauseTiming();
        Hesovanie->Odstran(7);
        State.ResumeTiming();
    }
    Volby.reset();
    FormVolby = nullptr;
    Hlavne.reset();
    FormMain = nullptr;
    Hesovanie.reset();
}

void BM_EnterTraceVisible(benchmark::State& State) {
    Prikaz(State, true);
}
void BM_EnterTraceHidden(benchmark::State& State) {
    Prikaz(State, false);
}

// One step of the highlight on the drawing: the next probe framed, the previous one
// paled, the label moved, and the paint of just that area. A quadratic probe sequence
// of 16 slots on a table of 150 with 149 keys, so there are many frames on screen.
void BM_HighlightStep(benchmark::State& State) {
    auto Hlavne = std::make_unique<TFormMain>();
    FormMain = Hlavne.get();
    auto Volby = std::make_unique<TFormVolby>(Hlavne.get());
    FormVolby = Volby.get();
    Hlavne->show();
    SpustiHesovanie(false, 150, 0, 1);
    for (int32_t K = 0; K < 149; ++K)
        Hesovanie->Pridaj(K);
    Hlavne->ButtonPriebehClick(Hlavne->ButtonPriebeh);
    Hlavne->EditCislo->setText(QStringLiteral("1000"));
    Hlavne->ButtonNajstClick(Hlavne->ButtonNajst); // probes many slots, then not found
    QApplication::processEvents();
    const int Krokov = FormMain->FormPriebeh()->PocetKrokov();
    int Krok = 0;
    for (auto _ : State) {
        FormMain->FormPriebeh()->ChodNaKrok(Krok);
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        Krok = (Krok + 1) % Krokov;
    }
    State.counters["kroky"] = Krokov;
    Volby.reset();
    FormVolby = nullptr;
    Hlavne.reset();
    FormMain = nullptr;
    Hesovanie.reset();
}

// The highlight layer alone: the drawing area set to the next step's highlight and
// the paint of what changed, on the same trace.
void BM_LayerStep(benchmark::State& State) {
    THesovanie T(false, 150, MetodaDelenia, 1);
    for (int32_t K = 0; K < 149; ++K)
        T.Pridaj(K);
    const TPopisPriebehu Popis =
        PopisPriebehu(ZistiPriebeh(T, TOperacia::Hladanie, 1000), T, 0, "1000");
    TImageView Obraz;
    Obraz.resize(886, 661);
    Obraz.NastavZdrojTabulky([&T] { return &T; });
    Obraz.show();
    T.Vykresli(Obraz);
    QApplication::processEvents();
    const std::size_t Krokov = Popis.PocetRiadkov();
    std::size_t Krok = 0;
    for (auto _ : State) {
        Obraz.NastavVrstvu(ZvyraznenieKroku(Popis, Krok));
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        Krok = (Krok + 1) % Krokov;
    }
}

BENCHMARK(BM_HighlightStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayerStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnterTraceVisible)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnterTraceHidden)->Arg(10)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    BezSprav();
    return SpustiMerania<QApplication>(argc, argv);
}
