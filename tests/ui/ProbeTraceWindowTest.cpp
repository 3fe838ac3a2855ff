// The trace window: its button, and what it shows after the number commands.
#include "UiFixture.h"
#include "hashing/Rozlozenie.h"
#include "ui/picture/ImageView.h"
#include "ui/trace/UnitPriebeh.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTimerEvent>
#include <QtTest>

namespace {

// Reads the text a cell of the trace table shows, through its model's display data, so a check
// sees what the user reads in that row and column.
QString Bunka(int Riadok, int Stlpec) {
    return FormMain->FormPriebeh()->ListKroky->model()->index(Riadok, Stlpec).data().toString();
}

// The row count of the trace table is the number of steps of the last traced command; emptying the
// table leaves it at 0.
int Riadkov() {
    return FormMain->FormPriebeh()->ListKroky->model()->rowCount();
}

// One tick of the play timer, as its interval running out would give.
void Tik(QTimer* Timer) {
    // A timer event carrying the timer's own id, sent synchronously, makes the QTimer emit timeout
    // at once. Playback therefore advances one step per call, without waiting out the interval and
    // without depending on how fast the machine runs.
    QTimerEvent Udalost(Timer->timerId());
    QCoreApplication::sendEvent(Timer, &Udalost);
}

} // namespace

// Each slot starts hashing through the fixture, drives the main window's buttons, and then checks
// the single trace window that FormMain->FormPriebeh() returns. Most slots read its table, labels,
// play timer and the highlight layer it puts on the picture.
class TestProbeTraceWindow : public TWindowTest {
    Q_OBJECT

    void Prikaz(const char* Tlacidlo, const QString& Cislo) {
        // The number is typed before the click, so the command acts on the new text in EditCislo
        // rather than on whatever the edit held before.
        Napis(W->Hlavne<QLineEdit>("EditCislo"), Cislo);
        Klikni(W->Hlavne(Tlacidlo));
    }
    void Pridaj(const QStringList& Cisla) {
        // The numbers are stored in the given order. Later numbers collide with earlier ones, so
        // reordering a list changes every probe sequence the tests expect.
        for (const QString& K : Cisla)
            Prikaz("ButtonPridat", K);
    }
    QPushButton* Okna(const char* Meno) const {
        // Looks the button up by object name among the trace window's children. A renamed button
        // yields null here, and the test then fails at its first use.
        return FormMain->FormPriebeh()->findChild<QPushButton*>(Meno);
    }
    // The trace window shown, as its button shows it.
    void Ukaz() {
        Klikni(W->Hlavne("ButtonPriebeh"));
        // Waiting for exposure lets the checks that follow see the window as actually shown, not
        // merely as requested.
        QVERIFY(QTest::qWaitForWindowExposed(FormMain->FormPriebeh()));
    }
    // The leading :: calls the free function of the same name, not this member. It gives the
    // picture as composed, including any highlight layer, unlike the bitmap alone.
    QImage Zlozene() const { return ::Zlozene(W->Main->Image1); }

private slots:
    void buttonGoesWithTheNumberCommands() {
        QPushButton* Priebeh = W->Hlavne("ButtonPriebeh");
        QPushButton* Vyprazdnit = W->Hlavne("ButtonVyprazdnit");
        QCOMPARE(Priebeh->text(), QStringLiteral("Priebeh…"));
        // The button stays disabled until hashing has started; Spusti enables it, and ending
        // hashing disables it again.
        QVERIFY(!Priebeh->isEnabled());
        // Under "Vyprázdniť pole", 31 pixels lower, same size, next in tab order.
        QCOMPARE(Priebeh->geometry(), Vyprazdnit->geometry().translated(0, 31));
        // The width is pinned on its own, so changing the width of the button above cannot
        // silently pass this check.
        QCOMPARE(Priebeh->width(), 103);
        // The picture, which reads the table by the arrow keys, lies in between.
        QCOMPARE(Vyprazdnit->nextInFocusChain(), static_cast<QWidget*>(W->Main->Image1));
        QCOMPARE(W->Main->Image1->nextInFocusChain(), static_cast<QWidget*>(Priebeh));
        Spusti(*W, "10");
        QVERIFY(Priebeh->isEnabled());
        // Anchored top and right like the buttons above it.
        W->Main->resize(W->Main->size() + QSize(120, 80));
        QCOMPARE(Priebeh->geometry(), Vyprazdnit->geometry().translated(0, 31));
        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        QVERIFY(!Priebeh->isEnabled());
    }

