// The settings dialog: its shape, the size check, starting hashing, the memory of
// its entries, its keys and its place on the screen.
#include "UiFixture.h"
#include "ui/trace/UnitPriebeh.h"

#include <QApplication>
#include <QGroupBox>
#include <QScreen>
#include <QtTest>
#include <algorithm>

// Tests for the settings dialog, each private slot run as one Qt Test case; widgets are looked up
// by object name through Volba for the dialog and Hlavne for the main window, so renaming a widget
// breaks these lookups.
class TestSettingsDialog : public TWindowTest {
    Q_OBJECT

private slots:
    // Checks the state before the dialog is ever shown: it is hidden, has its captions, has an
    // empty size field limited to three characters (enough for 150), and has three lists that each
    // hold exactly their items in order, start at the first, are not editable and are enabled.
    void createdHiddenWithItsDefaults() {
        TFormVolby& D = *W->Volby;
        QVERIFY(!D.isVisible());
        QCOMPARE(D.windowTitle(), QStringLiteral("Nastavenia hešovania"));
        QCOMPARE(W->Volba<QGroupBox>("GroupBoxVolby")->title(),
                 QStringLiteral(" Nastavenia hešovania "));
        QLineEdit* Velkost = W->Volba<QLineEdit>("EditVelkost");
        QVERIFY(Velkost->text().isEmpty());
        QCOMPARE(Velkost->maxLength(), 3);
        QCOMPARE(Velkost->toolTip(), QStringLiteral("Veľkosť poľa môže byť 1 až 150"));
        // Each entry pairs a list's object name with its expected items; the loop rebuilds the
        // item texts from count and itemText so that one QCOMPARE checks both the texts and their
        // order.
        const std::pair<const char*, QStringList> Lists[] = {
            {"ComboBoxForma", {"Zatvorené hešovanie", "Otvorené hešovanie"}},
            {"ComboBoxFunkcia", {"Metóda delenia", "Metóda násobenia", "Univerzálne hešovanie"}},
            {"ComboBoxKolizie", {"Lineárne", "Kvadratické", "Dvojité hešovanie"}},
        };
        for (const auto& [Name, Items] : Lists) {
            QComboBox* List = W->Volba<QComboBox>(Name);
            QStringList Actual;
            for (int I = 0; I < List->count(); ++I)
                Actual << List->itemText(I);
            QCOMPARE(Actual, Items);
            QCOMPARE(List->currentIndex(), 0);
            QVERIFY(!List->isEditable());
            QVERIFY(List->isEnabled());
        }
        QCOMPARE(W->Volba("ButtonOk")->text(), QStringLiteral("OK"));
        QCOMPARE(W->Volba("ButtonZavriet")->text(), QStringLiteral("Zavrieť"));
    }

