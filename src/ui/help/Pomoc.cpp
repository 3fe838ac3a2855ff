#include "ui/help/Pomoc.h"

#include "ui/help/UnitOPrograme.h"
#include "ui/help/UnitPomocnik.h"
#include "ui/widgets/ToolWindowPlace.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

TPomoc::TPomoc(QWidget& Okno) : QObject(&Okno), Okno(Okno) {
    setObjectName(QStringLiteral("Pomoc"));
    qApp->installEventFilter(this);
}

TFormPomocnik* TPomoc::UkazPomocnika() {
    if (!FormPomocnik) {
        FormPomocnik = new TFormPomocnik(&Okno);
        connect(FormPomocnik, &TFormPomocnik::OProgrameZiadane, this, &TPomoc::UkazOPrograme);
        // Beside the main window where the screen has room, wholly on the screen;
        // later showings keep wherever the user put it.
        PlaceToolWindow(*FormPomocnik, Okno, 0);
    }
    FormPomocnik->show();
    FormPomocnik->raise();
    FormPomocnik->activateWindow();
    return FormPomocnik;
}

TFormOPrograme* TPomoc::UkazOPrograme() {
    if (!FormOPrograme) {
        FormOPrograme = new TFormOPrograme(&Okno);
        FormOPrograme->adjustSize();
        PlaceToolWindow(*FormOPrograme, Okno, 40);
    }
    FormOPrograme->show();
    FormOPrograme->raise();
    FormOPrograme->activateWindow();
    return FormOPrograme;
}

bool TPomoc::eventFilter(QObject* Objekt, QEvent* Udalost) {
    // Every widget's key press passes here before the widget sees it, so F1 works
    // whichever control has the focus; it is taken at its first stop, the focused
    // widget, and goes no further.
    if (Udalost->type() == QEvent::KeyPress && Objekt->isWidgetType()) {
        const auto* Klaves = static_cast<QKeyEvent*>(Udalost);
        if (Klaves->key() == Qt::Key_F1) {
            const Qt::KeyboardModifiers Modifikatory = Klaves->modifiers() & ~Qt::KeypadModifier;
            if (Modifikatory == Qt::NoModifier) {
                UkazPomocnika();
                return true;
            }
            if (Modifikatory == Qt::ShiftModifier) {
                UkazOPrograme();
                return true;
            }
        }
    }
    return QObject::eventFilter(Objekt, Udalost);
}
