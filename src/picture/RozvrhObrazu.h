// How the picture of a table is laid out at a zoom: how many rows a column has, how
// far apart the columns are, and how large everything drawn is, so that no box,
// number, key, node or mark of the layer lies over another, and nothing lies outside
// the part of the picture the table may use (never under the window's buttons).
//
// The drawing itself (Vykresli) lays a table out for an image's size alone
// (TRozlozenie). The rules here choose that size:
//
// - At 100 % the table keeps the layout the drawing gives the picture's own size (the
//   bitmap as it is) whenever that layout puts nothing over anything and everything
//   inside the usable width. Otherwise, and at every other zoom:
// - a column has as many rows as the visible height holds at the zoom (at least one),
//   the columns stand side by side at their full zoomed width, each starting after
//   the longest row of the one before (its box, its chain, its lanes), and whatever
//   is wider or taller than the picture scrolls;
// - "Prispôsobiť" (fit) keeps the whole table in one column whenever one column can be
//   shown at 200 % or more, read down like a list; otherwise it takes the largest
//   zoom at which the columns side by side fit. The whole table means every box and
//   number and the lanes that are on; in open hashing the chains past their first
//   node may scroll.
//
// Sizes are in the layout's pixels (logical pixels divided by the zoom) unless a
// name says otherwise. Qt-free.
#pragma once

#include "hashing/UnitHash.h"
#include "picture/Pruhy.h"

#include <cstdint>

struct TRozvrh {
    int32_t Percenta = 100;
    // The drawing's own layout for the picture's size: the bitmap is shown as it is.
    bool Vlastny = false;
    // The size to lay the table out for (TRozlozenie, Vykresli): may be larger than
    // the picture, which then shows part of it.
    int Sirka = 0;
    int Vyska = 0;
    // What holds everything drawn, from the top-left corner: the scrolled extent.
    int SirkaObsahu = 0;
    int VyskaObsahu = 0;
    // The content's width without what may scroll (open chains of the last column).
    int SirkaZakladu = 0;
    int32_t Riadky = 1;   // rows of a column
    int32_t Stlpce = 1;   // columns that hold slots
    int32_t Rozostup = 0; // from one column's left edge to the next one's
    bool operator==(const TRozvrh&) const = default;
};

// Caps what a fit may choose: far beyond any screen's needs, and keeps sizes in range.
constexpr int32_t NajvacsiePrisposobenie = 3200;
// A single column is kept by the fit down to this zoom.
constexpr int32_t JedenStlpecOd = 200;

// The layout of T with lanes P at zoom Percenta in a picture whose usable part is
// Sirka x Vyska logical pixels (without the band, the buttons and scroll bars); the
// bitmap's own layout (100 %) is laid out for ObrazSirka x ObrazVyska, the picture's
// whole size, as the drawing has always done.
TRozvrh Rozvrhni(const THesovanie& T, const TPruhy& P, int32_t Percenta, int Sirka, int Vyska,
                 int ObrazSirka, int ObrazVyska);
// The layout of the given rows per column at zoom Percenta (never the bitmap's own).
TRozvrh RozvrhRiadkov(const THesovanie& T, const TPruhy& P, int32_t Percenta, int32_t Riadky);
// Whether the drawing's own layout for an image of Width x Height puts nothing over
// anything and everything left of Pouzitelna and above PouzitelnaVyska.
bool VlastnyBezPrekryvu(const THesovanie& T, const TPruhy& P, int Width, int Height, int Pouzitelna,
                        int PouzitelnaVyska);
// "Prispôsobiť": the zoom, in whole percent from 100 to NajvacsiePrisposobenie, for a
// usable part of Sirka x Vyska logical pixels; see above.
int32_t Prisposob(const THesovanie& T, const TPruhy& P, int Sirka, int Vyska);
