#include "ui/widgets/SaveFile.h"

#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

QString SaveFile(const QString& Path, const std::function<bool(QIODevice&)>& Write) {
    const QFileInfo Info(Path);
    if (Info.isDir())
        return QStringLiteral("„%1“ je priečinok; zvoľte meno súboru.").arg(Info.fileName());
    if (!Info.absoluteDir().exists())
        return QStringLiteral("Priečinok „%1“ neexistuje.").arg(Info.absolutePath());
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly))
        return File.error() == QFileDevice::PermissionsError ||
                       !QFileInfo(Info.absolutePath()).isWritable()
                   ? QStringLiteral("Do priečinka „%1“ nemáte oprávnenie zapisovať.")
                         .arg(Info.absolutePath())
                   : QStringLiteral("Súbor „%1“ sa nedá vytvoriť.").arg(Info.fileName());
    const bool Written = Write(File);
    if (!Written || File.error() != QFileDevice::NoError) {
        const bool Space = File.error() == QFileDevice::ResourceError;
        File.cancelWriting();
        return Space ? QStringLiteral("Na disku nie je dosť miesta; súbor „%1“ nebol uložený.")
                           .arg(Info.fileName())
                     : QStringLiteral("Zápis súboru „%1“ zlyhal; súbor nebol uložený.")
                           .arg(Info.fileName());
    }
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
    MessageDlg(Warning(Reason), mtWarning, {mbOK}, 0);
    return false;
}
