/*
 * Draws the window icon with QPainter into transparent square pixmaps and bundles several sizes
 * into one QIcon, so the window system can use the size closest to what it needs.
 */
#include "ui/widgets/AppIcon.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QRectF>

namespace {

// Draws the icon in its 64 x 64 design units on a pixmap of Size pixels.
QPixmap DrawIcon(int Size) {
    QPixmap Pixmap(Size, Size);
    Pixmap.fill(Qt::transparent);
    QPainter P(&Pixmap);
    P.setRenderHint(QPainter::Antialiasing);
    // The scale maps the 64-unit design onto Size pixels. At 16 pixels one unit is a quarter
    // pixel, which antialiasing keeps smooth.
    P.scale(Size / 64.0, Size / 64.0);

    const QColor Edge(0x2b, 0x4c, 0x7e), Ink(0x1d, 0x2d, 0x44);
    const QColor Slot(0x4a, 0x86, 0xc8), Key(0xf2, 0xa3, 0x3a);

    P.setPen(QPen(Edge, 2));
    P.setBrush(Qt::white);
    P.drawRoundedRect(QRectF(1, 1, 62, 62), 8, 8);

    P.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    const struct {
        QRectF Rect;
        QColor Fill;
    } Boxes[] = {
        {{6, 7, 14, 11}, Slot},       {{6, 20, 14, 11}, Qt::white}, {{6, 33, 14, 11}, Slot},
        {{6, 46, 14, 11}, Qt::white}, {{30, 7, 11, 11}, Key},       {{49, 7, 10, 11}, Key},
        {{30, 33, 11, 11}, Key},
    };
    // Every box is outlined with the ink pen set above; only the fill changes from box to box.
    for (const auto& Box : Boxes) {
        P.setBrush(Box.Fill);
        P.drawRect(Box.Rect);
    }
    const struct { double X1, X2, Y; } Arrows[] = {{20, 30, 12.5}, {41, 49, 12.5}, {20, 30, 38.5}};
    for (const auto& A : Arrows) {
        // The pen is set again on each pass because the previous arrow's head left NoPen. The
        // shaft stops 3 units short of the tip so its flat end stays under the head, which is a
        // triangle 5 units long and 7 units wide.
        P.setPen(QPen(Ink, 2));
        P.drawLine(QPointF(A.X1, A.Y), QPointF(A.X2 - 3, A.Y));
        P.setPen(Qt::NoPen);
        P.setBrush(Ink);
        P.drawPolygon(QPolygonF({{A.X2, A.Y}, {A.X2 - 5, A.Y - 3.5}, {A.X2 - 5, A.Y + 3.5}}));
    }
    return Pixmap;
}

} // namespace

QIcon AppIcon() {
    QIcon Icon;
    for (int Size : {16, 32, 48, 64})
        Icon.addPixmap(DrawIcon(Size));
    return Icon;
}
