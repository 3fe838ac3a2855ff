// The practice window: its button, tasks answered by typing and by clicking, refused
// operations, bad input and the score.
#include "UiFixture.h"
#include "hashing/Rozlozenie.h"
#include "support/EngineMessages.h"
#include "ui/picture/ImageView.h"
#include "ui/practice/UnitPrecvicovanie.h"
#include "ui/trace/UnitPriebeh.h"

#include <QComboBox>
#include <QListWidget>
#include <QtTest>
#include <utility>

class TestPracticeWindow : public TWindowTest {
    Q_OBJECT

    TFormPrecvicovanie* Okno() const { return FormMain->FormPrecvicovanie(); }

    // Starts a table with the given keys stored and opens the practice window.
    void Priprav(const QString& Velkost, const QStringList& Kluce, int Forma = 0, int Funkcia = 0,
                 int Kolizie = 0) {
        Spusti(*W, Velkost, Forma, Funkcia, Kolizie);
        for (const QString& K : Kluce) {
            Napis(W->Hlavne<QLineEdit>("EditCislo"), K);
            Klikni(W->Hlavne("ButtonPridat"));
        }
        Recorder->Take();
        Klikni(W->Hlavne("ButtonPrecvicovanie"));
    }

    // A task of one's own, entered with the keyboard.
    void Vlastna(int Operacia, const QString& Cislo) {
        Vyber(Okno()->ComboBoxOperacia, Operacia);
        Napis(Okno()->EditVlastneCislo, Cislo);
        QTest::keyClick(Okno()->EditVlastneCislo, Qt::Key_Return);
    }

    void Odpovedz(const QString& Text) {
        Napis(Okno()->EditOdpoved, Text);
        QTest::keyClick(Okno()->EditOdpoved, Qt::Key_Return);
    }

    QString Riadok(int I) const { return Okno()->ListOdpovede->item(I)->text(); }

    // Clicks a box of the main window's picture, found through the drawing's layout.
    void KlikniNa(const TRect& Box) {
        TImageView* Obraz = W->Main->Image1;
        QTest::mouseClick(Obraz, Qt::LeftButton, {},
                          QPoint((Box.Left + Box.Right) / 2, (Box.Top + Box.Bottom) / 2));
    }
    TRozlozenie Rozlozenie() const {
        return TRozlozenie(*Hesovanie, W->Main->Image1->width(), W->Main->Image1->height());
    }

private slots:
    void buttonPlaceTabOrderAndStates() {
        QPushButton* Tlacidlo = W->Hlavne("ButtonPrecvicovanie");
        QPushButton* Priebeh = W->Hlavne("ButtonPriebeh");
        QCOMPARE(Tlacidlo->text(), QStringLiteral("Precvičovanie…"));
        QVERIFY(!Tlacidlo->isEnabled());
        QCOMPARE(Tlacidlo->geometry(), Priebeh->geometry().translated(0, 31));
        QCOMPARE(Tlacidlo->size(), QSize(103, 25));
        QCOMPARE(Tlacidlo->y(), 214);
        QCOMPARE(Tlacidlo->x() + Tlacidlo->width(), W->Main->width() - 8);
        QCOMPARE(Priebeh->nextInFocusChain(), static_cast<QWidget*>(Tlacidlo));
        Spusti(*W, "10");
        QVERIFY(Tlacidlo->isEnabled());
        QCOMPARE(Tlacidlo->isEnabled(), W->Hlavne("ButtonPridat")->isEnabled());
        W->Main->resize(W->Main->size() + QSize(120, 80));
        QCOMPARE(Tlacidlo->geometry(), Priebeh->geometry().translated(0, 31));
        QCOMPARE(Tlacidlo->y(), 214);
        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        QVERIFY(!Tlacidlo->isEnabled());
    }

    void windowIsModelessAndOnlyHidden() {
        Priprav("10", {});
        TFormPrecvicovanie* F = W->Main->findChild<TFormPrecvicovanie*>("FormPrecvicovanie");
        QCOMPARE(F, Okno());
        QVERIFY(F->isVisible() && F->isWindow());
        QCOMPARE(F->windowTitle(), QStringLiteral("Precvičovanie"));
        // Every control can be named by a screen reader.
        for (QWidget* C : F->findChildren<QWidget*>())
            if (C->focusPolicy() != Qt::NoFocus || qobject_cast<QLabel*>(C))
                QVERIFY2(!C->objectName().isEmpty(), qPrintable(C->metaObject()->className()));
        for (QWidget* C : F->findChildren<QPushButton*>())
            QVERIFY2(!C->accessibleName().isEmpty() || !C->isVisibleTo(F),
                     qPrintable(C->objectName()));
        QTest::keyClick(F->EditKod, Qt::Key_Escape);
        QVERIFY(!F->isVisible());
        Klikni(W->Hlavne("ButtonPrecvicovanie"));
        QVERIFY(F->isVisible());
    }

