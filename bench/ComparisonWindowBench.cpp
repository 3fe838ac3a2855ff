// The comparison window on four lanes of 150 slots (linear, quadratic, double hashing
// and chaining): one step as the class sees it, from the key press until every lane's
// table is redrawn with its highlight and words, the numbers table is up to date and
// every pending paint has run; and a list of 10 000 changes played to its end with ⏭.
//
//   comparison_window_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include "BenchSupport.h"
#include "comparison/Porovnanie.h"
#include "platform/Dialogs.h"
#include "ui/comparison/UnitPorovnanie.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<TFormPorovnanie> StyriStlpce() {
    auto O = std::make_unique<TFormPorovnanie>(nullptr, nullptr);
    O->Ukaz();
    O->SpinBoxVelkost->setValue(150);
    O->ButtonMetody->click();
    O->ButtonPridatStlpec->click();
    // The fourth lane as chaining: its form list set as a user would.
    auto* Forma = O->findChild<QComboBox*>(QStringLiteral("ComboBoxForma4"));
    Forma->setCurrentIndex(1);
    emit Forma->activated(1);
    QApplication::processEvents();
    return O;
}

// Additions of random keys, a quarter of the steps removing one added before: the
// closed tables fill up and past full.
QString Zoznam(int32_t Pocet) {
    return QString::fromStdString(TextZoznamu(NahodnyZoznam({Pocet, 0, 99999, 25, 2024})));
}

void BM_StepFourLanes(benchmark::State& State) {
    auto O = StyriStlpce();
    O->PouziZoznam(Zoznam(300));
    O->TableCisla->setFocus();
    QApplication::processEvents();
    for (auto _ : State) {
        if (O->Porovnanie().Pozicia() == O->Porovnanie().Koniec()) {
            State.PauseTiming();
            O->ChodNa(0);
            QApplication::processEvents();
            State.ResumeTiming();
        }
        QKeyEvent Vpravo(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(O->TableCisla, &Vpravo);
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

void BM_StepBackFourLanes(benchmark::State& State) {
    auto O = StyriStlpce();
    O->PouziZoznam(Zoznam(300));
    O->ChodNa(300);
    QApplication::processEvents();
    for (auto _ : State) {
        if (O->Porovnanie().Pozicia() == 0) {
            State.PauseTiming();
            O->ChodNa(300);
            QApplication::processEvents();
            State.ResumeTiming();
        }
        O->ButtonPredosly->click();
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

void BM_EndOf10000(benchmark::State& State) {
    auto O = StyriStlpce();
    const QString Text = Zoznam(10000);
    for (auto _ : State) {
        State.PauseTiming();
        O->PouziZoznam(Text);
        QApplication::processEvents();
        State.ResumeTiming();
        O->ButtonPosledny->click();
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

BENCHMARK(BM_StepFourLanes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepBackFourLanes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EndOf10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    BezSprav();
    return SpustiMerania<QApplication>(argc, argv);
}