    void windowIsModelessAndOnlyHidden() {
        Spusti(*W, "10");
        Klikni(W->Hlavne("ButtonPriebeh"));
        // The window is found by object name as a child of the main window, and it must be the
        // same object the form returns.
        TFormPriebeh* Okno = W->Main->findChild<TFormPriebeh*>("FormPriebeh");
        QVERIFY(Okno);
        QCOMPARE(Okno, FormMain->FormPriebeh());
        QVERIFY(Okno->isVisible());
        QCOMPARE(Okno->windowTitle(), QStringLiteral("Priebeh operácie"));
        QVERIFY(Okno->isWindow());
        // The main window stays usable while the trace is open.
        Napis(W->Hlavne<QLineEdit>("EditCislo"), "5");
        Klikni(W->Hlavne("ButtonPridat"));
        // Status panel 2 counting one stored number proves the command ran while the trace window
        // was open. The trace title shows that command.
        QCOMPARE(W->Panel(2), QStringLiteral("Zaplnenosť: 1"));
        QCOMPARE(Okno->LabelNadpis->text(), QStringLiteral("Pridať 5"));
        Okno->resize(640, 400);
        const QRect Miesto = Okno->geometry();
        // Closing only hides the window. The same object is still found afterwards, and reopening
        // restores its size, position and title.
        Okno->close();
        QVERIFY(!Okno->isVisible());
        QCOMPARE(W->Main->findChild<TFormPriebeh*>("FormPriebeh"), Okno);
        Klikni(W->Hlavne("ButtonPriebeh"));
        QVERIFY(Okno->isVisible());
        QCOMPARE(Okno->geometry(), Miesto);
        QCOMPARE(Okno->LabelNadpis->text(), QStringLiteral("Pridať 5"));
        // Escape pressed in the step table hides the window as well.
        QTest::keyClick(Okno->ListKroky, Qt::Key_Escape);
        QVERIFY(!Okno->isVisible());
    }

