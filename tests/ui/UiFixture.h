// What the window tests share: a recorder that answers every message box, the two
// windows created as the program creates them, and small helpers that act as a user
// (clicks and typing), so every test drives the real widgets.
#pragma once

#include "platform/Dialogs.h"
#include "platform/qt/QtCanvas.h"
#include "support/MessageRecorder.h"
#include "support/PictureCompare.h"
#include "ui/main/StatusBar.h"
#include "ui/main/UnitMain.h"
#include "ui/session/PoslednaTabulka.h"
#include "ui/settings/UnitVolby.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Drops the offscreen platform's notices about what it cannot do (raise a window,
// pass on size hints), which say nothing about the program.
inline void QuietPlatformNotices() {
    static QtMessageHandler Previous = nullptr;
    Previous = qInstallMessageHandler(
        [](QtMsgType Type, const QMessageLogContext& Context, const QString& Message) {
            if (Message.startsWith(QLatin1String("This plugin does not support")))
                return;
            if (Previous)
                Previous(Type, Context, Message);
        });
}

// The main window and the settings dialog, created in the program's order and held
// in the globals; the main window is shown and exposed.
class TWindows {
public:
    TWindows() : Main(std::make_unique<TFormMain>()) {
        FormMain = Main.get();
        Volby = std::make_unique<TFormVolby>(Main.get());
        FormVolby = Volby.get();
        Main->show();
        Exposed = QTest::qWaitForWindowExposed(Main.get());
    }
    ~TWindows() {
        Volby.reset();
        FormVolby = nullptr;
        Main.reset();
        FormMain = nullptr;
        Hesovanie.reset();
    }
    TWindows(const TWindows&) = delete;
    TWindows& operator=(const TWindows&) = delete;

    template <class T> T* Find(QWidget* Form, const char* Name) const {
        T* Child = Form->findChild<T*>(QString::fromLatin1(Name));
        if (!Child)
            qFatal("no control %s", Name);
        return Child;
    }
    template <class T = QPushButton> T* Hlavne(const char* Name) const {
        return Find<T>(Main.get(), Name);
    }
    template <class T = QPushButton> T* Volba(const char* Name) const {
        return Find<T>(Volby.get(), Name);
    }
    QString Panel(int Index) const { return Main->StatusBar->PanelText(Index); }

    std::unique_ptr<TFormMain> Main;
    std::unique_ptr<TFormVolby> Volby;
    bool Exposed = false;
};

// Base of the window test classes: every test gets fresh windows and a fresh
// recorder, and nothing a test leaves open ends the run.
class TWindowTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TMessageRecorder> Recorder;
    std::unique_ptr<TWindows> W;

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        QuietPlatformNotices();
        // The table kept when the window closes goes to a folder of the tests' own.
        QStandardPaths::setTestModeEnabled(true);
    }
    void init() {
        QFile::remove(CestaPoslednejTabulky()); // no test starts with another's table
        Recorder = std::make_unique<TMessageRecorder>();
        W = std::make_unique<TWindows>();
        QVERIFY(W->Exposed);
    }
    void cleanup() {
        W.reset();
        Recorder.reset();
    }
};

// Replaces a field's text as a user would: select everything, then type.
inline void Napis(QLineEdit* Edit, const QString& Text) {
    Edit->setFocus();
    Edit->selectAll();
    QTest::keyClick(Edit, Qt::Key_Delete);
    QTest::keyClicks(Edit, Text);
}

inline void Klikni(QPushButton* Button) {
    QTest::mouseClick(Button, Qt::LeftButton);
}

// Chooses a list's item with the keyboard, as a user would.
inline void Vyber(QComboBox* List, int Index) {
    List->setFocus();
    QTest::keyClick(List, Qt::Key_Home);
    for (int I = 0; I < Index; ++I)
        QTest::keyClick(List, Qt::Key_Down);
}

// Opens the settings dialog with the toggle button, fills it in and presses OK.
inline void Spusti(TWindows& W, const QString& Velkost, int Forma = 0, int Funkcia = 0,
                   int Kolizie = 0) {
    Klikni(W.Hlavne("ButtonVyberHesovanie"));
    Napis(W.Volba<QLineEdit>("EditVelkost"), Velkost);
    Vyber(W.Volba<QComboBox>("ComboBoxForma"), 0); // the collision list is enabled here
    Vyber(W.Volba<QComboBox>("ComboBoxKolizie"), Kolizie);
    Vyber(W.Volba<QComboBox>("ComboBoxForma"), Forma);
    Vyber(W.Volba<QComboBox>("ComboBoxFunkcia"), Funkcia);
    Klikni(W.Volba("ButtonOk"));
}

inline QImage Rgb(const QImage& Image) {
    return Image.convertToFormat(QImage::Format_RGB32);
}

// What the drawing of the current table looks like on a fresh bitmap of the given size.
inline QImage Reference(QSize Size) {
    TBitmapImage Bitmap(Size.width(), Size.height());
    Hesovanie->Vykresli(Bitmap);
    return Rgb(Bitmap.Bitmap());
}

// The object names of the controls that Tab reaches, in order, starting at Start.
inline QStringList TabOrder(QWidget* Start) {
    QStringList Order;
    QWidget* Next = Start;
    do {
        if (Next->focusPolicy() & Qt::TabFocus)
            Order << Next->objectName();
        Next = Next->nextInFocusChain();
    } while (Next != Start);
    return Order;
}

// True when every pixel of the image has the given colour.
inline bool Jednofarebny(const QImage& Image, QRgb Color) {
    return CelyVFarbe(Image, QRegion(Image.rect()), Color);
}

// What a widget shows on the screen, the layer above the picture's bitmap included.
inline QImage Zlozene(QWidget* Widget) {
    return Rgb(Widget->grab().toImage());
}

// QCOMPARE for two pictures that also says, when they differ, at which pixel first.
#define POROVNAJ_OBRAZY(Skutocny, Ocakavany)                                                       \
    do {                                                                                           \
        const QImage Skutocny_ = (Skutocny), Ocakavany_ = (Ocakavany);                             \
        if (!(Skutocny_ == Ocakavany_))                                                            \
            qWarning("%s", qPrintable(PrvyRozdiel(Skutocny_, Ocakavany_)));                        \
        if (!QTest::qCompare(Skutocny_, Ocakavany_, #Skutocny, #Ocakavany, __FILE__, __LINE__))    \
            return;                                                                                \
    } while (false)
