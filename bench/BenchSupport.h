// What the benchmarks share: the tables they measure on, filled the same way every
// time, and a main that runs them on the offscreen platform unless told otherwise.
#pragma once

#include "hashing/UnitHash.h"
#include "platform/Dialogs.h"

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

// No message box ever blocks a measurement: every one is answered at once.
inline void BezSprav() {
    SetMessageDlgHandler(
        [](const std::string&, TMsgDlgType, const TMsgDlgButtons&, int32_t) { return mrOk; });
}

// A ten-digit key in every slot of a closed table by division, each at its home slot.
inline void NaplnKazdeMiesto(THesovanie& T) {
    for (int32_t K = 0; K < T.Velkost; ++K)
        T.Pridaj(1000000050 + K);
}

// Hangs Pocet new nodes at the end of slot 0's chain directly: adding them one by one
// checks the whole chain for a duplicate every time, which for 100 000 keys would make
// the setup take far longer than everything measured. The counters follow.
inline void PredlzZoznam(THesovanie& T, int32_t Pocet) {
    TZoznam** Koniec = &T.Zoznamy[0];
    int32_t Dlzka = 0;
    for (; *Koniec; ++Dlzka)
        Koniec = &(*Koniec)->Dalsi;
    for (int32_t K = 0; K < Pocet; ++K) {
        *Koniec = new TZoznam(1000000000 + K);
        Koniec = &(*Koniec)->Dalsi;
    }
    T.Pocet += Pocet;
    T.NajdlhsiZoznam = std::max(T.NajdlhsiZoznam, Dlzka + Pocet);
}

// Fills a closed table until Volnych slots are left: keys that Kluc draws from G first
// (so many sit away from home), then for each slot still free a key whose home slot by
// division it is. Refusals are answered without a box.
template <class TKluc> void NaplnNahodne(THesovanie& T, int32_t Volnych, TKluc Kluc) {
    BezSprav();
    std::mt19937 G(42);
    for (int32_t I = 0; I < 2 * T.Velkost && T.Pocet < T.Velkost - Volnych; ++I)
        T.Pridaj(Kluc(G));
    for (int32_t S = 0; S < T.Velkost && T.Pocet < T.Velkost - Volnych; ++S)
        if (T.Pole[static_cast<std::size_t>(S)] < 0)
            T.Pridaj(2000000 * T.Velkost + S);
}

// The benchmarks' main: TAplikacia is QGuiApplication, or QApplication for widgets.
template <class TAplikacia> int SpustiMerania(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TAplikacia App(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
