#include "platform/qt/QtCanvas.h"

#include "platform/qt/CanvasUnits.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QRect>
#include <QString>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

TQtCanvas::TQtCanvas(QImage* Target) : Target_(Target) {}

TQtCanvas::~TQtCanvas() {
    Flush();
}

void TQtCanvas::SetTarget(QImage* Target) {
    Flush();
    Target_ = Target;
}

void TQtCanvas::Flush() {
    if (Painter_) {
        Painter_->end();
        Painter_.reset();
    }
    Pixely_ = nullptr;
    FontSizeApplied_.reset();
}

QPainter* TQtCanvas::Painter() {
    if (Painter_)
        return Painter_.get();
    if (!Target_ || Target_->isNull())
        return nullptr;
    // Small plain fills of 32-bit pixels are written straight into the image: for an
    // opaque colour that is exactly what the painter would write, at a fraction of the
    // cost of a painter call. The painter draws on the same memory, in the order of the calls.
    const QImage::Format F = Target_->format();
    Pixely_ = nullptr;
    if (F == QImage::Format_RGB32 || F == QImage::Format_ARGB32 ||
        F == QImage::Format_ARGB32_Premultiplied) {
        Pixely_ = Target_->bits(); // unshared first, so the painter draws here too
        Riadok_ = Target_->bytesPerLine();
    }
    Painter_ = std::make_unique<QPainter>(Target_);
    // Hard pixels: every outline and line lands on whole pixels, one pixel wide.
    Painter_->setRenderHint(QPainter::Antialiasing, false);
    Painter_->setPen(QPen(Qt::black, 1));
    Painter_->setBrush(Qt::NoBrush);
    FontSizeApplied_.reset();
    return Painter_.get();
}

void TQtCanvas::ApplyFont(QPainter& P) {
    if (FontSizeApplied_ == Font.Size)
        return;
    FontSizeApplied_ = Font.Size;
    // The painter's font is only needed where Qt draws a text itself, and the cache
    // sets it then; switching fonts for every text would cost more than the text.
    // What a cache keeps was checked against one pixel format, which is part of its key.
    const int Pixely = PixelSize(Font.Size);
    if (TQtTextCache* C = Pisma_.Najdi(Pixely, Target_->format())) {
        Pismo_ = C;
        return;
    }
    QFont F; // the application's default face
    F.setPixelSize(Pixely);
    P.setFont(F);
    Pismo_ = &Pisma_.Pridaj(Pixely, P.font(), Target_->format());
}

void TQtCanvas::Vypln(QPainter& P, long long L, long long T, long long R, long long B,
                      const QColor& Farba) {
    // Cut to the image first, so that no extent overflows what QRect holds.
    L = std::max(L, 0LL);
    T = std::max(T, 0LL);
    R = std::min(R, static_cast<long long>(Target_->width()));
    B = std::min(B, static_cast<long long>(Target_->height()));
    if (R <= L || B <= T)
        return;
    // Larger areas go to the painter, whose fill is vectorised.
    const QRgb Hodnota = Farba.rgba();
    if (Pixely_ && qAlpha(Hodnota) == 255 && (R - L) * (B - T) <= 128) {
        for (long long Y = T; Y < B; ++Y) {
            QRgb* Riadok = reinterpret_cast<QRgb*>(Pixely_ + Y * Riadok_);
            std::fill(Riadok + L, Riadok + R, Hodnota);
        }
        return;
    }
    P.fillRect(QRect(static_cast<int>(L), static_cast<int>(T), static_cast<int>(R - L),
                     static_cast<int>(B - T)),
               Farba);
}

void TQtCanvas::FillRect(const TRect& Rect) {
    if (QPainter* P = Painter())
        Vypln(*P, Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, ToQColor(Brush.Color));
}

void TQtCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
    QPainter* P = Painter();
    if (!P)
        return;
    if (X2 < X1)
        std::swap(X1, X2);
    if (Y2 < Y1)
        std::swap(Y1, Y2);
    const long long L = X1, T = Y1, R = X2, B = Y2;
    // Whole pixels painted directly, so the exclusive right and bottom edges do not
    // depend on how a pen is stroked. A wider pen adds rings outside the box.
    const QColor Pero = ToQColor(Pen.Color);
    const long long E = std::max(1, Pen.Width) - 1;
    if (Brush.Style == bsSolid) {
        Vypln(*P, L - E, T - E, R + E, B + E, Pero);
        Vypln(*P, L + 1, T + 1, R - 1, B - 1, ToQColor(Brush.Color));
        return;
    }
    if (R <= L || B <= T)
        return;
    Vypln(*P, L - E, T - E, R + E, T + 1, Pero);
    Vypln(*P, L - E, std::max(T + 1, B - 1), R + E, B + E, Pero);
    Vypln(*P, L - E, T + 1, L + 1, B - 1, Pero);
    Vypln(*P, std::max(L + 1, R - 1), T + 1, R + E, B - 1, Pero);
}