    // The dialog is opened through the main window's button; equal minimum and maximum sizes of
    // 324 by 221 make it fixed, with only a close box in the title bar and no modality, so the
    // main window stays usable while it is open.
    void fixedSizeDialogWithItsLayout() {
        TFormVolby& D = *W->Volby;
        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        QVERIFY(QTest::qWaitForWindowExposed(&D));
        QCOMPARE(D.size(), QSize(324, 221));
        QCOMPARE(D.minimumSize(), QSize(324, 221));
        QCOMPARE(D.maximumSize(), QSize(324, 221));
        const Qt::WindowFlags Flags = D.windowFlags();
        QVERIFY(Flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(Flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(Flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!D.isModal());

        // Geometries are relative to the dialog: the group box spans x 8 to 316, the four fields
        // share x 136 and width 129 and sit 27 pixels apart (34, 61, 88, 115), and the buttons
        // share y 188 with 6 pixels between them (160 + 75 = 235, next at 241, last ending at
        // 316).
        const std::pair<const char*, QRect> Places[] = {
            {"GroupBoxVolby", {8, 8, 308, 171}},      {"EditVelkost", {136, 34, 129, 21}},
            {"ComboBoxForma", {136, 61, 129, 21}},    {"ComboBoxFunkcia", {136, 88, 129, 21}},
            {"ComboBoxKolizie", {136, 115, 129, 21}}, {"ButtonOk", {160, 188, 75, 25}},
            {"ButtonZavriet", {241, 188, 75, 25}},
        };
        for (const auto& [Name, Rect] : Places)
            QCOMPARE(W->Volba<QWidget>(Name)->geometry(), Rect);
        // Captions start at their places; each ends before the field beside it.
        const std::pair<const char*, int> Labels[] = {
            {"LabelVelkost", 37}, {"LabelForma", 64}, {"LabelFunkcia", 91}, {"LabelKolizie", 118}};
        // Each caption starts at x 32, three pixels below its field's top (37 against 34), and
        // must end left of x 136, where the fields begin.
        for (const auto& [Name, Top] : Labels) {
            const QRect R = W->Volba<QWidget>(Name)->geometry();
            QCOMPARE(R.topLeft(), QPoint(32, Top));
            QVERIFY2(R.right() < 136, Name);
        }

        // The tab chain from the size field must visit the three lists, then OK, then Zavrieť.
        QCOMPARE(TabOrder(W->Volba<QWidget>("EditVelkost")),
                 QStringList({"EditVelkost", "ComboBoxForma", "ComboBoxFunkcia", "ComboBoxKolizie",
                              "ButtonOk", "ButtonZavriet"}));
    }

    // These texts are accepted, with the size each gives: a plus sign, a leading blank and leading
    // zeros are allowed, and a leading "$", "x" or "0x" reads the rest as hexadecimal, so "$64" is
    // 100, "x96" is 150 and "0xF" is 15.
    void acceptedSizeStartsHashing_data() {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("Velkost");
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("150") << "150" << 150;
        QTest::newRow("plus sign") << "+99" << 99;
        QTest::newRow("blank before") << " 50" << 50;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("$64") << "$64" << 100;
        QTest::newRow("x96") << "x96" << 150;
        QTest::newRow("0xF") << "0xF" << 15;
    }
    // After OK with a valid size, no message is recorded and hashing starts with that size. The
    // status bar shows the size, zero fill and zero collisions, the main toggle button changes its
    // caption, and the key field and command buttons become enabled with the key field empty. The
    // dialog hides and the main window becomes active.
    void acceptedSizeStartsHashing() {
        QFETCH(QString, Text);
        QFETCH(int, Velkost);
        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        QVERIFY(QTest::qWaitForWindowActive(W->Volby.get()));
        Napis(W->Volba<QLineEdit>("EditVelkost"), Text);
        Klikni(W->Volba("ButtonOk"));
        QVERIFY(Recorder->Take().empty());
        QVERIFY(Hesovanie);
        QCOMPARE(Hesovanie->Velkost, Velkost);
        QCOMPARE(W->Panel(1), QStringLiteral("Veľkosť poľa: %1").arg(Velkost));
        QCOMPARE(W->Panel(2), QStringLiteral("Zaplnenosť: 0"));
        QCOMPARE(W->Panel(3), QStringLiteral("Počet kolízií: 0"));
        QCOMPARE(W->Hlavne("ButtonVyberHesovanie")->text(), QStringLiteral("Ukončiť hešovanie"));
        for (const char* Name :
             {"EditCislo", "ButtonPridat", "ButtonOdstranit", "ButtonNajst", "ButtonVyprazdnit"})
            QVERIFY2(W->Hlavne<QWidget>(Name)->isEnabled(), Name);
        QVERIFY(W->Hlavne<QLineEdit>("EditCislo")->text().isEmpty());
        QVERIFY(!W->Volby->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), W->Main.get());
        QCOMPARE(W->Volba<QLineEdit>("EditVelkost")->text(), Text); // hidden, not reset
    }

    // Each text here must be refused: an empty text, values below 1 or above 150, negative values,
    // a trailing blank (a leading one is accepted above), the exponent form even though 1e2 would
    // be 100, "$97" because hexadecimal 97 is 151, and letters.
    void rejectedSizeWarns_data() {
        QTest::addColumn<QString>("Text");
        QTest::newRow("empty") << "";
        QTest::newRow("0") << "0";
        QTest::newRow("151") << "151";
        QTest::newRow("-5") << "-5";
        QTest::newRow("-1") << "-1";
        QTest::newRow("blank after") << "50 ";
        QTest::newRow("exponent") << "1e2";
        QTest::newRow("$97") << "$97";
        QTest::newRow("letters") << "abc";
    }
    // A refused size shows exactly one warning with an OK button and starts nothing. The dialog
    // stays open and keeps both the typed text and the earlier list choice, which is why the
    // function list is set to its third item before typing; the first panel still reads as not
    // started.
    void rejectedSizeWarns() {
        QFETCH(QString, Text);
        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        Vyber(W->Volba<QComboBox>("ComboBoxFunkcia"), 2);
        Napis(W->Volba<QLineEdit>("EditVelkost"), Text);
        Klikni(W->Volba("ButtonOk"));
        QCOMPARE(Recorder->Messages.size(), std::size_t{1});
        QCOMPARE(Recorder->Messages[0].Text,
                 std::string("Veľkosť poľa musí byť číslo z intervalu 1 až 150!"));
        QCOMPARE(Recorder->Messages[0].Type, mtWarning);
        QVERIFY(Recorder->Messages[0].Buttons == TMsgDlgButtons({mbOK}));
        QVERIFY(!Hesovanie);
        QVERIFY(W->Volby->isVisible());
        QCOMPARE(W->Volba<QLineEdit>("EditVelkost")->text(), Text);
        QCOMPARE(W->Volba<QComboBox>("ComboBoxFunkcia")->currentIndex(), 2);
        QCOMPARE(W->Panel(0), QStringLiteral("nespustené"));
    }

    // Each row picks the form, function and collision method by list index and gives the six
    // status bar panels expected after starting with size 12; with open hashing the fourth panel
    // reports the longest list instead of collisions, and the sixth is empty.
    void choicesReachTheTableAndTheStatusBar_data() {
        QTest::addColumn<int>("Forma");
        QTest::addColumn<int>("Funkcia");
        QTest::addColumn<int>("Kolizie");
        QTest::addColumn<QStringList>("Panels");
        QTest::newRow("closed, division, linear")
            << 0 << 0 << 0 << QStringList{"Zatvorené hešovanie",
                                          "Veľkosť poľa: 12",
                                          "Zaplnenosť: 0",
                                          "Počet kolízií: 0",
                                          "Hešovanie: Medóda delenia",
                                          "Riešenie kolízií: Lineárne"};
        QTest::newRow("closed, multiplication, quadratic")
            << 0 << 1 << 1
            << QStringList{"Zatvorené hešovanie",
                           "Veľkosť poľa: 12",
                           "Zaplnenosť: 0",
                           "Počet kolízií: 0",
                           "Hešovanie: Medóda násobenia",
                           "Riešenie kolízií: Kvadratické"};
        QTest::newRow("closed, universal, double")
            << 0 << 2 << 2
            << QStringList{"Zatvorené hešovanie",
                           "Veľkosť poľa: 12",
                           "Zaplnenosť: 0",
                           "Počet kolízií: 0",
                           "Hešovanie: Univerzálne hešovanie",
                           "Riešenie kolízií: Dvojité hešovanie"};
        QTest::newRow("open, multiplication, double") << 1 << 1 << 2
                                                      << QStringList{"Otvorené hešovanie",
                                                                     "Veľkosť poľa: 12",
                                                                     "Zaplnenosť: 0",
                                                                     "Najdlhší zoznam: 0",
                                                                     "Hešovanie: Medóda násobenia",
                                                                     ""};
    }
    void choicesReachTheTableAndTheStatusBar() {
        QFETCH(int, Forma);
        QFETCH(int, Funkcia);
        QFETCH(int, Kolizie);
        QFETCH(QStringList, Panels);
        Spusti(*W, "12", Forma, Funkcia, Kolizie);
        QVERIFY(Hesovanie);
        QCOMPARE(Hesovanie->Otvorene, Forma == 1);
        QCOMPARE(Hesovanie->Kolizie, Kolizie); // passed although the list is greyed out
        // Only the first two function choices are compared with the result of VyberFunkciu; for
        // the third, universal hashing, the choice is checked only through the panel text.
        if (Funkcia != 2)
            QVERIFY(Hesovanie->Funkcia == VyberFunkciu(Funkcia));
        QStringList Actual;
        for (int I = 0; I < 6; ++I)
            Actual << W->Panel(I);
        QCOMPARE(Actual, Panels);
    }

    // With the form list on its second item (open hashing), the collision list is disabled but
    // keeps its selection; switching back enables it again with the same item still selected.
    void collisionListGreysOutForOpenHashing() {
        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        QComboBox* Kolizie = W->Volba<QComboBox>("ComboBoxKolizie");
        Vyber(Kolizie, 1);
        Vyber(W->Volba<QComboBox>("ComboBoxForma"), 1);
        QVERIFY(!Kolizie->isEnabled());
        QCOMPARE(Kolizie->currentIndex(), 1);
        Vyber(W->Volba<QComboBox>("ComboBoxForma"), 0);
        QVERIFY(Kolizie->isEnabled());
        QCOMPARE(Kolizie->currentIndex(), 1);
    }

    // Hidden, never destroyed: the next showing has every entry as it was left,
    // after Zavrieť, the close box, or a start and an end of hashing.
    void remembersItsEntries_data() {
        // The values 0, 1 and 2 stand for Zavrieť, the close box, and OK followed by ending
        // hashing.
        QTest::addColumn<int>("HowHidden");
        QTest::newRow("Zavrieť") << 0;
        QTest::newRow("close box") << 1;
        QTest::newRow("OK, then ending hashing") << 2;
    }
    void remembersItsEntries() {
        QFETCH(int, HowHidden);
        // A QPointer turns null when its object is destroyed, so the later QVERIFY(Dialog) proves
        // the dialog object outlived the hiding.
        QPointer<TFormVolby> Dialog = W->Volby.get();
        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        Napis(W->Volba<QLineEdit>("EditVelkost"), "42");
        Vyber(W->Volba<QComboBox>("ComboBoxFunkcia"), 2);
        Vyber(W->Volba<QComboBox>("ComboBoxForma"), 1);
        if (HowHidden == 0)
            Klikni(W->Volba("ButtonZavriet"));
        else if (HowHidden == 1)
            QVERIFY(Dialog->close());
        else
            Klikni(W->Volba("ButtonOk"));
        QVERIFY(!Dialog->isVisible());
        // Only the OK path starts hashing; the other two leave it unstarted.
        QCOMPARE(Hesovanie != nullptr, HowHidden == 2);
        if (HowHidden == 2)
            Klikni(W->Hlavne("ButtonVyberHesovanie")); // ends hashing
        QVERIFY(!Hesovanie);
        QVERIFY(!Dialog->isVisible());

        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        QVERIFY(Dialog);
        QVERIFY(Dialog->isVisible());
        QCOMPARE(W->Volba<QLineEdit>("EditVelkost")->text(), QStringLiteral("42"));
        QCOMPARE(W->Volba<QComboBox>("ComboBoxFunkcia")->currentIndex(), 2);
        QCOMPARE(W->Volba<QComboBox>("ComboBoxForma")->currentIndex(), 1);
        // The remembered open-hashing form also keeps the collision list disabled on the next
        // showing.
        QVERIFY(!W->Volba<QComboBox>("ComboBoxKolizie")->isEnabled());
        QVERIFY(Recorder->Take().empty());
    }

    // Neither key presses a button or closes the dialog, wherever the focus is.
    void enterAndEscDoNothing_data() {
        // The rows cover four focus targets times three keys, twelve in all, each named like "Esc
        // in ButtonOk".
        QTest::addColumn<QString>("Focus");
        QTest::addColumn<int>("Key");
        const std::pair<const char*, int> Keys[] = {
            {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Esc", Qt::Key_Escape}};
        for (const char* Focus : {"EditVelkost", "ComboBoxForma", "ButtonOk", "ButtonZavriet"})
            for (const auto& [KeyName, Key] : Keys)
                QTest::newRow((QByteArray(KeyName) + " in " + Focus).constData())
                    << QString::fromLatin1(Focus) << Key;
    }
    void enterAndEscDoNothing() {
        QFETCH(QString, Focus);
        QFETCH(int, Key);
        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        QVERIFY(QTest::qWaitForWindowActive(W->Volby.get()));
        Napis(W->Volba<QLineEdit>("EditVelkost"), "20"); // a valid size, so OK would start
        auto* Target = W->Volby->findChild<QWidget*>(Focus);
        Target->setFocus();
        // Key is stored as an int in the data table, so it is cast back to Qt::Key for keyClick.
        QTest::keyClick(Target, Qt::Key(Key));
        QVERIFY(W->Volby->isVisible());
        QVERIFY(!Hesovanie);
        QVERIFY(Recorder->Take().empty());
        QCOMPARE(W->Volba<QLineEdit>("EditVelkost")->text(), QStringLiteral("20"));
    }

    // The dialog is not shown anew: it stays where the user moved it, keeps its
    // text and becomes the active window.
    void toggleOnlyRaisesAnOpenDialog() {
        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        Napis(W->Volba<QLineEdit>("EditVelkost"), "9");
        // The position read back after the move, not the requested one, serves as the reference,
        // so the check holds even if the platform adjusts the requested place.
        W->Volby->move(15, 25);
        const QPoint Moved = W->Volby->pos();
        // Activating the main window first means the second click must bring an already visible
        // dialog back to the front rather than show it anew.
        W->Main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(W->Main.get()));
        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        QVERIFY(W->Volby->isVisible());
        QVERIFY(!Hesovanie);
        QCOMPARE(W->Volba<QLineEdit>("EditVelkost")->text(), QStringLiteral("9"));
        QCOMPARE(W->Volby->pos(), Moved);
        QTRY_COMPARE(QApplication::activeWindow(), W->Volby.get());
    }

    // OK gives the main window the focus even when another window of the program,
    // the trace window, was the active one.
    void okActivatesTheMainWindowOverTheTraceWindow() {
        // Hashing is started and then ended with the trace window opened through ButtonPriebeh, so
        // the dialog is reached again while the trace window exists; that window is then shown and
        // made active just before OK.
        Spusti(*W, "10");
        Klikni(W->Hlavne("ButtonPriebeh"));
        Klikni(W->Hlavne("ButtonVyberHesovanie")); // ends hashing
        Klikni(W->Hlavne("ButtonVyberHesovanie")); // the dialog again
        Napis(W->Volba<QLineEdit>("EditVelkost"), "12");
        FormMain->FormPriebeh()->show();
        FormMain->FormPriebeh()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FormMain->FormPriebeh()));
        Klikni(W->Volba("ButtonOk"));
        QVERIFY(Hesovanie);
        QTRY_COMPARE(QApplication::activeWindow(), W->Main.get());
        // OK moves activation to the main window but must leave the trace window visible.
        QVERIFY(FormMain->FormPriebeh()->isVisible());
    }