    // Typing the right slots: every step marked right, then the operation is carried
    // out just as the Pridať button would (table, status bar, trace window).
    void taskAnsweredRightByTyping() {
        Priprav("10", {"5"});
        Vlastna(0, "25");
        QCOMPARE(Okno()->LabelZadanie->text(), QStringLiteral("Pridať 25"));
        QCOMPARE(Okno()->LabelOtazka->text(), QStringLiteral("Domovská pozícia: h(25) = ?"));
        Odpovedz("5");
        QCOMPARE(Riadok(0), QStringLiteral("i = 0, pozícia: 5  ✓ správne"));
        QCOMPARE(Okno()->LabelOtazka->text(),
                 QStringLiteral("Skúška i = 1: ktorá pozícia príde na rad?"));
        QCOMPARE(Hesovanie->Pocet, 1); // nothing is done before the task ends
        Odpovedz("6");
        QCOMPARE(Hesovanie->Pole[6], 25);
        QCOMPARE(W->Panel(2), QStringLiteral("Zaplnenosť: 2"));
        QCOMPARE(W->Panel(3), QStringLiteral("Počet kolízií: 1"));
        QCOMPARE(FormMain->FormPriebeh()->LabelNadpis->text(), QStringLiteral("Pridať 25"));
        QCOMPARE(Reference(W->Main->Image1->size()), Rgb(W->Main->Image1->Bitmap()));
        QCOMPARE(Okno()->LabelVysledok->text(),
                 QStringLiteral("Uložené na pozíciu 6 po 2 skúškach (1 kolízia)."));
        QCOMPARE(Okno()->LabelSkore->text(),
                 QStringLiteral("Správne 2 z 2 krokov, úlohy 1 z 1 bez chyby"));
        QVERIFY(Recorder->Take().empty());
    }

    // A wrong slot clicked: marked, corrected with its computation, and the task goes
    // on from the right slot; clicks are mapped through the layout also after a resize.
    void taskAnsweredWrongByClicking() {
        Priprav("150", {"60", "210"});
        Vlastna(0, "360");
        KlikniNa(Rozlozenie().Policko(59));
        QCOMPARE(
            Riadok(0),
            QStringLiteral("i = 0, pozícia: 59  ✗ chyba, správne je 60: h = 360 mod 150 = 60"));
        QVERIFY(Okno()->LabelPoznamka->text().startsWith(QStringLiteral("Chyba. Správne je 60")));
        const TImageView* Obraz = W->Main->Image1;
        QVERIFY(Obraz->MaVrstvu());
        QCOMPARE(Obraz->Vrstva()->Ramy,
                 (std::vector<TRam>{{59, 0, TStylRamu::Chyba}, {60, 0, TStylRamu::Aktualny}}));
        // Wider and higher: the columns move, and the click still finds its slot.
        const TRect Pred = Rozlozenie().Policko(61);
        W->Main->resize(W->Main->size() + QSize(300, 120));
        QVERIFY(!(Rozlozenie().Policko(61) == Pred));
        KlikniNa(Rozlozenie().Policko(61));
        QCOMPARE(Riadok(1), QStringLiteral("i = 1, pozícia: 61  ✓ správne"));
        KlikniNa(Rozlozenie().Policko(62));
        QCOMPARE(Hesovanie->Pole[62], 360);
        QCOMPARE(Obraz->Vrstva()->Ramy.back(), (TRam{62, 0, TStylRamu::Ulozene}));
        QCOMPARE(Okno()->LabelSkore->text(),
                 QStringLiteral("Správne 2 z 3 krokov, úlohy 0 z 1 bez chyby"));
        // A click beside the boxes is no answer; hiding the window takes its frames away.
        Okno()->close();
        QVERIFY(!Obraz->MaVrstvu());
    }

    // Open hashing: the node clicked is the answer of the place in the chain.
    void chainNodeAnsweredByClicking() {
        Priprav("10", {"13", "23", "33"}, 1);
        Vlastna(2, "23");
        KlikniNa(Rozlozenie().Policko(3));
        KlikniNa(Rozlozenie().Policko(4)); // not a node: a note only
        QCOMPARE(Okno()->ListOdpovede->count(), 1);
        KlikniNa(Rozlozenie().Uzol(3, 2));
        QCOMPARE(Riadok(1), QStringLiteral("miesto v zozname: 2. uzol  ✓ správne"));
        QCOMPARE(Recorder->Take(), std::vector<std::string>{"Číslo 23 nájdené na pozícii 3."});
        QCOMPARE(W->Main->Image1->Vrstva()->Ramy.back(), (TRam{3, 2, TStylRamu::Najdene}));
    }