void TQtCanvas::TextOut(int X, int Y, const std::string& Text) {
    QPainter* P = Painter();
    if (!P)
        return;
    ApplyFont(*P);
    // A cell that starts past the right or bottom edge, or ends above the top, shows nothing.
    if (X >= Target_->width() || Y >= Target_->height() ||
        static_cast<long long>(Y) + Pismo_->Vyska() <= 0)
        return;
    const TQtTextCache::TNapis& N = Pismo_->Napis(Text);
    if (Brush.Style == bsSolid)
        P->fillRect(QRect(X, Y, Pismo_->SirkaBunky(N), Pismo_->Vyska()), ToQColor(Brush.Color));
    // A laid-out text is placed by the top of its line, which is the top of the cell.
    Pismo_->Kresli(*P, QPoint(X, Y), N);
}

void TQtCanvas::MoveTo(int X, int Y) {
    PenPos_ = QPoint(X, Y);
}

void TQtCanvas::LineTo(int X, int Y) {
    const QPoint Od = PenPos_;
    PenPos_ = QPoint(X, Y);
    QPainter* P = Painter();
    const long long Dx = static_cast<long long>(X) - Od.x();
    const long long Dy = static_cast<long long>(Y) - Od.y();
    if (!P || (Dx == 0 && Dy == 0))
        return;
    const QColor Pero = ToQColor(Pen.Color);
    // A wider pen paints a square of W pixels per point, O above and left of it.
    const long long W = std::max(1, Pen.Width), O = (W - 1) / 2;
    // Every pixel from the start up to the one before the end point.
    if (Dy == 0) {
        if (Dx > 0)
            Vypln(*P, Od.x() - O, Y - O, Od.x() + Dx - O + W - 1, Y - O + W, Pero);
        else
            Vypln(*P, X + 1LL - O, Y - O, Od.x() + W - O, Y - O + W, Pero);
        return;
    }
    if (Dx == 0) {
        if (Dy > 0)
            Vypln(*P, X - O, Od.y() - O, X - O + W, Od.y() + Dy - O + W - 1, Pero);
        else
            Vypln(*P, X - O, Y + 1LL - O, X - O + W, Od.y() + W - O, Pero);
        return;
    }
    // Any other slope: one pixel per step along the longer axis, the other coordinate
    // rounded to the nearest pixel of the ideal line. Along the longer axis the pixel
    // of step k is exactly k pixels from the start, so only the steps that land inside
    // the image need computing.
    const long long Kroky = std::max(std::llabs(Dx), std::llabs(Dy));
    const bool PodlaX = std::llabs(Dx) >= std::llabs(Dy);
    const long long Zaciatok = PodlaX ? Od.x() : Od.y();
    const long long Rozsah = PodlaX ? Target_->width() : Target_->height();
    const long long Smer = (PodlaX ? Dx : Dy) > 0 ? 1 : -1;
    // Steps k with 0 <= Zaciatok + Smer * k < Rozsah.
    long long Od_k = Smer > 0 ? -Zaciatok : Zaciatok - Rozsah + 1;
    long long Po_k = Smer > 0 ? Rozsah - 1 - Zaciatok : Zaciatok;
    Od_k = std::max(Od_k, 0LL);
    Po_k = std::min(Po_k, Kroky - 1);
    const auto Zaokruhli = [Kroky](long long D, long long k) {
        // Nearest integer to D * k / Kroky, halves away from zero; in magnitudes, where
        // |D| * k stays below 2^64 for any two int coordinates.
        const unsigned long long M =
            static_cast<unsigned long long>(std::llabs(D)) * static_cast<unsigned long long>(k);
        const unsigned long long K = static_cast<unsigned long long>(Kroky);
        const long long Q = static_cast<long long>(M / K + (2 * (M % K) >= K ? 1 : 0));
        return D < 0 ? -Q : Q;
    };
    QVarLengthArray<QPoint, 64> Body;
    for (long long k = Od_k; k <= Po_k; ++k)
        Body.append(QPoint(static_cast<int>(Od.x() + Zaokruhli(Dx, k)),
                           static_cast<int>(Od.y() + Zaokruhli(Dy, k))));
    // Square dots one by one, straight into the pixels: cheaper than the painter's points.
    for (const QPoint& B : Body)
        Vypln(*P, B.x() - O, B.y() - O, B.x() - O + W, B.y() - O + W, Pero);
}

TBitmapImage::TBitmapImage(int Width, int Height)
    : Bitmap_(std::max(0, Width), std::max(0, Height), QImage::Format_RGB32) {
    Bitmap_.fill(ToQColor(Canvas_.Brush.Color));
    Canvas_.SetTarget(&Bitmap_);
}

int TBitmapImage::Width() const {
    return Bitmap_.width();
}

int TBitmapImage::Height() const {
    return Bitmap_.height();
}

TCanvas& TBitmapImage::Canvas() {
    return Canvas_;
}

void TBitmapImage::SetSize(int Width, int Height) {
    Width = std::max(0, Width);
    Height = std::max(0, Height);
    if (Width == Bitmap_.width() && Height == Bitmap_.height())
        return;
    Canvas_.Flush();
    QImage Novy(Width, Height, QImage::Format_RGB32);
    Novy.fill(ToQColor(Canvas_.Brush.Color));
    if (!Novy.isNull() && !Bitmap_.isNull()) {
        QPainter P(&Novy);
        P.drawImage(QPoint(0, 0), Bitmap_);
    }
    Bitmap_ = std::move(Novy);
    Canvas_.SetTarget(&Bitmap_);
}

const QImage& TBitmapImage::Bitmap() {
    Canvas_.Flush();
    return Bitmap_;
}
