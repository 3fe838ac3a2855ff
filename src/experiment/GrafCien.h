// The chart of a lane's operation costs in order: a bar per operation (the slots or
// nodes it touched, re-insertions of a rebuild included), a dot on top of each
// operation that rebuilt the table, and the running amortised cost (the sum of the
// costs so far over the operations so far) as a dashed line. It is a TGraf, so the
// experiment's painted chart draws it as it draws its own charts.
//
// Standard C++ only.
#pragma once

#include "experiment/Graf.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The running amortised cost after each operation: element i is
// (Ceny[0] + … + Ceny[i]) / (i + 1).
std::vector<double> AmortizovaneCeny(const std::vector<int64_t>& Ceny);

// The chart; Prehesovania: the indices (from 0) of the operations that rebuilt the
// table (those outside Ceny are left out). With no operation, the empty axes.
// Kratky: for a lane's strip, where the full words would leave the plot no room: no
// title, the cost axis "cena", the legend "cena", "prehešovanie", "amortizovaná".
TGraf GrafCien(const std::vector<int64_t>& Ceny, const std::vector<std::size_t>& Prehesovania,
               bool Kratky = false);

// The chart in words for a screen reader: "12 operácií, posledná stála 1, amortizovaná
// cena 2,08, 2 prehešovania (operácie 4 a 9)"; "Zatiaľ žiadna operácia." with none.
std::string PopisGrafuCien(const std::vector<int64_t>& Ceny,
                           const std::vector<std::size_t>& Prehesovania);
