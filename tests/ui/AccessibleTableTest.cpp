// The picture as a screen reader reads it: an accessible table with a row per slot,
// cells that give back their place, a focused cell that follows the keyboard's slot
// cursor and every step shown, and cells that go with the table they were made for.
#include "UiFixture.h"
#include "hashing/Rozlozenie.h"
#include "hashing/UnitHash.h"
#include "ui/picture/ImageView.h"
#include "ui/picture/KurzorObrazka.h"
#include "ui/practice/UnitPrecvicovanie.h"
#include "ui/trace/UnitPriebeh.h"

#include <QAccessible>
#include <QListWidget>
#include <QtTest>
#include <vector>

namespace {

std::vector<QAccessible::Event> Udalosti;
void Zaznamenaj(QAccessibleEvent* Udalost) {
    Udalosti.push_back(Udalost->type());
}
long Pocet(QAccessible::Event Typ) {
    return static_cast<long>(std::count(Udalosti.begin(), Udalosti.end(), Typ));
}

// Events reach an update handler only while the platform's accessibility layer is
// active, which Qt's public API cannot switch on (the offscreen platform never is):
// where it is off, the counts of events are not checked. tests/ui/atspi_test.sh
// --qtest runs the test again where it is on, and says so.
bool Hlasi() {
    if (qEnvironmentVariableIntValue("HES_A11Y_AKTIVNE") == 1 && !QAccessible::isActive())
        qFatal("Qt's accessibility layer is off, though the accessibility bus is up");
    return QAccessible::isActive();
}

} // namespace

class TestAccessibleTable : public TWindowTest {
    Q_OBJECT

public:
    // Every event is recorded here instead of going to a screen reader.
    TestAccessibleTable() {
        QAccessible::installUpdateHandler(Zaznamenaj);
        QAccessible::setActive(true);
    }
    ~TestAccessibleTable() override { QAccessible::installUpdateHandler(nullptr); }

private:
    QAccessibleInterface* Obraz() const {
        return QAccessible::queryAccessibleInterface(W->Main->Image1);
    }
    QAccessibleTableInterface* Tabulka() const { return Obraz()->tableInterface(); }
    QString Bunka(int R, int S) const {
        QAccessibleInterface* B = Tabulka()->cellAt(R, S);
        return B ? B->text(QAccessible::Name) : QStringLiteral("<null>");
    }
    void Pridaj(const QString& Cislo) {
        Napis(W->Hlavne<QLineEdit>("EditCislo"), Cislo);
        Klikni(W->Hlavne("ButtonPridat"));
        Recorder->Take();
    }
    // The focused cell as row, column.
    QPoint Fokus() const {
        QAccessibleInterface* F = Obraz()->focusChild();
        if (!F || !F->tableCellInterface())
            return {-1, -1};
        return {F->tableCellInterface()->rowIndex(), F->tableCellInterface()->columnIndex()};
    }
    void Klaves(Qt::Key K) { QTest::keyClick(W->Main->Image1, K); }
    // The keyboard's focus on the picture; on a real display the window must be the
    // active one first. With a tool window of the test in front, a display without a
    // window manager may keep that one active: the keys are sent to the picture
    // itself all the same, and only the focus events' counts need the focus.
    void Zaostri() {
        W->Main->activateWindow();
        (void)QTest::qWaitForWindowActive(W->Main.get());
        W->Main->Image1->setFocus();
        (void)QTest::qWaitFor([this] { return W->Main->Image1->hasFocus(); }, 1000);
    }

private slots:

