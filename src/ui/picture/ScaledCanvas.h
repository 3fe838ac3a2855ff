// TCanvas over a QPainter on device pixels, for the table drawn at a zoom or on a
// high-density screen: every coordinate of the layout is scaled and rounded to a
// whole device pixel by TMierka (picture/Priblizenie.h) before anything is painted,
// so edges that meet in the layout meet on the screen, with no gaps between boxes and
// no line doubled or lost at a fractional scale. Lines are HrubkaCiary() pixels
// thick and lie inside the pixels of the layout they stand for, flush with the edge
// the classic raster rules give them (the bottom line of a box ends where the box
// ends); texts are set in a font scaled by the same factor, antialiased.
//
// The colours can be passed through a palette (for a high-contrast scheme); by
// default they are the drawing's own.
//
// A redraw writes mostly the numbers and arrow heads of the one before, and laying a
// text out or stroking a smoothed line costs far more than the rest of the drawing.
// A TScaledCache kept by whoever redraws (the image view) therefore keeps, from one
// redraw to the next, the numbers drawn once per scaled font size (TQtTextCache, the
// same pictures that the bitmap canvas draws its numbers from) and each arrow head
// drawn once per scale, as pictures that are then only blended into place.
#pragma once

#include "picture/Priblizenie.h"
#include "platform/Graphics.h"
#include "platform/qt/QtTextCache.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Maps each colour the drawing asks for to the one painted.
using TPrefarbenie = std::function<TColor(TColor)>;

// What scaled redraws keep between them; see above. Not shared between threads.
class TScaledCache {
public:
    // The numbers of the default face at the scaled pixel sizes used last: a redraw
    // uses two, and a fitted zoom brings new ones as the window is resized.
    TQtTextCaches Pisma{4};

    // A slanted line of Dx x Dy layout pixels (not both zero, not axis-parallel) at
    // the scale, Hrubka device pixels thick, in colour Farba, smoothed, with its start
    // point Hrubka / 2 device pixels right of and below the device pixel (0, 0): the
    // picture and where its top-left corner goes from that pixel.
    struct THrot {
        int Dx, Dy, Hrubka;
        double Mierka;
        QRgb Farba;
        QImage Obraz;
        QPoint Posun;
    };
    const THrot& Hrot(int Dx, int Dy, int Hrubka, double Mierka, QRgb Farba);

private:
    std::vector<THrot> Hroty_;
};

class TScaledCanvas : public TCanvas {
public:
    // Cache: what is kept between redraws; without one, the canvas keeps its own for
    // as long as it lives.
    TScaledCanvas(QPainter& Painter, const TMierka& Mierka, TPrefarbenie Paleta = {},
                  TScaledCache* Cache = nullptr);

    void FillRect(const TRect& Rect) override;
    void Rectangle(int X1, int Y1, int X2, int Y2) override;
    void TextOut(int X, int Y, const std::string& Text) override;
    void MoveTo(int X, int Y) override;
    void LineTo(int X, int Y) override;
    // The layout pixels the painter's clip touches, when it clips.
    std::optional<TRect> Viditelne() const override;

    // A rectangle of the layout (right and bottom exclusive) in device pixels.
    QRect NaZariadenie(const TRect& R) const;

private:
    QColor Farba(TColor C) const;
    // Whether a rectangle of the layout, widened by Okraj layout pixels, can show
    // inside the painter's clip: a long chain scrolled far out of view costs nothing.
    bool Mimo(int L, int T, int R, int B, int Okraj) const;
    // Device pixels from layout pixel L to R (exclusive) across, T to B down.
    void Vypln(int L, int T, int R, int B, const QColor& F);

    QPainter& P_;
    TMierka M_;
    TPrefarbenie Paleta_;
    std::unique_ptr<TScaledCache> VlastnaCache_;
    TScaledCache* Cache_;
    // The pixel format the numbers' pictures are checked against; none when the
    // painter draws on something other than an image (every text is left to Qt).
    std::optional<QImage::Format> Format_;
    QPoint PenPos_;
    std::optional<QRect> Klip_; // the painter's clip at the start, in device pixels
    std::optional<int> FontSize_;
    QFont Font_;
    TQtTextCache* Pismo_ = nullptr; // of Font_, while FontSize_ holds
};

// A TImage whose canvas is a TScaledCanvas: the table laid out for Width x Height
// layout pixels and painted at the scale.
class TScaledImage : public TImage {
public:
    TScaledImage(QPainter& Painter, const TMierka& Mierka, int Width, int Height,
                 TPrefarbenie Paleta = {}, TScaledCache* Cache = nullptr)
        : Canvas_(Painter, Mierka, std::move(Paleta), Cache), Width_(Width), Height_(Height) {}
    int Width() const override { return Width_; }
    int Height() const override { return Height_; }
    TCanvas& Canvas() override { return Canvas_; }

private:
    TScaledCanvas Canvas_;
    int Width_, Height_;
};
