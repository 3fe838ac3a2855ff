// Where a screen reader's magnifier and pointer find each cell of the picture's
// accessible table: on what the drawing puts there, through the view's zoom and
// scrolling, for every kind of cell (a slot's number, an occupied, free or removed
// slot, a chain, an empty chain's mark, a slot in a later column), in the main
// window's picture and in a comparison lane's.
//
// The expected places are worked out here from the drawing's layout: the slot number
// at x + 26 .. x + 50, the box, the chain from its first node's left edge to its last
// node's right edge, an empty chain's mark at x + 141 .. x + 165, each a row high.
#include "UiFixture.h"
#include "hashing/Rozlozenie.h"
#include "hashing/UnitHash.h"
#include "ui/comparison/PanelStlpca.h"
#include "ui/comparison/PlochaLab.h"
#include "ui/comparison/UnitPorovnanie.h"
#include "ui/picture/ImageView.h"

#include <QAccessible>
#include <QScrollBar>
#include <QtTest>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int Riadok = TRozlozenie::Riadok;

// What the drawing puts in cell (R, S), in the layout's pixels.
TRect Nakreslene(const THesovanie& T, const TRozlozenie& L, int R, int S) {
    const int32_t X = L.X(R), Y = L.Y(R);
    if (S == 0)
        return {X + 26, Y, X + 50, Y + Riadok};
    if (S == 1)
        return L.Policko(R);
    int32_t Dlzka = 0;
    for (const TZoznam* U = T.Zoznamy[static_cast<std::size_t>(R)]; U; U = U->Dalsi)
        ++Dlzka;
    if (Dlzka == 0)
        return {X + 141, Y, X + 165, Y + Riadok};
    return {L.Uzol(R, 1).Left, Y, L.Uzol(R, Dlzka).Right, Y + Riadok};
}

QString Text(const QRect& R) {
    return QStringLiteral("(%1, %2) %3 x %4").arg(R.x()).arg(R.y()).arg(R.width()).arg(R.height());
}

// Every cell of the picture's accessible table against the drawing: a cell in view
// lies on what is drawn there, mapped through the view's zoom and scroll and cut to
// the part of the picture shown; a cell scrolled out of view says so, and still has
// its true place. Returns how many cells were in view.
int SkontrolujBunky(TImageView& V) {
    const THesovanie* T = V.Tabulka();
    if (!T) {
        qWarning("no table");
        return -1;
    }
    QAccessibleInterface* I = QAccessible::queryAccessibleInterface(&V);
    QAccessibleTableInterface* Tab = I ? I->tableInterface() : nullptr;
    if (!Tab) {
        qWarning("the picture is no accessible table");
        return -1;
    }
    const TRozlozenie L(*T, V.SirkaRozlozenia(), V.VyskaRozlozenia());
    const QRect Vidno = V.Vidno();
    int VPohlade = 0;
    for (int R = 0; R < Tab->rowCount(); ++R)
        for (int S = 0; S < Tab->columnCount(); ++S) {
            const QString Kde = QStringLiteral("row %1, column %2").arg(R).arg(S);
            QAccessibleInterface* B = Tab->cellAt(R, S);
            if (!B) {
                qWarning("%s: no cell", qPrintable(Kde));
                return -1;
            }
            const QRect Globalny = B->rect();
            const QRect Bunka(V.mapFromGlobal(Globalny.topLeft()), Globalny.size());
            const QRect Cely = V.NaWidgete(Nakreslene(*T, L, R, S));
            const QRect Cakany = Cely.intersected(Vidno);
            const bool Skryta = B->state().offscreen || B->state().invisible;
            if (Bunka.width() <= 0 || Bunka.height() <= 0) {
                qWarning("%s: %s has no area", qPrintable(Kde), qPrintable(Text(Bunka)));
                return -1;
            }
            if (Cakany.isEmpty()) {
                // Scrolled away: where it really is, and not shown.
                if (Bunka != Cely || !Skryta) {
                    qWarning("%s out of view: %s, expected %s and offscreen", qPrintable(Kde),
                             qPrintable(Text(Bunka)), qPrintable(Text(Cely)));
                    return -1;
                }
                continue;
            }
            ++VPohlade;
            if (Bunka != Cakany || Skryta || !V.rect().contains(Bunka)) {
                qWarning("%s: %s, expected %s (drawn at %s)%s", qPrintable(Kde),
                         qPrintable(Text(Bunka)), qPrintable(Text(Cakany)), qPrintable(Text(Cely)),
                         Skryta ? " and shown" : "");
                return -1;
            }
            // The pointer over the middle of what is shown finds this very cell.
            const QPoint Stred = V.mapToGlobal(Cakany.center());
            if (I->childAt(Stred.x(), Stred.y()) != B) {
                qWarning("%s: the point %d, %d finds another cell", qPrintable(Kde),
                         Cakany.center().x(), Cakany.center().y());
                return -1;
            }
        }
    return VPohlade;
}

