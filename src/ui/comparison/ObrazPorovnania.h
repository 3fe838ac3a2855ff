// What a lane shows for the current step, and the whole comparison drawn as one
// picture for "Uložiť obrázok…".
//
// A lane's words and highlight come from the trace window's own code (PopisPriebehu
// and ZvyraznenieKroku over the lane's trace), so a lane says and frames exactly what
// the trace window would for the same step on the same table.
//
// The picture puts the lanes side by side, each with its name above and its outcome
// below its table, and the numbers table under them, its columns under the lanes.
// Every table is drawn by Vykresli through the canvas over the painter, so on an SVG
// generator the picture is made of shapes and stays sharp.
#pragma once

#include "comparison/Porovnanie.h"
#include "picture/Zvyraznenie.h"

#include <QSize>
#include <cstddef>
#include <string>

class QPainter;

struct TKrokStlpca {
    std::string Nadpis;       // the step as the trace heads it ("Pridať 31"); may be empty
    std::string Vysledok;     // the outcome in the trace's words
    TZvyraznenie Zvyraznenie; // the whole probe sequence, the outcome last; may be empty
    bool Odmietnuta = false;  // the table refused the step
};

// Lane I of the comparison at its current position.
TKrokStlpca KrokStlpca(const TPorovnanie& Porovnanie, std::size_t I);

// The size of the picture with each lane's table drawn at Stlpec.
QSize VelkostObrazuPorovnania(const TPorovnanie& Porovnanie, QSize Stlpec);
// Paints it with its top-left corner at the painter's origin.
void NakresliPorovnanie(QPainter& Painter, const TPorovnanie& Porovnanie, QSize Stlpec);