    // One trace of each method: what is stored first, the command, a row of the
    // trace with its formula, and the outcome line.
    void traceOfEachMethod_data() {
        // Forma 0 is closed hashing and 1 is open, as the title check in a later test shows.
        // Kolizie picks linear, quadratic or double probing. Riadok is the table row to inspect,
        // Vypocet its formula, Vysledok the outcome label and Sprava the expected message (empty
        // for none).
        QTest::addColumn<int>("Forma");
        QTest::addColumn<int>("Kolizie");
        QTest::addColumn<QString>("Velkost");
        QTest::addColumn<QStringList>("Predtym");
        QTest::addColumn<QString>("Tlacidlo");
        QTest::addColumn<QString>("Cislo");
        QTest::addColumn<int>("Riadok");
        QTest::addColumn<QString>("Vypocet");
        QTest::addColumn<QString>("Vysledok");
        QTest::addColumn<QString>("Sprava");
        // 5 sits at 5, and 25 starts at 5 too. Row 1 is the second probe, (5 + 1) mod 10 = 6,
        // which is free. That gives two probes and one collision.
        QTest::newRow("linear probe passes an occupied slot")
            << 0 << 0 << "10" << QStringList{"5"} << "ButtonPridat"
            << "25" << 1 << "(5 + 1) mod 10 = 6"
            << "Uložené na pozíciu 6 po 2 skúškach (1 kolízia)."
            << "";
        // 32·2 + 32·4 = 192, a multiple of 16, so probe 2 lands back on 3, as does every probe
        // with these factors. All m + 1 = 17 probes hit the slot holding 3, and the number is
        // refused although 15 of the 16 slots are free.
        QTest::newRow("quadratic insertion refused with free slots")
            << 0 << 1 << "16" << QStringList{"3"} << "ButtonPridat"
            << "19" << 2 << "(3 + 32·2 + 32·4) mod 16 = 3"
            << "Odmietnuté: postupnosť 17 skúšok (m + 1) nenašla voľné miesto, hoci voľných "
               "miest je 15."
            << "Pre dané číslo nie je možné nájsť v generovanej postupnosti miesto, pretože "
               "všetky generované miesta sú už obsadené! Dané číslo nebolo teda pridané do "
               "poľa.";
        // 92 starts at 2 with step 7. Probe 1 gives 9 and probe 2 gives 16 mod 10 = 6, both taken.
        // Probe 3 gives 23 mod 10 = 3, which is free, so the result is four probes and three
        // collisions.
        QTest::newRow("double hashing steps by h2")
            << 0 << 2 << "10" << QStringList{"2", "9", "6"} << "ButtonPridat"
            << "92" << 3 << "(2 + 3·7) mod 10 = 3"
            << "Uložené na pozíciu 3 po 4 skúškach (3 kolízie)."
            << "";
        // 13 and 23 share the chain of slot 3, so 23 is found as its second node. This row has no
        // formula; column 2 is checked for the node's key instead.
        QTest::newRow("open hashing walks the chain")
            << 1 << 0 << "10" << QStringList{"13", "23"} << "ButtonNajst"
            << "23" << 2 << ""
            << "Nájdené v zozname pozície 3 ako 2. uzol."
            << "Číslo 23 nájdené na pozícii 3.";
    }
    void traceOfEachMethod() {
        QFETCH(int, Forma);
        QFETCH(int, Kolizie);
        QFETCH(QString, Velkost);
        QFETCH(QStringList, Predtym);
        QFETCH(QString, Tlacidlo);
        QFETCH(QString, Cislo);
        QFETCH(int, Riadok);
        QFETCH(QString, Vypocet);
        QFETCH(QString, Vysledok);
        QFETCH(QString, Sprava);
        Spusti(*W, Velkost, Forma, 0, Kolizie);
        QLineEdit* Edit = W->Hlavne<QLineEdit>("EditCislo");
        for (const QString& K : Predtym) {
            Napis(Edit, K);
            Klikni(W->Hlavne("ButtonPridat"));
        }
        // Drops the messages from the numbers stored beforehand, so only the traced command's
        // message is compared.
        Recorder->Take();
        Napis(Edit, Cislo);
        Klikni(W->Hlavne(Tlacidlo.toLatin1().constData()));

        const std::vector<std::string> Spravy = Recorder->Take();
        // No message compares as an empty QString, which matches the rows whose Sprava is "".
        QCOMPARE(Spravy.empty() ? QString() : QString::fromStdString(Spravy[0]), Sprava);
        // The row is checked to exist before its cell is read, so a short trace fails here and not
        // on an empty cell.
        QVERIFY(Riadkov() > Riadok);
        if (Forma == 0)
            QCOMPARE(Bunka(Riadok, 1), Vypocet);
        else
            QCOMPARE(Bunka(Riadok, 2), Cislo); // the node's key
        // The formula column is hidden exactly when hashing is open.
        QVERIFY(FormMain->FormPriebeh()->ListKroky->isColumnHidden(1) == (Forma == 1));
        QCOMPARE(FormMain->FormPriebeh()->LabelVysledok->text(), Vysledok);
        // The count is the earlier numbers plus one if this command stored its number. For the
        // linear row that is 1 + 1 = 2, so the label must start "α = 2 / 10 = 0,". The refused
        // quadratic row gives 1 / 16, with a decimal comma.
        const int Pocet = Predtym.size() + (Vysledok.startsWith("Uložené") ? 1 : 0);
        QVERIFY2(FormMain->FormPriebeh()->LabelNaplnenie->text().startsWith(
                     QStringLiteral("Faktor naplnenia α = %1 / %2 = 0,").arg(Pocet).arg(Velkost)),
                 qPrintable(FormMain->FormPriebeh()->LabelNaplnenie->text()));
    }

