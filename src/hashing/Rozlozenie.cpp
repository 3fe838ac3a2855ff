#include "hashing/Rozlozenie.h"

#include <algorithm>

namespace {

bool Obsahuje(const TRect& R, int X, int Y) {
    return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom;
}

} // namespace

TRozlozenie::TRozlozenie(const THesovanie& Tabulka, int Width, int Height)
    : Tabulka_(Tabulka), Width_(Width), Height_(Height),
      // An image lower than five rows would leave no row at all and the column count
      // below would divide by zero; such an image still gets one row per column.
      PocetRiadkov_(std::max<int32_t>(1, Height / Riadok - 4)),
      // Counts Velkost / PocetRiadkov + 1 columns even when the last one stays empty,
      // so that tables of every size share one simple rule.
      SirkaStlpca_(Width / (Tabulka.Velkost / PocetRiadkov_ + 1) - 50) {}

TRect TRozlozenie::Policko(int32_t Pozicia) const {
    const int32_t x = X(Pozicia), y = Y(Pozicia);
    return {x + 50, y, x + 50 + SirkaBunky, y + Riadok};
}

TRect TRozlozenie::Uzol(int32_t Pozicia, int32_t Poradie) const {
    const int32_t a = X(Pozicia) + 140 + (Poradie - 1) * RozostupUzlov;
    const int32_t y = Y(Pozicia);
    return {a + 25, y, a + 25 + SirkaBunky, y + Riadok};
}

int32_t TRozlozenie::PolickoNaBode(int X, int Y) const {
    if (Y < 10)
        return -1;
    const int32_t r = (Y - 10) / Riadok;
    if (r >= PocetRiadkov_)
        return -1;
    // Later columns are drawn over earlier ones.
    for (int32_t c = (Tabulka_.Velkost - 1) / PocetRiadkov_; c >= 0; --c) {
        const int32_t i = c * PocetRiadkov_ + r;
        if (i < Tabulka_.Velkost && Obsahuje(Policko(i), X, Y))
            return i;
    }
    return -1;
}

int32_t TRozlozenie::UzolNaBode(int X, int Y, int32_t& Pozicia) const {
    Pozicia = -1;
    if (!Tabulka_.Otvorene || Y < 10 || X < 0 || X >= Width_)
        return 0;
    const int32_t r = (Y - 10) / Riadok;
    if (r >= PocetRiadkov_)
        return 0;
    // Slots are drawn in order, each box followed by its chain, so whatever a later
    // slot draws lies on top: look from the last column back.
    for (int32_t c = (Tabulka_.Velkost - 1) / PocetRiadkov_; c >= 0; --c) {
        const int32_t i = c * PocetRiadkov_ + r;
        if (i >= Tabulka_.Velkost)
            continue;
        if (Obsahuje(Policko(i), X, Y))
            return 0; // the slot's own box covers any earlier chain here
        const int32_t Od = X - (Policko(i).Right + 25);
        if (Od < 0 || Od % RozostupUzlov >= SirkaBunky)
            continue;
        const int32_t Poradie = Od / RozostupUzlov + 1;
        int32_t Dlzka = 0;
        for (const TZoznam* U = Tabulka_.Zoznamy[static_cast<std::size_t>(i)]; U && Dlzka < Poradie;
             U = U->Dalsi)
            ++Dlzka;
        if (Dlzka == Poradie) {
            Pozicia = i;
            return Poradie;
        }
    }
    return 0;
}
