#include "ui/picture/ScaledCanvas.h"

#include "platform/qt/CanvasUnits.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPaintDevice>
#include <QPen>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

const TScaledCache::THrot& TScaledCache::Hrot(int Dx, int Dy, int Hrubka, double Mierka,
                                              QRgb Farba) {
    for (const THrot& H : Hroty_)
        if (H.Dx == Dx && H.Dy == Dy && H.Hrubka == Hrubka && H.Mierka == Mierka &&
            H.Farba == Farba)
            return H;
    // A table has two arrow heads in one colour; the highlight adds a few colours.
    // Anything beyond that (zoom after zoom) starts afresh.
    if (Hroty_.size() >= 32)
        Hroty_.clear();
    // From the centre of the start pixel to the centre of the pixel before the end
    // point, with square caps: the line reaches half its thickness, times the
    // diagonal, beyond both ends, and the smoothing one pixel more.
    const double Kroky = std::max(std::abs(Dx), std::abs(Dy));
    const double Ex = Dx * (Kroky - 1) / Kroky * Mierka, Ey = Dy * (Kroky - 1) / Kroky * Mierka;
    const double Zac = Hrubka / 2.0, Okraj = Hrubka * 0.7072 + 1.0;
    const int L = static_cast<int>(std::floor(Zac + std::min(0.0, Ex) - Okraj));
    const int T = static_cast<int>(std::floor(Zac + std::min(0.0, Ey) - Okraj));
    const int R = static_cast<int>(std::ceil(Zac + std::max(0.0, Ex) + Okraj));
    const int B = static_cast<int>(std::ceil(Zac + std::max(0.0, Ey) + Okraj));
    THrot H{Dx,          Dy,    Hrubka,
            Mierka,      Farba, QImage(R - L, B - T, QImage::Format_ARGB32_Premultiplied),
            QPoint(L, T)};
    H.Obraz.fill(Qt::transparent);
    {
        QPainter P(&H.Obraz);
        P.setRenderHint(QPainter::Antialiasing, true);
        P.setPen(QPen(QColor::fromRgba(Farba), Hrubka, Qt::SolidLine, Qt::SquareCap));
        P.drawLine(QLineF(Zac - L, Zac - T, Zac + Ex - L, Zac + Ey - T));
    }
    Hroty_.push_back(std::move(H));
    return Hroty_.back();
}

TScaledCanvas::TScaledCanvas(QPainter& Painter, const TMierka& Mierka, TPrefarbenie Paleta,
                             TScaledCache* Cache)
    : P_(Painter), M_(Mierka), Paleta_(std::move(Paleta)), Cache_(Cache) {
    P_.setRenderHint(QPainter::Antialiasing, false);
    if (!Cache_) {
        VlastnaCache_ = std::make_unique<TScaledCache>();
        Cache_ = VlastnaCache_.get();
    }
    if (const QPaintDevice* D = P_.device(); D && D->devType() == QInternal::Image)
        Format_ = static_cast<const QImage*>(D)->format();
    if (P_.hasClipping() && P_.transform().type() <= QTransform::TxTranslate)
        Klip_ = P_.clipBoundingRect().toAlignedRect();
}

bool TScaledCanvas::Mimo(int L, int T, int R, int B, int Okraj) const {
    if (!Klip_)
        return false;
    const QRect D(
        QPoint(M_.NaZariadenie(std::min(L, R) - Okraj), M_.NaZariadenie(std::min(T, B) - Okraj)),
        QPoint(M_.NaZariadenie(std::max(L, R) + Okraj), M_.NaZariadenie(std::max(T, B) + Okraj)));
    return !D.intersects(*Klip_);
}

std::optional<TRect> TScaledCanvas::Viditelne() const {
    if (!Klip_)
        return std::nullopt;
    // Layout pixel ZoZariadenia(D) covers device pixel D: these cover the whole clip.
    return TRect{M_.ZoZariadenia(Klip_->left()), M_.ZoZariadenia(Klip_->top()),
                 M_.ZoZariadenia(Klip_->right()) + 1, M_.ZoZariadenia(Klip_->bottom()) + 1};
}

QColor TScaledCanvas::Farba(TColor C) const {
    return ToQColor(Paleta_ ? Paleta_(C) : C);
}

QRect TScaledCanvas::NaZariadenie(const TRect& R) const {
    const int L = M_.NaZariadenie(R.Left), T = M_.NaZariadenie(R.Top);
    return QRect(L, T, M_.NaZariadenie(R.Right) - L, M_.NaZariadenie(R.Bottom) - T);
}

void TScaledCanvas::Vypln(int L, int T, int R, int B, const QColor& F) {
    if (R > L && B > T)
        P_.fillRect(QRect(L, T, R - L, B - T), F);
}

void TScaledCanvas::FillRect(const TRect& R) {
    const QRect D = NaZariadenie(R);
    Vypln(D.left(), D.top(), D.left() + D.width(), D.top() + D.height(), Farba(Brush.Color));
}

void TScaledCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
    if (Mimo(X1, Y1, X2, Y2, 4))
        return;
    if (X2 < X1)
        std::swap(X1, X2);
    if (Y2 < Y1)
        std::swap(Y1, Y2);
    if (X2 <= X1 || Y2 <= Y1)
        return;
    const int H = M_.HrubkaCiary();
    // A wider pen adds whole rings of line thickness outside the box.
    const int E = (std::max(1, Pen.Width) - 1) * H;
    const int L = M_.NaZariadenie(X1), T = M_.NaZariadenie(Y1);
    const int R = M_.NaZariadenie(X2), B = M_.NaZariadenie(Y2);
    const QColor Pero = Farba(Pen.Color);
    if (Brush.Style == bsSolid)
        Vypln(L + H, T + H, R - H, B - H, Farba(Brush.Color));
    Vypln(L - E, T - E, R + E, std::min(B, T + H), Pero);
    Vypln(L - E, std::max(T + H, B - H), R + E, B + E, Pero);
    Vypln(L - E, T + H, std::min(R, L + H), B - H, Pero);
    Vypln(std::max(L + H, R - H), T + H, R + E, B - H, Pero);
}

void TScaledCanvas::TextOut(int X, int Y, const std::string& Text) {
    // Generous room for the text: 2 layout pixels a point of every byte.
    if (Mimo(X, Y, X + 2 * Font.Size * static_cast<int>(Text.size()), Y + 2 * Font.Size, 2))
        return;
    if (FontSize_ != Font.Size) {
        FontSize_ = Font.Size;
        Font_ = QFont();
        Font_.setPixelSize(
            std::max(1, static_cast<int>(std::lround(PixelSize(Font.Size) * M_.Hodnota()))));
        Pismo_ = Format_ ? &Cache_->Pisma.Pre(Font_.pixelSize(), *Format_) : nullptr;
    }
    const QPoint Bunka(M_.NaZariadenie(X), M_.NaZariadenie(Y));
    const QColor Pero = Farba(clBlack);
    if (P_.pen().color() != Pero)
        P_.setPen(Pero);
    if (Pismo_) {
        // A laid-out text is placed by the top of its line, which is the top of the cell.
        const TQtTextCache::TNapis& N = Pismo_->Napis(Text);
        if (Brush.Style == bsSolid)
            P_.fillRect(QRect(Bunka.x(), Bunka.y(), Pismo_->SirkaBunky(N), Pismo_->Vyska()),
                        Farba(Brush.Color));
        Pismo_->Kresli(P_, Bunka, N);
        return;
    }
    P_.setFont(Font_);
    const QString T = QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
    const QFontMetrics Miery(Font_);
    if (Brush.Style == bsSolid)
        P_.fillRect(QRect(Bunka.x(), Bunka.y(), Miery.horizontalAdvance(T), Miery.height()),
                    Farba(Brush.Color));
    P_.drawText(QPoint(Bunka.x(), Bunka.y() + Miery.ascent()), T);
}

void TScaledCanvas::MoveTo(int X, int Y) {
    PenPos_ = QPoint(X, Y);
}

void TScaledCanvas::LineTo(int X, int Y) {
    const QPoint Od = PenPos_;
    PenPos_ = QPoint(X, Y);
    if (Mimo(Od.x(), Od.y(), X, Y, 4))
        return;
    const int Dx = X - Od.x(), Dy = Y - Od.y();
    if (Dx == 0 && Dy == 0)
        return;
    const QColor Pero = Farba(Pen.Color);
    const int H = M_.HrubkaCiary();
    // The pen's square of W layout pixels per point, O above and left of the point.
    const int W = std::max(1, Pen.Width), O = (W - 1) / 2;
    const auto Pas = [&](int V) { // device range across the line through layout pixel V
        const int Zac = M_.NaZariadenie(V - O);
        return std::pair{Zac, Zac + W * H};
    };
    if (Dy == 0) {
        const auto [T, B] = Pas(Y);
        // Layout pixels from the start up to the one before the end point.
        const int L = Dx > 0 ? Od.x() : X + 1, R = Dx > 0 ? X : Od.x() + 1;
        Vypln(M_.NaZariadenie(L - O), T, M_.NaZariadenie(R - O) + (W - 1) * H, B, Pero);
        return;
    }
    if (Dx == 0) {
        const auto [L, R] = Pas(X);
        const int T = Dy > 0 ? Od.y() : Y + 1, B = Dy > 0 ? Y : Od.y() + 1;
        Vypln(L, M_.NaZariadenie(T - O), R, M_.NaZariadenie(B - O) + (W - 1) * H, Pero);
        return;
    }
    // A slanted line (an arrow's head) from the start pixel's centre to the centre of
    // the pixel before the end point, as thick as any other line, smoothed. The start
    // lies in the middle of the band a straight line through the same pixel covers, so
    // the head meets the shaft; relative to the band's corner that is the same point
    // for every head, and the head is a picture kept in the cache.
    const TScaledCache::THrot& Hrot = Cache_->Hrot(Dx, Dy, W * H, M_.Hodnota(), Pero.rgba());
    P_.drawImage(QPoint(Pas(Od.x()).first, Pas(Od.y()).first) + Hrot.Posun, Hrot.Obraz);
}
