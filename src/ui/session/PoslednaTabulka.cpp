#include "ui/session/PoslednaTabulka.h"

#include "ui/session/RelaciaSubor.h"
#include "ui/widgets/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QStandardPaths>

QString CestaPoslednejTabulky() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("posledna-tabulka.hesovanie"));
}

bool UchovajTabulku(const TRelacia& Relacia) {
    const QString Cesta = CestaPoslednejTabulky();
    // A longer history comes here folded (THistoria::Relacia); one that still is not
    // could not be opened, and would no longer be the last table either.
    if (Relacia.Zmeny.size() > NajviacZmien) {
        ZahodUchovanuTabulku();
        return false;
    }
    const QByteArray Text = TextRelacie(Relacia);
    if (Text.size() > NajvacsiSubor || !QDir().mkpath(QFileInfo(Cesta).absolutePath())) {
        ZahodUchovanuTabulku();
        return false;
    }
    // Nothing to warn about while the program closes: a table that cannot be kept is
    // simply not offered.
    return SaveFile(Cesta, [&Text](QIODevice& Subor) { return Subor.write(Text) == Text.size(); })
        .isEmpty();
}

QDateTime KedyUchovana() {
    const QFileInfo Info(CestaPoslednejTabulky());
    return Info.isFile() ? Info.lastModified() : QDateTime();
}

void ZahodUchovanuTabulku() {
    QFile::remove(CestaPoslednejTabulky());
}
