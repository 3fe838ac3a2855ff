// A small drawing surface with classic raster semantics, independent of any toolkit.
//
// Rectangle(X1, Y1, X2, Y2) outlines X1..X2-1 x Y1..Y2-1 with the pen and fills the
// inside with the brush unless Brush.Style is bsClear. The pen is solid black and one
// pixel wide unless changed; a wider pen grows the outline outward, so the inside
// keeps its size (Width 2 adds the ring of pixels just outside the box).
// LineTo draws from the current point up to, not including, its end point, in the
// pen's colour; a wider pen paints a square of Width pixels for every point of the
// line, its top-left corner (Width - 1) / 2 above and left of the point.
// FillRect covers Left..Right-1 x Top..Bottom-1 with the brush colour.
// TextOut puts the top-left corner of the text cell at (X, Y); under bsSolid the
// cell is filled with the brush colour first, under bsClear the text is transparent.
// Brush and Font are read at the moment of each call.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// 24-bit colour, 0xRRGGBB.
using TColor = std::uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clSvetloSiva = 0xECECEC; // shade of an occupied slot

enum TBrushStyle { bsSolid, bsClear };

struct TBrush {
    TBrushStyle Style = bsSolid;
    TColor Color = clWhite;
};

struct TPen {
    TColor Color = clBlack;
    int Width = 1; // pixels; below 1 counts as 1
};

struct TFont {
    int Size = 8; // points, at 96 dots per inch
};

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TRect&) const = default;
};

class TCanvas {
public:
    virtual ~TCanvas() = default;

    TBrush Brush;
    TPen Pen;
    TFont Font;

    virtual void FillRect(const TRect& Rect) = 0;
    virtual void Rectangle(int X1, int Y1, int X2, int Y2) = 0;
    virtual void TextOut(int X, int Y, const std::string& Text) = 0; // Text is UTF-8
    virtual void MoveTo(int X, int Y) = 0;
    virtual void LineTo(int X, int Y) = 0;

    // The part of the drawing whose pixels can still change, in the drawing's own
    // coordinates (right and bottom exclusive), when the canvas clips to less than the
    // image (a zoomed picture scrolled along a long chain); nothing when it does not
    // know. A drawing may leave out what lies wholly outside it: those pixels would be
    // clipped anyway.
    virtual std::optional<TRect> Viditelne() const { return std::nullopt; }
};

class TImage {
public:
    virtual ~TImage() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual TCanvas& Canvas() = 0;
};
