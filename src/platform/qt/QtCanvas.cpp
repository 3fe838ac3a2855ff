#include "platform/qt/QtCanvas.h"

#include <QColor>
#include <QPen>
#include <QRect>
#include <QString>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

QColor ToQColor(TColor Color) {
    return QColor(static_cast<int>((Color >> 16) & 0xFF), static_cast<int>((Color >> 8) & 0xFF),
                  static_cast<int>(Color & 0xFF));
}

// Points at 96 dots per inch, rounded to the nearest pixel as the classic desktop does
// (10 pt is 13 px, 8 pt is 11 px), so the picture does not depend on the screen.
int PixelSize(int Points) {
    return std::max(1, static_cast<int>(std::lround(Points * 96.0 / 72.0)));
}

} // namespace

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
    FontSizeApplied_.reset();
}

QPainter* TQtCanvas::Painter() {
    if (Painter_)
        return Painter_.get();
    if (!Target_ || Target_->isNull())
        return nullptr;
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
    QFont F; // the application's default face
    F.setPixelSize(PixelSize(Font.Size));
    P.setFont(F);
    Metrics_.emplace(P.font());
    FontSizeApplied_ = Font.Size;
}

void TQtCanvas::FillRect(const TRect& Rect) {
    QPainter* P = Painter();
    if (!P || Rect.Right <= Rect.Left || Rect.Bottom <= Rect.Top)
        return;
    P->fillRect(QRect(Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top),
                ToQColor(Brush.Color));
}

void TQtCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
    QPainter* P = Painter();
    if (!P)
        return;
    if (X2 < X1)
        std::swap(X1, X2);
    if (Y2 < Y1)
        std::swap(Y1, Y2);
    const int W = X2 - X1;
    const int H = Y2 - Y1;
    if (W <= 0 || H <= 0)
        return;
    // Whole pixels painted directly, so the exclusive right and bottom edges do not
    // depend on how the pen is stroked.
    const QColor Pero(Qt::black);
    if (Brush.Style == bsSolid) {
        P->fillRect(QRect(X1, Y1, W, H), Pero);
        if (W > 2 && H > 2)
            P->fillRect(QRect(X1 + 1, Y1 + 1, W - 2, H - 2), ToQColor(Brush.Color));
        return;
    }
    P->fillRect(QRect(X1, Y1, W, 1), Pero);
    if (H > 1)
        P->fillRect(QRect(X1, Y2 - 1, W, 1), Pero);
    if (H > 2) {
        P->fillRect(QRect(X1, Y1 + 1, 1, H - 2), Pero);
        if (W > 1)
            P->fillRect(QRect(X2 - 1, Y1 + 1, 1, H - 2), Pero);
    }
}

void TQtCanvas::TextOut(int X, int Y, const std::string& Text) {
    QPainter* P = Painter();
    if (!P)
        return;
    ApplyFont(*P);
    std::string Kluc = std::to_string(Font.Size);
    Kluc += ':';
    Kluc += Text;
    auto It = Texty_.find(Kluc);
    if (It == Texty_.end()) {
        // Bounded: a table's redraw writes at most some thousand texts.
        if (Texty_.size() >= 4096)
            Texty_.clear();
        QStaticText T(QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size())));
        T.setTextFormat(Qt::PlainText);
        T.prepare(QTransform(), P->font());
        It = Texty_.emplace(std::move(Kluc), std::move(T)).first;
    }
    if (Brush.Style == bsSolid)
        P->fillRect(QRect(X, Y, Metrics_->horizontalAdvance(It->second.text()), Metrics_->height()),
                    ToQColor(Brush.Color));
    // A laid-out text is placed by the top of its line, which is the top of the cell.
    P->drawStaticText(QPoint(X, Y), It->second);
}

void TQtCanvas::MoveTo(int X, int Y) {
    PenPos_ = QPoint(X, Y);
}

void TQtCanvas::LineTo(int X, int Y) {
    const QPoint Od = PenPos_;
    PenPos_ = QPoint(X, Y);
    QPainter* P = Painter();
    const int Dx = X - Od.x();
    const int Dy = Y - Od.y();
    if (!P || (Dx == 0 && Dy == 0))
        return;
    const QColor Pero(Qt::black);
    // Every pixel from the start up to the one before the end point.
    if (Dy == 0) {
        const int Lavy = Dx > 0 ? Od.x() : X + 1;
        P->fillRect(QRect(Lavy, Y, std::abs(Dx), 1), Pero);
        return;
    }
    if (Dx == 0) {
        const int Horny = Dy > 0 ? Od.y() : Y + 1;
        P->fillRect(QRect(X, Horny, 1, std::abs(Dy)), Pero);
        return;
    }
    // Any other slope: one pixel per step along the longer axis, the other coordinate
    // rounded to the nearest pixel of the ideal line.
    const int Kroky = std::max(std::abs(Dx), std::abs(Dy));
    QVarLengthArray<QPoint, 64> Body;
    Body.reserve(Kroky);
    for (int k = 0; k < Kroky; ++k) {
        const auto Zaokruhli = [&](int D) {
            // Nearest integer to D * k / Kroky, halves away from zero.
            const long long Citatel = 2LL * D * k;
            const long long Menovatel = 2LL * Kroky;
            return static_cast<int>(Citatel >= 0 ? (Citatel + Kroky) / Menovatel
                                                 : -((-Citatel + Kroky) / Menovatel));
        };
        Body.append(QPoint(Od.x() + Zaokruhli(Dx), Od.y() + Zaokruhli(Dy)));
    }
    P->drawPoints(Body.constData(), static_cast<int>(Body.size()));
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