    // Centred over the main window on every showing, but never left of or above the
    // desktop's top-left corner.
    void centredOverTheMainWindow_data() {
        QTest::addColumn<QPoint>("MainAt");
        // The point (-1, -1) marks the row that leaves the main window where it first appeared.
        QTest::newRow("where it opened") << QPoint(-1, -1);
        QTest::newRow("moved") << QPoint(40, 30);
        // This far up and left, the centred position would lie off the desktop, so this row checks
        // the clamp to the desktop's top-left corner.
        QTest::newRow("far up and left") << QPoint(-700, -600);
    }
    void centredOverTheMainWindow() {
        QFETCH(QPoint, MainAt);
        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        // Closing and reopening the dialog makes the check cover a later showing, not only the
        // first.
        Klikni(W->Volba("ButtonZavriet"));
        if (MainAt != QPoint(-1, -1))
            W->Main->move(MainAt);
        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        const QRect Main = W->Main->frameGeometry();
        const QRect Dialog = W->Volby->frameGeometry();
        const QPoint Desktop = W->Main->screen()->virtualGeometry().topLeft();
        // Both rectangles include the window frames. With the main frame at x 40 and 600 wide and
        // a dialog frame 330 wide, x is 40 + 270 / 2 = 175. Starting from x -700, the same sum
        // gives -565, which the max raises to the desktop's left edge.
        QCOMPARE(Dialog.x(), std::max(Desktop.x(), Main.x() + (Main.width() - Dialog.width()) / 2));
        QCOMPARE(Dialog.y(),
                 std::max(Desktop.y(), Main.y() + (Main.height() - Dialog.height()) / 2));
    }
};

// QTEST_MAIN builds the QApplication and runs every private slot in declaration order, feeding
// each test the rows of its _data slot.
QTEST_MAIN(TestSettingsDialog)
#include "SettingsDialogTest.moc"
