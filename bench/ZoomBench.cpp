// The picture at a zoom, on 1920 x 1080 device pixels (a projector, or a full-HD
// laptop at 200 %):
//
//   zoom_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
//
// Redraws of the table through the scaled canvas, one step of the highlight in the
// view, and a change of zoom up to the new picture rendered; the fit of a projector's
// picture and the whole fitted picture drawn anew, for 13 slots, 150 slots and one
// slot with a chain of 10 000 (goal: at most 4 ms each).
#include "BenchSupport.h"
#include "hashing/UnitHash.h"
#include "picture/PopisPriebehu.h"
#include "picture/Priblizenie.h"
#include "picture/RozvrhObrazu.h"
#include "picture/Zvyraznenie.h"
#include "ui/picture/ImageView.h"
#include "ui/picture/ScaledCanvas.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Sirka = 1920, Vyska = 1080;

// One redraw at the zoom: the device image cleared and the table drawn anew on it,
// with what the view keeps from the redraw before.
void Prekresluj(benchmark::State& State, const THesovanie& T, int32_t Percenta) {
    QImage Obraz(Sirka, Vyska, QImage::Format_RGB32);
    const TMierka M(Percenta, 1.0);
    TScaledCache Kes;
    for (auto _ : State) {
        Obraz.fill(Qt::white);
        QPainter P(&Obraz);
        TScaledImage I(P, M, RozmerRozlozenia(Sirka, Percenta), RozmerRozlozenia(Vyska, Percenta),
                       {}, &Kes);
        T.Vykresli(I);
        P.end();
        benchmark::DoNotOptimize(Obraz.constBits());
    }
}

void BM_ZoomClosedFull150(benchmark::State& State) {
    THesovanie T(false, 150, MetodaDelenia, 0);
    NaplnKazdeMiesto(T);
    Prekresluj(State, T, 200);
}

void BM_ZoomOpen150With10000Keys(benchmark::State& State) {
    THesovanie T(true, 150, MetodaDelenia, 0);
    for (int32_t K = 0; K < 10000; ++K)
        T.Pridaj(K * 7 + 1);
    Prekresluj(State, T, 200);
}

void BM_ZoomFit13(benchmark::State& State) {
    THesovanie T(false, 13, MetodaDelenia, 1);
    for (int32_t K : {5, 18, 31, 44, 2, 9})
        T.Pridaj(K);
    Prekresluj(State, T, PrisposobenePriblizenie(false, 13, Sirka, Vyska));
}

// The view at zoom 2 over a 13-slot table, the trace of an add of 31 stepped back
// and forth: the layer redrawn where it changed and that area painted.
void BM_HighlightStepAtZoom(benchmark::State& State) {
    THesovanie T(false, 13, MetodaDelenia, 1);
    for (int32_t K : {5, 18, 44, 57})
        T.Pridaj(K);
    TPriebeh P = ZistiPriebeh(T, TOperacia::Pridanie, 31);
    T.Pridaj(31);
    const TPopisPriebehu Popis = PopisPriebehu(std::move(P), T, 0, "31");
    TImageView View;
    View.resize(Sirka, Vyska);
    View.NastavZdrojTabulky([&T] { return &T; });
    View.SetBitmapSize(Sirka, Vyska);
    T.Vykresli(View);
    View.NastavPriblizenie(200);
    QImage Ciel(Sirka, Vyska, QImage::Format_RGB32);
    View.render(&Ciel);
    std::size_t Krok = 0;
    for (auto _ : State) {
        Krok = (Krok + 1) % Popis.PocetRiadkov();
        View.NastavVrstvu(ZvyraznenieKroku(Popis, Krok));
        // What a step repaints: the old and the new frames with their labels.
        QRegion Zmena;
        const TRozlozenie L(T, View.SirkaRozlozenia(), View.VyskaRozlozenia());
        for (const TRect& R : OblastiZvyraznenia(ZvyraznenieKroku(Popis, Krok), L))
            Zmena += QRect(R.Left * 2 - 8, R.Top * 2 - 8, (R.Right - R.Left) * 2 + 16,
                           (R.Bottom - R.Top) * 2 + 16);
        View.render(&Ciel, Zmena.boundingRect().topLeft(), Zmena);
        benchmark::DoNotOptimize(Ciel.constBits());
    }
}

// Ctrl++ on a full-HD picture of 13 slots: the new zoom drawn and the whole picture
// rendered, as the screen gets it.
void BM_ZoomChange(benchmark::State& State) {
    THesovanie T(false, 13, MetodaDelenia, 1);
    for (int32_t K : {5, 18, 31, 44, 2, 9})
        T.Pridaj(K);
    TImageView View;
    View.resize(Sirka, Vyska);
    View.NastavZdrojTabulky([&T] { return &T; });
    View.SetBitmapSize(Sirka, Vyska);
    T.Vykresli(View);
    QImage Ciel(Sirka, Vyska, QImage::Format_RGB32);
    bool Vacsi = false;
    for (auto _ : State) {
        Vacsi = !Vacsi;
        View.NastavPriblizenie(Vacsi ? 250 : 200);
        View.render(&Ciel);
        benchmark::DoNotOptimize(Ciel.constBits());
    }
}

// The three tables of a lecture: 13 slots with a few keys, 150 full slots, and one
// slot whose chain holds 10 000 keys.
std::unique_ptr<THesovanie> Prednaska(int Druh) {
    std::unique_ptr<THesovanie> T;
    if (Druh == 0) {
        T = std::make_unique<THesovanie>(false, 13, MetodaDelenia, 1);
        for (int32_t K : {5, 18, 31, 44, 2, 9})
            T->Pridaj(K);
    } else if (Druh == 1) {
        T = std::make_unique<THesovanie>(false, 150, MetodaDelenia, 0);
        NaplnKazdeMiesto(*T);
    } else {
        T = std::make_unique<THesovanie>(true, 1, MetodaDelenia, 0);
        for (int32_t K = 0; K < 10000; ++K)
            T->Pridaj(K);
    }
    return T;
}

constexpr int Pas = 150; // the caption band of presentation mode

void BM_FitProjector(benchmark::State& State) {
    const auto T = Prednaska(static_cast<int>(State.range(0)));
    const TPruhy P = TPruhy::Pre(T->Otvorene, {});
    for (auto _ : State)
        benchmark::DoNotOptimize(Prisposob(*T, P, Sirka, Vyska - Pas));
}

// The view fitted to a projector with its band, everything drawn anew and rendered.
void BM_PresentationRedraw(benchmark::State& State) {
    const auto T = Prednaska(static_cast<int>(State.range(0)));
    TImageView View;
    View.resize(Sirka, Vyska);
    View.NastavZdrojTabulky([&T] { return T.get(); });
    View.SetBitmapSize(Sirka, Vyska);
    T->Vykresli(View);
    View.NastavPas(Pas, {"Pridať 31", "Uložené na pozícii 5"});
    View.Prisposob();
    QImage Ciel(Sirka, Vyska, QImage::Format_RGB32);
    for (auto _ : State) {
        View.NastavPaletu({}); // drops every picture the view keeps
        View.render(&Ciel);
        benchmark::DoNotOptimize(Ciel.constBits());
    }
    State.counters["zoom"] = View.Priblizenie();
}

} // namespace

BENCHMARK(BM_FitProjector)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentationRedraw)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomClosedFull150)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomOpen150With10000Keys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomFit13)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HighlightStepAtZoom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomChange)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return SpustiMerania<QApplication>(argc, argv);
}
