// A session file with an unknown value of a megabyte: from its text to the warning
// laid out in a message box, as the user gets it. Goal: within 0.2 s.
#include "BenchSupport.h"
#include "session/Relacia.h"

#include <QApplication>
#include <QMessageBox>
#include <string>

static void BM_UnknownValueOfAMegabyte(benchmark::State& State) {
    const std::string Text =
        R"({"format": "hesovanie-relacia", "verzia": 1, "tabulka": {"forma": "zatvorene",
        "velkost": 10, "funkcia": ")" +
        std::string(1 << 20, 'x') + R"(", "kolizie": "linearne"}, "zmeny": []})";
    for (auto _ : State) {
        TRelacia R;
        const TProblem P = CitajTextRelacie(Text, R);
        QMessageBox Box(QMessageBox::Warning, QStringLiteral("Hešovanie"),
                        QString::fromStdString(P.Sprava) +
                            QStringLiteral("\n\nSúbor: /home/ucitel/zly.hesovanie"));
        benchmark::DoNotOptimize(Box.sizeHint()); // the layout that froze before
    }
}
BENCHMARK(BM_UnknownValueOfAMegabyte)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return SpustiMerania<QApplication>(argc, argv);
}
