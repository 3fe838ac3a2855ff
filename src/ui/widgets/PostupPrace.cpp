/*
 * Builds a delayed progress dialog and returns a callback that shares ownership of it, so the
 * dialog lives as long as the callback. The work calls the callback to move the bar, let events
 * run and learn whether Zrušiť was pressed. The dialog closes itself once the value reaches the
 * maximum.
 */
#include "ui/widgets/PostupPrace.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <memory>

std::function<bool(std::size_t, std::size_t)> PostupPrace(QWidget* Okno, const TDialogPostupu& D) {
    auto Dialog = std::make_shared<QProgressDialog>(Okno);
    Dialog->setObjectName(D.Meno);
    Dialog->setWindowTitle(D.Nadpis);
    Dialog->setLabelText(D.Text);
    auto* Zrusit = new QPushButton(QStringLiteral("Zrušiť"), Dialog.get());
    Zrusit->setObjectName(QStringLiteral("ButtonZrusit"));
    Zrusit->setAccessibleName(D.MenoZrusenia);
    Dialog->setCancelButton(Zrusit);
    Dialog->setWindowModality(Qt::ApplicationModal);
    Dialog->setAutoClose(true);
    Dialog->setMinimumDuration(500);
    // QProgressDialog measures its minimum duration from this first setValue.
    Dialog->setValue(0); // the half second starts now
    return [Dialog](std::size_t Hotovo, std::size_t Spolu) {
        // Scaled: a text's length in bytes may pass what an int holds.
        const std::size_t Delitel = Spolu / 1000000 + 1;
        Dialog->setMaximum(static_cast<int>(Spolu / Delitel));
        Dialog->setValue(static_cast<int>(Hotovo / Delitel));
        // While the dialog is still hidden, user input waits in the queue and only repaints and
        // timers run.
        QCoreApplication::processEvents(Dialog->isVisible() ? QEventLoop::AllEvents
                                                            : QEventLoop::ExcludeUserInputEvents);
        return !Dialog->wasCanceled();
    };
}