    void everyCellGivesBackItsPlace_data() {
        QTest::addColumn<QString>("velkost");
        QTest::addColumn<int>("forma");
        QTest::addColumn<int>("stlpce");
        QTest::newRow("closed, 1 slot") << "1" << 0 << 2;
        QTest::newRow("closed, 7 slots") << "7" << 0 << 2;
        QTest::newRow("closed, 150 slots") << "150" << 0 << 2;
        QTest::newRow("open, 1 slot") << "1" << 1 << 3;
        QTest::newRow("open, 7 slots") << "7" << 1 << 3;
        QTest::newRow("open, 150 slots") << "150" << 1 << 3;
    }
    void everyCellGivesBackItsPlace() {
        QFETCH(QString, velkost);
        QFETCH(int, forma);
        QFETCH(int, stlpce);
        Spusti(*W, velkost, forma);
        QAccessibleTableInterface* T = Tabulka();
        QVERIFY(T);
        const int Riadky = velkost.toInt();
        QCOMPARE(T->rowCount(), Riadky);
        QCOMPARE(T->columnCount(), stlpce);
        QCOMPARE(Obraz()->childCount(), Riadky * stlpce);
        QCOMPARE(T->columnDescription(1), QStringLiteral("Obsah"));
        for (int R = 0; R < Riadky; ++R)
            for (int S = 0; S < stlpce; ++S) {
                QAccessibleInterface* B = T->cellAt(R, S);
                QVERIFY(B);
                QCOMPARE(B->tableCellInterface()->rowIndex(), R);
                QCOMPARE(B->tableCellInterface()->columnIndex(), S);
                const int I = Obraz()->indexOfChild(B);
                QCOMPARE(Obraz()->child(I), B);
                QCOMPARE(B->parent(), Obraz());
                QCOMPARE(T->cellAt(R, S), B); // the same cell, not a new one
            }
        for (auto [R, S] : {std::pair{-1, 0}, {Riadky, 0}, {0, -1}, {0, stlpce}})
            QVERIFY(!T->cellAt(R, S));
        QVERIFY(!Obraz()->child(-1));
        QVERIFY(!Obraz()->child(Riadky * stlpce));
        QCOMPARE(Obraz()->indexOfChild(nullptr), -1);
    }

    void cellsSayWhatTheTableHolds() {
        Spusti(*W, "7");
        for (const char* K : {"5", "12", "19"})
            Pridaj(QString::fromLatin1(K));
        QCOMPARE(Obraz()->text(QAccessible::Name),
                 QStringLiteral("Zatvorené hešovanie, 7 miest, 3 kľúče"));
        QCOMPARE(Bunka(5, 1), QStringLiteral("5"));
        QCOMPARE(Bunka(6, 1), QStringLiteral("12"));
        QCOMPARE(Bunka(0, 1), QStringLiteral("19"));
        QCOMPARE(Bunka(3, 1), QStringLiteral("prázdne"));
        QCOMPARE(Bunka(3, 0), QStringLiteral("3"));
        // Each change is told: the table's data, and its name with the count.
        Udalosti.clear();
        Napis(W->Hlavne<QLineEdit>("EditCislo"), "12");
        Klikni(W->Hlavne("ButtonOdstranit"));
        if (Hlasi())
            QVERIFY(Pocet(QAccessible::TableModelChanged) >= 1);
        if (Hlasi())
            QVERIFY(Pocet(QAccessible::NameChanged) >= 1);
        QCOMPARE(Bunka(6, 1), QStringLiteral("zmazané"));
    }

    void openChainsAreReadInOrder() {
        Spusti(*W, "13", 1);
        for (const char* K : {"18", "31", "44"})
            Pridaj(QString::fromLatin1(K));
        QCOMPARE(Bunka(5, 2), QStringLiteral("18 → 31 → 44"));
        QCOMPARE(Bunka(5, 1), QStringLiteral("3 kľúče"));
        QCOMPARE(Bunka(4, 2), QStringLiteral("prázdny"));
    }

    void noTableNoCellsAndNothingCrashes() {
        QVERIFY(Obraz()->tableInterface());
        QCOMPARE(Tabulka()->rowCount(), 0);
        QVERIFY(!Tabulka()->cellAt(0, 0));
        QVERIFY(!Obraz()->focusChild());
        QVERIFY(Obraz()->text(QAccessible::Name).contains(QStringLiteral("nie je spustené")));
        Zaostri();
        Klaves(Qt::Key_Down);
        Klaves(Qt::Key_Return);
        QVERIFY(!Obraz()->focusChild());
    }

