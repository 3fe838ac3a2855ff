/*
 * Keeps a lane's cost chart in step with its numbers and its size. Ukaz stores the numbers, forces
 * a rebuild and resends the spoken description, while a resize rebuilds only when the short-words
 * choice flips.
 */
#include "ui/comparison/GrafCien.h"

#include "experiment/GrafCien.h"

#include <QAccessible>

TGrafCien::TGrafCien(QWidget* Parent) : TExperimentChart(Parent) {
    setObjectName(QStringLiteral("GrafCien"));
    setAccessibleName(QStringLiteral("Graf cien operácií"));
    // Three series and short titles: the full type holds in a lane's strip.
    NastavNajmensiuVelkost(QSize(300, 140));
    Ukaz({}, {});
}

void TGrafCien::Ukaz(const std::vector<int64_t>& Ceny,
                     const std::vector<std::size_t>& Prehesovania) {
    Ceny_ = Ceny;
    Prehesovania_ = Prehesovania;
    // Cleared so that Obnov rebuilds even when the short-words choice is unchanged, since the
    // numbers themselves are new.
    Nastaveny_ = false;
    Obnov();
    const QString Popis = QString::fromStdString(PopisGrafuCien(Ceny, Prehesovania));
    // An unchanged description sends no event, so a screen reader does not read the same numbers
    // twice.
    if (Popis == accessibleDescription())
        return;
    setAccessibleDescription(Popis);
    QAccessibleEvent Zmena(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&Zmena);
}

void TGrafCien::Obnov() {
    const double Z = Priblizenie() / 100.0;
    // For example, at zoom 100 a 400 x 300 chart is short (400 < 460); at zoom 200 the limits
    // become 920 x 520.
    const bool Kratky = width() < 460 * Z || height() < 260 * Z;
    if (Nastaveny_ && Kratky == Kratky_)
        return;
    Kratky_ = Kratky;
    Nastaveny_ = true;
    Nastav(GrafCien(Ceny_, Prehesovania_, Kratky));
}

void TGrafCien::resizeEvent(QResizeEvent* Event) {
    TExperimentChart::resizeEvent(Event);
    Obnov();
}

QSize TGrafCien::sizeHint() const {
    return QSize(480, 220) * (Priblizenie() / 100.0);
}
