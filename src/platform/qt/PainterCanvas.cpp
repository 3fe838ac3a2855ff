#include "platform/qt/PainterCanvas.h"

#include "platform/qt/CanvasUnits.h"

#include <QFont>
#include <QFontMetrics>
#include <QLineF>
#include <QPen>
#include <QRectF>
#include <algorithm>
#include <cmath>

TPainterCanvas::TPainterCanvas(QPainter& Painter) : P_(Painter) {}

void TPainterCanvas::FillRect(const TRect& R) {
    if (R.Right > R.Left && R.Bottom > R.Top)
        P_.fillRect(QRectF(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top),
                    ToQColor(Brush.Color));
}

void TPainterCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
    if (X2 < X1)
        std::swap(X1, X2);
    if (Y2 < Y1)
        std::swap(Y1, Y2);
    if (X2 <= X1 || Y2 <= Y1)
        return;
    // The outline runs through the middle of the edge pixels X1..X2-1, Y1..Y2-1.
    P_.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    if (Brush.Style == bsSolid)
        P_.setBrush(ToQColor(Brush.Color));
    else
        P_.setBrush(Qt::NoBrush);
    P_.drawRect(QRectF(X1 + 0.5, Y1 + 0.5, X2 - X1 - 1, Y2 - Y1 - 1));
}

void TPainterCanvas::TextOut(int X, int Y, const std::string& Text) {
    QFont F;
    F.setPixelSize(PixelSize(Font.Size));
    P_.setFont(F);
    const QString T = QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
    const QFontMetrics M(F);
    if (Brush.Style == bsSolid)
        P_.fillRect(QRectF(X, Y, M.horizontalAdvance(T), M.height()), ToQColor(Brush.Color));
    P_.setPen(Qt::black);
    P_.drawText(QPointF(X, Y + M.ascent()), T);
}

void TPainterCanvas::MoveTo(int X, int Y) {
    PenPos_ = QPoint(X, Y);
}

void TPainterCanvas::LineTo(int X, int Y) {
    const QPoint Od = PenPos_;
    PenPos_ = QPoint(X, Y);
    if (Od == PenPos_)
        return;
    // Up to, not including, the end point: the line through the pixel centres from the
    // start to one step before the end, with square caps covering its end pixels.
    const double Dx = X - Od.x(), Dy = Y - Od.y();
    const double Kroky = std::max(std::abs(Dx), std::abs(Dy));
    const QPointF A(Od.x() + 0.5, Od.y() + 0.5);
    const QPointF B(A.x() + Dx * (Kroky - 1) / Kroky, A.y() + Dy * (Kroky - 1) / Kroky);
    P_.setPen(
        QPen(Qt::black, 1, Qt::SolidLine, (Dx == 0 || Dy == 0) ? Qt::SquareCap : Qt::FlatCap));
    P_.drawLine(QLineF(A, B));
}
