// What the experiment window's charts show for the workloads over time (PokusyLab.h):
// worked out here, where a test can read it, and painted by the same chart code as the
// experiment's first charts (Graf.h). Each kind of removal has its colour and its own
// line style, so the chart reads in black and white too.
#pragma once

#include "experiment/Graf.h"
#include "experiment/PokusyLab.h"

// Unsuccessful (Neuspesne) or successful search cost over the rounds: a line per kind
// of removal, and the formula at α as the reference line.
TGraf GrafOdstranovania(const TVysledokOdstranovania* Vysledok, bool Neuspesne);
// The cost of each insertion (left axis) with the running amortised cost and its bound
// (right axis).
TGraf GrafRastu(const TVysledokRastu* Vysledok);
// The table's size m after each insertion.
TGraf GrafVelkostiRastu(const TVysledokRastu* Vysledok);
// The running share of colliding draws, with the exact share and the bound 1/m.
TGraf GrafKolizie(const TVysledokKolizie* Vysledok);
// "0,50", with the decimal comma.
std::string CisloGrafu(double X, int Miesta);