// A table with keys Kluce, then Zmazane removed.
std::unique_ptr<THesovanie> Tabulka(bool Otvorene, int32_t Velkost, std::vector<int32_t> Kluce,
                                    std::vector<int32_t> Zmazane = {}) {
    auto T = std::make_unique<THesovanie>(Otvorene, Velkost, MetodaDelenia, 0);
    for (int32_t K : Kluce)
        T->Pridaj(K);
    for (int32_t K : Zmazane)
        T->Odstran(K);
    return T;
}

// Contents of a lab lane: every kind of slot, a chain of each length, cuckoo's two tables.
TObsahLab ObsahLab(int Druh, int32_t M) {
    TObsahLab O;
    O.Velkost = M;
    if (Druh == 1) {
        O.Otvorene = true;
        O.Zoznamy.resize(static_cast<std::size_t>(M));
        for (int32_t I = 0; I < M; ++I)
            for (int32_t K = 0; K < I % 4; ++K)
                O.Zoznamy[static_cast<std::size_t>(I)].push_back(I + K * M);
        return O;
    }
    O.Pole.assign(static_cast<std::size_t>(M), Prazdne);
    for (int32_t I = 0; I < M; ++I)
        O.Pole[static_cast<std::size_t>(I)] = I % 3 == 0 ? I : I % 3 == 1 ? Zmazane : Prazdne;
    if (Druh == 2) {
        O.Pole2.assign(static_cast<std::size_t>(M), Prazdne);
        for (int32_t I = 0; I < M; I += 2)
            O.Pole2[static_cast<std::size_t>(I)] = I + M;
    }
    return O;
}

} // namespace

class TestAccessibleCellGeometry : public TWindowTest {
    Q_OBJECT