    // A refused operation ends with the question what happens; the refusal then
    // happens as it would, with its warning.
    void refusedTaskAsksWhatHappens_data() {
        QTest::addColumn<int>("Forma");
        QTest::addColumn<int>("Kolizie");
        QTest::addColumn<QStringList>("Kluce");
        QTest::addColumn<int>("Operacia");
        QTest::addColumn<QString>("Cislo");
        QTest::addColumn<QStringList>("Odpovede");
        QTest::addColumn<QStringList>("Moznosti");
        QTest::addColumn<int>("Volba");
        QTest::addColumn<QString>("Sprava");
        QTest::newRow("closed duplicate")
            << 0 << 0 << QStringList{"5"} << 0 << "5" << QStringList{"5"}
            << QStringList{"Číslo sa uloží.", "Odmietne sa: číslo už v tabuľke je.",
                           "Odmietne sa: pole je celé zaplnené."}
            << 2 << Spravy::DuplikatNa(5).c_str();
        QTest::newRow("quadratic: no free slot")
            << 0 << 1 << QStringList{"0", "10", "20"} << 0 << "30" << QStringList{"0", "4", "2"}
            << QStringList{"Číslo sa uloží.", "Odmietne sa: číslo už v tabuľke je.",
                           "Odmietne sa: pole je celé zaplnené.",
                           "Odmietne sa: skúšky nenájdu voľné miesto."}
            << 4 << Spravy::BezMiesta.c_str();
        QTest::newRow("open: removing an absent key")
            << 1 << 0 << QStringList{"13", "23"} << 1 << "43" << QStringList{"3", "nie je"}
            << QStringList{"Číslo sa odstráni.", "Odmietne sa: číslo v tabuľke nie je."} << 2
            << Spravy::Nenajdene.c_str();
    }
    void refusedTaskAsksWhatHappens() {
        QFETCH(int, Forma);
        QFETCH(int, Kolizie);
        QFETCH(QStringList, Kluce);
        QFETCH(int, Operacia);
        QFETCH(QString, Cislo);
        QFETCH(QStringList, Odpovede);
        QFETCH(QStringList, Moznosti);
        QFETCH(int, Volba);
        QFETCH(QString, Sprava);
        Priprav("10", Kluce, Forma, 0, Kolizie);
        Vlastna(Operacia, Cislo);
        for (const QString& O : Odpovede)
            Odpovedz(O);
        QCOMPARE(Okno()->LabelOtazka->text(), QStringLiteral("Čo sa stane?"));
        QVERIFY(Recorder->Take().empty());
        QStringList Videne;
        for (QPushButton* B : Okno()->ButtonMoznost)
            if (B->isVisibleTo(Okno()))
                Videne << B->text().section(". ", 1);
        QCOMPARE(Videne, Moznosti);
        Klikni(Okno()->ButtonMoznost[static_cast<std::size_t>(Volba - 1)]);
        QCOMPARE(Recorder->Take(), std::vector<std::string>{Sprava.toStdString()});
        QVERIFY(Okno()->LabelVysledok->text().startsWith(QStringLiteral("Odmietnuté")) ||
                Okno()->LabelVysledok->text().startsWith(QStringLiteral("Nenájdené")));
        QCOMPARE(Okno()->LabelSkore->text(),
                 QStringLiteral("Správne %1 z %1 krokov, úlohy 1 z 1 bez chyby")
                     .arg(Odpovede.size() + 1));
    }

    // Text that is not a slot of the table: a note in the window, no message box,
    // and it counts as no answer.
    void badInputIsANoteOnly_data() {
        QTest::addColumn<QString>("Text");
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "pat";
        QTest::newRow("negative") << "-1";
        QTest::newRow("beyond the table") << "10";
        QTest::newRow("number with trailing text") << "5 a";
    }
    void badInputIsANoteOnly() {
        QFETCH(QString, Text);
        Priprav("10", {"5"});
        Vlastna(0, "25");
        Odpovedz(Text);
        QVERIFY(Recorder->Take().empty());
        QVERIFY(!Okno()->LabelPoznamka->text().isEmpty());
        QCOMPARE(Okno()->ListOdpovede->count(), 0);
        QCOMPARE(Okno()->Cvicenie().Skore().Kroky, 0);
        QCOMPARE(Okno()->LabelOtazka->text(), QStringLiteral("Domovská pozícia: h(25) = ?"));
    }