    void startNamesTheTableEmptyingAndEndingClear() {
        // Size 12, closed hashing, method 1 and quadratic probing, as the expected title spells
        // out.
        Spusti(*W, "12", 0, 1, 1);
        QCOMPARE(FormMain->FormPriebeh()->LabelNadpis->text(),
                 QStringLiteral("Nová tabuľka: zatvorené hešovanie, veľkosť 12, metóda "
                                "násobenia, riešenie kolízií: kvadratické."));
        Napis(W->Hlavne<QLineEdit>("EditCislo"), "$1F");
        Klikni(W->Hlavne("ButtonPridat"));
        // The title shows the number as typed and, for "$1F", its value 31 in brackets.
        QCOMPARE(FormMain->FormPriebeh()->LabelNadpis->text(), QStringLiteral("Pridať $1F (31)"));
        QVERIFY(Riadkov() > 0);
        Klikni(W->Hlavne("ButtonVyprazdnit"));
        QVERIFY(FormMain->FormPriebeh()->LabelNadpis->text().isEmpty());
        QCOMPARE(Riadkov(), 0);
        // The edit still holds "$1F", so clicking again without retyping repeats the same command
        // and title.
        Klikni(W->Hlavne("ButtonPridat"));
        QCOMPARE(FormMain->FormPriebeh()->LabelNadpis->text(), QStringLiteral("Pridať $1F (31)"));
        // Ending hashing clears the title and the outcome label, just as emptying clears the title
        // and rows.
        Klikni(W->Hlavne("ButtonVyberHesovanie")); // ends hashing
        QVERIFY(FormMain->FormPriebeh()->LabelNadpis->text().isEmpty());
        QVERIFY(FormMain->FormPriebeh()->LabelVysledok->text().isEmpty());
    }

    void refusedTextIsTracedToo() {
        Spusti(*W, "10");
        Napis(W->Hlavne<QLineEdit>("EditCislo"), "-4");
        Klikni(W->Hlavne("ButtonOdstranit"));
        // A negative number is refused with one message. The title still names the command, but no
        // step rows appear.
        QCOMPARE(Recorder->Take(), std::vector<std::string>{"Musíte zadať nezáporné celé číslo."});
        QCOMPARE(FormMain->FormPriebeh()->LabelNadpis->text(), QStringLiteral("Odstrániť -4"));
        QCOMPARE(Riadkov(), 0);
    }

    void everyControlIsNamedAndExplained() {
        // Each control must exist under its name and carry an accessible name. Every control but
        // the table also needs a tooltip.
        const char* Mena[] = {"ButtonPrvy",        "ButtonPredosly",  "ButtonDalsi",
                              "ButtonPosledny",    "ButtonPrehrat",   "SpinBoxRychlost",
                              "CheckBoxPrehravat", "ButtonKopirovat", "ButtonUlozit",
                              "ListKroky"};
        for (const char* Meno : Mena) {
            QWidget* Ovladac = FormMain->FormPriebeh()->findChild<QWidget*>(Meno);
            QVERIFY2(Ovladac, Meno);
            QVERIFY2(!Ovladac->accessibleName().isEmpty(), Meno);
            if (qstrcmp(Meno, "ListKroky") != 0)
                QVERIFY2(!Ovladac->toolTip().isEmpty(), Meno);
        }
        QCOMPARE(Okna("ButtonPrehrat")->text(), QStringLiteral("Prehrať"));
        // The default delay is 0.7 s within 0.25 to 2.0. It is shown with two decimals, a decimal
        // comma and a seconds suffix, and automatic playing starts off.
        QCOMPARE(FormMain->FormPriebeh()->SpinBoxRychlost->value(), 0.7);
        QCOMPARE(FormMain->FormPriebeh()->SpinBoxRychlost->minimum(), 0.25);
        QCOMPARE(FormMain->FormPriebeh()->SpinBoxRychlost->maximum(), 2.0);
        QCOMPARE(FormMain->FormPriebeh()->SpinBoxRychlost->text(), QStringLiteral("0,70 s"));
        QVERIFY(!FormMain->FormPriebeh()->CheckBoxPrehravat->isChecked());
    }

