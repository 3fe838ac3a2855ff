// What the experiment window's two charts show, worked out from one result: the
// series with their names, styles and points, the axes with their ranges and ticks,
// and the title. The window only paints this; everything a reader of the chart
// learns from it is decided here, where a test can read it.
//
// Every curve is told apart by its line style or mark as well as by its colour, so
// the charts read in black and white and for colour-blind students too. Numbers on
// the axes use the Slovak decimal comma.
#pragma once

#include "experiment/Experiment.h"

#include <cstdint>
#include <string>
#include <vector>

enum class TDruhRadu {
    Pas,  // a filled band between two edges: the 10th to the 90th percentile
    Body, // marks alone: the measured means, so the formula curves stay visible
    Ciara // a line through the points, marks on them if Znacky
};

enum class TStylCiary { Plna, Ciarkovana, Bodkovana, CiarkaBodka };

struct TFarba {
    uint8_t R, G, B;
    bool operator==(const TFarba&) const = default;
};

struct TBodGrafu {
    double X, Y;
};

struct TRadGrafu {
    std::string Nazov;
    TDruhRadu Druh = TDruhRadu::Ciara;
    TStylCiary Styl = TStylCiary::Plna;
    TFarba Farba{0, 0, 0};
    bool Znacky = false;          // a line's points marked
    bool PravaOs = false;         // read against the right-hand axis
    std::vector<TBodGrafu> Body;  // a band's upper edge
    std::vector<TBodGrafu> Dolne; // a band's lower edge, at the same X as Body
};

struct TOsGrafu {
    std::string Titul;
    double Od = 0, Do = 1;
    double Krok = 0.2; // between two ticks
    int Miesta = 1;    // decimals of the tick labels
};

// The ticks from Od to Do by Krok, and their labels ("0,25").
std::vector<double> Dieliky(const TOsGrafu& Os);
std::string PopisDielika(double Hodnota, int Miesta);

// An axis over Od .. Do widened to round ticks, about five of them, so no two labels
// read the same after rounding: the steps are 1, 2 or 5 times a power of ten.
TOsGrafu PeknaOs(std::string Titul, double Od, double Do, int Miesta);

struct TGraf {
    std::string Titul; // empty while there is no result
    TOsGrafu X, Y;
    bool MaPravuOs = false;
    TOsGrafu Y2;
    std::vector<TRadGrafu> Rady; // in the order they are drawn and listed in the legend
};

// The cost of searching against the load factor; with no result, the empty axes.
TGraf GrafNakladov(const TVysledokExperimentu* Vysledok);
// The longest cluster or chain and the share of refused insertions.
TGraf GrafZhlukov(const TVysledokExperimentu* Vysledok);

// ---- Where the chart's words go --------------------------------------------------
// Every text of a chart gets its rectangle here, so a test can check that none
// overlaps another whatever the zoom and the size. The type grows with the zoom;
// where the tick labels of an axis would touch, only every second (third, ...) one
// is labelled, its tick and grid line staying.

struct TMiestoGrafu {
    double X = 0, Y = 0, W = 0, H = 0;
    double Right() const { return X + W; }
    double Bottom() const { return Y + H; }
};
bool Prekryvaju(const TMiestoGrafu& A, const TMiestoGrafu& B);

enum class TDruhPopisu { Nadpis, DielikX, DielikY, DielikY2, TitulX, TitulY, TitulY2, Legenda };

struct TPopisGrafu {
    TDruhPopisu Druh;
    std::string Text;
    TMiestoGrafu Miesto; // for the vertical titles, the rectangle the turned text covers
    double Hodnota = 0;  // a tick label's value
};

// Pixel sizes of the chart's type at a zoom in percent (100: tick labels and legend 12,
// axis titles 13, the title 15 pixels).
struct TPismaGrafu {
    double Dieliky, Legenda, Tituly, Nadpis;
};
TPismaGrafu PismaGrafu(int32_t Percenta);

// How wide a text is and how high a line, at a type of so many pixels: the window
// measures with its fonts, a test with a rule of its own.
struct TMeranieTextu {
    virtual ~TMeranieTextu() = default;
    virtual double Sirka(const std::string& Text, double Pismo) const = 0;
    virtual double Vyska(double Pismo) const = 0;
};

struct TRozlozenieGrafu {
    TPismaGrafu Pisma;
    TMiestoGrafu Plocha;                               // the plot area
    std::vector<TPopisGrafu> Popisy;                   // every text, in drawing order
    std::vector<TMiestoGrafu> Vzorky;                  // the legend's samples, one per series
    std::vector<double> DielikyX, DielikyY, DielikyY2; // every tick, labelled or not
    double Medzera = 6, VzorkaLegendy = 24, ZnackaBodu = 9, ZnackaCiary = 6;
};

// The chart laid out in Ciel at the zoom.
TRozlozenieGrafu RozlozGraf(const TGraf& Graf, TMiestoGrafu Ciel, int32_t Percenta,
                            const TMeranieTextu& Meranie);
