#include "ui/widgets/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstring>

namespace {

struct TPreklad {
    const char* Kontext;
    const char* Zdroj;
    const char* Text;
};

// The standard buttons' texts of the platform theme, in Qt 6's own words: Qt's
// Slovak translation has none of them, so the file dialog said "Cancel".
constexpr TPreklad Preklady[] = {
    {"QPlatformTheme", "OK", "OK"},
    {"QPlatformTheme", "Save", "Uložiť"},
    {"QPlatformTheme", "Save All", "Uložiť všetko"},
    {"QPlatformTheme", "Open", "Otvoriť"},
    {"QPlatformTheme", "&Yes", "&Áno"},
    {"QPlatformTheme", "Yes to &All", "Áno &všetkým"},
    {"QPlatformTheme", "&No", "&Nie"},
    {"QPlatformTheme", "N&o to All", "N&ie všetkým"},
    {"QPlatformTheme", "Abort", "Prerušiť"},
    {"QPlatformTheme", "Retry", "Skúsiť znova"},
    {"QPlatformTheme", "Ignore", "Ignorovať"},
    {"QPlatformTheme", "Close", "Zavrieť"},
    {"QPlatformTheme", "Cancel", "Zrušiť"},
    {"QPlatformTheme", "Discard", "Zahodiť"},
    {"QPlatformTheme", "Help", "Pomocník"},
    {"QPlatformTheme", "Apply", "Použiť"},
    {"QPlatformTheme", "Reset", "Obnoviť"},
    {"QPlatformTheme", "Restore Defaults", "Obnoviť predvolené"},
};

// Asked after Qt's own translation (installed later, so asked first): it only fills
// the gaps.
class TNasePreklady : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* Context, const char* Source, const char*, int) const override {
        const char* Text = SlovakQtText(Context, Source);
        return Text ? QString::fromUtf8(Text) : QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

const char* SlovakQtText(const char* Context, const char* Source) {
    if (!Context || !Source)
        return nullptr;
    for (const TPreklad& P : Preklady)
        if (std::strcmp(P.Kontext, Context) == 0 && std::strcmp(P.Zdroj, Source) == 0)
            return P.Text;
    return nullptr;
}

bool InstallSlovakQtTexts() {
    // Both are owned by the application, so they live exactly as long as the texts
    // are needed.
    QCoreApplication::installTranslator(new TNasePreklady(QCoreApplication::instance()));
    auto* Translator = new QTranslator(QCoreApplication::instance());
    if (!Translator->load(QStringLiteral("qtbase_sk"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete Translator;
        return false;
    }
    return QCoreApplication::installTranslator(Translator);
}
