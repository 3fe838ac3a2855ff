/*
 * KamUlozit and SaveFile are the two steps of a save. KamUlozit reopens a save dialog until the
 * user either cancels or picks a name. The name gets the chosen type's suffix through SPriponou
 * and PriponaFiltra, and SmieNahradit must allow it. SaveFile then writes the file through a
 * QSaveFile and turns each way it can fail into one Slovak sentence, and SaveFileOrWarn shows that
 * sentence as a warning.
 */
#include "ui/widgets/SaveFile.h"

#include "platform/Dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

QString PriponaFiltra(const QString& Filter) {
    // Only the first "(*.xxx" counts, up to a space or ")": "Obrázky (*.png *.jpg)" gives "png",
    // and a filter such as "Všetko (*)" gives an empty suffix.
    static const QRegularExpression Vzor(QStringLiteral("\\(\\*\\.([^ )]+)"));
    const QRegularExpressionMatch Zhoda = Vzor.match(Filter);
    return Zhoda.hasMatch() ? Zhoda.captured(1) : QString();
}

QString SPriponou(const QString& Path, const QString& Filter, const QStringList& Filtre) {
    const QString Pripona = PriponaFiltra(Filter);
    if (Path.isEmpty() || Pripona.isEmpty())
        return Path;
    const QString Meno = QFileInfo(Path).fileName();
    for (const QString& F : Filtre) {
        const QString P = PriponaFiltra(F);
        // A name that is nothing but the dot and a suffix, such as ".png", does not count as
        // having it and still gets the suffix added.
        if (!P.isEmpty() && Meno.endsWith(QLatin1Char('.') + P, Qt::CaseInsensitive) &&
            Meno.size() > P.size() + 1)
            return Path;
    }
    // For example "C:/data/lekcia" with the filter "(*.hesovanie)" becomes
    // "C:/data/lekcia.hesovanie".
    return Path + QLatin1Char('.') + Pripona;
}

bool SmieNahradit(const QString& Path) {
    const QFileInfo Info(Path);
    // A missing path needs no question; a folder is let through here and refused by SaveFile.
    if (!Info.exists() || Info.isDir())
        return true;
    return MessageDlg(QStringLiteral("Súbor „%1“ už existuje. Nahradiť ho?")
                          .arg(Info.fileName())
                          .toStdString(),
                      mtConfirmation, {mbYes, mbNo}, 0) == mrYes;
}

QString KamUlozit(QWidget* Okno, const QString& Nadpis, const QString& Navrh,
                  const QStringList& Filtre, QString* Filter) {
    QString Cesta = Navrh;
    QString Zvoleny = Filtre.value(0);
    // Each pass opens a fresh dialog at the last path and filter, so answering No to the question
    // brings the dialog back where the user left it.
    for (;;) {
        QFileDialog Dialog(Okno, Nadpis);
        Dialog.setObjectName(QStringLiteral("FileDialogUlozit"));
        Dialog.setAcceptMode(QFileDialog::AcceptSave);
        Dialog.setFileMode(QFileDialog::AnyFile);
        // The question about a file that is there comes below, for the name with its
        // suffix; the dialog would ask about the name as typed.
        Dialog.setOption(QFileDialog::DontConfirmOverwrite);
        Dialog.setNameFilters(Filtre);
        Dialog.selectNameFilter(Zvoleny);
        Dialog.setDefaultSuffix(PriponaFiltra(Zvoleny));
        // The default suffix follows the filter the user switches to while the dialog is open.
        QObject::connect(
            &Dialog, &QFileDialog::filterSelected, &Dialog,
            [&Dialog](const QString& F) { Dialog.setDefaultSuffix(PriponaFiltra(F)); });
        const QFileInfo Info(Cesta);
        if (Info.isDir()) {
            Dialog.setDirectory(Info.absoluteFilePath()); // a folder to start in, no name
        } else {
            Dialog.setDirectory(Info.absolutePath());
            Dialog.selectFile(Info.fileName());
        }
        // Cancelling, or accepting with no file, returns an empty text, and Filter is left
        // untouched.
        if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
            return {};
        Zvoleny = Dialog.selectedNameFilter();
        // The suffix is added before the overwrite question, so the question names the file that
        // will really be written.
        Cesta = QFileInfo(SPriponou(Dialog.selectedFiles().constFirst(), Zvoleny, Filtre))
                    .absoluteFilePath();
        if (SmieNahradit(Cesta)) {
            if (Filter)
                *Filter = Zvoleny;
            return Cesta;
        }
    }
}

QString SaveFile(const QString& Path, const std::function<bool(QIODevice&)>& Write) {
    const QFileInfo Info(Path);
    if (Info.isDir())
        return QStringLiteral("„%1“ je priečinok; zvoľte meno súboru.").arg(Info.fileName());
    // This is checked before opening, so the message names the missing folder instead of a general
    // failure.
    if (!Info.absoluteDir().exists())
        return QStringLiteral("Priečinok „%1“ neexistuje.").arg(Info.absolutePath());
    QSaveFile File(Path);
    // Either a permission error or a parent folder that is not writable is reported as missing
    // permission.
    if (!File.open(QIODevice::WriteOnly))
        return File.error() == QFileDevice::PermissionsError ||
                       !QFileInfo(Info.absolutePath()).isWritable()
                   ? QStringLiteral("Do priečinka „%1“ nemáte oprávnenie zapisovať.")
                         .arg(Info.absolutePath())
                   : QStringLiteral("Súbor „%1“ sa nedá vytvoriť.").arg(Info.fileName());
    const bool Written = Write(File);
    // An error recorded on the device fails the save even when Write returned true.
    if (!Written || File.error() != QFileDevice::NoError) {
        // The error is read before cancelWriting discards the temporary file.
        const bool Space = File.error() == QFileDevice::ResourceError;
        File.cancelWriting();
        return Space ? QStringLiteral("Na disku nie je dosť miesta; súbor „%1“ nebol uložený.")
                           .arg(Info.fileName())
                     : QStringLiteral("Zápis súboru „%1“ zlyhal; súbor nebol uložený.")
                           .arg(Info.fileName());
    }
    // commit puts the temporary file in the target's place; when it fails, the earlier file stays
    // as it was.
    if (!File.commit())
        return File.error() == QFileDevice::ResourceError
                   ? QStringLiteral("Na disku nie je dosť miesta; súbor „%1“ nebol uložený.")
                         .arg(Info.fileName())
                   : QStringLiteral("Súbor „%1“ sa nepodarilo dokončiť; nebol uložený.")
                         .arg(Info.fileName());
    return {};
}

bool SaveFileOrWarn(const QString& Path, const std::function<bool(QIODevice&)>& Write,
                    const std::function<std::string(const QString& Reason)>& Warning) {
    const QString Reason = SaveFile(Path, Write);
    if (Reason.isEmpty())
        return true;
    // The dialog's answer is ignored: OK is the only button.
    MessageDlg(Warning(Reason), mtWarning, {mbOK}, 0);
    return false;
}