    void cellsGoWithTheirTable_data() {
        QTest::addColumn<bool>("koniec");
        QTest::newRow("hashing ended") << true;
        QTest::newRow("another table started (as an opened session does)") << false;
    }
    void cellsGoWithTheirTable() {
        QFETCH(bool, koniec);
        Spusti(*W, "7");
        Pridaj("5");
        const QAccessible::Id Stara = QAccessible::uniqueId(Tabulka()->cellAt(5, 1));
        QVERIFY(QAccessible::accessibleInterface(Stara));
        if (koniec)
            UkonciHesovanie();
        else
            SpustiHesovanie(false, 7, 0, 0);
        QVERIFY(!QAccessible::accessibleInterface(Stara));
        if (Hlasi())
            QVERIFY(Pocet(QAccessible::TableModelChanged) >= 1);
        if (!koniec)
            QCOMPARE(Bunka(5, 1), QStringLiteral("prázdne"));
    }

    void undoneChangeIsReadAtOnce() {
        Spusti(*W, "7");
        Pridaj("5");
        QAccessibleInterface* B = Tabulka()->cellAt(5, 1);
        QCOMPARE(B->text(QAccessible::Name), QStringLiteral("5"));
        Klikni(W->Hlavne("ButtonSpat"));
        QCOMPARE(Tabulka()->cellAt(5, 1)->text(QAccessible::Name), QStringLiteral("prázdne"));
    }

    void tabReachesThePictureAfterTheNumberCommands() {
        Spusti(*W, "7");
        Zaostri();
        W->Hlavne("ButtonVyprazdnit")->setFocus();
        QTest::keyClick(W->Hlavne("ButtonVyprazdnit"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(W->Main->Image1));
        QTest::keyClick(W->Main->Image1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(W->Hlavne("ButtonPriebeh")));
    }

    void cursorKeysMoveTheFocusedCell_data() {
        QTest::addColumn<int>("forma");
        QTest::addColumn<QList<int>>("klavesy");
        QTest::addColumn<QPoint>("bunka");
        QTest::newRow("closed: down twice")
            << 0 << QList<int>{Qt::Key_Down, Qt::Key_Down} << QPoint(2, 1);
        QTest::newRow("closed: end, then up")
            << 0 << QList<int>{Qt::Key_End, Qt::Key_Up} << QPoint(11, 1);
        QTest::newRow("closed: up at the top stays")
            << 0 << QList<int>{Qt::Key_Up, Qt::Key_Home} << QPoint(0, 1);
        QTest::newRow("closed: page down to the end")
            << 0 << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown} << QPoint(12, 1);
        QTest::newRow("open: right walks into the chain")
            << 1 << QList<int>{Qt::Key_End, Qt::Key_Up, Qt::Key_Up, Qt::Key_Right} << QPoint(10, 2);
        QTest::newRow("open: left back to the slot")
            << 1 << QList<int>{Qt::Key_PageDown, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}
            << QPoint(11, 1);
    }
    void cursorKeysMoveTheFocusedCell() {
        QFETCH(int, forma);
        QFETCH(QList<int>, klavesy);
        QFETCH(QPoint, bunka);
        Spusti(*W, "13", forma);
        Pridaj("10");
        Zaostri();
        QCOMPARE(Fokus(), QPoint(0, 1));
        Udalosti.clear();
        for (int K : klavesy)
            Klaves(static_cast<Qt::Key>(K));
        QCOMPARE(Fokus(), bunka);
        if (Hlasi())
            QVERIFY(Pocet(QAccessible::Focus) >= 1);
        QVERIFY(Obraz()->focusChild()->state().focused);
    }

