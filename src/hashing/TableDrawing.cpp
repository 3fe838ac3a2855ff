// Vykresli: the whole table drawn anew on an image.
//
// Slots run down the image in columns of equal height, column after column from the
// left; each slot is a numbered box, light grey when occupied. Closed hashing writes
// the key inside the box; open hashing follows every box with its chain, one box per
// node joined by arrows, or with a nil mark when the chain is empty.
#include "hashing/UnitHash.h"
#include "platform/Graphics.h"
#include "platform/SysUtils.h"

#include <algorithm>

void THesovanie::Vykresli(TImage& Image) const {
    TCanvas& Canvas = Image.Canvas();

    const int32_t VelkostPisma = 10; // slot numbers; keys are two points smaller
    // An image lower than five rows would leave no row at all and the column count
    // below would divide by zero; such an image still gets one row per column.
    const int32_t PocetRiadkov = std::max<int32_t>(1, Image.Height() / (VelkostPisma + 2) - 4);
    // Counts Velkost / PocetRiadkov + 1 columns even when the last one stays empty,
    // so that tables of every size share one simple rule.
    const int32_t SirkaStlpca = Image.Width() / (Velkost / PocetRiadkov + 1) - 50;
    const int32_t SirkaBunky = 90;
    const int32_t SirkaObrazku = Image.Width();

    // Draws the chain of slot Index behind its box. Expects bsClear and the key font.
    auto VykresliZoznam = [&](const TZoznam* Zoznam, int32_t Index) {
        const int32_t X0 = (Index / PocetRiadkov) * SirkaStlpca + 140; // right edge of the slot box
        const int32_t Y0 = (Index % PocetRiadkov) * (VelkostPisma + 2) + 10;
        const int32_t h = (VelkostPisma + 2) / 2; // every arrow runs half a row down

        if (!Zoznam) {
            // The nil mark: a stub out of the box, crossed by two short bars.
            Canvas.MoveTo(X0 - 5, Y0 + h);
            Canvas.LineTo(X0 + 25, Y0 + h);
            Canvas.MoveTo(X0 + 18, Y0 + 2);
            Canvas.LineTo(X0 + 18, Y0 + VelkostPisma);
            Canvas.MoveTo(X0 + 22, Y0 + 2);
            Canvas.LineTo(X0 + 22, Y0 + VelkostPisma);
            return;
        }
        // A node paints nothing left of its arrow's start, a - 5, and the nodes only
        // move right; once that start is past the image's right edge, neither this
        // node nor any after it can show, so the rest of the chain is not even walked.
        // This keeps a redraw as cheap for a chain of any length as for a short one.
        int32_t a = X0;
        for (const TZoznam* Uzol = Zoznam; Uzol && a - 5 < SirkaObrazku;
             Uzol = Uzol->Dalsi, a += SirkaBunky + 25) {
            Canvas.MoveTo(a - 5, Y0 + h);
            Canvas.LineTo(a + 25, Y0 + h);
            Canvas.MoveTo(a + 25, Y0 + h);
            Canvas.LineTo(a + 20, Y0 + h - 5);
            Canvas.MoveTo(a + 25, Y0 + h);
            Canvas.LineTo(a + 20, Y0 + h + 5);
            Canvas.Rectangle(a + 25, Y0, a + 25 + SirkaBunky, Y0 + VelkostPisma + 2);
            Canvas.TextOut(a + 30, Y0, IntToStr(Uzol->Hodnota));
        }
    };

    Canvas.Brush.Style = bsSolid;
    Canvas.Brush.Color = clWhite;
    Canvas.FillRect({0, 0, Image.Width(), Image.Height()});
    Canvas.Brush.Style = bsClear;
    Canvas.Font.Size = VelkostPisma;

    for (int32_t i = 0; i < Velkost; ++i) {
        const int32_t r = i % PocetRiadkov;
        const int32_t x = (i / PocetRiadkov) * SirkaStlpca;
        const int32_t y = r * (VelkostPisma + 2) + 10;
        const std::size_t Slot = static_cast<std::size_t>(i);
        // A removed key leaves its slot as free as one never used.
        const bool Obsadene =
            Otvorene ? Zoznamy[Slot] != nullptr : (Pole[Slot] != Prazdne && Pole[Slot] != Zmazane);

        Canvas.Font.Size = VelkostPisma;
        Canvas.TextOut(x + 26, r * (VelkostPisma + 2) + 8, IntToStr(i));
        if (Obsadene) {
            Canvas.Brush.Style = bsSolid;
            Canvas.Brush.Color = clSvetloSiva;
        }
        Canvas.Rectangle(x + 50, y, x + 50 + SirkaBunky, y + VelkostPisma + 2);
        Canvas.Brush.Style = bsClear;

        if (Otvorene) {
            Canvas.Font.Size = VelkostPisma - 2;
            VykresliZoznam(Zoznamy[Slot], i);
        } else if (Obsadene) {
            Canvas.Font.Size = VelkostPisma - 2;
            Canvas.TextOut(x + 65, r * (VelkostPisma + 2) + 9, IntToStr(Pole[Slot]));
        }
    }
}
