// How long one command takes to show, from Enter in the number field until the table
// is redrawn, the status bar and the trace window are up to date and every pending
// paint has run, on an open table of one slot whose chain holds N keys.
//
//   command_trace_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
//
// Each iteration adds one new key (the whole chain is compared, so the trace has N
// rows) and then, untimed, takes it out of the table again.
#include "platform/Dialogs.h"
#include "ui/ImageView.h"
#include "ui/UnitMain.h"
#include "ui/UnitPriebeh.h"
#include "ui/UnitVolby.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Hangs Pocet nodes on slot 0 directly: adding them one by one would check the whole
// chain for a duplicate every time.
void NaplnZoznam(THesovanie& T, int32_t Pocet) {
    TZoznam** Koniec = &T.Zoznamy[0];
    for (int32_t K = 0; K < Pocet; ++K) {
        *Koniec = new TZoznam(1000000000 + K);
        Koniec = &(*Koniec)->Dalsi;
    }
    T.Pocet = Pocet;
    T.NajdlhsiZoznam = Pocet;
}

void Prikaz(benchmark::State& State, bool PriebehViditelny) {
    auto Hlavne = std::make_unique<TFormMain>();
    FormMain = Hlavne.get();
    auto Volby = std::make_unique<TFormVolby>(Hlavne.get());
    FormVolby = Volby.get();
    Hlavne->show();
    QApplication::processEvents();
    SpustiHesovanie(true, 1, 0, 0);
    NaplnZoznam(*Hesovanie, static_cast<int32_t>(State.range(0)));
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

BENCHMARK(BM_EnterTraceVisible)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnterTraceHidden)->Arg(10)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    // No message box ever blocks a measurement.
    SetMessageDlgHandler(
        [](const std::string&, TMsgDlgType, const TMsgDlgButtons&, int32_t) { return mrOk; });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
