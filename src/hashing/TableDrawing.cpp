// Vykresli: the whole table drawn anew on an image.
//
// Slots run down the image in columns of equal height, column after column from the
// left; each slot is a numbered box, light grey when occupied. Closed hashing writes
// the key inside the box; open hashing follows every box with its chain, one box per
// node joined by arrows, or with a nil mark when the chain is empty.
#include "hashing/Rozlozenie.h"
#include "hashing/UnitHash.h"
#include "platform/Graphics.h"
#include "platform/SysUtils.h"

#include <algorithm>
#include <optional>

void THesovanie::Vykresli(TImage& Image) const {
    TCanvas& Canvas = Image.Canvas();

    // Where everything goes; anything painted over the drawing uses the same layout.
    const TRozlozenie L(*this, Image.Width(), Image.Height());
    const int32_t VelkostPisma = TRozlozenie::VelkostPisma; // keys are two points smaller
    const int32_t PocetRiadkov = L.PocetRiadkov();
    const int32_t SirkaBunky = TRozlozenie::SirkaBunky;
    const int32_t SirkaObrazku = Image.Width();

    // Draws the chain of slot Index behind its box. Expects bsClear and the key font.
    auto VykresliZoznam = [&](const TZoznam* Zoznam, int32_t Index) {
        const int32_t X0 = L.Policko(Index).Right; // a fixed 140 right of the column's edge
        const int32_t Y0 = L.Y(Index);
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
        //
        // A canvas that clips to part of the image (a zoomed picture scrolled along
        // the chain) says which part: the walk ends at its right edge as well, nodes
        // wholly left of it are passed by without a call, and a row above or below it
        // draws no chain at all. A node reaches at most Dosah right of a (its box, and
        // the widest key any canvas may reckon with, 2 pixels a point a character);
        // Okraj covers what a scaled canvas smooths beyond a line's pixels.
        const std::optional<TRect> Klip = Canvas.Viditelne();
        constexpr int32_t Okraj = 4;
        constexpr int32_t Dosah = 30 + 2 * (VelkostPisma - 2) * 11 + 2;
        int32_t Vpravo = SirkaObrazku;
        int32_t Vlavo = 0;
        if (Klip) {
            if (Y0 + 2 * VelkostPisma + Okraj <= Klip->Top || Y0 - Okraj >= Klip->Bottom)
                return;
            Vpravo = std::min(Vpravo, Klip->Right + Okraj);
            Vlavo = Klip->Left - Okraj;
        }
        int32_t a = X0;
        for (const TZoznam* Uzol = Zoznam; Uzol && a - 5 < Vpravo;
             Uzol = Uzol->Dalsi, a += SirkaBunky + 25) {
            if (a + Dosah <= Vlavo)
                continue;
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
        const int32_t x = L.X(i);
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
        const TRect Box = L.Policko(i);
        Canvas.Rectangle(Box.Left, Box.Top, Box.Right, Box.Bottom);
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
