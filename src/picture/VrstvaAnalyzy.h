// The analyses of Analyza.h drawn over the table, on the layer above the bitmap (as
// the highlight of Zvyraznenie.h is), laid out by the same TRozlozenie as the drawing.
//
// Every mark sits in a lane of its own beside a box (picture/Pruhy.h), never on the
// table's text. Relative to the left edge x of a slot's column (TRozlozenie::X):
//
//   x + 0 .. x + 25     Zhluky: a band down the rows of each run (wider and vermilion
//                       for the longest, light and broken for removed slots) and the
//                       run's length at its first slot when it is 2 or more
//   then, right of the box and the step label's lane (x + 143 without a label):
//   26 wide             Dosah: the probe number i of the slot's first visit, or a
//                       hatch where the sequence never comes
//   71 wide             Posun: an arrow, the home slot and +i (the extra probes)
//   71 wide             Dopad: the share of starts that stop here, and a bar
//
// The slot box itself spans x + 50 .. x + 140 and the slot number starts at x + 26.
// Open hashing: a chain's length right after its last node (the longest says so), a
// node's place in its chain on the arrow that leads to it. Numbers and patterns say
// what the colours say, so nothing rests on colour alone.
//
//   VykresliAnalyzu(A, Rozlozenie, Canvas)   paints every view that is on
//   OblastiAnalyzy(A, Rozlozenie)            the rectangles it paints, for repainting
#pragma once

#include "analysis/Analyza.h"
#include "hashing/Rozlozenie.h"
#include "picture/Pruhy.h"
#include "platform/Graphics.h"

#include <vector>

// Colours of the marks (a palette colour-blind viewers tell apart).
constexpr TColor FarbaZhluku = 0x0072B2;        // blue band of a run
constexpr TColor FarbaNajdlhsieho = 0xD55E00;   // vermilion band of the longest run
constexpr TColor FarbaZmazaneho = 0x8DC4EA;     // sky blue, broken: a removed slot in a run
constexpr TColor FarbaDosahu = 0xBFE7DC;        // pale green behind a probe number
constexpr TColor FarbaDomova = 0x80CFB9;        // stronger green behind i = 0
constexpr TColor FarbaSrafy = 0x808080;         // hatch of an unreachable slot
constexpr TColor FarbaDopadu = 0xE69F00;        // orange bar of a landing share
constexpr TColor FarbaStitkuAnalyzy = 0xF3E5EE; // pale background of a chain's label

// Where each mark of slot Pozicia goes (see the table above), in the lanes P; without
// P, in the lanes of every view with no step label.
TRect PasZhluku(int32_t Pozicia, bool Najdlhsi, const TRozlozenie& L);
TRect BunkaDosahu(int32_t Pozicia, const TRozlozenie& L, const TPruhy& P = {});
TRect BunkaPosunu(int32_t Pozicia, const TRozlozenie& L, const TPruhy& P = {});
TRect BunkaDopadu(int32_t Pozicia, const TRozlozenie& L, const TPruhy& P = {});
TRect StlpecDopadu(int32_t Pozicia, const TRozlozenie& L, const TPruhy& P = {}); // 100 % wide

void VykresliAnalyzu(const TAnaliza& A, const TRozlozenie& Rozlozenie, TCanvas& Canvas,
                     const TPruhy& P = {});
std::vector<TRect> OblastiAnalyzy(const TAnaliza& A, const TRozlozenie& Rozlozenie,
                                  const TPruhy& P = {});

// One rectangle of every mark painted, with what kind it is, in painting order: the
// places the marks take (cells a row high), for tests and for laying out.
struct TZnackaAnalyzy {
    int Druh; // 0 chain length, 1 run band, 2 run length, 3 reach, 4 node place,
              // 5 displacement, 6 landing share
    int32_t Pozicia;
    TRect Miesto;
};
std::vector<TZnackaAnalyzy> ZnackyAnalyzy(const TAnaliza& A, const TRozlozenie& Rozlozenie,
                                          const TPruhy& P = {});

// The colour an analysis mark (VrstvaAnalyzy.h) is painted in with the option on: the
// light removed-slot band and the orange landing bar darkened to 3 : 1 on white; every
// other colour as it is.
TColor FarbaZnackyVKontraste(TColor Farba);
