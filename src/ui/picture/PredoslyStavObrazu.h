// The before-state of a command's slot (picture/PredoslyStav.h) as the image view shows
// it while a step before the last is shown: the drawing of the table as it was before
// the command, clipped to the one area that differs, painted over the bitmap (or the
// zoomed table) and under the analysis marks and the highlight. The bitmap itself never
// gets a pixel of it.
//
// The drawing before is made once per before-state, table drawing and scale: at scale
// 1 through the same bitmap canvas as the table's own bitmap, at any other scale
// through TScaledCanvas exactly as the zoomed table is, so the area's pixels are the
// ones the table before the command had at that zoom.
#pragma once

#include "picture/PredoslyStav.h"
#include "ui/picture/ScaledCanvas.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <functional>

class THesovanie;

class TPredoslyStavObrazu {
public:
    struct TGeometria {
        QSize Obraz;            // the image, in device pixels (logical ones at scale 1)
        bool Priamo = true;     // scale 1 and no band: the bitmap is shown as it is
        int32_t Percenta = 100; // the zoom, the device pixel ratio and the thinnest line
        double Pomer = 1;
        int32_t Hrubka = 1;
        int Pas = 0;   // the band's height on the image
        int Sirka = 0; // the size the table is laid out for
        int Vyska = 0;
        QPoint Posun; // the scrolled offset, in device pixels
        bool operator==(const TGeometria&) const = default;
    };

    // The before-state to show (TPredoslyStav{}: none). True when it changed.
    bool Nastav(const TPredoslyStav& Stav);
    const TPredoslyStav& Stav() const { return Stav_; }
    // The table was drawn anew or the colours changed: the picture is made again.
    void Zastaral() { Platny_ = false; }

    // Brings the picture up to date for the table Po and G; returns the area of the
    // image to take from Obraz(), empty when nothing is to be painted. NaObraze maps a
    // rectangle of the layout onto the image.
    QRect Priprav(const THesovanie* Po, const TGeometria& G, const TPrefarbenie& Paleta,
                  TScaledCache* Kes, const std::function<QRect(const TRect&)>& NaObraze);
    const QImage& Obraz() const { return Obraz_; }

private:
    TPredoslyStav Stav_;
    bool Platny_ = false;
    TGeometria Geometria_;
    QImage Obraz_; // the whole table before the command, at G
    QRect Oblast_;
};