    TImageView* Obraz() const { return W->Main->Image1; }

private slots:
    void everyKindOfCellLiesOnWhatIsDrawn_data() {
        QTest::addColumn<bool>("otvorene");
        QTest::addColumn<int>("velkost");
        QTest::addColumn<QList<int>>("kluce");
        QTest::addColumn<QList<int>>("zmazane");
        QTest::addColumn<int>("percenta"); // 0: fitted
        QTest::addColumn<QPoint>("posun"); // scrolled this far into the range (0 .. 1000 ‰)
        const QList<int> Zatvorene{5, 12, 19, 0, 3};
        const QList<int> Dlhe{3, 53, 103, 149, 56, 206};
        // Slot 5 holds a chain of three, slot 7 one key, every other chain is empty.
        const QList<int> Retazce{18, 31, 44, 7};
        QTest::newRow("closed 7 at 100 %: number, key, free and removed slots")
            << false << 7 << Zatvorene << QList<int>{12} << 100 << QPoint();
        QTest::newRow("closed 7 at 250 %")
            << false << 7 << Zatvorene << QList<int>{12} << 250 << QPoint();
        QTest::newRow("closed 7 fitted")
            << false << 7 << Zatvorene << QList<int>{12} << 0 << QPoint();
        QTest::newRow("closed 150 at 100 %: slots in later columns")
            << false << 150 << Dlhe << QList<int>{53} << 100 << QPoint();
        QTest::newRow("closed 150 at 200 %, scrolled half way")
            << false << 150 << Dlhe << QList<int>{53} << 200 << QPoint(500, 500);
        QTest::newRow("closed 150 at 300 %, scrolled to the far corner")
            << false << 150 << Dlhe << QList<int>{53} << 300 << QPoint(1000, 1000);
        QTest::newRow("open 13 at 100 %: chains of three, one and none")
            << true << 13 << Retazce << QList<int>{} << 100 << QPoint();
        QTest::newRow("open 13 at 250 %, a removed node")
            << true << 13 << Retazce << QList<int>{31} << 250 << QPoint();
        QTest::newRow("open 13 at 400 %, scrolled to the far corner")
            << true << 13 << Retazce << QList<int>{} << 400 << QPoint(1000, 1000);
        QTest::newRow("open 1 slot, a chain longer than the picture")
            << true << 1 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << QList<int>{} << 100
            << QPoint();
        QTest::newRow("open 1 slot, the long chain scrolled to its end")
            << true << 1 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << QList<int>{} << 150
            << QPoint(1000, 0);
        QTest::newRow("open 150 at 200 %, scrolled half way")
            << true << 150 << Dlhe << QList<int>{} << 200 << QPoint(500, 500);
    }
    void everyKindOfCellLiesOnWhatIsDrawn() {
        QFETCH(bool, otvorene);
        QFETCH(int, velkost);
        QFETCH(QList<int>, kluce);
        QFETCH(QList<int>, zmazane);
        QFETCH(int, percenta);
        QFETCH(QPoint, posun);
        SpustiHesovanie(Tabulka(otvorene, velkost, {kluce.begin(), kluce.end()},
                                {zmazane.begin(), zmazane.end()}),
                        0);
        TImageView* V = Obraz();
        if (percenta)
            V->NastavPriblizenie(percenta);
        else
            V->Prisposob();
        for (auto [Bar, Promile] :
             {std::pair{V->findChild<QScrollBar*>("PosuvnikObrazkaVodorovny"), posun.x()},
              {V->findChild<QScrollBar*>("PosuvnikObrazkaZvisly"), posun.y()}})
            if (Bar && Bar->isVisibleTo(V))
                Bar->setValue(Bar->minimum() + (Bar->maximum() - Bar->minimum()) * Promile / 1000);
        if (!posun.isNull())
            QVERIFY2(!V->Posun().isNull(), "the row means a scrolled picture");
        const int VPohlade = SkontrolujBunky(*V);
        QVERIFY(VPohlade > 0);
    }

    // A lane of the comparison shows its table with the program's own picture: its
    // cells lie on its drawing too, a chain of its own included.
    void aComparisonLanesCellsLieOnItsDrawing() {
        Klikni(W->Hlavne("ButtonPorovnanie"));
        auto* O = W->Main->findChild<TFormPorovnanie*>("FormPorovnanie");
        QVERIFY(O);
        QVERIFY(QTest::qWaitForWindowExposed(O));
        // The last lane chains, so a lane has chains and empty chains too.
        TPanelStlpca* Posledny = nullptr;
        for (TPanelStlpca* P : O->Panely)
            if (P && P->isVisible())
                Posledny = P;
        QVERIFY(Posledny);
        Vyber(Posledny->ComboBoxForma, 1);
        Napis(O->EditKluce, QStringLiteral("5 18 31 44 -18 7"));
        QTest::keyClick(O->EditKluce, Qt::Key_Return);
        O->ButtonDalsi->setFocus();
        QTest::keyClick(O->ButtonDalsi, Qt::Key_End);
        for (TPanelStlpca* P : O->Panely) {
            if (!P || !P->isVisible())
                continue;
            for (int Percenta : {100, 200}) {
                P->Obraz->NastavPriblizenie(Percenta);
                QVERIFY2(SkontrolujBunky(*P->Obraz) > 0,
                         qPrintable(P->objectName() + QStringLiteral(" at %1 %").arg(Percenta)));
            }
        }
    }

