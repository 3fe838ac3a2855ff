// A push button as the tool windows make them: an object name, its own accessible name
// and a tool tip, and no autoDefault, so Enter in a field never presses it.
#pragma once

#include <QPushButton>
#include <QString>

inline QPushButton* NoveTlacidlo(QWidget* Rodic, const char* Meno, const QString& Text,
                                 const QString& Nazov, const QString& Tip) {
    auto* B = new QPushButton(Text, Rodic);
    B->setObjectName(Meno);
    B->setAccessibleName(Nazov);
    B->setToolTip(Tip);
    B->setAutoDefault(false);
    return B;
}
