/*
 * Lays out every text of a TGraf inside a target rectangle at a zoom, measuring through a
 * TMeranieTextu so the window and the tests share one layout. RozlozGraf works from the outside
 * in: margins, the chart title, then the room the tick labels, axis titles and legend need on each
 * side, and what is left becomes the plot area. Only then are the labels placed against the plot's
 * scales. Tick labels of each axis are thinned by Ponechane, while every tick value stays in the
 * result for drawing. Gaps and marks scale with the same zoom factor as the fonts from PismaGrafu.
 */
#include "experiment/Graf.h"

#include <algorithm>
#include <cstddef>

namespace {

// The tick labels of one axis, every Kazdy-th of them, at their places.
struct TDieliky {
    std::vector<double> Hodnoty;
    std::vector<TMiestoGrafu> Miesta; // for every tick
};

// Keeps every k-th label, with the smallest k at which no two kept ones come closer
// than Medzera; the first tick is always labelled.
std::vector<std::size_t> Ponechane(const std::vector<TMiestoGrafu>& Miesta, double Medzera) {
    // Tries K = 1, 2, ... up to the count; at K equal to the count only the first label is kept,
    // so some K succeeds. An empty list returns no index on the first try.
    for (std::size_t K = 1; K <= std::max<std::size_t>(1, Miesta.size()); ++K) {
        std::vector<std::size_t> Vybrane;
        for (std::size_t I = 0; I < Miesta.size(); I += K)
            Vybrane.push_back(I);
        bool Dobre = true;
        for (std::size_t I = 1; I < Vybrane.size() && Dobre; ++I) {
            // Each kept label grows by Medzera / 2 on every side, so neighbours need a gap of
            // Medzera; only adjacent kept labels are compared, as ticks run in order.
            TMiestoGrafu A = Miesta[Vybrane[I - 1]];
            A.X -= Medzera / 2;
            A.Y -= Medzera / 2;
            A.W += Medzera;
            A.H += Medzera;
            Dobre = !Prekryvaju(A, Miesta[Vybrane[I]]);
        }
        if (Dobre)
            return Vybrane;
    }
    return {0};
}

double NajsirsiPopis(const TOsGrafu& Os, double Pismo, const TMeranieTextu& M) {
    double S = 0;
    for (double D : Dieliky(Os))
        S = std::max(S, M.Sirka(PopisDielika(D, Os.Miesta), Pismo));
    return S;
}

} // namespace

bool Prekryvaju(const TMiestoGrafu& A, const TMiestoGrafu& B) {
    return A.X < B.Right() && B.X < A.Right() && A.Y < B.Bottom() && B.Y < A.Bottom();
}

TPismaGrafu PismaGrafu(int32_t Percenta) {
    // A zoom below 10 % counts as 10 %; at 150 % the sizes are 18, 18, 19.5 and 22.5 pixels.
    const double Z = std::max<int32_t>(Percenta, 10) / 100.0;
    return {12 * Z, 12 * Z, 13 * Z, 15 * Z};
}

