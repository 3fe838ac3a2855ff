// Colours that hold on a washed-out projector: the option "Kontrastné farby" and the
// contrast ratio that checks them (WCAG 2.1: relative luminance, (L1 + 0.05) / (L2 + 0.05)).
//
// The table's bitmap always keeps its own colours (white slots, light grey occupied
// ones); the option is for what is drawn over or beside it: the highlight layer now,
// and the zoomed and presentation drawing, which read the same palette. With the
// option on, occupied and free slots differ by at least 3 : 1, text stands at least
// 4.5 : 1 against its fill, and every highlight at least 3 : 1 against both fills.
//
// No single colour stands 3 : 1 against black lines, white and a mid grey at once, so
// with the option a frame has two tones: its dark ring, and outside it a white edge
// (Lem) that parts it from a neighbouring box's black outline and grey fill, as
// two-colour focus indicators do. The ring is beside a fill or its edge only.
#pragma once

#include "picture/StylRamu.h"
#include "platform/Graphics.h"

#include <array>

struct TPaleta {
    TColor Volne;               // a free slot's fill
    TColor Obsadene;            // an occupied slot's fill
    TColor Text;                // keys and slot numbers
    TColor Ciara;               // box outlines and arrows
    TColor Stitok;              // the highlight label's background (its text is Text)
    std::array<TColor, 6> Ramy; // a frame per TStylRamu, in its order
    int SirkaCiary;             // device pixels of a line in the presentation drawing
    int SirkaLemu = 0;          // layout pixels of a frame's outer edge (0: none)
    TColor Lem = clWhite;       // its colour
    TColor Ram(TStylRamu Styl) const { return Ramy[static_cast<std::size_t>(Styl)]; }
};

// The bitmap's colours with the layer's usual palette, or the contrast palette.
const TPaleta& PaletaObrazka(bool Kontrastne);

// Whether the option is on (off until chosen). The highlight layer and the zoomed
// drawing read it when they paint.
bool KontrastneFarby();
void NastavKontrastneFarby(bool Zapnute);

// WCAG relative luminance of a colour (0xRRGGBB), 0 for black to 1 for white.
double RelativnyJas(TColor Farba);
// The contrast ratio of two colours, from 1 (equal) to 21 (black on white).
double KontrastnyPomer(TColor A, TColor B);
