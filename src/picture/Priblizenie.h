// Showing the table larger: zoom levels, "Prispôsobiť" (the largest zoom at which the
// whole table is readable), and the mapping between the layout's pixels and the
// pixels of the screen.
//
// A zoomed picture is not a stretched bitmap. At zoom z the drawing lays the table
// out for the picture's size divided by z (TRozlozenie for RozmerRozlozenia) and every
// coordinate of that layout is then scaled by s = z x the screen's device pixel
// ratio and rounded to a whole device pixel (TMierka). Rounding each coordinate, not
// each stroke, means that a box edge shared by two neighbours lands on the same device
// pixel for both: fractional ratios such as 1.5 leave no gaps and no doubled lines.
// Lines get one thickness everywhere (HrubkaCiary), so a grid of boxes looks even.
#pragma once

#include "hashing/UnitHash.h"

#include <cstdint>

// Zoom in percent; 100 shows the layout's pixels one to one.
constexpr int32_t NajmensiePriblizenie = 100;
constexpr int32_t NajvacsiePriblizenie = 400;

// The next zoom level up (Smer > 0) or down (Smer < 0) from Percenta, which need not
// be a level itself (a fitted zoom is any percentage); stays within the limits.
int32_t DalsiStupen(int32_t Percenta, int Smer);

// The size, in layout pixels, that a picture of Pixely logical pixels has at the zoom.
int32_t RozmerRozlozenia(int32_t Pixely, int32_t Percenta);

// The largest zoom, in whole percent from 100 to 400, at which every slot box with its
// number lies inside a picture of Width x Height logical pixels and no column runs
// into the next one's numbers; for open hashing also the first node of every chain
// (longer chains may run off the right edge, as they do at 100 %). 100 when even that
// does not fit.
int32_t PrisposobenePriblizenie(bool Otvorene, int32_t Velkost, int Width, int Height);

// Layout pixels to device pixels and back, for one scale.
class TMierka {
public:
    // Percenta: the zoom; Pomer: the screen's device pixel ratio (1, 1.25, 1.5, 2, ...);
    // lines at least NajmensiaHrubka device pixels thick.
    TMierka(int32_t Percenta, double Pomer, int32_t NajmensiaHrubka = 1);

    double Hodnota() const { return S_; }
    // Exactly one to one, lines as thin as the layout's: the bitmap itself is shown.
    bool JednaKuJednej() const { return S_ == 1.0 && Hrubka_ == 1; }

    // The device pixel where layout pixel V begins; layout pixel V covers
    // NaZariadenie(V) .. NaZariadenie(V + 1) - 1.
    int32_t NaZariadenie(int32_t V) const;
    // The layout pixel that covers device pixel D.
    int32_t ZoZariadenia(int32_t D) const;
    // The layout pixel under a point of the widget given in logical pixels (as a mouse
    // event reports it, possibly fractional).
    int32_t ZWidgetu(double Logicky, double Pomer) const;
    // Device pixels of a one-pixel line of the layout.
    int32_t HrubkaCiary() const { return Hrubka_; }

private:
    double S_;
    int32_t Hrubka_;
};
