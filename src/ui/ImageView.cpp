#include "ui/ImageView.h"

#include "hashing/UnitHash.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

TImageView::TImageView(QWidget* Parent) : QWidget(Parent) {
    // Every pixel comes from the bitmap or is painted white below, so Qt need not
    // clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TCanvas& TImageView::Canvas() {
    if (Picture_.Width() == 0 && Picture_.Height() == 0)
        Picture_.SetSize(width(), height());
    update();
    // Whoever draws may have changed the table: lay the layer out again before showing it.
    if (Vrstva_)
        VrstvaNeplatna_ = true;
    return Picture_.Canvas();
}

void TImageView::SetBitmapSize(int Width, int Height) {
    Picture_.SetSize(Width, Height);
    if (Vrstva_)
        VrstvaNeplatna_ = true;
    update();
}

const QImage& TImageView::Bitmap() {
    return Picture_.Bitmap();
}

void TImageView::NastavZdrojTabulky(std::function<const THesovanie*()> Zdroj) {
    Zdroj_ = std::move(Zdroj);
    PrekresliVrstvu();
}

std::uint64_t TImageView::NastavVrstvu(TZvyraznenie Vrstva) {
    Vrstva_ = std::move(Vrstva);
    ++CisloVrstvy_;
    PrekresliVrstvu();
    return CisloVrstvy_;
}

void TImageView::ZrusVrstvu() {
    if (!Vrstva_)
        return;
    Vrstva_.reset();
    PrekresliVrstvu();
}

void TImageView::ZrusVrstvu(std::uint64_t Cislo) {
    if (Vrstva_ && Cislo == CisloVrstvy_)
        ZrusVrstvu();
}

void TImageView::PrekresliVrstvu(bool Obnovit) {
    VrstvaNeplatna_ = false;
    const QRegion Stara = std::exchange(VrstvaOblast_, QRegion());
    const THesovanie* Tabulka = Zdroj_ ? Zdroj_() : nullptr;
    const bool Ukazat = Vrstva_ && Tabulka && width() > 0 && height() > 0;
    if (Ukazat && VrstvaObraz_.size() != size()) {
        VrstvaPlatno_.SetTarget(nullptr);
        VrstvaObraz_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        VrstvaObraz_.fill(Qt::transparent);
        VrstvaPlatno_.SetTarget(&VrstvaObraz_);
    } else if (!Stara.isEmpty() && !VrstvaObraz_.isNull()) {
        // Only the old highlight's pixels are wiped, not the whole image.
        VrstvaPlatno_.Flush();
        QPainter P(&VrstvaObraz_);
        P.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& R : Stara)
            P.fillRect(R, Qt::transparent);
    }
    if (Ukazat) {
        const TRozlozenie Rozlozenie(*Tabulka, Width(), Height());
        VykresliZvyraznenie(*Vrstva_, Rozlozenie, VrstvaPlatno_);
        VrstvaPlatno_.Flush();
        for (const TRect& R : OblastiZvyraznenia(*Vrstva_, Rozlozenie))
            VrstvaOblast_ += QRect(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top);
        VrstvaOblast_ &= QRegion(rect());
    }
    if (Obnovit)
        update(Stara + VrstvaOblast_);
}

void TImageView::paintEvent(QPaintEvent* Event) {
    // Marked out of date only together with a repaint of the whole widget, which this is.
    if (VrstvaNeplatna_)
        PrekresliVrstvu(false);
    QPainter Painter(this);
    const QImage& Pixels = Picture_.Bitmap();
    Painter.drawImage(Event->rect().topLeft(), Pixels, Event->rect());
    // Beyond the bitmap (only before it first gets its size) the area is blank white.
    QRegion Rest = QRegion(Event->rect()) - QRegion(Pixels.rect());
    for (const QRect& R : Rest)
        Painter.fillRect(R, Qt::white);
    for (const QRect& R : VrstvaOblast_ & Event->region())
        Painter.drawImage(R.topLeft(), VrstvaObraz_, R);
}

void TImageView::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    if (Vrstva_)
        VrstvaNeplatna_ = true;
}

void TImageView::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) {
        const QPoint Bod = Event->position().toPoint();
        emit Kliknutie(Bod.x(), Bod.y());
    }
    QWidget::mousePressEvent(Event);
}
