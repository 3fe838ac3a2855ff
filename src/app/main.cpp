// Hešovanie: starts the application with its main window and settings dialog.
#include "platform/Dialogs.h"
#include "platform/qt/QtMessageDlg.h"
#include "ui/main/UnitMain.h"
#include "ui/session/Relacie.h"
#include "ui/settings/UnitVolby.h"
#include "ui/widgets/QtTexts.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

} // namespace

int main(int argc, char* argv[]) {
    if (!HasDisplay())
        NoDisplay();

    // The desktop knows the program by its desktop entry, hesovanie.desktop: the
    // windows' class and application id carry that name, whatever the executable is
    // called. The windows carry their own captions; an application display name
    // would be appended to each of them, so there is none.
    QCoreApplication::setApplicationName(QStringLiteral("hesovanie"));
    QtDefault = qInstallMessageHandler(StartupMessages);
    QApplication Application(argc, argv);
    qInstallMessageHandler(QtDefault);
    QGuiApplication::setDesktopFileName(QStringLiteral("hesovanie"));

    InstallSlovakQtTexts();

    TFormMain Main;
    FormMain = &Main;
    TFormVolby Volby(&Main);
    FormVolby = &Volby;
    SetMessageDlgHandler(QtMessageDlg);

    // One optional argument: a session to open once the window is up.
    QStringList Argumenty = QApplication::arguments();
    Argumenty.removeFirst();
    if (Argumenty.size() > 1 || (!Argumenty.isEmpty() && Argumenty.front().startsWith('-'))) {
        SpracujArgumenty(Main.Relacie(), Argumenty); // says how the program is called
        return 2;
    }
    Main.show();
    if (!Argumenty.isEmpty())
        QTimer::singleShot(0, &Main,
                           [&Main, Argumenty] { SpracujArgumenty(Main.Relacie(), Argumenty); });
    const int Result = QApplication::exec();
    SetMessageDlgHandler(nullptr);
    FormVolby = nullptr;
    return Result;
}
