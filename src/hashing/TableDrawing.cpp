#include "hashing/UnitHash.h"
#include "platform/Graphics.h"

void THesovanie::Vykresli(TImage& Image) const {
    // Placeholder until the drawing lands: clear to white.
    TCanvas& Canvas = Image.Canvas();
    Canvas.Brush.Style = bsSolid;
    Canvas.Brush.Color = clWhite;
    Canvas.FillRect({0, 0, Image.Width(), Image.Height()});
    Canvas.Brush.Style = bsClear;
}
