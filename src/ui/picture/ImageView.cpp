#include "ui/picture/ImageView.h"

#include "hashing/UnitHash.h"
#include "ui/picture/KurzorObrazka.h"
#include "ui/picture/TabulkaPristupnosti.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

TImageView::TImageView(QWidget* Parent) : QWidget(Parent), Kurzor_(new TKurzorObrazka(*this)) {
    InstalujPristupnostObrazka();
    setFocusPolicy(Qt::StrongFocus); // arrow keys move the slot cursor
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
    Kurzor_->PoZmeneTabulky();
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
    PrekresliVrstvu(true, true);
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

namespace {

QRect Q(const TRect& R) {
    return QRect(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top);
}

} // namespace

void TImageView::PrekresliVrstvu(bool Obnovit, bool Cela) {
    VrstvaNeplatna_ = false;
    const THesovanie* Tabulka = Zdroj_ ? Zdroj_() : nullptr;
    const bool Ukazat = Vrstva_ && Tabulka && width() > 0 && height() > 0;
    if (Ukazat && VrstvaObraz_.size() != size()) {
        VrstvaPlatno_.SetTarget(nullptr);
        VrstvaObraz_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        VrstvaObraz_.fill(Qt::transparent);
        VrstvaPlatno_.SetTarget(&VrstvaObraz_);
        Nakreslene_.clear();
        Stitok_ = {};
    }

    // What the highlight paints now: its frames that reach into the image, and the label.
    std::vector<TNakreslenyRam> Nove;
    TNakreslenyStitok Stitok;
    std::optional<TRozlozenie> Rozlozenie;
    if (Ukazat) {
        Rozlozenie.emplace(*Tabulka, Width(), Height());
        Nove.reserve(Vrstva_->Ramy.size());
        for (const TRam& Ram : Vrstva_->Ramy)
            if (const TRect R = OblastRamu(Ram, *Rozlozenie); NaObraze(R, *Rozlozenie))
                Nove.push_back({Ram, Q(R)});
        if (const TRect S = MiestoStitku(*Vrstva_, *Rozlozenie); NaObraze(S, *Rozlozenie))
            Stitok = {Q(S), Vrstva_->Stitok, Vrstva_->Ramy.back().Styl};
    }

    // What changed: frames that differ, in place or in colour, and a label that moved
    // or says something else. Everything else on the layer image is already right.
    QRegion Zmena;
    const std::size_t Pocet = std::max(Nove.size(), Nakreslene_.size());
    for (std::size_t I = 0; I < Pocet; ++I) {
        const bool Stary = I < Nakreslene_.size(), Novy = I < Nove.size();
        if (!Cela && Stary && Novy && Nakreslene_[I] == Nove[I])
            continue;
        if (Stary)
            Zmena += Nakreslene_[I].Oblast;
        if (Novy)
            Zmena += Nove[I].Oblast;
    }
    if (Cela || !(Stitok == Stitok_)) {
        Zmena += Stitok_.Oblast;
        Zmena += Stitok.Oblast;
    }
    if (Zmena.isEmpty())
        return;

    // Whatever reaches into the changed area is painted again, in its order, so
    // frames lying over each other stay as they were stacked.
    std::vector<bool> Znova(Nove.size(), false);
    bool ZnovaStitok = false;
    for (bool Rastie = true; Rastie;) {
        Rastie = false;
        for (std::size_t I = 0; I < Nove.size(); ++I)
            if (!Znova[I] && Zmena.intersects(Nove[I].Oblast)) {
                Znova[I] = true;
                Zmena += Nove[I].Oblast;
                Rastie = true;
            }
        if (!ZnovaStitok && !Stitok.Oblast.isEmpty() && Zmena.intersects(Stitok.Oblast)) {
            ZnovaStitok = true;
            Zmena += Stitok.Oblast;
            Rastie = true;
        }
    }
    Zmena &= QRegion(rect());

    if (!VrstvaObraz_.isNull()) {
        VrstvaPlatno_.Flush();
        QPainter P(&VrstvaObraz_);
        P.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& R : Zmena)
            P.fillRect(R, Qt::transparent);
    }
    if (Ukazat) {
        for (std::size_t I = 0; I < Nove.size(); ++I)
            if (Znova[I])
                VykresliRam(Nove[I].Ram, *Rozlozenie, VrstvaPlatno_);
        if (ZnovaStitok)
            VykresliStitok(*Vrstva_, *Rozlozenie, VrstvaPlatno_);
        VrstvaPlatno_.Flush();
    }

    Nakreslene_ = std::move(Nove);
    Stitok_ = std::move(Stitok);
    VrstvaObal_ = QRect();
    for (const TNakreslenyRam& R : Nakreslene_)
        VrstvaObal_ |= R.Oblast;
    VrstvaObal_ |= Stitok_.Oblast;
    if (Obnovit)
        update(Zmena);
}

void TImageView::paintEvent(QPaintEvent* Event) {
    // Marked out of date only together with a repaint of the whole widget, which this is.
    if (VrstvaNeplatna_)
        PrekresliVrstvu(false, true);
    QPainter Painter(this);
    const QImage& Pixels = Picture_.Bitmap();
    for (const QRect& R : Event->region())
        Painter.drawImage(R.topLeft(), Pixels, R);
    // Beyond the bitmap (only before it first gets its size) the area is blank white.
    QRegion Rest = Event->region() - QRegion(Pixels.rect());
    for (const QRect& R : Rest)
        Painter.fillRect(R, Qt::white);
    if (!VrstvaObal_.isEmpty())
        for (const QRect& R : Event->region() & VrstvaObal_)
            Painter.drawImage(R.topLeft(), VrstvaObraz_, R);
    Kurzor_->Nakresli(Painter);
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

void TImageView::keyPressEvent(QKeyEvent* Event) {
    if (!Kurzor_->Klaves(Event))
        QWidget::keyPressEvent(Event);
}

void TImageView::focusInEvent(QFocusEvent* Event) {
    QWidget::focusInEvent(Event);
    update(); // the cursor's frame shows only with the focus
}

void TImageView::focusOutEvent(QFocusEvent* Event) {
    QWidget::focusOutEvent(Event);
    update();
}
