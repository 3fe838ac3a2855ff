// Opening a session in the program itself, as "Otvoriť…" or the command line does it:
// the file read, its changes replayed, the undo records and the undo stack built, and
// the first drawing of the table, on an open table of one slot (every key in one
// chain), at 10 000 and 100 000 changes. The processor time should grow with the
// changes, no faster.
//
//   opening_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "BenchSupport.h"
#include "session/Relacia.h"
#include "ui/main/UnitMain.h"
#include "ui/session/RelaciaSubor.h"
#include "ui/session/Relacie.h"
#include "ui/settings/UnitVolby.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Keys added without end, every third change removing the key added just before: a
// one-slot table ends with a chain of a third of the changes.
TRelacia Relacia(std::size_t Pocet) {
    TRelacia R{{true, 1, 0, 0, 0}, {}};
    for (int32_t K = 0; R.Zmeny.size() < Pocet; ++K)
        R.Zmeny.push_back(K % 3 == 2 ? TZmena{TDruhZmeny::Odstranenie, K - 1}
                                     : TZmena{TDruhZmeny::Pridanie, K});
    return R;
}

void Otvorenie(benchmark::State& State) {
    BezSprav();
    QTemporaryDir Priecinok;
    const QString Cesta = Priecinok.filePath(QStringLiteral("dlha.hesovanie"));
    {
        QFile Subor(Cesta);
        if (!Subor.open(QIODevice::WriteOnly) ||
            Subor.write(TextRelacie(Relacia(static_cast<std::size_t>(State.range(0))))) < 0) {
            State.SkipWithError("the session file could not be written");
            return;
        }
    }
    auto Hlavne = std::make_unique<TFormMain>();
    FormMain = Hlavne.get();
    auto Volby = std::make_unique<TFormVolby>(Hlavne.get());
    FormVolby = Volby.get();
    Hlavne->show();
    QApplication::processEvents();
    for (auto _ : State) {
        if (!Hlavne->Relacie().Otvor(Cesta)) {
            State.SkipWithError("the session did not open");
            break;
        }
        QApplication::sendPostedEvents();
        QApplication::processEvents(); // the first drawing and whatever the signals queued
    }
    State.counters["zmeny"] = static_cast<double>(State.range(0));
    Volby.reset();
    FormVolby = nullptr;
    Hlavne.reset();
    FormMain = nullptr;
    Hesovanie.reset();
}

BENCHMARK(Otvorenie)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return SpustiMerania<QApplication>(argc, argv);
}
