// The settings dialog's eighteen choices as the rows of a QTest _data() function, with
// the columns Forma, Funkcia and Kolizie: the indices the dialog's three lists take.
#pragma once

#include "support/TableConfigurations.h"

#include <QTest>

inline void RiadkyVolieb() {
    QTest::addColumn<int>("Forma");
    QTest::addColumn<int>("Funkcia");
    QTest::addColumn<int>("Kolizie");
    for (const TKonfiguracia& K : VolbyDialogu()) {
        const int Forma = K.Otvorene ? 1 : 0;
        QTest::addRow("form %d function %d method %d", Forma, K.Funkcia, K.Kolizie)
            << Forma << K.Funkcia << K.Kolizie;
    }
}
