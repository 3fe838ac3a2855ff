#include "ui/picture/PredoslyStavObrazu.h"

#include "hashing/Rozlozenie.h"
#include "hashing/UnitHash.h"
#include "platform/qt/CanvasUnits.h"
#include "platform/qt/QtCanvas.h"

#include <QPainter>
#include <cmath>

bool TPredoslyStavObrazu::Nastav(const TPredoslyStav& Stav) {
    if (Stav == Stav_)
        return false;
    Stav_ = Stav;
    Platny_ = false;
    return true;
}

QRect TPredoslyStavObrazu::Priprav(const THesovanie* Po, const TGeometria& G,
                                   const TPrefarbenie& Paleta, TScaledCache* Kes,
                                   const std::function<QRect(const TRect&)>& NaObraze) {
    if (!Po || Stav_.Ziadny() || G.Obraz.isEmpty() || G.Sirka <= 0 || G.Vyska <= 0)
        return {};
    if (Platny_ && G == Geometria_)
        return Oblast_;
    Platny_ = true;
    Geometria_ = G;
    Oblast_ = {};
    const std::unique_ptr<THesovanie> Pred = TabulkaPred(Stav_, *Po);
    if (!Pred)
        return {};
    const TRozlozenie L(*Po, G.Sirka, G.Vyska);
    const TRect R = OblastPredoslehoStavu(Stav_, *Po, L);
    if (R.Right <= R.Left)
        return {};
    if (G.Priamo) {
        // The same canvas, on a bitmap of the same size, as the table's own bitmap.
        TBitmapImage Obraz(G.Sirka, G.Vyska);
        Pred->Vykresli(Obraz);
        Obraz_ = Obraz.Bitmap().copy();
        Oblast_ = NaObraze(R) & Obraz_.rect();
        return Oblast_;
    }
    // As the zoomed table is drawn, all of it: the area is widened by what a thick line
    // or an antialiased digit may spill, and whatever the view takes around it to whole
    // logical pixels is the same as the table's own drawing there.
    const TMierka M(G.Percenta, G.Pomer, G.Hrubka);
    const int Okraj = M.HrubkaCiary() + 1;
    Oblast_ = NaObraze(R).adjusted(-Okraj, -Okraj, Okraj, Okraj) & QRect(QPoint(0, 0), G.Obraz);
    if (Obraz_.size() != G.Obraz || Obraz_.format() != QImage::Format_RGB32)
        Obraz_ = QImage(G.Obraz, QImage::Format_RGB32);
    Obraz_.fill(ToQColor(Paleta ? Paleta(clWhite) : clWhite));
    QPainter P(&Obraz_);
    // Only the area is ever shown, with what the view takes around it to whole
    // logical pixels (less than a device pixel ratio each side): clipped to that, a
    // long chain before the command is drawn only where it reaches in (Vykresli asks
    // the canvas), with the same pixels there as if all of it were drawn.
    const int Navyse = static_cast<int>(std::ceil(G.Pomer)) + 1;
    P.setClipRect(Oblast_.adjusted(-Navyse, -Navyse, Navyse, Navyse));
    P.translate(-G.Posun.x(), G.Pas - G.Posun.y());
    TScaledImage Obraz(P, M, G.Sirka, G.Vyska, Paleta, Kes);
    Pred->Vykresli(Obraz);
    return Oblast_;
}