    // As :focus-visible: the frame shows with the focus after a keyboard move, never
    // after a click, never in the bitmap; it lies on the cursor's own box.
    void theCursorFrameIsDrawnOnlyWithTheFocus() {
        Spusti(*W, "7");
        const QImage Bez = W->Main->Image1->grab().toImage();
        Zaostri();
        QCOMPARE(W->Main->Image1->grab().toImage(), Bez);
        Klaves(Qt::Key_Down);
        const QImage S = W->Main->Image1->grab().toImage();
        QVERIFY(S != Bez);
        // Every pixel the frame changes lies on slot 1's box, none in slot 2's.
        const TRozlozenie L(*Hesovanie, W->Main->Image1->SirkaRozlozenia(),
                            W->Main->Image1->VyskaRozlozenia());
        const TRect B = L.Policko(1);
        const QRect Box(B.Left, B.Top, B.Right - B.Left, B.Bottom - B.Top);
        for (int Y = 0; Y < S.height(); ++Y)
            for (int X = 0; X < S.width(); ++X)
                if (S.pixel(X, Y) != Bez.pixel(X, Y))
                    QVERIFY2(Box.contains(X, Y),
                             qPrintable(QStringLiteral("%1, %2").arg(X).arg(Y)));
        QCOMPARE(Rgb(W->Main->Image1->Bitmap()), Reference(W->Main->Image1->Bitmap().size()));
        // A click takes the frame away, though the focus stays.
        QTest::mouseClick(W->Main->Image1, Qt::LeftButton, {}, QPoint(95, 16));
        QVERIFY(W->Main->Image1->hasFocus());
        QCOMPARE(W->Main->Image1->grab().toImage(), Bez);
    }

    void aTraceStepMovesTheFocusWithItsWords() {
        Spusti(*W, "7");
        Pridaj("5");
        Pridaj("12"); // 5 is at slot 5: 12 goes on to 6
        Klikni(W->Hlavne("ButtonPriebeh"));
        FormMain->FormPriebeh()->ChodNaKrok(0);
        QCOMPARE(Fokus(), QPoint(5, 1));
        const QString Slova = Obraz()->focusChild()->text(QAccessible::Description);
        QVERIFY2(Slova.contains(QStringLiteral("5")), qPrintable(Slova));
        FormMain->FormPriebeh()->ChodNaKrok(1);
        QCOMPARE(Fokus(), QPoint(6, 1));
        QVERIFY(Obraz()->focusChild()->text(QAccessible::Description) != Slova);
        // The student's own keys take over again.
        Zaostri();
        Klaves(Qt::Key_Home);
        QCOMPARE(Fokus(), QPoint(0, 1));
        QVERIFY(Obraz()->focusChild()->text(QAccessible::Description).isEmpty());
    }

    // Stepping: before the last step the stored key's cell still reads free, as the
    // picture paints it, and the screen reader is told when that changes.
    void aStepBeforeTheLastReadsTheSlotAsItWas() {
        Spusti(*W, "7");
        Pridaj("5");
        Klikni(W->Hlavne("ButtonPriebeh"));
        Pridaj("12"); // 5 is at slot 5: 12 goes on to 6
        TFormPriebeh* F = FormMain->FormPriebeh();
        QCOMPARE(F->PocetKrokov(), 2);
        QCOMPARE(Bunka(6, 1), QStringLiteral("12"));
        Udalosti.clear();
        F->ChodNaKrok(0);
        QCOMPARE(Bunka(6, 1), QStringLiteral("prázdne"));
        QCOMPARE(Obraz()->text(QAccessible::Name),
                 QStringLiteral("Zatvorené hešovanie, 7 miest, 1 kľúč"));
        if (Hlasi())
            QVERIFY(Pocet(QAccessible::TableModelChanged) >= 1);
        Udalosti.clear();
        F->ChodNaKrok(1);
        QCOMPARE(Bunka(6, 1), QStringLiteral("12"));
        if (Hlasi())
            QVERIFY(Pocet(QAccessible::TableModelChanged) >= 1);
    }

