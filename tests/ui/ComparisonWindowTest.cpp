// The comparison window: its button, its controls and keys, stepping against the
// comparison library, the key list's sources, and the exports.
#include "UiFixture.h"
#include "comparison/Porovnanie.h"
#include "picture/PopisPriebehu.h"
#include "ui/comparison/ModelCisel.h"
#include "ui/comparison/ObrazPorovnania.h"
#include "ui/comparison/PanelStlpca.h"
#include "ui/comparison/StalyPopis.h"
#include "ui/comparison/UnitPorovnanie.h"
#include "ui/picture/ImageView.h"
#include "ui/state/Historia.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTableView>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

namespace {

// Fills closed tables of 13 past full (refusals), removes, finds and empties.
const char* const DlhyZoznam =
    "5 18 31 44 57 70 83 96 109 122 135 148 161 174 -18 ?31 ?18 -5 200 ! 7 20";

// Reads the whole file as bytes. When it cannot be opened it returns a marker text instead of
// failing, so a QCOMPARE against the expected export fails and shows why, and the test does not
// stop here.
std::string Obsah(const QString& Cesta) {
    QFile F(Cesta);
    if (!F.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return F.readAll().toStdString();
}

} // namespace

// Each slot opens the comparison window through the main window's button and drives it by clicks,
// keys, wheel events and direct calls. It then checks what the window shows against a TPorovnanie
// stepped the same way, or against library functions (RozoberZoznam, NahodnyZoznam, TabulkaCisel)
// called on the same input.
class TestComparisonWindow : public TWindowTest {
    Q_OBJECT

    TFormPorovnanie* Okno() const { return W->Main->findChild<TFormPorovnanie*>("FormPorovnanie"); }
    // Opens the window the way a user would, by clicking the main button, then finds it by object
    // name. It returns nullptr when no window exists or when it never gets exposed, so every
    // caller's QVERIFY(O) stops that slot early.
    TFormPorovnanie* Ukaz() {
        Klikni(W->Hlavne("ButtonPorovnanie"));
        TFormPorovnanie* O = Okno();
        if (O && !QTest::qWaitForWindowExposed(O))
            return nullptr;
        return O;
    }
    // Looks a control up by object name. A missing name calls qFatal, which aborts the whole run
    // rather than handing a null pointer to the caller.
    template <class T = QWidget> static T* Dieta(QWidget* Okno, const char* Meno) {
        T* D = Okno->findChild<T*>(QString::fromLatin1(Meno));
        if (!D)
            qFatal("no control %s", Meno);
        return D;
    }
    // What the window must show for lane I of Ref at its position.
    static void PorovnajStlpec(TFormPorovnanie& O, const TPorovnanie& Ref, std::size_t I) {
        TPanelStlpca& P = *O.Panely[I];
        const TStlpec& S = Ref.Stlpec(I);
        // Draws the reference lane's table into a bitmap the size of the panel's picture, so the
        // two pixel buffers can be compared one to one.
        TBitmapImage Obraz(P.Obraz->width(), P.Obraz->height());
        S.Tabulka().Vykresli(Obraz);
        QCOMPARE(Rgb(P.Obraz->Bitmap()), Rgb(Obraz.Bitmap()));
        QCOMPARE(P.LabelNazov->text(), QString::fromStdString(S.Nazov()));
        // The step just applied sits one before the position. At position 3 the description is
        // built for Kroky()[2], with that key written as TextCisla shows it.
        if (S.Priebeh()) {
            const TPopisPriebehu D =
                PopisPriebehu(*S.Priebeh(), S.Tabulka(), S.Nastavenie().Funkcia,
                              TextCisla(Ref.Kroky()[Ref.Pozicia() - 1]));
            QVERIFY2(P.LabelVysledok->text().contains(QString::fromStdString(D.Vysledok)),
                     qPrintable(P.LabelVysledok->text()));
            // A full table refuses before probing: no sequence to frame, only the words.
            QCOMPARE(P.Obraz->MaVrstvu(), D.PocetRiadkov() > 0);
            // The highlight layer must match the highlight of the description's last row, which is
            // the final probe of that step.
            if (D.PocetRiadkov() > 0)
                QCOMPARE(*P.Obraz->Vrstva(), ZvyraznenieKroku(D, D.PocetRiadkov() - 1));
        } else {
            // With no step description for the lane, no highlight may remain from an earlier step.
            QVERIFY(!P.Obraz->MaVrstvu());
        }
    }
    // The window's numbers table must have as many rows as the reference TabulkaCisel and one
    // column per lane. Each cell's display text and tooltip must equal the reference cell's Text
    // and Popis.
    static void PorovnajCisla(TFormPorovnanie& O, const TPorovnanie& Ref) {
        const TTabulkaCisel T = Ref.TabulkaCisel();
        const QAbstractItemModel& M = *O.TableCisla->model();
        QCOMPARE(M.rowCount(), static_cast<int>(T.Riadky.size()));
        QCOMPARE(M.columnCount(), static_cast<int>(Ref.PocetStlpcov()));
        for (int R = 0; R < M.rowCount(); ++R)
            for (int C = 0; C < M.columnCount(); ++C) {
                const TBunkaCisel& B = T.Riadky[R].Bunky[C];
                QCOMPARE(M.index(R, C).data().toString(), QString::fromStdString(B.Text));
                QCOMPARE(M.index(R, C).data(Qt::ToolTipRole).toString(),
                         QString::fromStdString(B.Popis));
            }
    }

private slots:
    // The main picture's zoom keys zoom every lane alike; Ctrl + wheel over one lane
    // takes the others along.
    void zoomKeysZoomEveryLane_data() {
        // The keys are pressed with Ctrl held, and the result is the zoom percent every lane must
        // end at. The rows imply a start of 100 and a step of 25: one plus gives 125, two presses
        // of = give 150, and minus or 0 bring it back to 100.
        QTest::addColumn<QList<int>>("Klavesy");
        QTest::addColumn<int>("Priblizenie");
        QTest::newRow("Ctrl++") << QList<int>{Qt::Key_Plus} << 125;
        QTest::newRow("Ctrl+= twice") << QList<int>{Qt::Key_Equal, Qt::Key_Equal} << 150;
        QTest::newRow("up and Ctrl+-") << QList<int>{Qt::Key_Plus, Qt::Key_Minus} << 100;
        QTest::newRow("Ctrl+0 back") << QList<int>{Qt::Key_Plus, Qt::Key_0} << 100;
    }
    void zoomKeysZoomEveryLane() {
        QFETCH(QList<int>, Klavesy);
        QFETCH(int, Priblizenie);
        TFormPorovnanie* O = Ukaz();
        QVERIFY(O);
        // Adds a fourth lane first, so the zoom keys must also reach a panel made after the window
        // opened.
        Klikni(O->ButtonPridatStlpec);
        // The keys go to the key edit, so the zoom shortcuts have to work while a text field holds
        // focus.
        for (int K : Klavesy)
            QTest::keyClick(O->EditKluce, Qt::Key(K), Qt::ControlModifier);
        for (TPanelStlpca* P : O->Panely)
            QCOMPARE(P->Obraz->Priblizenie(), Priblizenie);
    }
    void fitAndWheelReachEveryLane() {
        TFormPorovnanie* O = Ukaz();
        QVERIFY(O);
        // Ctrl+9 puts every lane into fit mode.
        QTest::keyClick(O->EditKluce, Qt::Key_9, Qt::ControlModifier);
        for (TPanelStlpca* P : O->Panely)
            QVERIFY(P->Obraz->Prisposobene());
        // Resets every lane to 100 so the wheel's effect can be measured from a known zoom.
        O->NastavPriblizenieStlpcov(100);
        TImageView* Druhy = O->Panely[1]->Obraz;
        // One notch up (angle delta 120) with Ctrl held, aimed at the second lane only.
        QWheelEvent Koliesko(QPointF(20, 20), Druhy->mapToGlobal(QPointF(20, 20)), QPoint(),
                             QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                             false);
        QApplication::sendEvent(Druhy, &Koliesko);
        // The lane under the wheel zooms in, and every other lane must end at exactly the same
        // percent.
        QVERIFY(Druhy->Priblizenie() > 100);
        for (TPanelStlpca* P : O->Panely)
            QCOMPARE(P->Obraz->Priblizenie(), Druhy->Priblizenie());
    }

