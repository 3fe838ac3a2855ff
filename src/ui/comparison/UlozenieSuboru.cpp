/*
 * Saves through QSaveFile: opening, the caller's writer and commit must all succeed; otherwise the
 * partial write is cancelled, a Slovak warning names the subject and native path, and false is
 * returned.
 */
#include "ui/comparison/UlozenieSuboru.h"

#include "platform/Dialogs.h"

#include <QDir>
#include <QSaveFile>

bool UlozSubor(const QString& Cesta, const std::function<bool(QIODevice&)>& Zapis,
               const std::string& Co) {
    QSaveFile Subor(Cesta);
    if (Subor.open(QIODevice::WriteOnly) && Zapis(Subor) && Subor.commit())
        return true;
    Subor.cancelWriting();
    MessageDlg(Co + " sa nepodarilo uložiť do súboru „" +
                   QDir::toNativeSeparators(Cesta).toStdString() +
                   "“. Skontrolujte, či priečinok existuje a dá sa doň zapisovať.",
               mtWarning, {mbOK}, 0);
    return false;
}
