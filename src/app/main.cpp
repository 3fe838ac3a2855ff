// Hešovanie: reads the command line, then starts the application with its main
// window and settings dialog.
#include "Verzia.h"
#include "platform/Dialogs.h"
#include "platform/qt/QtMessageDlg.h"
#include "ui/help/Pomoc.h"
#include "ui/main/UnitMain.h"
#include "ui/session/PoslednaTabulka.h"
#include "ui/session/Relacie.h"
#include "ui/settings/UnitVolby.h"
#include "ui/widgets/QtTexts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Qt aborts with a long report, and a hint to reinstall, when it finds no display;
// the user gets one line that says what to do instead.
[[noreturn]] void NoDisplay() {
    const char* Display = std::getenv("DISPLAY");
    if (Display && *Display)
        std::fprintf(stderr,
                     "hesovanie: k displeju %s sa nedá pripojiť; spustite program v grafickom "
                     "prostredí alebo cez „xvfb-run hesovanie“.\n",
                     Display);
    else
        std::fputs("hesovanie: nenašiel sa žiadny displej (DISPLAY ani WAYLAND_DISPLAY nie je "
                   "nastavené); spustite program v grafickom prostredí alebo cez "
                   "„xvfb-run hesovanie“.\n",
                   stderr);
    std::exit(1);
}

bool HasDisplay() {
    for (const char* Name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* Value = std::getenv(Name);
        if (Value && *Value)
            return true;
    }
    return false;
}

// While the application object connects to the display, the only fatal error is
// that no display could be reached; the platform's own reports about it are
// replaced by the one line above.
QtMessageHandler QtDefault = nullptr;
void StartupMessages(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
    if (Type == QtFatalMsg)
        NoDisplay();
    if (Context.category && std::strncmp(Context.category, "qt.qpa.", 7) == 0)
        return;
    QtDefault(Type, Context, Text);
}

// Qt's Slovak translation has no texts for the command-line parser: the few it
// uses in the help and in its errors are given here.
class TTextyParsera : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* Context, const char* Text, const char*, int) const override {
        if (std::strcmp(Context, "QCommandLineParser") != 0)
            return {};
        static const struct {
            const char* Povodny;
            const char* Slovensky;
        } Texty[] = {
            {"Usage: %1", "Použitie: %1"},
            {"[options]", "[voľby]"},
            {"Options:", "Voľby:"},
            {"Arguments:", "Argumenty:"},
            {"Unexpected value after '%1'.", "voľba „%1“ nemá hodnotu"},
            {"Missing value after '%1'.", "za voľbou „%1“ chýba hodnota"},
        };
        for (const auto& T : Texty)
            if (std::strcmp(Text, T.Povodny) == 0)
                return QString::fromUtf8(T.Slovensky);
        return {};
    }
};

[[nodiscard]] int ZlePouzitie(const QString& Chyba) {
    std::fprintf(stderr,
                 "hesovanie: %s\nhesovanie: použitie: hesovanie [SÚBOR]; viac povie „hesovanie "
                 "--help“.\n",
                 qPrintable(Chyba));
    return 2;
}

// What the command line asks for: an exit code when it is answered without any
// window (help, version, a mistake), otherwise the session to open, if any.
struct TPrikaz {
    int Koniec = -1;
    QString Subor;
};

