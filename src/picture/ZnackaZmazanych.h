// The view "Zmazané miesta" on the layer: the bitmap draws a removed slot exactly like a
// never-used one (as it must), so this view marks each removed slot inside its own,
// empty box: a diagonal cross where a key's digits would start, and from 150 % on
// the word "zmazané" where the key would stand. The box holds no key, so the mark
// covers nothing of the table's text; the lighter band of the Zhluky view stays as
// it is, beside the slot number.
//
//   Kríž:  x + 52 .. x + 62 across the box's inner height   (x: the column's left edge)
//   Slovo: x + 65, as a key is written, in the key's 8-point type, black
#pragma once

#include "analysis/Analyza.h"
#include "hashing/Rozlozenie.h"
#include "platform/Graphics.h"

#include <vector>

// Dark blue: 5.2 : 1 on a free slot's white, also read on a projector.
constexpr TColor FarbaZnackyZmazaneho = 0x0072B2;
// The zoom from which the word fits the box at a readable size.
constexpr int32_t PriblizenieSlovaZmazane = 150;

// Where the cross of slot Pozicia goes, and where the word goes.
TRect KrizZmazaneho(int32_t Pozicia, const TRozlozenie& L);
TRect SlovoZmazaneho(int32_t Pozicia, const TRozlozenie& L);

// Paints the marks of every removed slot of A (when the view is on), at zoom Percenta.
// Leaves the pen, brush and font as it found them.
void VykresliZmazaneMiesta(const TAnaliza& A, const TRozlozenie& L, int32_t Percenta,
                           TCanvas& Canvas);
// The rectangles it paints, for repainting.
std::vector<TRect> OblastiZmazanychMiest(const TAnaliza& A, const TRozlozenie& L, int32_t Percenta);