    // F5: the lanes alone, full screen, their names and words in larger type, stepped
    // by the keys; Esc or F5 gives the window back as it was.
    void f5PresentsTheLanes_data() {
        QTest::addColumn<int>("Spat");
        QTest::newRow("back by Esc") << int(Qt::Key_Escape);
        QTest::newRow("back by F5") << int(Qt::Key_F5);
    }
    void f5PresentsTheLanes() {
        QFETCH(int, Spat);
        TFormPorovnanie* O = Ukaz();
        QVERIFY(O);
        // Three keys give the presentation something to step through.
        O->PouziZoznam(QStringLiteral("5 18 31"));
        // The geometry and the result label's pixel size are saved so the return from presentation
        // can be checked against them.
        const QRect Predtym = O->geometry();
        const int Pismo = O->Panely[0]->LabelVysledok->fontInfo().pixelSize();
        // F5 arrives while ButtonDalsi has focus, and that button is then hidden.
        QTest::keyClick(O->ButtonDalsi, Qt::Key_F5);
        QVERIFY(O->Prezentuje());
        QVERIFY(O->isFullScreen());
        QVERIFY(!O->EditKluce->isVisible());
        QVERIFY(!O->TableCisla->isVisible());
        QVERIFY(!O->ButtonDalsi->isVisible());
        QVERIFY(!O->Panely[0]->ComboBoxForma->isVisible());
        QVERIFY(O->Panely[0]->Obraz->isVisible());
        QVERIFY(O->Panely[0]->LabelVysledok->isVisible());
        QVERIFY(O->Panely[0]->LabelVysledok->fontInfo().pixelSize() > Pismo);
        // Stepping goes on from the keyboard.
        const std::size_t Pozicia = O->Porovnanie().Pozicia();
        // After the switch the focus may have moved or been lost, so the key goes to whatever
        // widget holds focus, or to the window itself.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : O,
                        Qt::Key_Right);
        QVERIFY(O->Porovnanie().Pozicia() != Pozicia);

        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : O,
                        Qt::Key(Spat));
        QVERIFY(!O->Prezentuje());
        QVERIFY(O->isVisible());
        QVERIFY(!O->isFullScreen());
        // Leaving full screen must restore the exact geometry, not just a normal window.
        QCOMPARE(O->geometry(), Predtym);
        QVERIFY(O->EditKluce->isVisible());
        QVERIFY(O->TableCisla->isVisible());
        QVERIFY(O->Panely[0]->ComboBoxForma->isVisible());
        QCOMPARE(O->Panely[0]->LabelVysledok->fontInfo().pixelSize(), Pismo);
    }

    void buttonBelowTheColumn() {
        QPushButton* B = W->Hlavne("ButtonPorovnanie");
        QCOMPARE(B->text(), QStringLiteral("Porovnanie…"));
        // In the column under Uložiť… · Otvoriť…, whatever client size the platform gave.
        const QRect Ulozit = W->Hlavne("ButtonUlozit")->geometry();
        // The position is fixed at y 369 and size 103×25. Only x follows ButtonUlozit's left edge.
        QCOMPARE(B->geometry(), QRect(Ulozit.left(), 369, 103, 25));
        QVERIFY(B->isEnabled()); // a comparison needs no started table
        QVERIFY(!B->accessibleName().isEmpty());
        QVERIFY(!B->toolTip().isEmpty());
        // In the focus chain, Tab goes from ButtonZvacsit to this button.
        QCOMPARE(W->Hlavne("ButtonZvacsit")->nextInFocusChain(), static_cast<QWidget*>(B));
        // Growing the main window by 120×80 moves the button right by 120 while y stays 369, so it
        // keeps to the right edge and not the bottom.
        W->Main->resize(W->Main->size() + QSize(120, 80));
        QCOMPARE(B->geometry(), QRect(Ulozit.left() + 120, 369, 103, 25));
        // Starting a table with size 10 leaves the button enabled.
        Spusti(*W, "10");
        QVERIFY(B->isEnabled());
    }

    void windowMadeOnceModelessOnlyHidden() {
        QVERIFY(!Okno()); // nothing made before it is asked for
        TFormPorovnanie* O = Ukaz();
        QVERIFY(O);
        QVERIFY(O->isWindow());
        QCOMPARE(O->windowTitle(), QStringLiteral("Porovnanie"));
        // The main window keeps the same pointer in its FormPorovnanie member.
        QCOMPARE(W->Main->FormPorovnanie, O);
        O->PouziZoznam("5 18 31");
        O->ChodNa(2);
        // The main window stays usable meanwhile.
        Spusti(*W, "10");
        Napis(W->Hlavne<QLineEdit>("EditCislo"), "4");
        Klikni(W->Hlavne("ButtonPridat"));
        QCOMPARE(W->Panel(2), QStringLiteral("Zaplnenosť: 1"));
        O->resize(1000, 760);
        O->move(40, 30);
        const QRect Miesto = O->geometry();
        // Escape hides the window. It does not destroy it.
        QTest::keyClick(O->ButtonDalsi, Qt::Key_Escape);
        QVERIFY(!O->isVisible());
        Klikni(W->Hlavne("ButtonPorovnanie"));
        // Clicking the main button again shows the same object, with the geometry and the position
        // it had.
        QCOMPARE(Okno(), O);
        QVERIFY(O->isVisible());
        QCOMPARE(O->geometry(), Miesto);
        QCOMPARE(O->Porovnanie().Pozicia(), std::size_t{2}); // the comparison kept too
        // Closing also only hides it, because Okno() still finds the same object.
        O->close();
        QVERIFY(!O->isVisible());
        QCOMPARE(Okno(), O);
    }

    void everyControlNamedLabelsNot() {
        TFormPorovnanie* O = Ukaz();
        QVERIFY(O);
        // The list has a bad token, so the notes label is shown and its naming is checked too.
        O->PouziZoznam("5 x");
        QStringList Nazvy;
        for (QWidget* D : O->findChildren<QWidget*>()) {
            // Skips the inner widgets Qt builds inside spin boxes, combo boxes, scroll areas and
            // headers. Their names are not set by the window.
            if (D->objectName().startsWith(QLatin1String("qt_")) || !D->parentWidget() ||
                D->parentWidget()->inherits("QAbstractSpinBox") ||
                D->parentWidget()->inherits("QComboBox") ||
                D->parentWidget()->inherits("QAbstractScrollArea") || D->inherits("QHeaderView") ||
                D->inherits("QScrollBar"))
                continue; // Qt's own parts of a control
            QVERIFY2(!D->objectName().isEmpty(), D->metaObject()->className());
            if (auto* L = qobject_cast<QLabel*>(D)) {
                // A caption is read with its input; a label showing content has no fixed
                // name, its text is what is read, and its role is in the description.
                QVERIFY2(L->accessibleName().isEmpty(), qPrintable(L->objectName()));
                if (!L->buddy())
                    QVERIFY2(!L->accessibleDescription().isEmpty(), qPrintable(L->objectName()));
                continue;
            }
            // Each control reached by Tab needs a non-empty accessible name, and no two may share
            // one.
            if (D->focusPolicy() & Qt::TabFocus) {
                QVERIFY2(!D->accessibleName().isEmpty(), qPrintable(D->objectName()));
                QVERIFY2(!Nazvy.contains(D->accessibleName()), qPrintable(D->accessibleName()));
                Nazvy << D->accessibleName();
            }
        }
        // The count of more than 30 names guards against the loop silently skipping most controls.
        QVERIFY(Nazvy.size() > 30);
    }

    void tabGoesThroughTheWindowInOrder() {
        TFormPorovnanie* O = Ukaz();
        QVERIFY(O);
        // The list and position are set before the walk. The walk below drops disabled controls,
        // so the expected list assumes that every step button it names is enabled here.
        O->PouziZoznam("5 18");
        O->ChodNa(1);
        QStringList Ocakavane = {"SpinBoxVelkost",  "ButtonPridatStlpec", "ButtonMetody",
                                 "ButtonFunkcie",   "EditKluce",          "ButtonPouzit",
                                 "ButtonZHlavneho", "SpinBoxZrno",        "SpinBoxPocet",
                                 "SpinBoxOd",       "SpinBoxDo",          "ButtonNahodne",
                                 "ButtonPrvy",      "ButtonPredosly",     "ButtonDalsi",
                                 "ButtonPosledny",  "ButtonPrehrat",      "SpinBoxRychlost"};
        // Three lanes; the fourth panel is hidden, a lane's own m is off until ticked;
        // the lab's options come after the program's controls.
        for (int I = 1; I <= 3; ++I)
            for (const char* Meno :
                 {"ComboBoxForma", "ComboBoxFunkcia", "ComboBoxKolizie", "CheckBoxVlastneM",
                  "ButtonOdobrat", "ComboBoxSchema", "ButtonMoznosti"})
                Ocakavane << QString::fromLatin1(Meno) + QString::number(I);
        // The numbers table and the three export buttons come after all the lanes.
        Ocakavane << "TableCisla"
                  << "ButtonKopirovat"
                  << "ButtonUlozitUdaje"
                  << "ButtonUlozitObrazok";
        QStringList Poradie;
        O->SpinBoxVelkost->setFocus();
        // Follows nextInFocusChain from SpinBoxVelkost until it comes back to it or reaches the
        // window. It keeps only controls that are visible in the window, enabled, reachable by
        // Tab, not Qt's internal parts, and not the line edit inside a spin box.
        for (QWidget* D = O->SpinBoxVelkost;;) {
            if (D->isVisibleTo(O) && D->isEnabled() && (D->focusPolicy() & Qt::TabFocus) &&
                !D->objectName().startsWith(QLatin1String("qt_")) &&
                !(D->parentWidget() && D->parentWidget()->inherits("QAbstractSpinBox")))
                Poradie << D->objectName();
            D = D->nextInFocusChain();
            if (D == O->SpinBoxVelkost || D == O)
                break;
        }
        QCOMPARE(Poradie, Ocakavane);
    }

    // Each row gives the widget that gets focus, the key pressed, and the position expected
    // afterwards. Starting from position 2 of 5: Right gives 3, Left gives 1, End gives 5, and
    // Home gives 0.
    void keysStep_data() {
        QTest::addColumn<QString>("Fokus");
        QTest::addColumn<int>("Klaves");
        QTest::addColumn<int>("Pozicia"); // from position 2 of 5; -1: playing
        QTest::newRow("Space in the numbers table plays")
            << "TableCisla" << int(Qt::Key_Space) << -1;
        QTest::newRow("Right on a button") << "ButtonKopirovat" << int(Qt::Key_Right) << 3;
        QTest::newRow("Left on a button") << "ButtonDalsi" << int(Qt::Key_Left) << 1;
        QTest::newRow("End on a button") << "ButtonPrvy" << int(Qt::Key_End) << 5;
        QTest::newRow("Home on a button") << "ButtonKopirovat" << int(Qt::Key_Home) << 0;
    }
    void keysStep() {
        QFETCH(QString, Fokus);
        QFETCH(int, Klaves);
        QFETCH(int, Pozicia);
        TFormPorovnanie* O = Ukaz();
        QVERIFY(O);
        O->PouziZoznam("5 18 31 44 57");
        O->ChodNa(2);
        // Looks the focus target up by the row's object name, which must be Latin-1.
        QWidget* Ciel = Dieta(O, Fokus.toLatin1().constData());
        Ciel->setFocus();
        QTest::keyClick(Ciel, static_cast<Qt::Key>(Klaves));
        // In the playing row the play button's text becomes "Zastaviť", and a second Space in the
        // same widget stops playback.
        if (Pozicia < 0) {
            QVERIFY(O->Prehrava());
            QCOMPARE(O->ButtonPrehrat->text(), QStringLiteral("Zastaviť"));
            QTest::keyClick(Ciel, Qt::Key_Space);
            QVERIFY(!O->Prehrava());
            return;
        }
        QCOMPARE(O->Porovnanie().Pozicia(), static_cast<std::size_t>(Pozicia));
        // None of the stepping keys may close or hide the window.
        QVERIFY(O->isVisible());
    }

    void playingStepsToTheEndAndStops() {
        TFormPorovnanie* O = Ukaz();
        QVERIFY(O);
        // A speed of 0.1 is read as seconds: 0.1 × 1000 gives the 100 ms timer interval.
        O->SpinBoxRychlost->setValue(0.1);
        QCOMPARE(O->TimerPrehravanie->interval(), 100);
        O->PouziZoznam("5 18 31");
        Klikni(O->ButtonPrehrat);
        QVERIFY(O->Prehrava());
        // Three steps at 100 ms finish well inside the 5 s wait, and playback then stops by
        // itself.
        QTRY_VERIFY_WITH_TIMEOUT(!O->Prehrava(), 5000);
        // It stops at 3, the end of the three-key list.
        QCOMPARE(O->Porovnanie().Pozicia(), std::size_t{3});
        // Played to its end, it starts from the beginning again.
        Klikni(O->ButtonPrehrat);
        QCOMPARE(O->Porovnanie().Pozicia(), std::size_t{0});
        // Even while playing from 0, hiding the window stops playback.
        O->hide(); // hiding stops it
        QVERIFY(!O->Prehrava());
    }

    void steppingShowsWhatTheLibraryHolds_data() {
        QTest::addColumn<QString>("Volba"); // how the lanes are set
        QTest::addColumn<int>("Velkost");
        QTest::newRow("linear, quadratic, double, m = 13") << "metody" << 13;
        QTest::newRow("division, multiplication, universal, m = 7") << "funkcie" << 7;
        QTest::newRow("chaining among four lanes, m = 5") << "retazenie" << 5;
    }
    void steppingShowsWhatTheLibraryHolds() {
        QFETCH(QString, Volba);
        QFETCH(int, Velkost);
        TFormPorovnanie* O = Ukaz();
        QVERIFY(O);
        // A reference comparison with seed 1 is built alongside. Every setting made in the window
        // below is repeated on it.
        TPorovnanie Ref(1); // the window's comparison starts from the same seed
        O->SpinBoxVelkost->setValue(Velkost);
        Ref.NastavVelkost(Velkost);
        if (Volba == "funkcie") {
            Klikni(O->ButtonFunkcie);
            Ref.RychlaVolbaFunkcii();
        } else if (Volba == "retazenie") {
            Klikni(O->ButtonPridatStlpec);
            Ref.PridajStlpec();
            // The fourth lane's form is set to index 1 in the window, and NastavStlpec sets the
            // same lane in the reference.
            TPanelStlpca& P = *O->Panely[3];
            Vyber(P.ComboBoxForma, 1);
            Ref.NastavStlpec(3, {true, 0, 2, 0});
        } else {
            Klikni(O->ButtonMetody);
            Ref.RychlaVolbaMetod();
        }
        // Lane counts and names must agree before any step, so any later mismatch comes from
        // stepping.
        QCOMPARE(O->Porovnanie().PocetStlpcov(), Ref.PocetStlpcov());
        for (std::size_t I = 0; I < Ref.PocetStlpcov(); ++I)
            QCOMPARE(O->Porovnanie().Stlpec(I).Nazov(), Ref.Stlpec(I).Nazov());

        O->PouziZoznam(DlhyZoznam);
        // The reference gets the steps that RozoberZoznam reads from the same text the window is
        // given.
        Ref.NastavKroky(RozoberZoznam(DlhyZoznam).Kroky);
        // Focus goes to ButtonDalsi so the arrow keys below reach the window's stepping, as they
        // do in keysStep.
        O->ButtonDalsi->setFocus();
        const auto Over = [&] {
            QCOMPARE(O->Porovnanie().Pozicia(), Ref.Pozicia());
            for (std::size_t I = 0; I < Ref.PocetStlpcov(); ++I)
                PorovnajStlpec(*O, Ref, I);
            PorovnajCisla(*O, Ref);
        };
        // Forward step by step, back step by step, and jumps; the reference always
        // plays from the start.
        for (std::size_t P = 1; P <= Ref.Koniec(); ++P) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            Ref.ChodNa(P);
            Over();
        }
        // The condition P-- > 0 starts at Koniec − 1 and ends at 0. For a Koniec of 22, P runs 21,
        // 20, … 0.
        for (std::size_t P = Ref.Koniec(); P-- > 0;) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
            Ref.ChodNa(P);
            Over();
        }
        Klikni(O->ButtonPosledny);
        Ref.ChodNa(Ref.Koniec());
        Over();
        // A direct jump to 9 must show the same as the reference reaching 9.
        O->ChodNa(9);
        Ref.ChodNa(9);
        Over();
        QVERIFY(Recorder->Take().empty()); // refusals are told in the lanes only
    }

    void refusalToldInTheLane() {
        TFormPorovnanie* O = Ukaz();
        QVERIFY(O);
        // A table of size 2 is given four keys, and the window then jumps to the last step.
        O->SpinBoxVelkost->setValue(2);
        O->PouziZoznam("1 3 5 7");
        Klikni(O->ButtonPosledny);
        const QString Slova = O->Panely[0]->LabelVysledok->text();
        // The last step's words begin with the key added and then the refusal on the next line.
        QVERIFY2(Slova.startsWith(QStringLiteral("Pridať 7\nOdmietnuté")), qPrintable(Slova));
        QVERIFY(Recorder->Take().empty());
    }

    void typedListNotesLeftOutTokens_data() {
        QTest::addColumn<QString>("Text");
        QTest::newRow("a good list") << "5 18 31 44 57";
        QTest::newRow("signs, find and empty") << "+5 -18 ?31 ! 7";
        QTest::newRow("words and a negative number") << "5 abc 18 -x 7 -";
        QTest::newRow("more bad tokens than shown") << "a b c d e f g 5";
    }
    // The list only takes effect when Return is pressed in the key edit.
    void typedListNotesLeftOutTokens() {
        QFETCH(QString, Text);
        TFormPorovnanie* O = Ukaz();
        QVERIFY(O);
        Napis(O->EditKluce, Text);
        QTest::keyClick(O->EditKluce, Qt::Key_Return);
        const TRozborZoznamu R = RozoberZoznam(Text.toStdString());
        // The window keeps exactly the steps the parser returns and restarts at position 0.
        QCOMPARE(O->Porovnanie().Kroky(), R.Kroky);
        QCOMPARE(O->Porovnanie().Pozicia(), std::size_t{0});
        // The notes label appears only when the parser left something out.
        QCOMPARE(O->LabelPoznamky->isVisible(), !R.Poznamky.empty());
        // At most the first five notes are shown in full. With more than five, as in the row with
        // seven words, the label says "ďalšie".
        for (std::size_t I = 0; I < R.Poznamky.size() && I < 5; ++I)
            QVERIFY2(O->LabelPoznamky->text().contains(QString::fromStdString(R.Poznamky[I].Text)),
                     qPrintable(O->LabelPoznamky->text()));
        if (R.Poznamky.size() > 5)
            QVERIFY(O->LabelPoznamky->text().contains(QStringLiteral("ďalšie")));
        QVERIFY(Recorder->Take().empty()); // never a message box
        // The list is shown with the current position.
        Klikni(O->ButtonDalsi);
        // After one step the list shows its first step in brackets, and the position reads "Krok 1
        // z N", where N is the count of parsed steps.
        QVERIFY2(O->LabelKroky->text().startsWith(QLatin1Char('[') +
                                                  QString::fromStdString(TextKroku(R.Kroky[0])) +
                                                  QLatin1Char(']')),
                 qPrintable(O->LabelKroky->text()));
        QVERIFY(
            O->LabelPozicia->text().startsWith(QStringLiteral("Krok 1 z %1").arg(R.Kroky.size())));
    }

    void listFromTheMainWindowsHistory() {
        TFormPorovnanie* O = Ukaz();
        QVERIFY(O);
        O->PouziZoznam("1 2");
        // With no table started in the main window, the button changes nothing: the two typed
        // steps stay, and so does the notes label.
        Klikni(O->ButtonZHlavneho); // no table there: nothing to take
        QCOMPARE(O->Porovnanie().Kroky().size(), std::size_t{2});
        QVERIFY(O->LabelPoznamky->isVisible());

        Spusti(*W, "13");
        for (const char* K : {"5", "18", "31"}) {
            Napis(W->Hlavne<QLineEdit>("EditCislo"), K);
            Klikni(W->Hlavne("ButtonPridat"));
        }
        Napis(W->Hlavne<QLineEdit>("EditCislo"), "18");
        Klikni(W->Hlavne("ButtonOdstranit"));
        Napis(W->Hlavne<QLineEdit>("EditCislo"), "44");
        Klikni(W->Hlavne("ButtonPridat"));
        // The undone insertion of 44 must not reach the comparison.
        Klikni(W->Hlavne("ButtonSpat")); // undone: not part of the table's state
        // Takes and discards the messages left by the main window's actions, so only what follows
        // is checked.
        Recorder->Take();
        Klikni(O->ButtonZHlavneho);
        const std::vector<TKrok> Ocakavane = {{TDruhKroku::Pridanie, 5},
                                              {TDruhKroku::Pridanie, 18},
                                              {TDruhKroku::Pridanie, 31},
                                              {TDruhKroku::Odstranenie, 18}};
        QCOMPARE(O->Porovnanie().Kroky(), Ocakavane);
        // The steps equal what KrokyZHistorie derives from the main window's history.
        QCOMPARE(O->Porovnanie().Kroky(), KrokyZHistorie(FormMain->Historia().Zmeny()));
        // The key edit shows the list in typed form, with the removal written as "-18".
        QCOMPARE(O->EditKluce->text(), QStringLiteral("5 18 31 -18"));
        QVERIFY(!O->LabelPoznamky->isVisible());
    }

    void randomListFromSeedCountAndRange() {
        TFormPorovnanie* O = Ukaz();
        QVERIFY(O);
        O->SpinBoxZrno->setValue(2026);
        O->SpinBoxPocet->setValue(40);
        O->SpinBoxOd->setValue(100);
        O->SpinBoxDo->setValue(120);
        Klikni(O->ButtonNahodne);
        // The same seed, count and range must give the same list from NahodnyZoznam. The key edit
        // shows that list as TextZoznamu writes it.
        TNastavenieNahody N;
        N.Pocet = 40;
        N.Od = 100;
        N.Do = 120;
        N.Zrno = 2026;
        QCOMPARE(O->Porovnanie().Kroky(), NahodnyZoznam(N));
        QCOMPARE(O->EditKluce->text(), QString::fromStdString(TextZoznamu(NahodnyZoznam(N))));
    }

    void lanesAddedRemovedAndSized() {
        TFormPorovnanie* O = Ukaz();
        QVERIFY(O);
        O->PouziZoznam("5 18 31");
        O->ChodNa(3);
        // A fourth lane is the limit, because the add button is disabled afterwards.
        Klikni(O->ButtonPridatStlpec);
        QCOMPARE(O->Porovnanie().PocetStlpcov(), std::size_t{4});
        QVERIFY(O->Panely[3]->isVisible());
        QVERIFY(!O->ButtonPridatStlpec->isEnabled());
        // The new lane is replayed up to the current position, so it holds as many keys as lane 2.
        // Lane 0 holds 3 after three insertions.
        QCOMPARE(O->Porovnanie().Pozicia(), std::size_t{3}); // rebuilt where it was
        QCOMPARE(O->Porovnanie().Stlpec(3).Tabulka().Pocet,
                 O->Porovnanie().Stlpec(2).Tabulka().Pocet);
        QCOMPARE(O->Porovnanie().Stlpec(0).Tabulka().Pocet, 3);
        QCOMPARE(O->TableCisla->model()->columnCount(), 4);

        // A lane's own m: the window says that α differs.
        QVERIFY(!O->LabelRozneM->isVisible());
        // Ticking the lane's own m enables its spin box.
        O->Panely[1]->CheckBoxVlastneM->click();
        QVERIFY(O->Panely[1]->SpinBoxM->isEnabled());
        O->Panely[1]->SpinBoxM->setValue(17);
        QCOMPARE(O->Porovnanie().Stlpec(1).Velkost(), 17);
        QVERIFY(O->LabelRozneM->isVisible());
        QVERIFY(O->LabelRozneM->text().contains(QStringLiteral("α")));
        // The common size of 11 changes lane 0 but leaves lane 1 at its own 17.
        O->SpinBoxVelkost->setValue(11);
        QCOMPARE(O->Porovnanie().Stlpec(0).Velkost(), 11);
        QCOMPARE(O->Porovnanie().Stlpec(1).Velkost(), 17);

        // Removing lane 1 and then lane 0 leaves two lanes. The warning about differing m goes
        // away because the lane with its own m is gone.
        Klikni(O->Panely[1]->ButtonOdobrat);
        Klikni(O->Panely[0]->ButtonOdobrat);
        QCOMPARE(O->Porovnanie().PocetStlpcov(), std::size_t{2});
        QVERIFY(!O->Panely[2]->isVisible());
        QVERIFY(!O->Panely[0]->ButtonOdobrat->isEnabled()); // two at least
        QVERIFY(!O->LabelRozneM->isVisible());

        // Universal hashing names its draw in the lane.
        Klikni(O->ButtonFunkcie);
        QCOMPARE(O->Porovnanie().PocetStlpcov(), std::size_t{3});
        const int Drawn = O->Porovnanie().Stlpec(2).Univerzalna();
        QVERIFY(O->Panely[2]->LabelNazov->text().contains(
            QStringLiteral("vylosovaná: ") + QString::fromStdString(NazovUniverzalnej(Drawn))));
        // Open hashing has no collision method to choose.
        Vyber(O->Panely[0]->ComboBoxForma, 1);
        QVERIFY(O->Porovnanie().Stlpec(0).Nastavenie().Otvorene);
        QVERIFY(!O->Panely[0]->ComboBoxKolizie->isEnabled());
    }

    // The arrows, Home and End move the cell cursor over every lane's figures and leave
    // the position alone; each cell is read with its row's and its column's heading.
    void numbersTableCellsFromTheKeyboard() {
        TFormPorovnanie* O = Ukaz();
        QVERIFY(O);
        O->PouziZoznam("5 18 31 44 57");
        O->ChodNa(2);
        QTableView* T = O->TableCisla;
        T->setFocus();
        T->setCurrentIndex(T->model()->index(0, 0));
        // Each entry is a key and the cell it must reach. Right from the last of three columns
        // stays at (1, 2), and End at (1, 2) stays there too.
        const struct {
            Qt::Key Klaves;
            int Riadok, Stlpec;
        } Kroky[] = {{Qt::Key_Right, 0, 1}, {Qt::Key_Right, 0, 2}, {Qt::Key_Down, 1, 2},
                     {Qt::Key_Left, 1, 1},  {Qt::Key_End, 1, 2},   {Qt::Key_Right, 1, 2},
                     {Qt::Key_Home, 1, 0},  {Qt::Key_Up, 0, 0}};
        for (const auto& K : Kroky) {
            QTest::keyClick(T, K.Klaves);
            QCOMPARE(T->currentIndex().row(), K.Riadok);
            QCOMPARE(T->currentIndex().column(), K.Stlpec);
            // Moving over cells never changes the comparison's position.
            QCOMPARE(O->Porovnanie().Pozicia(), std::size_t{2});
        }
        QAccessibleInterface* A = QAccessible::queryAccessibleInterface(T);
        QVERIFY(A && A->tableInterface());
        for (int R = 0; R < T->model()->rowCount(); ++R)
            for (int S = 0; S < T->model()->columnCount(); ++S) {
                // Every cell must report one row header and one column header, and their names
                // must equal the model's header data for that row and column.
                QAccessibleInterface* Bunka = A->tableInterface()->cellAt(R, S);
                QVERIFY(Bunka && Bunka->tableCellInterface());
                const QList<QAccessibleInterface*> Riadok =
                    Bunka->tableCellInterface()->rowHeaderCells();
                const QList<QAccessibleInterface*> Stlpec =
                    Bunka->tableCellInterface()->columnHeaderCells();
                QCOMPARE(Riadok.size(), 1);
                QCOMPARE(Stlpec.size(), 1);
                const QString StlpecText = Stlpec[0]->text(QAccessible::Name);
                const QString RiadokText = Riadok[0]->text(QAccessible::Name);
                // Qt 6.4 makes a new, unregistered header cell for every call, which only
                // the registry can delete.
                for (QAccessibleInterface* H : Riadok + Stlpec)
                    QAccessible::deleteAccessibleInterface(
                        QAccessible::registerAccessibleInterface(H));
                // The comparisons come after the header interfaces are released, so a failed
                // QCOMPARE cannot skip that cleanup.
                QCOMPARE(RiadokText, T->model()->headerData(R, Qt::Vertical).toString());
                QCOMPARE(StlpecText, T->model()->headerData(S, Qt::Horizontal).toString());
            }
    }

    void numbersTableReadAsATable() {
        TFormPorovnanie* O = Ukaz();
        QVERIFY(O);
        O->PouziZoznam("5 18 31");
        O->ChodNa(3);
        QAccessibleInterface* A = QAccessible::queryAccessibleInterface(O->TableCisla);
        QVERIFY(A);
        QCOMPARE(A->role(), QAccessible::Table);
        QVERIFY(A->tableInterface());
        QCOMPARE(A->tableInterface()->rowCount(), O->TableCisla->model()->rowCount());
        // Three columns, one for each lane the window starts with.
        QCOMPARE(A->tableInterface()->columnCount(), 3);
        QAccessibleInterface* Bunka = A->tableInterface()->cellAt(0, 0);
        QVERIFY(Bunka);
        // A cell is read by its display text. The column heading is the lane's name, and the cell
        // also carries a non-empty tooltip.
        QCOMPARE(Bunka->text(QAccessible::Name),
                 O->TableCisla->model()->index(0, 0).data().toString());
        QCOMPARE(O->TableCisla->model()->headerData(0, Qt::Horizontal).toString(),
                 QString::fromStdString(O->Porovnanie().Stlpec(0).Nazov()));
        QVERIFY(!O->TableCisla->model()->index(0, 0).data(Qt::ToolTipRole).toString().isEmpty());
    }

    void copiedAndSavedAsCsv() {
        TFormPorovnanie* O = Ukaz();
        QVERIFY(O);
        O->PouziZoznam(DlhyZoznam);
        // Position 14 is just after the fourteenth insertion in DlhyZoznam.
        O->ChodNa(14);
        Klikni(O->ButtonKopirovat);
        // The clipboard gets TextTabulky of the current numbers. The file written by UlozUdaje
        // gets CsvTabulky of the same numbers.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString::fromStdString(TextTabulky(O->Porovnanie().TabulkaCisel())));
        QTemporaryDir Dir;
        const QString Cesta = Dir.filePath("cisla.csv");
        QVERIFY(O->UlozUdaje(Cesta));
        QCOMPARE(Obsah(Cesta), CsvTabulky(O->Porovnanie().TabulkaCisel()));
        QVERIFY(Recorder->Take().empty());
        // A folder that is not there: one warning, nothing written.
        const QString Zla = Dir.filePath("chyba/cisla.csv");
        QVERIFY(!O->UlozUdaje(Zla));
        const std::vector<std::string> Spravy = Recorder->Take();
        QCOMPARE(Spravy.size(), std::size_t{1});
        QVERIFY(
            QString::fromStdString(Spravy[0]).startsWith(QStringLiteral("Údaje sa nepodarilo")));
        QVERIFY(!QFile::exists(Zla));
    }

    void picturesOfAllLanes() {
        TFormPorovnanie* O = Ukaz();
        QVERIFY(O);
        O->PouziZoznam("5 18 31 44");
        O->ChodNa(4);
        QTemporaryDir Dir;
        const QString Png = Dir.filePath("porovnanie.png");
        QVERIFY(O->UlozObrazok(Png));
        QImage Obraz(Png);
        QVERIFY(!Obraz.isNull());
        const QSize Stlpec = O->Panely[0]->Obraz->size();
        // The PNG's size comes from VelkostObrazuPorovnania for the comparison and one lane's
        // picture size. It is wider than three lanes and not all white.
        QCOMPARE(Obraz.size(), VelkostObrazuPorovnania(O->Porovnanie(), Stlpec));
        QVERIFY(Obraz.width() > 3 * Stlpec.width());
        QVERIFY(!Jednofarebny(Obraz, qRgb(255, 255, 255)));

        const QString Svg = Dir.filePath("porovnanie.svg");
        QVERIFY(O->UlozObrazok(Svg));
        QSvgRenderer Citac(Svg);
        QVERIFY(Citac.isValid());
        // The SVG's view box has the same size as the PNG.
        QCOMPARE(Citac.viewBox().size(), Obraz.size());
        // Shapes and texts, not one embedded bitmap: the headings and keys are text.
        const QString Text = QString::fromStdString(Obsah(Svg));
        QVERIFY(!Text.contains(QStringLiteral("<image")));
        // The third " · "-separated part (index 2) of each lane's name must appear in the SVG as
        // text.
        for (std::size_t I = 0; I < 3; ++I)
            QVERIFY(Text.contains(QString::fromStdString(O->Porovnanie().Stlpec(I).Nazov())
                                      .section(QStringLiteral(" · "), 2, 2)));
        // The key 44 appears as element text, which shows the keys are written as text and not
        // drawn as pixels.
        QVERIFY(Text.contains(QStringLiteral(">44<")));
        QVERIFY(Recorder->Take().empty());

        // Saving to a folder that does not exist fails, and exactly one message is recorded.
        QVERIFY(!O->UlozObrazok(Dir.filePath("chyba/p.png")));
        QCOMPARE(Recorder->Take().size(), std::size_t{1});
    }
};

// Builds the test's main with its application object and runs every private slot. Because Q_OBJECT
// is declared in this source file, the moc output for it has to be included here.
QTEST_MAIN(TestComparisonWindow)
#include "ComparisonWindowTest.moc"
