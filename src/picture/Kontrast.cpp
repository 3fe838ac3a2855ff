#include "picture/Kontrast.h"

#include <algorithm>
#include <cmath>

namespace {

bool Zapnute_ = false;

double Linearne(TColor Zlozka) {
    const double C = static_cast<double>(Zlozka & 0xFF) / 255.0;
    return C <= 0.04045 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4);
}

} // namespace

const TPaleta& PaletaObrazka(bool Kontrastne) {
    // The usual one: what Vykresli paints, and the colour-blind-safe frames of the layer.
    static const TPaleta Bezna{
        clWhite,  clSvetloSiva,
        clBlack,  clBlack,
        0xFFFFFF, {0x8DC4EA, 0x0072B2, 0x009E73, 0xCC79A7, 0xE69F00, 0xD55E00},
        1,        0,
        clWhite};
    // Occupied slots a mid grey that black text still reads on; the frames dark enough
    // to stand out on that grey and on white alike, still six different hues.
    static const TPaleta Kontrastna{
        clWhite, 0x8C8C8C, clBlack,
        clBlack, 0xFFFFFF, {0x404040, 0x000080, 0x004000, 0x4B0082, 0x5C2E00, 0x800000},
        2,       1,        clWhite};
    return Kontrastne ? Kontrastna : Bezna;
}

bool KontrastneFarby() {
    return Zapnute_;
}

void NastavKontrastneFarby(bool Zapnute) {
    Zapnute_ = Zapnute;
}

double RelativnyJas(TColor Farba) {
    return 0.2126 * Linearne(Farba >> 16) + 0.7152 * Linearne(Farba >> 8) +
           0.0722 * Linearne(Farba);
}

double KontrastnyPomer(TColor A, TColor B) {
    const double La = RelativnyJas(A), Lb = RelativnyJas(B);
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}