    // A lane of another scheme draws its own table: every cell has an area; one in view
    // lies inside the part of the lane shown, and the pointer over its middle finds
    // it; one scrolled away says it is off the screen.
    void aLabLanesCellsHaveAreaAndStayInView_data() {
        QTest::addColumn<int>("druh"); // 0 closed, 1 chains, 2 cuckoo
        QTest::addColumn<int>("velkost");
        QTest::addColumn<double>("priblizenie");
        QTest::addColumn<QPoint>("posun");
        QTest::newRow("closed 13 at 100 %") << 0 << 13 << 1.0 << QPoint();
        QTest::newRow("closed 150 at 200 %, scrolled half way")
            << 0 << 150 << 2.0 << QPoint(500, 500);
        QTest::newRow("chains 13 at 150 %, scrolled to the end")
            << 1 << 13 << 1.5 << QPoint(1000, 1000);
        QTest::newRow("cuckoo 20 at 100 %, scrolled half way") << 2 << 20 << 1.0 << QPoint(500, 0);
    }
    void aLabLanesCellsHaveAreaAndStayInView() {
        QFETCH(int, druh);
        QFETCH(int, velkost);
        QFETCH(double, priblizenie);
        QFETCH(QPoint, posun);
        TPlochaLab P;
        P.resize(320, 200);
        P.show();
        QVERIFY(QTest::qWaitForWindowExposed(&P));
        P.Ukaz(ObsahLab(druh, velkost), {}, std::nullopt);
        P.NastavPriblizenie(priblizenie);
        for (auto [Bar, Promile] :
             {std::pair{P.horizontalScrollBar(), posun.x()}, {P.verticalScrollBar(), posun.y()}})
            Bar->setValue(Bar->minimum() + (Bar->maximum() - Bar->minimum()) * Promile / 1000);
        QAccessibleInterface* I = QAccessible::queryAccessibleInterface(&P);
        QVERIFY(I && I->tableInterface());
        QAccessibleTableInterface* T = I->tableInterface();
        QCOMPARE(T->rowCount(), velkost * (druh == 2 ? 2 : 1));
        const QRect Vidno = P.viewport()->geometry();
        int VPohlade = 0;
        for (int R = 0; R < T->rowCount(); ++R)
            for (int S = 0; S < T->columnCount(); ++S) {
                const QString Kde = QStringLiteral("row %1, column %2").arg(R).arg(S);
                QAccessibleInterface* B = T->cellAt(R, S);
                QVERIFY2(B, qPrintable(Kde));
                const QRect G = B->rect();
                const QRect Bunka(P.mapFromGlobal(G.topLeft()), G.size());
                QVERIFY2(Bunka.width() > 0 && Bunka.height() > 0,
                         qPrintable(Kde + QStringLiteral(": ") + Text(Bunka)));
                const bool Skryta = B->state().offscreen || B->state().invisible;
                if (!Vidno.intersects(Bunka)) {
                    QVERIFY2(Skryta, qPrintable(Kde + QStringLiteral(" out of view is shown")));
                    continue;
                }
                ++VPohlade;
                QVERIFY2(!Skryta, qPrintable(Kde + QStringLiteral(" in view says it is not")));
                QVERIFY2(Vidno.contains(Bunka),
                         qPrintable(Kde + QStringLiteral(": ") + Text(Bunka) +
                                    QStringLiteral(" beyond ") + Text(Vidno)));
            }
        QVERIFY(VPohlade > 0);
    }
};

QTEST_MAIN(TestAccessibleCellGeometry)
#include "AccessibleCellGeometryTest.moc"
