#include "ui/comparison/GrafCien.h"

#include "experiment/GrafCien.h"

#include <QAccessible>

TGrafCien::TGrafCien(QWidget* Parent) : TExperimentChart(Parent) {
    setObjectName(QStringLiteral("GrafCien"));
    setAccessibleName(QStringLiteral("Graf cien operácií"));
    Ukaz({}, {});
}

void TGrafCien::Ukaz(const std::vector<int64_t>& Ceny,
                     const std::vector<std::size_t>& Prehesovania) {
    Nastav(GrafCien(Ceny, Prehesovania));
    const QString Popis = QString::fromStdString(PopisGrafuCien(Ceny, Prehesovania));
    if (Popis == accessibleDescription())
        return;
    setAccessibleDescription(Popis);
    QAccessibleEvent Zmena(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&Zmena);
}

QSize TGrafCien::sizeHint() const {
    return QSize(480, 300) * (Priblizenie() / 100.0);
}

QSize TGrafCien::minimumSizeHint() const {
    // The chart's type stays readable (two thirds of its size at 100 %).
    return {320, 240};
}
