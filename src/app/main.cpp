// Hešovanie: starts the application with its main window and settings dialog.
#include "platform/Dialogs.h"
#include "platform/qt/QtMessageDlg.h"
#include "ui/QtTexts.h"
#include "ui/UnitMain.h"
#include "ui/UnitVolby.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts with a long report when it finds no display; say in one line instead.
bool HasDisplay() {
    for (const char* Name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* Value = std::getenv(Name);
        if (Value && *Value)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!HasDisplay()) {
        std::fputs("hesovanie: nenašiel sa žiadny displej (DISPLAY ani WAYLAND_DISPLAY nie je "
                   "nastavené); spustite program v grafickom prostredí alebo cez "
                   "„xvfb-run hesovanie“.\n",
                   stderr);
        return 1;
    }

    QApplication Application(argc, argv);
    // The program's name on the desktop is that of its desktop entry; the windows
    // carry their own captions.
    QGuiApplication::setDesktopFileName(QStringLiteral("hesovanie"));

    InstallSlovakQtTexts();

    TFormMain Main;
    FormMain = &Main;
    TFormVolby Volby(&Main);
    FormVolby = &Volby;
    SetMessageDlgHandler(QtMessageDlg);

    Main.show();
    const int Result = QApplication::exec();
    SetMessageDlgHandler(nullptr);
    FormVolby = nullptr;
    return Result;
}
