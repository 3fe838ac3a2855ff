#include "ui/comparison/PlochaLab.h"

#include "platform/qt/QtCanvas.h"

#include <QPainter>
#include <algorithm>

TPlochaLab::TPlochaLab(QWidget* Parent) : QWidget(Parent) {}

void TPlochaLab::Ukaz(const TObsahLab& Obsah, TTextKluca TextKluca, std::optional<TKrokLab> Krok) {
    Obsah_ = Obsah;
    TextKluca_ = std::move(TextKluca);
    Krok_ = std::move(Krok);
    update();
}

void TPlochaLab::NastavPriblizenie(double Priblizenie) {
    Priblizenie_ = Priblizenie;
    update();
}

QImage TPlochaLab::Snimka() const {
    const TRozlozenieLab L(Obsah_, width(), height());
    QImage Obrazok(std::max(1, L.PotrebnaSirka()), std::max(1, L.PotrebnaVyska()),
                   QImage::Format_RGB32);
    TQtCanvas C(&Obrazok);
    if (TextKluca_)
        VykresliLab(Obsah_, TextKluca_, C, Obrazok.width(), Obrazok.height());
    if (Krok_)
        VykresliKrokLab(Obsah_, *Krok_, C, Obrazok.width(), Obrazok.height());
    C.SetTarget(nullptr);
    return Obrazok;
}

void TPlochaLab::paintEvent(QPaintEvent*) {
    QPainter P(this);
    P.drawImage(0, 0, Snimka());
}
