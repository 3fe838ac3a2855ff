// The folder picture/ holds what is drawn above the table's bitmap and the words
// beside it, without Qt: the highlight layer (this header), the analyses' marks on it
// (VrstvaAnalyzy), zoom (Priblizenie), contrast colours (Kontrast), the caption of
// presentation mode (Titulok), the slot cursor (KurzorTabulky) and the table and its
// trace in words (PopisTabulky, PopisPriebehu). It builds on the engine's layout
// (hashing/Rozlozenie.h) and the analyses (analysis/); the windows in ui/ paint it
// through the canvas interface of platform/.
//
// A highlight over the drawing of a table: frames around slot boxes or chain nodes and
// a short label beside the last frame, painted on top of what Vykresli drew.
//
// The frames are 2 pixels wide over the box's outline and outward, so a key inside
// stays readable. The colours come from a palette that colour-blind viewers tell
// apart (blue, sky blue, bluish green, reddish purple, orange, vermilion); whatever a
// colour says is also said by the label's text.
#pragma once

#include "hashing/Rozlozenie.h"
#include "picture/PredoslyStav.h"
#include "picture/Pruhy.h"
#include "picture/StylRamu.h"
#include "platform/Graphics.h"

#include <cstdint>
#include <string>
#include <vector>

struct TRam {
    int32_t Pozicia;  // the slot
    int32_t Uzol = 0; // 0: the slot's box; otherwise the node's place in its chain, from 1
    TStylRamu Styl = TStylRamu::Aktualny;
    bool operator==(const TRam&) const = default;
};

struct TZvyraznenie {
    std::vector<TRam> Ramy; // painted in this order, later ones on top
    std::string Stitok;     // beside the last frame; may be empty
    // While a step before the last is shown: the changed slot as it was before the
    // command, painted over the bitmap under the frames (PredoslyStav.h).
    TPredoslyStav Predtym = {};
    bool operator==(const TZvyraznenie&) const = default;
};

constexpr int32_t SirkaRamu = 2;
constexpr int32_t VelkostStitku = 8; // points

TColor FarbaRamu(TStylRamu Styl);
// The pale background of the label of a frame of this style.
TColor FarbaStitku(TStylRamu Styl);

// The box a frame goes round, as the drawing laid it out.
TRect BoxRamu(const TRam& Ram, const TRozlozenie& Rozlozenie);
// Where the label goes (with room to spare for its text): in the step label's lane of
// the last frame's row (picture/Pruhy.h), in open hashing after that row's chain and
// its length; to the frame's left only where the image ends first (a picture not laid
// out for the lanes). P: the lanes of the views that are on.
TRect MiestoStitku(const TZvyraznenie& Z, const TRozlozenie& Rozlozenie, const TPruhy& P = {});
// The lanes the label of Z needs beside the views' (Pohlady).
TPruhy PruhySoStitkom(const TZvyraznenie* Z, const TRozlozenie& Rozlozenie,
                      const TPohladyAnalyzy& Pohlady);
// What one frame paints: its box with the ring outside it.
TRect OblastRamu(const TRam& Ram, const TRozlozenie& Rozlozenie);
// Whether a rectangle reaches into the image at all.
bool NaObraze(const TRect& R, const TRozlozenie& Rozlozenie);
// Every rectangle the highlight may paint: repainting these is enough when it changes.
std::vector<TRect> OblastiZvyraznenia(const TZvyraznenie& Z, const TRozlozenie& Rozlozenie,
                                      const TPruhy& P = {});

// Paints the highlight on Canvas: the frames in order (those that miss the image are
// skipped), then the label. Leaves the pen, brush and font as it found them.
void VykresliZvyraznenie(const TZvyraznenie& Z, const TRozlozenie& Rozlozenie, TCanvas& Canvas,
                         const TPruhy& P = {});
// The two parts of it, for repainting only some of a highlight.
void VykresliRam(const TRam& Ram, const TRozlozenie& Rozlozenie, TCanvas& Canvas);
void VykresliStitok(const TZvyraznenie& Z, const TRozlozenie& Rozlozenie, TCanvas& Canvas,
                    const TPruhy& P = {});
