/*
 * Paints highlight frames over a drawn table and reports where they land. Each TRam takes its box
 * from the same TRozlozenie the drawing used: a chain node's box when Uzol > 0, otherwise the
 * slot's box. FarbaRamu picks the frame's colour by its style. An optional label sits beside the
 * last frame, on a pale tint of that frame's colour. OblastiZvyraznenia and VykresliZvyraznenie
 * both go through BoxRamu and MiestoStitku, so the areas reported are the areas painted.
 */
#include "hashing/Zvyraznenie.h"

#include <algorithm>

namespace {

// Characters, not bytes, of a UTF-8 text.
int Znaky(const std::string& Text) {
    // Counts every byte except UTF-8 continuation bytes (top bits 10), so each character adds one:
    // "é" is two bytes but one character.
    return static_cast<int>(
        std::count_if(Text.begin(), Text.end(), [](char C) { return (C & 0xC0) != 0x80; }));
}

std::string TextStitku(const std::string& Stitok) {
    return " " + Stitok + " "; // a little of the pale background on either side
}

} // namespace

TColor FarbaRamu(TStylRamu Styl) {
    switch (Styl) {
    case TStylRamu::Predosly:
        return 0x8DC4EA; // sky blue, paler than the current step
    case TStylRamu::Aktualny:
        return 0x0072B2; // blue
    case TStylRamu::Ulozene:
        return 0x009E73; // bluish green
    case TStylRamu::Najdene:
        return 0xCC79A7; // reddish purple
    case TStylRamu::Neuspech:
        return 0xE69F00; // orange
    case TStylRamu::Chyba:
        return 0xD55E00; // vermilion
    }
    return clBlack;
}

TColor FarbaStitku(TStylRamu Styl) {
    // The frame's colour mixed three parts white to one, so black text stays clear.
    const TColor F = FarbaRamu(Styl);
    TColor Vysledok = 0;
    // Each channel c becomes (c + 765) / 4. For 0x0072B2 the channels 0x00, 0x72 and 0xB2 become
    // 0xBF, 0xDB and 0xEB, giving 0xBFDBEB.
    for (int Posun : {16, 8, 0}) {
        const TColor Zlozka = (F >> Posun) & 0xFF;
        Vysledok |= ((Zlozka + 3 * 0xFF) / 4) << Posun;
    }
    return Vysledok;
}

TRect BoxRamu(const TRam& Ram, const TRozlozenie& Rozlozenie) {
    return Ram.Uzol > 0 ? Rozlozenie.Uzol(Ram.Pozicia, Ram.Uzol) : Rozlozenie.Policko(Ram.Pozicia);
}

TRect MiestoStitku(const TZvyraznenie& Z, const TRozlozenie& Rozlozenie) {
    // No text or no frame gives an empty rectangle. Callers test Right > Left, and
    // VykresliZvyraznenie relies on that test before it reads Ramy.back().
    if (Z.Stitok.empty() || Z.Ramy.empty())
        return {};
    const TRect Box = BoxRamu(Z.Ramy.back(), Rozlozenie);
    // Room for the widest characters of an 8-point face, and the cell's full height.
    const int Sirka = 9 * Znaky(TextStitku(Z.Stitok));
    const int Vyska = 15;
    int X = Box.Right + SirkaRamu + 2;
    // The label goes right of the last frame, past its pen. If it would run off the image it moves
    // to the frame's left, clamped at 0. A label "ab" becomes " ab ", 4 characters, so 36 pixels
    // wide.
    if (X + Sirka > Rozlozenie.Sirka())
        X = std::max(0, Box.Left - SirkaRamu - 2 - Sirka);
    return {X, Box.Top - 1, X + Sirka, Box.Top - 1 + Vyska};
}

std::vector<TRect> OblastiZvyraznenia(const TZvyraznenie& Z, const TRozlozenie& Rozlozenie) {
    std::vector<TRect> Oblasti;
    Oblasti.reserve(Z.Ramy.size() + 1);
    // Each box grows by SirkaRamu - 1 on every side to cover the thick pen drawn on its edge. The
    // label's rectangle is added only when there is one.
    const int E = SirkaRamu - 1;
    for (const TRam& Ram : Z.Ramy) {
        const TRect B = BoxRamu(Ram, Rozlozenie);
        Oblasti.push_back({B.Left - E, B.Top - E, B.Right + E, B.Bottom + E});
    }
    if (const TRect S = MiestoStitku(Z, Rozlozenie); S.Right > S.Left)
        Oblasti.push_back(S);
    return Oblasti;
}

void VykresliZvyraznenie(const TZvyraznenie& Z, const TRozlozenie& Rozlozenie, TCanvas& Canvas) {
    // Brush, pen and font are saved here and put back at the end, so the caller's canvas settings
    // survive.
    const TBrush Stetec = Canvas.Brush;
    const TPen Pero = Canvas.Pen;
    const TFont Pismo = Canvas.Font;

    Canvas.Brush.Style = bsClear;
    Canvas.Pen.Width = SirkaRamu;
    // Frames are drawn in order, so a later frame on the same box covers an earlier one.
    for (const TRam& Ram : Z.Ramy) {
        const TRect B = BoxRamu(Ram, Rozlozenie);
        Canvas.Pen.Color = FarbaRamu(Ram.Styl);
        Canvas.Rectangle(B.Left, B.Top, B.Right, B.Bottom);
    }
    if (const TRect S = MiestoStitku(Z, Rozlozenie); S.Right > S.Left) {
        Canvas.Brush.Style = bsSolid;
        Canvas.Brush.Color = FarbaStitku(Z.Ramy.back().Styl);
        Canvas.Font.Size = VelkostStitku;
        Canvas.TextOut(S.Left, S.Top, TextStitku(Z.Stitok));
    }

    Canvas.Brush = Stetec;
    Canvas.Pen = Pero;
    Canvas.Font = Pismo;
}