    // A screen reader's magnifier and pointer use the cells' rectangles: at any zoom
    // they must lie on the boxes drawn, and a point on a box must find its cell.
    void atAnyZoomCellsLieOnTheirBoxes_data() {
        QTest::addColumn<int>("percenta"); // 0: fitted
        QTest::addColumn<int>("forma");
        QTest::newRow("closed at 100 %") << 100 << 0;
        QTest::newRow("closed at 200 %") << 200 << 0;
        QTest::newRow("closed fitted") << 0 << 0;
        QTest::newRow("open at 250 %") << 250 << 1;
    }
    void atAnyZoomCellsLieOnTheirBoxes() {
        QFETCH(int, percenta);
        QFETCH(int, forma);
        Spusti(*W, "7", forma);
        Pridaj("5");
        TImageView* V = W->Main->Image1;
        if (percenta)
            V->NastavPriblizenie(percenta);
        else
            V->Prisposob();
        const TRozlozenie R(*Hesovanie, V->SirkaRozlozenia(), V->VyskaRozlozenia());
        const int Stlpec = forma ? 2 : 1;
        // In open hashing only slot 5 has a node to point at.
        for (int Riadok : forma ? std::vector<int>{5} : std::vector<int>{0, 5, 6}) {
            const TRect Box = forma ? R.Uzol(Riadok, 1) : R.Policko(Riadok);
            const QRect Cakany = V->NaWidgete(Box);
            const QRect Bunka(V->mapFromGlobal(Tabulka()->cellAt(Riadok, Stlpec)->rect().topLeft()),
                              Tabulka()->cellAt(Riadok, Stlpec)->rect().size());
            QVERIFY2(Bunka.contains(Cakany.center()),
                     qPrintable(QStringLiteral("row %1").arg(Riadok)));
            if (forma == 0)
                QCOMPARE(Bunka, Cakany);
            const QPoint Stred = V->mapToGlobal(Cakany.center());
            QAccessibleInterface* Najdena = Obraz()->childAt(Stred.x(), Stred.y());
            QVERIFY(Najdena);
            QCOMPARE(Najdena->tableCellInterface()->rowIndex(), Riadok);
        }
    }

    void theCursorFrameIsDrawnWhenZoomed() {
        Spusti(*W, "7");
        W->Main->Image1->NastavPriblizenie(200);
        const QImage Bez = W->Main->Image1->grab().toImage();
        Zaostri();
        Klaves(Qt::Key_Down);
        QTRY_VERIFY(W->Main->Image1->grab().toImage() != Bez);
    }

    void practiceIsAnsweredByEnterOnTheCursor_data() {
        QTest::addColumn<int>("percenta");
        QTest::newRow("at 100 %") << 100;
        QTest::newRow("at 300 %, where the layout is smaller than the widget") << 300;
    }
    void practiceIsAnsweredByEnterOnTheCursor() {
        QFETCH(int, percenta);
        Spusti(*W, "7");
        Pridaj("5");
        W->Main->Image1->NastavPriblizenie(percenta);
        Klikni(W->Hlavne("ButtonPrecvicovanie"));
        // A task of one's own: add 12, whose home slot is 5.
        Vyber(FormMain->FormPrecvicovanie()->ComboBoxOperacia, 0);
        Napis(FormMain->FormPrecvicovanie()->EditVlastneCislo, "12");
        QTest::keyClick(FormMain->FormPrecvicovanie()->EditVlastneCislo, Qt::Key_Return);
        const int Pred = FormMain->FormPrecvicovanie()->ListOdpovede->count();
        Zaostri();
        for (int I = 0; I < 5; ++I)
            Klaves(Qt::Key_Down);
        Klaves(Qt::Key_Return);
        QCOMPARE(FormMain->FormPrecvicovanie()->ListOdpovede->count(), Pred + 1);
        QCOMPARE(FormMain->FormPrecvicovanie()->LabelPoznamka->text(), QStringLiteral("Správne."));
        // The answer shown is where the focus went, with its line as the words.
        QCOMPARE(Fokus(), QPoint(5, 1));
        QCOMPARE(Obraz()->focusChild()->text(QAccessible::Description),
                 FormMain->FormPrecvicovanie()->ListOdpovede->item(Pred)->text());
    }
};

QTEST_MAIN(TestAccessibleTable)
#include "AccessibleTableTest.moc"
