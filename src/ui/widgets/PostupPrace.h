// The progress of a long piece of work in a dialog over Okno that appears only when it
// takes more than half a second. Until then the window only repaints and runs its
// timers (a click could start something else on what the work replaces); once shown
// the dialog is application-modal, so only its Zrušiť takes input.
#pragma once

#include <QString>
#include <cstddef>
#include <functional>

class QWidget;

struct TDialogPostupu {
    QString Meno;         // the dialog's object name
    QString Nadpis;       // its title
    QString Text;         // what is being done
    QString MenoZrusenia; // the accessible name of its Zrušiť
};

// Called with (done, all) as the work goes on; returns false once Zrušiť was pressed.
std::function<bool(std::size_t Hotovo, std::size_t Spolu)> PostupPrace(QWidget* Okno,
                                                                       const TDialogPostupu& D);
