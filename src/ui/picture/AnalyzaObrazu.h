// The analysis views (picture/VrstvaAnalyzy.h, and the removed slots' marks of
// picture/ZnackaZmazanych.h) as the image view shows them: on an
// image of their own above the bitmap, under the highlight layer, never in the bitmap.
//
// The numbers (TAnaliza) are computed again only when the table may have changed
// (Zastarala: whenever the table is drawn into the bitmap) or the views or the reach
// source changed, and only for views that are on. The marks are painted again when
// the numbers, the size, the zoom or the band changed, at scale 1 through the same
// canvas as the bitmap (pixel for pixel what the drawing's own raster gives), at any
// other scale through TScaledCanvas on device pixels, exactly as the highlight is.
// Priprav returns what to repaint: the areas OblastiAnalyzy gave before and now.
#pragma once

#include "analysis/Analyza.h"
#include "picture/PredoslyStav.h"
#include "picture/Priblizenie.h"
#include "picture/Pruhy.h"
#include "platform/Graphics.h"
#include "platform/qt/QtCanvas.h"
#include "ui/picture/ScaledCanvas.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <functional>
#include <optional>

class TAnalyzaObrazu {
public:
    // Where and how the marks are painted.
    struct TGeometria {
        QSize Obraz;            // the image, in device pixels (logical ones at scale 1)
        bool Priamo = true;     // scale 1 and no band
        int32_t Percenta = 100; // the zoom, and the device pixel ratio
        double Pomer = 1;
        int Pas = 0;   // the band's height on the image
        int Sirka = 0; // the size the table is laid out for
        int Vyska = 0;
        QPoint Posun; // the scrolled offset, in device pixels
        QRect Vidno;  // the part of the image the table is shown in
        TPruhy Pruhy; // the lanes the marks go in
        bool operator==(const TGeometria&) const = default;
    };

    // Which views are on and whose probe sequence Dosah follows. True when the
    // numbers (and so the marks) may differ.
    bool Nastav(const TPohladyAnalyzy& Pohlady, const TZdrojDosahu& Zdroj);
    const TPohladyAnalyzy& Pohlady() const { return Pohlady_; }
    const TZdrojDosahu& Zdroj() const { return Zdroj_; }
    // The table may have changed: the numbers are computed again when next needed.
    void Zastarala() { Analyza_.reset(); }
    // While a step before the last is shown, the views count the table as it was
    // before the command (PredoslyStav.h), so they do not show its outcome either.
    void NastavPredtym(const TPredoslyStav& Stav) {
        if (Stav == Predtym_)
            return;
        Predtym_ = Stav;
        Analyza_.reset();
    }
    // The colours changed: the marks are painted again when next shown.
    void Prefarbi() { Namalovane_ = false; }

    // The numbers for Tabulka (nullptr: no table, nothing on).
    const TAnaliza& Analyza(const THesovanie* Tabulka);

    // Brings the image up to date for G; returns the image's area whose pixels changed
    // (the marks before and now), empty when nothing did. NaObraze maps a rectangle
    // of the layout onto the image.
    QRegion Priprav(const THesovanie* Tabulka, const TGeometria& G, const TPrefarbenie& Paleta,
                    const std::function<QRect(const TRect&)>& NaObraze);

    const QImage& Obraz() const { return Obraz_; }
    const QRegion& Oblast() const { return Oblast_; } // what is painted, on the image

private:
    TPohladyAnalyzy Pohlady_;
    TZdrojDosahu Zdroj_;
    TPredoslyStav Predtym_;
    std::optional<TAnaliza> Analyza_;
    bool Namalovane_ = false; // Obraz_ shows the current numbers at Geometria_
    TGeometria Geometria_;
    QImage Obraz_; // transparent but for the marks
    TQtCanvas Platno_;
    QRegion Oblast_;
};
