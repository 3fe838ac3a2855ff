#include "ui/ImageView.h"

#include <QPaintEvent>
#include <QPainter>

TImageView::TImageView(QWidget* Parent) : QWidget(Parent) {
    // Every pixel comes from the bitmap or is painted white below, so Qt need not
    // clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TCanvas& TImageView::Canvas() {
    if (Picture_.Width() == 0 && Picture_.Height() == 0)
        Picture_.SetSize(width(), height());
    update();
    return Picture_.Canvas();
}

void TImageView::SetBitmapSize(int Width, int Height) {
    Picture_.SetSize(Width, Height);
    update();
}

const QImage& TImageView::Bitmap() {
    return Picture_.Bitmap();
}

void TImageView::paintEvent(QPaintEvent* Event) {
    QPainter Painter(this);
    const QImage& Pixels = Picture_.Bitmap();
    Painter.drawImage(Event->rect().topLeft(), Pixels, Event->rect());
    // Beyond the bitmap (only before it first gets its size) the area is blank white.
    QRegion Rest = QRegion(Event->rect()) - QRegion(Pixels.rect());
    for (const QRect& R : Rest)
        Painter.fillRect(R, Qt::white);
}