    // The buttons and the keys walk the steps of a closed and of an open trace.
    void steppingByButtonsAndKeys_data() {
        QTest::addColumn<int>("Forma");
        QTest::addColumn<QStringList>("Predtym");
        QTest::addColumn<QString>("Cislo");
        QTest::addColumn<int>("Krokov");
        // 3, 13 and 23 fill slots 3 to 5, so 33 probes 3, 4 and 5 and is stored at 6, giving four
        // rows. The open case is expected to give five rows.
        QTest::newRow("closed, four probes") << 0 << QStringList{"3", "13", "23"} << "33" << 4;
        QTest::newRow("open, home slot and three nodes")
            << 1 << QStringList{"3", "13", "23"} << "33" << 5;
    }
    void steppingByButtonsAndKeys() {
        QFETCH(int, Forma);
        QFETCH(QStringList, Predtym);
        QFETCH(QString, Cislo);
        QFETCH(int, Krokov);
        Spusti(*W, "10", Forma);
        Pridaj(Predtym);
        Ukaz();
        Prikaz("ButtonPridat", Cislo);
        // After a command the trace rests on its last row, and the buttons that move forward are
        // disabled there.
        QCOMPARE(Riadkov(), Krokov);
        QCOMPARE(FormMain->FormPriebeh()->AktualnyKrok(), Krokov - 1); // the outcome
        QVERIFY(!Okna("ButtonDalsi")->isEnabled());
        QVERIFY(!Okna("ButtonPosledny")->isEnabled());

        Klikni(Okna("ButtonPrvy"));
        QCOMPARE(FormMain->FormPriebeh()->AktualnyKrok(), 0);
        // At step 0 the button for the previous step is disabled, mirroring the end.
        QVERIFY(!Okna("ButtonPredosly")->isEnabled());
        Klikni(Okna("ButtonDalsi"));
        Klikni(Okna("ButtonDalsi"));
        QCOMPARE(FormMain->FormPriebeh()->AktualnyKrok(), 2);
        Klikni(Okna("ButtonPredosly"));
        QCOMPARE(FormMain->FormPriebeh()->AktualnyKrok(), 1);
        Klikni(Okna("ButtonPosledny"));
        QCOMPARE(FormMain->FormPriebeh()->AktualnyKrok(), Krokov - 1);
        // The current step is the selected row.
        QCOMPARE(
            FormMain->FormPriebeh()->ListKroky->selectionModel()->selectedRows().value(0).row(),
            Krokov - 1);

        QTableView* List = FormMain->FormPriebeh()->ListKroky;
        List->setFocus();
        QTest::keyClick(List, Qt::Key_Home);
        QCOMPARE(FormMain->FormPriebeh()->AktualnyKrok(), 0);
        QTest::keyClick(List, Qt::Key_Right);
        QCOMPARE(FormMain->FormPriebeh()->AktualnyKrok(), 1);
        QTest::keyClick(List, Qt::Key_Left);
        // Left at the first step does nothing, so stepping stops there rather than wrapping
        // around.
        QTest::keyClick(List, Qt::Key_Left); // stays at the first
        QCOMPARE(FormMain->FormPriebeh()->AktualnyKrok(), 0);
        QTest::keyClick(List, Qt::Key_End);
        QCOMPARE(FormMain->FormPriebeh()->AktualnyKrok(), Krokov - 1);
        // Space toggles playing. Started from the last step, it first jumps back to step 0, and
        // the button's text changes to the stop label.
        QTest::keyClick(List, Qt::Key_Space); // played to its end: starts from the first
        QVERIFY(FormMain->FormPriebeh()->Prehrava());
        QCOMPARE(FormMain->FormPriebeh()->AktualnyKrok(), 0);
        QCOMPARE(Okna("ButtonPrehrat")->text(), QStringLiteral("Zastaviť"));
        QTest::keyClick(List, Qt::Key_Space);
        QVERIFY(!FormMain->FormPriebeh()->Prehrava());
        // Keys the focused button leaves go to the window.
        Okna("ButtonPrvy")->setFocus();
        // End is not consumed by a focused push button, so it still moves to the last step.
        QTest::keyClick(Okna("ButtonPrvy"), Qt::Key_End);
        QCOMPARE(FormMain->FormPriebeh()->AktualnyKrok(), Krokov - 1);
        // A click on a row jumps there.
        const QRect Druhy = List->visualRect(List->model()->index(1, 0));
        QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, Druhy.center());
        QCOMPARE(FormMain->FormPriebeh()->AktualnyKrok(), 1);
    }

    void playAdvancesByTheTimerAndStopsAtTheEnd() {
        Spusti(*W, "10");
        Pridaj({"1", "11", "21"});
        Ukaz();
        // 1, 11 and 21 hold slots 1 to 3, so this trace has four steps, 0 to 3.
        Prikaz("ButtonPridat", "31"); // probes 1, 2, 3 and stores at 4
        FormMain->FormPriebeh()->SpinBoxRychlost->setValue(1.5);
        QTimer* Timer = FormMain->FormPriebeh()->TimerPrehravanie;
        Klikni(Okna("ButtonPrehrat"));
        QVERIFY(Timer->isActive());
        // The 1.5 s delay becomes a 1500 ms interval.
        QCOMPARE(Timer->interval(), 1500);
        QCOMPARE(FormMain->FormPriebeh()->AktualnyKrok(), 0);
        // Each tick advances one step. Reaching step 3, the last, stops the timer and restores the
        // play label.
        for (int Krok = 1; Krok <= 3; ++Krok) {
            Tik(Timer);
            QCOMPARE(FormMain->FormPriebeh()->AktualnyKrok(), Krok);
        }
        QVERIFY(!Timer->isActive());
        QCOMPARE(Okna("ButtonPrehrat")->text(), QStringLiteral("Prehrať"));

        // Anything new stops it: a command, emptying, the end of hashing.
        for (const char* Tlacidlo : {"ButtonNajst", "ButtonVyprazdnit", "ButtonVyberHesovanie"}) {
            // Clears earlier messages so they do not pile up across rounds.
            Recorder->Take();
            Prikaz("ButtonPridat", "31");
            Klikni(Okna("ButtonPrehrat"));
            QVERIFY(Timer->isActive());
            Klikni(W->Hlavne(Tlacidlo));
            QVERIFY2(!Timer->isActive(), Tlacidlo);
        }
    }

    void checkBoxPlaysEveryNewTraceFromTheFirstStep() {
        Spusti(*W, "10");
        Pridaj({"1", "11"});
        Ukaz();
        FormMain->FormPriebeh()->CheckBoxPrehravat->setFocus();
        QTest::keyClick(FormMain->FormPriebeh()->CheckBoxPrehravat,
                        Qt::Key_Space); // the box's own key
        QVERIFY(FormMain->FormPriebeh()->CheckBoxPrehravat->isChecked());
        QVERIFY(!FormMain->FormPriebeh()->Prehrava());
        Prikaz("ButtonPridat", "21");
        // With the box checked, a new trace starts playing from step 0. Unchecked again, the next
        // trace rests on its last row and does not play.
        QCOMPARE(FormMain->FormPriebeh()->AktualnyKrok(), 0);
        QVERIFY(FormMain->FormPriebeh()->Prehrava());
        FormMain->FormPriebeh()->CheckBoxPrehravat->setChecked(false);
        Prikaz("ButtonPridat", "31");
        QCOMPARE(FormMain->FormPriebeh()->AktualnyKrok(), Riadkov() - 1);
        QVERIFY(!FormMain->FormPriebeh()->Prehrava());
    }

    // The drawing shows the current step: for the last step the outcome's colour, for
    // the first the current step's colour at the home slot; each method's own slots.
    void highlightOnTheSlotsOfTheDrawing_data() {
        QTest::addColumn<int>("Forma");
        QTest::addColumn<int>("Kolizie");
        QTest::addColumn<QStringList>("Predtym");
        QTest::addColumn<QString>("Tlacidlo");
        QTest::addColumn<QString>("Cislo");
        // PoslednyUzol is 0 when the last step's frame is on the slot, and otherwise the node's
        // number within that slot's list.
        QTest::addColumn<int>("Posledne");     // slot of the last step
        QTest::addColumn<int>("PoslednyUzol"); // its node, 0 for the slot
        QTest::addColumn<int>("Styl");         // of the last step
        // 25 passes 5's slot and is stored at 6, as in the trace test.
        QTest::newRow("linear, stored") << 0 << 0 << QStringList{"5"} << "ButtonPridat"
                                        << "25" << 6 << 0 << static_cast<int>(TStylRamu::Ulozene);
        QTest::newRow("quadratic, stored")
            << 0 << 1 << QStringList{"5", "9"} << "ButtonPridat"
            << "15" << 7 << 0 << static_cast<int>(TStylRamu::Ulozene);
        // 92 is found at slot 3 after probing 2, 9 and 6, as traced for storing.
        QTest::newRow("double hashing, found")
            << 0 << 2 << QStringList{"2", "9", "6", "92"} << "ButtonNajst"
            << "92" << 3 << 0 << static_cast<int>(TStylRamu::Najdene);
        // 15 finds 5 at its start, then an empty slot 6, where the search fails.
        QTest::newRow("linear, not found")
            << 0 << 0 << QStringList{"5"} << "ButtonNajst"
            << "15" << 6 << 0 << static_cast<int>(TStylRamu::Neuspech);
        QTest::newRow("open, found as second node")
            << 1 << 0 << QStringList{"3", "13"} << "ButtonNajst"
            << "13" << 3 << 2 << static_cast<int>(TStylRamu::Najdene);
    }
    void highlightOnTheSlotsOfTheDrawing() {
        QFETCH(int, Forma);
        QFETCH(int, Kolizie);
        QFETCH(QStringList, Predtym);
        QFETCH(QString, Tlacidlo);
        QFETCH(QString, Cislo);
        QFETCH(int, Posledne);
        QFETCH(int, PoslednyUzol);
        QFETCH(int, Styl);
        Spusti(*W, "10", Forma, 0, Kolizie);
        Pridaj(Predtym);
        Ukaz();
        Prikaz(Tlacidlo.toLatin1().constData(), Cislo);
        const QSize Velkost = W->Main->Image1->size();
        POROVNAJ_OBRAZY(Rgb(W->Main->Image1->Bitmap()), Reference(Velkost)); // never drawn into
        // Computes the same layout for the hashing and picture size, to locate a slot's box or a
        // node's box on the drawing.
        const TRozlozenie L(*Hesovanie, Velkost.width(), Velkost.height());
        const TRect Box = PoslednyUzol ? L.Uzol(Posledne, PoslednyUzol) : L.Policko(Posledne);
        QVERIFY(CelyVFarbe(Zlozene(), Prstenec(Box), Farba(FarbaRamu(TStylRamu(Styl)))));

        // On the first step the home slot carries the current-step frame. The last step's frame
        // must be gone, unless both steps share a slot number. That includes the open row, whose
        // last box is a node of home slot 3.
        Klikni(Okna("ButtonPrvy"));
        const int Domov = FormMain->FormPriebeh()->Popis().Priebeh.Domov;
        QVERIFY(CelyVFarbe(Zlozene(), Prstenec(L.Policko(Domov)),
                           Farba(FarbaRamu(TStylRamu::Aktualny))));
        if (Posledne != Domov)
            QVERIFY(!CelyVFarbe(Zlozene(), Prstenec(Box), Farba(FarbaRamu(TStylRamu(Styl)))));
        // Stepping back leaves the bitmap untouched as well, so highlights live only in the
        // separate layer.
        POROVNAJ_OBRAZY(Rgb(W->Main->Image1->Bitmap()), Reference(Velkost));
    }

    // Whatever ends the showing of a step leaves the drawing exactly as drawn.
    void noStaleFrame() {
        // Size 150, closed hashing, quadratic probing. Storing 305 after 5 and 155 leaves a
        // highlighted trace on the picture.
        Spusti(*W, "150", 0, 0, 1);
        Pridaj({"5", "155"});
        Ukaz();
        Prikaz("ButtonPridat", "305");
        TImageView* Obraz = W->Main->Image1;
        QVERIFY(Obraz->MaVrstvu());
        QVERIFY(Zlozene() != Reference(Obraz->size()));

        // Hiding the window removes its layer, and the composed picture then equals the plain
        // reference exactly. Showing it again restores the layer.
        FormMain->FormPriebeh()->hide();
        QVERIFY(!Obraz->MaVrstvu());
        POROVNAJ_OBRAZY(Zlozene(), Reference(Obraz->size()));
        Ukaz();
        QVERIFY(Obraz->MaVrstvu());

        // A resize lays the frame out for the new drawing and leaves nothing elsewhere.
        W->Main->resize(W->Main->size() + QSize(400, 300));
        const QSize Velke = Obraz->size();
        const TRozlozenie L(*Hesovanie, Velke.width(), Velke.height());
        const int Posledne = FormMain->FormPriebeh()->Popis().Priebeh.Pozicia;
        QVERIFY(CelyVFarbe(Zlozene(), Prstenec(L.Policko(Posledne)),
                           Farba(FarbaRamu(TStylRamu::Ulozene))));
        Klikni(Okna("ButtonPrvy"));
        Klikni(Okna("ButtonPosledny"));
        QVERIFY(CelyVFarbe(Zlozene(), Prstenec(L.Policko(Posledne)),
                           Farba(FarbaRamu(TStylRamu::Ulozene))));

        // Emptying removes the layer and leaves the picture exactly as drawn.
        Klikni(W->Hlavne("ButtonVyprazdnit"));
        QVERIFY(!Obraz->MaVrstvu());
        POROVNAJ_OBRAZY(Zlozene(), Reference(Obraz->size()));

        Prikaz("ButtonPridat", "5");
        QVERIFY(Obraz->MaVrstvu());
        // Ending hashing removes the layer, and the picture turns all white.
        Klikni(W->Hlavne("ButtonVyberHesovanie")); // ends hashing
        QVERIFY(!Obraz->MaVrstvu());
        QVERIFY(Jednofarebny(Zlozene(), qRgb(255, 255, 255)));
    }

    // A highlight another window set is not the trace window's to remove.
    void leavesAnotherWindowsHighlight() {
        Spusti(*W, "10");
        Ukaz();
        Prikaz("ButtonPridat", "5");
        // Another window's layer replaces the trace's layer and returns its own id. Hiding the
        // trace window must keep that id current.
        const std::uint64_t Ina = W->Main->Image1->NastavVrstvu({{{2, 0, TStylRamu::Chyba}}, {}});
        FormMain->FormPriebeh()->hide();
        QCOMPARE(W->Main->Image1->CisloVrstvy(), Ina);
    }

    void copyAndSave() {
        // Open hashing: 3 and then 13 share a list, so the trace for 13 passes node 3.
        Spusti(*W, "10", 1);
        Pridaj({"3"});
        Prikaz("ButtonPridat", "13");
        Klikni(Okna("ButtonKopirovat"));
        const QString Text = QGuiApplication::clipboard()->text();
        QCOMPARE(Text, QString::fromStdString(TextPriebehu(FormMain->FormPriebeh()->Popis())));
        // The copied text matches the text built from the same trace. Its rows are tab-separated
        // and end in a newline, for example row 1 with key 3 passed over.
        QVERIFY(Text.contains(QStringLiteral("1\t3\tiné číslo, ďalej\n")));

        // The temporary directory and its file are removed when it goes out of scope.
        QTemporaryDir Priecinok;
        const QString Cesta = Priecinok.filePath("priebeh.csv");
        QVERIFY(FormMain->FormPriebeh()->UlozCsv(Cesta));
        QFile Subor(Cesta);
        QVERIFY(Subor.open(QIODevice::ReadOnly));
        QCOMPARE(Subor.readAll(),
                 QByteArray::fromStdString(CsvPriebehu(FormMain->FormPriebeh()->Popis())));
        // A successful save writes byte for byte the CSV built from the trace and shows no
        // message.
        QVERIFY(Recorder->Take().empty());

        // Nowhere to write: one warning, and no file appears.
        const QString Zla = Priecinok.filePath("niet/priebeh.csv");
        // The subfolder does not exist, so saving fails with a false result, exactly one warning
        // and no file left behind.
        QVERIFY(!FormMain->FormPriebeh()->UlozCsv(Zla));
        const std::vector<std::string> Spravy = Recorder->Take();
        QCOMPARE(Spravy.size(), std::size_t{1});
        QVERIFY(QString::fromStdString(Spravy[0]).startsWith("Priebeh sa nepodarilo uložiť"));
        QVERIFY(!QFile::exists(Zla));
    }
};

// Builds the application and runs every private slot in order, feeding each _data slot's rows to
// the test of the same name.
QTEST_MAIN(TestProbeTraceWindow)
#include "ProbeTraceWindowTest.moc"
