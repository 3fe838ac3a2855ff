#include "ui/session/RelaciaSubor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace {

QJsonValue DoQt(const TJson& J) {
    switch (J.Druh) {
    case TJson::Bool:
        return J.Pravda;
    case TJson::Cislo:
        return J.Hodnota;
    case TJson::Text:
        return QString::fromStdString(J.Retazec);
    case TJson::Zoznam: {
        QJsonArray A;
        for (const TJson& P : J.Prvky)
            A.append(DoQt(P));
        for (const double Cislo : J.Cisla)
            A.append(Cislo);
        return A;
    }
    case TJson::Objekt: {
        QJsonObject O;
        for (std::size_t I = 0; I < J.Kluce.size(); ++I)
            O.insert(QString::fromStdString(J.Kluce[I]), DoQt(J.Prvky[I]));
        return O;
    }
    case TJson::Null:
        break;
    }
    return QJsonValue();
}

TProblem Citanie(const std::string& Sprava) {
    return {TChyba::Citanie, Sprava};
}

} // namespace

TProblem NacitajRelaciu(const QString& Cesta, TRelacia& Relacia) {
    const QFileInfo Info(Cesta);
    if (!Info.exists()) {
        // A name the system gave us as bytes that are no UTF-8 came here with
        // replacement characters: a file of that name may well be there, but it cannot
        // be named back.
        if (Cesta.contains(QChar::ReplacementCharacter))
            return Citanie("Názov súboru nie je platný text UTF-8, program ho preto nevie "
                           "otvoriť; premenujte súbor.");
        return Citanie("Súbor neexistuje.");
    }
    if (Info.isDir())
        return Citanie("Je to priečinok, nie súbor relácie.");
    // A pipe, a device or a socket would keep the window waiting for data that may
    // never come: only an ordinary file is read.
    if (!Info.isFile())
        return Citanie("Nie je to obyčajný súbor (ale napríklad rúra alebo zariadenie), "
                       "relácia sa z neho nedá čítať.");
    if (!Info.isReadable())
        return Citanie("Súbor sa nedá čítať: chýba oprávnenie.");
    if (Info.size() > NajvacsiSubor)
        return ProblemSVelkostou();
    QFile Subor(Cesta);
    if (!Subor.open(QIODevice::ReadOnly))
        return Citanie(Subor.error() == QFileDevice::PermissionsError
                           ? "Súbor sa nedá čítať: chýba oprávnenie."
                           : "Súbor sa nedá otvoriť na čítanie.");
    // Read one byte more than allowed: a file that grew meanwhile is still refused.
    const QByteArray Obsah = Subor.read(NajvacsiSubor + 1);
    if (Obsah.size() > NajvacsiSubor)
        return ProblemSVelkostou();
    if (Subor.error() != QFileDevice::NoError)
        return Citanie("Súbor sa nepodarilo prečítať celý.");
    // Parsed by our own reader, which keeps only the members a session has: a document
    // of Qt's would hold the whole file, unknown members included, several times over.
    return CitajTextRelacie(
        std::string_view(Obsah.constData(), static_cast<std::size_t>(Obsah.size())), Relacia);
}

QByteArray TextRelacie(const TRelacia& Relacia) {
    const QJsonDocument Dokument(DoQt(ZapisRelaciu(Relacia)).toObject());
    // Long sessions compact, so that every session this program writes stays far below
    // the size it accepts; short ones indented, for reading.
    std::size_t Kluce = 0;
    if (Relacia.Zaciatok)
        for (const std::vector<int32_t>& Z : Relacia.Zaciatok->Zoznamy)
            Kluce += Z.size();
    return Dokument.toJson(Relacia.Zmeny.size() + Kluce > 10000 ? QJsonDocument::Compact
                                                                : QJsonDocument::Indented);
}

QString PriecinokPrikladov() {
    QStringList Kandidati{
        QDir(QCoreApplication::applicationDirPath()).filePath("../share/hesovanie/examples")};
    const QString Nainstalovane = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                         QStringLiteral("hesovanie/examples"),
                                                         QStandardPaths::LocateDirectory);
    if (!Nainstalovane.isEmpty())
        Kandidati << Nainstalovane;
#ifdef HES_PRIKLADY_V_ZDROJOCH
    Kandidati << QStringLiteral(HES_PRIKLADY_V_ZDROJOCH); // run from the build tree
#endif
    for (const QString& K : Kandidati)
        if (QFileInfo(K).isDir())
            return QDir::cleanPath(QFileInfo(K).absoluteFilePath());
    return QDir::homePath();
}
