/*
 * Builds the windows' font: the first family from a fixed TTF path when that file loads, else the
 * default family, always at 11 pixels.
 */
#include "ui/widgets/WindowFont.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace {

const char* const TahomaFile = "/usr/share/wine/fonts/tahoma.ttf";

QString LoadTahoma() {
    const int Id = QFontDatabase::addApplicationFont(QString::fromLatin1(TahomaFile));
    if (Id < 0)
        return QString();
    const QStringList Families = QFontDatabase::applicationFontFamilies(Id);
    return Families.isEmpty() ? QString() : Families.front();
}

} // namespace

QFont WindowFont() {
    static const QString Family = LoadTahoma(); // loaded once, on first use
    QFont Font;
    // A missing file, or one that registers no family, leaves QFont's default family in place.
    if (!Family.isEmpty())
        Font.setFamily(Family);
    Font.setPixelSize(11);
    return Font;
}