TRozlozenieGrafu RozlozGraf(const TGraf& G, TMiestoGrafu Ciel, int32_t Percenta,
                            const TMeranieTextu& M) {
    TRozlozenieGrafu R;
    R.Pisma = PismaGrafu(Percenta);
    const double Z = std::max<int32_t>(Percenta, 10) / 100.0;
    R.Medzera = 6 * Z;
    R.VzorkaLegendy = 24 * Z;
    R.ZnackaBodu = 9 * Z;
    R.ZnackaCiary = 6 * Z;
    const double Okraj = 10 * Z, Medzera = R.Medzera;
    const double HDielik = M.Vyska(R.Pisma.Dieliky), HTitul = M.Vyska(R.Pisma.Tituly),
                 HNadpis = M.Vyska(R.Pisma.Nadpis), HLegenda = M.Vyska(R.Pisma.Legenda);

    TMiestoGrafu Zvysok{Ciel.X + Okraj, Ciel.Y + Okraj, Ciel.W - 2 * Okraj, Ciel.H - 2 * Okraj};
    if (!G.Titul.empty()) {
        R.Popisy.push_back({TDruhPopisu::Nadpis, G.Titul, {Zvysok.X, Zvysok.Y, Zvysok.W, HNadpis}});
        Zvysok.Y += HNadpis + Medzera;
        Zvysok.H -= HNadpis + Medzera;
    }

    double SirkaLegendy = 0;
    for (const TRadGrafu& Rad : G.Rady)
        SirkaLegendy = std::max(SirkaLegendy, M.Sirka(Rad.Nazov, R.Pisma.Legenda));
    // Only a non-zero widest name reserves legend room: the name, the sample and two gaps.
    if (SirkaLegendy > 0)
        SirkaLegendy += R.VzorkaLegendy + 2 * Medzera;
    // A row is as tall as the text or a point mark, whichever is larger, plus padding.
    const double Riadok = std::max(HLegenda, R.ZnackaBodu + 2 * Z) + 2 * Z;

    const std::vector<double> Dx = Dieliky(G.X), Dy = Dieliky(G.Y),
                              Dy2 = G.MaPravuOs ? Dieliky(G.Y2) : std::vector<double>{};
    // Without a right axis the right margin needs only half the last X label, since that label is
    // centred on the last tick.
    const double PoslednyX =
        Dx.empty() ? 0 : M.Sirka(PopisDielika(Dx.back(), G.X.Miesta), R.Pisma.Dieliky);
    // Left margin: the turned Y title's height, a gap, the widest Y label and a gap.
    const double Vlavo = HTitul + Medzera + NajsirsiPopis(G.Y, R.Pisma.Dieliky, M) + Medzera;
    const double Vpravo =
        G.MaPravuOs ? HTitul + Medzera + NajsirsiPopis(G.Y2, R.Pisma.Dieliky, M) + 2 * Medzera
                    : PoslednyX / 2 + Medzera;
    // The legend goes beside the plot while that leaves the plot half the width;
    // on a narrow chart (or large type) it goes below, under the axis title.
    const bool LegendaDole =
        !G.Rady.empty() && Zvysok.W - Vlavo - Vpravo - SirkaLegendy < Zvysok.W / 2;
    // Example: 600 pixels wide, margins of 60 and 20 and a legend of 250 leave 270 < 300, so the
    // legend goes below.
    const double VyskaLegendyDole =
        LegendaDole ? Medzera + Riadok * static_cast<double>(G.Rady.size()) : 0;
    // Below the plot: the tick labels, clear of the lowest left label's lower half,
    // then the axis title.
    const double Dole = HDielik / 2 + Medzera + HDielik + Medzera + HTitul + VyskaLegendyDole;
    // The plot starts half a label down so the top Y label's upper half stays inside; width and
    // height never fall under 10 pixels, even where the texts would leave less.
    R.Plocha = {Zvysok.X + Vlavo, Zvysok.Y + HDielik / 2,
                std::max(10.0, Zvysok.W - Vlavo - Vpravo - (LegendaDole ? 0 : SirkaLegendy)),
                std::max(10.0, Zvysok.H - Dole - HDielik / 2)};
    const TMiestoGrafu& P = R.Plocha;
    R.DielikyX = Dx;
    R.DielikyY = Dy;
    R.DielikyY2 = Dy2;

    // Linear maps from axis values to pixels, with Y flipped so larger values rise; axes built by
    // PeknaOs have Do above Od, so neither map divides by zero.
    const auto NaX = [&](double V) { return P.X + (V - G.X.Od) / (G.X.Do - G.X.Od) * P.W; };
    const auto NaY = [&](const TOsGrafu& Os, double V) {
        return P.Bottom() - (V - Os.Od) / (Os.Do - Os.Od) * P.H;
    };

    // ---- Tick labels, thinned where they would touch
    const auto Pridaj = [&](TDruhPopisu Druh, const std::vector<double>& Hodnoty, int Miesta,
                            auto Miesto) {
        // Rectangles are made for every tick first, since thinning needs them all; only the kept
        // ones become texts.
        std::vector<TMiestoGrafu> Obdlzniky;
        for (double V : Hodnoty)
            Obdlzniky.push_back(Miesto(V, M.Sirka(PopisDielika(V, Miesta), R.Pisma.Dieliky)));
        for (std::size_t I : Ponechane(Obdlzniky, Medzera))
            if (I < Hodnoty.size())
                R.Popisy.push_back(
                    {Druh, PopisDielika(Hodnoty[I], Miesta), Obdlzniky[I], Hodnoty[I]});
    };
    Pridaj(TDruhPopisu::DielikX, Dx, G.X.Miesta, [&](double V, double W) {
        // X labels are centred under their tick, half a label plus a gap below the plot.
        return TMiestoGrafu{NaX(V) - W / 2, P.Bottom() + HDielik / 2 + Medzera, W, HDielik};
    });
    Pridaj(TDruhPopisu::DielikY, Dy, G.Y.Miesta, [&](double V, double W) {
        // Y labels end a gap left of the plot and are centred on their tick.
        return TMiestoGrafu{P.X - Medzera - W, NaY(G.Y, V) - HDielik / 2, W, HDielik};
    });
    if (G.MaPravuOs)
        Pridaj(TDruhPopisu::DielikY2, Dy2, G.Y2.Miesta, [&](double V, double W) {
            return TMiestoGrafu{P.Right() + Medzera, NaY(G.Y2, V) - HDielik / 2, W, HDielik};
        });

    // ---- Axis titles: below the plot, and turned along the left and right edges
    const double TitulXHore = Ciel.Bottom() - Okraj - VyskaLegendyDole - HTitul;
    // The X title sits just above the bottom margin and the legend band below it, if there is one.
    R.Popisy.push_back({TDruhPopisu::TitulX, G.X.Titul, {P.X, TitulXHore, P.W, HTitul}});
    const auto Zvisly = [&](const std::string& Text, double Lavo) {
        // A turned title is HTitul across and its text length down, capped at the plot's height
        // and centred along it.
        const double Dlzka = std::min(P.H, M.Sirka(Text, R.Pisma.Tituly));
        return TMiestoGrafu{Lavo, P.Y + (P.H - Dlzka) / 2, HTitul, Dlzka};
    };
    R.Popisy.push_back({TDruhPopisu::TitulY, G.Y.Titul, Zvisly(G.Y.Titul, Zvysok.X)});
    if (G.MaPravuOs)
        R.Popisy.push_back(
            {TDruhPopisu::TitulY2, G.Y2.Titul, Zvisly(G.Y2.Titul, P.Right() + Vpravo - HTitul)});

    // ---- The legend, its lines centred beside the plot area, or below it
    const double Lavo = LegendaDole ? Zvysok.X : P.Right() + Vpravo + Medzera;
    // Below, the legend starts under the X title; beside, it is centred on the plot but never
    // starts above the area left after the chart title.
    double Y = LegendaDole ? TitulXHore + HTitul + Medzera
                           : P.Y + P.H / 2 - Riadok * static_cast<double>(G.Rady.size()) / 2;
    if (!LegendaDole)
        Y = std::max(Y, Zvysok.Y);
    for (const TRadGrafu& Rad : G.Rady) {
        R.Vzorky.push_back({Lavo, Y, R.VzorkaLegendy, Riadok});
        const double W = M.Sirka(Rad.Nazov, R.Pisma.Legenda);
        // The label starts a gap after its sample and is centred in its row.
        R.Popisy.push_back(
            {TDruhPopisu::Legenda,
             Rad.Nazov,
             {Lavo + R.VzorkaLegendy + Medzera, Y + (Riadok - HLegenda) / 2, W, HLegenda}});
        Y += Riadok;
    }
    return R;
}
