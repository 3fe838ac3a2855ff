// TCanvas over a QPainter on device pixels, for the table drawn at a zoom or on a
// high-density screen: every coordinate of the layout is scaled and rounded to a
// whole device pixel by TMierka (hashing/Priblizenie.h) before anything is painted,
// so edges that meet in the layout meet on the screen, with no gaps between boxes and
// no line doubled or lost at a fractional scale. Lines are HrubkaCiary() pixels
// thick and lie inside the pixels of the layout they stand for, flush with the edge
// the classic raster rules give them (the bottom line of a box ends where the box
// ends); texts are set in a font scaled by the same factor, antialiased.
//
// The colours can be passed through a palette (for a high-contrast scheme); by
// default they are the drawing's own.
#pragma once

#include "hashing/Priblizenie.h"
#include "platform/Graphics.h"

#include <QFont>
#include <QPainter>
#include <QPoint>
#include <functional>
#include <optional>
#include <utility>

// Maps each colour the drawing asks for to the one painted.
using TPrefarbenie = std::function<TColor(TColor)>;

class TScaledCanvas : public TCanvas {
public:
    TScaledCanvas(QPainter& Painter, const TMierka& Mierka, TPrefarbenie Paleta = {});

    void FillRect(const TRect& Rect) override;
    void Rectangle(int X1, int Y1, int X2, int Y2) override;
    void TextOut(int X, int Y, const std::string& Text) override;
    void MoveTo(int X, int Y) override;
    void LineTo(int X, int Y) override;

    // A rectangle of the layout (right and bottom exclusive) in device pixels.
    QRect NaZariadenie(const TRect& R) const;

private:
    QColor Farba(TColor C) const;
    // Device pixels from layout pixel L to R (exclusive) across, T to B down.
    void Vypln(int L, int T, int R, int B, const QColor& F);

    QPainter& P_;
    TMierka M_;
    TPrefarbenie Paleta_;
    QPoint PenPos_;
    std::optional<int> FontSize_;
    QFont Font_;
};

// A TImage whose canvas is a TScaledCanvas: the table laid out for Width x Height
// layout pixels and painted at the scale.
class TScaledImage : public TImage {
public:
    TScaledImage(QPainter& Painter, const TMierka& Mierka, int Width, int Height,
                 TPrefarbenie Paleta = {})
        : Canvas_(Painter, Mierka, std::move(Paleta)), Width_(Width), Height_(Height) {}
    int Width() const override { return Width_; }
    int Height() const override { return Height_; }
    TCanvas& Canvas() override { return Canvas_; }

private:
    TScaledCanvas Canvas_;
    int Width_, Height_;
};