    // One code, the same table: the same tasks, so a class can share one code.
    void codeRepeatsTheTasks() {
        Priprav("13", {"5", "18", "31", "7"}, 0, 0, 1);
        Napis(Okno()->EditKod, "8137");
        QTest::keyClick(Okno()->EditKod, Qt::Key_Return);
        QCOMPARE(Okno()->LabelUloha->text(), QStringLiteral("Úloha č. 1, kód 8137"));
        const QString Prva = Okno()->LabelZadanie->text();
        Klikni(Okno()->ButtonNovaUloha);
        QCOMPARE(Okno()->LabelUloha->text(), QStringLiteral("Úloha č. 2, kód 8137"));
        const QString Druha = Okno()->LabelZadanie->text();
        // Again on a new table of the same keys: the sequence starts over.
        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        Priprav("13", {"5", "18", "31", "7"}, 0, 0, 1);
        Napis(Okno()->EditKod, "8137");
        Klikni(Okno()->ButtonKod);
        QCOMPARE(Okno()->LabelZadanie->text(), Prva);
        Klikni(Okno()->ButtonNovaUloha);
        QCOMPARE(Okno()->LabelZadanie->text(), Druha);
        Napis(Okno()->EditKod, "99");
        Klikni(Okno()->ButtonKod);
        QVERIFY(Okno()->LabelPoznamka->text().contains(QStringLiteral("štvorciferné")));
        QVERIFY(Recorder->Take().empty());
    }

    // Universal hashing: the drawn function is known to no one, so the home slot is
    // given and the window says why; the next step is asked.
    void universalHashingGivesTheHomeSlot() {
        Priprav("10", {}, 0, 2, 2);
        Vlastna(0, "7");
        QVERIFY(Okno()->LabelPoznamkaUlohy->isVisible());
        QVERIFY(Okno()->LabelPoznamkaUlohy->text().contains(QStringLiteral("univerzálne")));
        QCOMPARE(Riadok(0),
                 QStringLiteral("i = 0, pozícia: %1 (daná)").arg(Hesovanie->Funkcia(7, 10)));
        QCOMPARE(Okno()->LabelOtazka->text(),
                 QStringLiteral("Krok dvojitého hešovania: h₂(7) = ?"));
    }

    // A change made in the main window that alters the task's answers drops the task.
    void tableChangedInTheMainWindowDropsTheTask() {
        Priprav("10", {"5"});
        Vlastna(0, "25");
        Odpovedz("5");
        Napis(W->Hlavne<QLineEdit>("EditCislo"), "6");
        Klikni(W->Hlavne("ButtonPridat"));
        QVERIFY(!Okno()->Cvicenie().MaUlohu());
        QVERIFY(Okno()->LabelPoznamka->text().contains(QStringLiteral("zmenila")));
        Odpovedz("6");
        QCOMPARE(Hesovanie->Pocet, 2); // 25 was not added
    }

    // While the task's operation runs, the table's changes are the practice's own; an
    // operation that ends in an exception must not leave it so, or the window would
    // ignore the main window's changes from then on (its finished task's frames stay).
    void operationThatThrowsEndsRunning() {
        struct TChybaOperacie {};
        Priprav("10", {"5"});
        Vlastna(0, "25");
        Odpovedz("5");
        QVERIFY(W->Main->Image1->MaVrstvu());
        bool Hodit = true;
        const auto Spojenie = connect(&FormMain->Stav(), &TStavTabulky::Zmenene, this, [&Hodit] {
            if (std::exchange(Hodit, false))
                throw TChybaOperacie{};
        });
        bool Hodene = false;
        try {
            Okno()->Odpovedz("6");
        } catch (const TChybaOperacie&) {
            Hodene = true;
        }
        disconnect(Spojenie);
        QVERIFY(Hodene);
        QCOMPARE(Hesovanie->Pole[6], 25); // carried out before the exception
        QVERIFY(W->Main->Image1->MaVrstvu());
        // A change in the main window is seen again: the finished task's frames go.
        Napis(W->Hlavne<QLineEdit>("EditCislo"), "7");
        Klikni(W->Hlavne("ButtonPridat"));
        QVERIFY(!W->Main->Image1->MaVrstvu());
    }
};

QTEST_MAIN(TestPracticeWindow)
#include "PracticeWindowTest.moc"