TPrikaz CitajPrikazovyRiadok(int argc, char* argv[]) {
    // The parser and its texts need an application object but no display: a core
    // application that lives only for the parsing. Its argv[0] is the installed name,
    // so the help's usage line says "hesovanie" however the program was started.
    std::vector<char*> Argv(argv, argv + argc);
    char Nazov[] = "hesovanie";
    if (Argv.empty())
        Argv.push_back(Nazov);
    Argv[0] = Nazov;
    Argv.push_back(nullptr);
    int Argc = static_cast<int>(Argv.size()) - 1;
    QCoreApplication Core(Argc, Argv.data());
    TTextyParsera Texty;
    QCoreApplication::installTranslator(&Texty);

    QCommandLineParser Parser;
    Parser.setApplicationDescription(
        QStringLiteral("Hešovanie %1 – názorná ukážka hešovacích tabuliek: zatvorené\n"
                       "hešovanie (lineárne, kvadratické a dvojité skúšanie) a otvorené\n"
                       "hešovanie (reťazce).\n\n"
                       "Tabuľku, s ktorou sa program zatvorí, si uchová v súbore\n"
                       "%2\n"
                       "a pri ďalšom spustení ponúkne jej obnovenie.")
            .arg(QStringLiteral(HES_VERZIA), CestaPoslednejTabulky()));
    const QCommandLineOption Pomoc({QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Vypíše túto pomoc a skončí."));
    const QCommandLineOption Verzia({QStringLiteral("v"), QStringLiteral("version")},
                                    QStringLiteral("Vypíše verziu programu a skončí."));
    Parser.addOption(Pomoc);
    Parser.addOption(Verzia);
    Parser.addPositionalArgument(
        QStringLiteral("SÚBOR"),
        QStringLiteral("Relácia (súbor .hesovanie), ktorú program otvorí po spustení. Názov, "
                       "ktorý sa začína pomlčkou, treba písať za „--“."),
        QStringLiteral("[SÚBOR]"));

    if (!Parser.parse(QCoreApplication::arguments())) {
        // Unknown options are named as they were written, with their dashes.
        QStringList Nezname;
        for (const QString& Nazov : Parser.unknownOptionNames())
            Nezname << (Nazov.size() == 1 ? QStringLiteral("„-") : QStringLiteral("„--")) + Nazov +
                           QStringLiteral("“");
        if (Nezname.isEmpty())
            return {ZlePouzitie(Parser.errorText()), {}};
        return {ZlePouzitie((Nezname.size() == 1 ? QStringLiteral("neznáma voľba ")
                                                 : QStringLiteral("neznáme voľby ")) +
                            Nezname.join(QStringLiteral(", "))),
                {}};
    }
    if (Parser.isSet(Pomoc)) {
        std::fputs(qPrintable(Parser.helpText()), stdout);
        return {0, {}};
    }
    if (Parser.isSet(Verzia)) {
        std::puts("hesovanie " HES_VERZIA);
        return {0, {}};
    }
    const QStringList Subory = Parser.positionalArguments();
    if (Subory.size() > 1)
        return {ZlePouzitie(QStringLiteral("priveľa súborov (%1); program otvorí najviac jednu "
                                           "reláciu")
                                .arg(Subory.size())),
                {}};
    if (Subory.isEmpty())
        return {};
    if (Subory.front().isEmpty())
        return {ZlePouzitie(QStringLiteral("prázdny názov súboru")), {}};
    // An absolute path: a name given after "--" may begin with a dash.
    return {-1, QFileInfo(Subory.front()).absoluteFilePath()};
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("hesovanie"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HES_VERZIA));
    const TPrikaz Prikaz = CitajPrikazovyRiadok(argc, argv);
    if (Prikaz.Koniec >= 0)
        return Prikaz.Koniec;
    if (!HasDisplay())
        NoDisplay();

    // The desktop knows the program by its desktop entry, sk.hesovanie.Hesovanie.desktop:
    // on Wayland the application id carries that name; on X11 the windows' class is
    // the application name, hesovanie, which the entry's StartupWMClass names. The
    // windows carry their own captions; an application display name would be appended
    // to each of them, so there is none.
    QtDefault = qInstallMessageHandler(StartupMessages);
    QApplication Application(argc, argv);
    qInstallMessageHandler(QtDefault);
    QGuiApplication::setDesktopFileName(QStringLiteral("sk.hesovanie.Hesovanie"));

    InstallSlovakQtTexts();

    TFormMain Main;
    FormMain = &Main;
    TFormVolby Volby(&Main);
    FormVolby = &Volby;
    new TPomoc(Main); // F1 and Shift+F1 in every window; owned by the main window
    SetMessageDlgHandler(QtMessageDlg);

    Main.show();
    if (!Prikaz.Subor.isEmpty())
        QTimer::singleShot(0, &Main,
                           [&Main, Subor = Prikaz.Subor] { Main.Relacie().Otvor(Subor); });
    const int Result = QApplication::exec();
    SetMessageDlgHandler(nullptr);
    FormVolby = nullptr;
    return Result;
}
