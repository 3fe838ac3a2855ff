// The two charts of the experiment window, built from one result: the cost of
// searching against the load factor, with the band of the tables' spread and the
// formulas, and the longest cluster or chain with the share of refused insertions.
//
// Every curve is told apart by its line style as well as its colour, so the charts
// read in black and white and for colour-blind students too. Numbers on the axes use
// the Slovak decimal comma.
#pragma once

#include "experiment/Experiment.h"

class QChart;

// Replaces what the charts show; an empty result leaves them empty with their axes.
void NaplnGrafNakladov(QChart* Graf, const TVysledokExperimentu* Vysledok);
void NaplnGrafZhlukov(QChart* Graf, const TVysledokExperimentu* Vysledok);
