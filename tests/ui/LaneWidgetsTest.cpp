// A lane's picture and its cost chart as widgets: the picture is an accessible table
// (a row per slot, RiadkyLab's words as cells, the step's cell focused with its
// sentence), it is drawn anew at its zoom (sharp, never a stretched bitmap) and
// scrolls what it cannot show; the lengths the drawing reserves for texts hold for the
// face it really draws in; the chart paints the experiment's way and says its numbers.
#include "experiment/GrafCien.h"
#include "picture/Kontrast.h"
#include "picture/ObrazLab.h"
#include "picture/Priblizenie.h"
#include "picture/ZnackaZmazanych.h"
#include "platform/qt/CanvasUnits.h"
#include "ui/comparison/GrafCien.h"
#include "ui/comparison/PlochaLab.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>
#include <QScrollBar>
#include <QtTest>

namespace {

// Cuckoo, m = 11, with words: T₁[9] holds "hešovanie", T₂[1] a long word.
TObsahLab Kukucka() {
    TObsahLab O;
    O.Velkost = 11;
    O.Pole.assign(11, Prazdne);
    O.Pole2.assign(11, Prazdne);
    O.Pole[9] = 0;
    O.Pole2[1] = 1;
    O.Pole[3] = Zmazane;
    O.Pocet = 2;
    return O;
}

std::string Slovo(int32_t K) {
    return K == 0 ? "hešovanie" : K == 1 ? "Wolfeschlegelsteinhausen" : std::to_string(K);
}

TObsahLab Zatvorena(int32_t M) {
    TObsahLab O;
    O.Velkost = M;
    O.Pole.assign(static_cast<std::size_t>(M), Prazdne);
    for (int32_t I = 0; I < M; I += 2)
        O.Pole[static_cast<std::size_t>(I)] = I + M;
    return O;
}

QImage Vykresli(QWidget& W) {
    QImage Obraz(W.size(), QImage::Format_RGB32);
    Obraz.fill(Qt::red);
    W.render(&Obraz);
    return Obraz;
}

} // namespace

class TestLaneWidgets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QAccessible::setActive(true); }

    void PlochaJePristupnaTabulka_data();
    void PlochaJePristupnaTabulka();
    void BunkyIduSTabulkouInehoTvaru();
    void PriblizenieKresliOstroVMierke_data();
    void PriblizenieKresliOstroVMierke();
    void VelkaTabulkaSaPosuva();
    void ZmazaneMiestoAKontrastneFarby();
    void TextyVojduDoMiestaKtoreImKresbaDava();
    void GrafCienKresliAHovori();
};

void TestLaneWidgets::PlochaJePristupnaTabulka_data() {
    QTest::addColumn<bool>("Otvorene");
    QTest::addColumn<bool>("SKrokom");
    QTest::newRow("kukucka_so_slovami") << false << false;
    QTest::newRow("kukucka_pri_vyhodeni") << false << true;
    QTest::newRow("retazce") << true << false;
}

void TestLaneWidgets::PlochaJePristupnaTabulka() {
    QFETCH(bool, Otvorene);
    QFETCH(bool, SKrokom);
    TPlochaLab P;
    P.setAccessibleName(QStringLiteral("Tabuľka stĺpca 1"));
    P.resize(500, 300);
    TObsahLab O = Kukucka();
    if (Otvorene) {
        O = {};
        O.Otvorene = true;
        O.Velkost = 3;
        O.Zoznamy = {{18, 31}, {}, {7}};
        O.Pocet = 3;
    }
    std::optional<TKrokLab> Krok;
    if (SKrokom) // 53 takes T₁[9], "hešovanie" is evicted towards T₂
        Krok = TKrokLab{0, 0, 9, 0, 53, TAkciaLab::Vyhodenie, 53, -1, 11};
    P.Ukaz(O, Otvorene ? TTextKluca{} : TTextKluca(Slovo), Krok);

    QAccessibleInterface* I = QAccessible::queryAccessibleInterface(&P);
    QVERIFY(I);
    QCOMPARE(I->role(), QAccessible::Table);
    QCOMPARE(I->text(QAccessible::Name), QStringLiteral("Tabuľka stĺpca 1"));
    QAccessibleTableInterface* T = I->tableInterface();
    QVERIFY(T);
    const auto Riadky = RiadkyLab(O, Otvorene ? TTextKluca{} : TTextKluca(Slovo));
    QCOMPARE(T->rowCount(), static_cast<int>(Riadky.size()));
    QCOMPARE(T->columnCount(), Otvorene ? 3 : 3);
    QCOMPARE(I->childCount(), T->rowCount() * T->columnCount());
    for (int R = 0; R < T->rowCount(); ++R)
        for (int S = 0; S < T->columnCount(); ++S) {
            QAccessibleInterface* B = T->cellAt(R, S);
            QVERIFY(B);
            QCOMPARE(B->text(QAccessible::Name),
                     QString::fromStdString(
                         Riadky[static_cast<std::size_t>(R)][static_cast<std::size_t>(S)]));
            QCOMPARE(B->tableCellInterface()->rowIndex(), R);
            QCOMPARE(I->indexOfChild(B), R * T->columnCount() + S);
            QCOMPARE(B->parent(), I);
        }
    QVERIFY(!T->cellAt(T->rowCount(), 0));
    QVERIFY(!T->cellAt(0, T->columnCount()));
    if (Otvorene) {
        QCOMPARE(T->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("18 → 31"));
        QCOMPARE(T->columnDescription(2), QStringLiteral("Reťazec"));
        QVERIFY(!I->focusChild());
        return;
    }
    // The word whole, though its box shows it shortened.
    QCOMPARE(T->cellAt(12, 2)->text(QAccessible::Name), QStringLiteral("Wolfeschlegelsteinhausen"));
    QCOMPARE(T->cellAt(12, 0)->text(QAccessible::Name), QStringLiteral("T₂"));
    QCOMPARE(T->cellAt(3, 2)->text(QAccessible::Name), QStringLiteral("zmazané"));
    QCOMPARE(T->rowDescription(12), QStringLiteral("T₂ 1"));
    // A cell lies on the box that shows it.
    const TRozlozenieLab L(P.Obsah(), P.SirkaRozlozenia(), P.VyskaRozlozenia());
    const QRect Box = P.NaWidgete(L.Policko(0, 9));
    QCOMPARE(T->cellAt(9, 2)->rect(), QRect(P.mapToGlobal(Box.topLeft()), Box.size()));
    QCOMPARE(I->childAt(P.mapToGlobal(Box.center()).x(), P.mapToGlobal(Box.center()).y()),
             T->cellAt(9, 2));
    if (!SKrokom) {
        QVERIFY(!I->focusChild());
        return;
    }
    // The step's slot is the focused cell, and its description is the step in words.
    QCOMPARE(I->focusChild(), T->cellAt(9, 2));
    QCOMPARE(I->focusChild()->text(QAccessible::Description),
             QStringLiteral("Vyhodenie: 53 zaberá T₁[9], hešovanie ide do T₂."));
    QCOMPARE(T->cellAt(8, 2)->text(QAccessible::Description), QString());
}

void TestLaneWidgets::BunkyIduSTabulkouInehoTvaru() {
    TPlochaLab P;
    P.resize(400, 300);
    P.Ukaz(Zatvorena(13), {}, std::nullopt);
    QAccessibleInterface* I = QAccessible::queryAccessibleInterface(&P);
    QAccessibleInterface* Stara = I->tableInterface()->cellAt(12, 1);
    QVERIFY(Stara);
    const QAccessible::Id Id = QAccessible::uniqueId(Stara);
    // The same shape: the cells stay and read the new content.
    TObsahLab O = Zatvorena(13);
    O.Pole[12] = 99;
    P.Ukaz(O, {}, std::nullopt);
    QCOMPARE(I->tableInterface()->cellAt(12, 1), Stara);
    QCOMPARE(Stara->text(QAccessible::Name), QStringLiteral("99"));
    // A smaller table after a shrink: the old cells are gone, the rows are the new ones.
    P.Ukaz(Zatvorena(5), {}, std::nullopt);
    QVERIFY(!QAccessible::accessibleInterface(Id));
    QCOMPARE(I->tableInterface()->rowCount(), 5);
    QVERIFY(!I->tableInterface()->cellAt(12, 1));
    QCOMPARE(I->tableInterface()->cellAt(4, 1)->text(QAccessible::Name), QStringLiteral("9"));
}

void TestLaneWidgets::PriblizenieKresliOstroVMierke_data() {
    QTest::addColumn<double>("Priblizenie");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
    QTest::newRow("300 %") << 3.0;
}

void TestLaneWidgets::PriblizenieKresliOstroVMierke() {
    QFETCH(double, Priblizenie);
    TPlochaLab P;
    P.setFrameShape(QFrame::NoFrame);
    P.resize(900, 500);
    P.Ukaz(Zatvorena(13), {}, TKrokLab{0, 0, 2, Prazdne, 15, TAkciaLab::Ulozene, 15, -1, 13});
    P.NastavPriblizenie(Priblizenie);
    QCOMPARE(P.Priblizenie(), Priblizenie);
    const QImage Obraz = Vykresli(*P.viewport());
    const TRozlozenieLab L(P.Obsah(), P.SirkaRozlozenia(), P.VyskaRozlozenia());
    // The rows follow the height at the zoom: more zoom, fewer rows.
    QCOMPARE(L.PocetRiadkov(), std::clamp((P.VyskaRozlozenia() - 16) / 12, 1, 13));

    // Slot 1's box (free) laid out at the zoom: its left outline lands on whole
    // device pixels, as thick as the scale's line, black, with white right beside it
    // on both sides — no grey of a smoothed stretch, no doubled pixel of a nearest one.
    const TMierka M(static_cast<int>(Priblizenie * 100), 1.0);
    const TRect B = L.Policko(0, 1);
    const int X = M.NaZariadenie(B.Left), H = M.HrubkaCiary();
    for (int Y = M.NaZariadenie(B.Top) + H; Y < M.NaZariadenie(B.Bottom) - H; ++Y) {
        QCOMPARE(Obraz.pixel(X - 1, Y), qRgb(255, 255, 255));
        for (int D = 0; D < H; ++D)
            QCOMPARE(Obraz.pixel(X + D, Y), qRgb(0, 0, 0));
        QCOMPARE(Obraz.pixel(X + H, Y), qRgb(255, 255, 255));
    }
    // Drawn at the scale, not the 100 % picture stretched: the texts differ from the
    // stretched picture's.
    if (Priblizenie > 1.0) {
        const QImage Natiahnuty = P.Snimka().scaled(P.Snimka().size() * Priblizenie,
                                                    Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const TRect K = MiestoKluca(L.Policko(0, 0), false);
        int Ine = 0;
        for (int Y = M.NaZariadenie(K.Top); Y < M.NaZariadenie(K.Bottom); ++Y)
            for (int Xk = M.NaZariadenie(K.Left); Xk < M.NaZariadenie(K.Right); ++Xk)
                Ine += Obraz.pixel(Xk, Y) != Natiahnuty.pixel(Xk, Y);
        QVERIFY2(Ine > 10, qPrintable(QString::number(Ine)));
    }
    // The step's frame in the layer's colour around slot 2, at the scale.
    const TRect R = L.Policko(0, 2);
    QCOMPARE(QColor(Obraz.pixel(M.NaZariadenie(R.Left) - 1, M.NaZariadenie(R.Top) + 6)),
             ToQColor(PaletaObrazka(false).Ram(TStylRamu::Aktualny)));
}

void TestLaneWidgets::VelkaTabulkaSaPosuva() {
    TPlochaLab P;
    P.resize(400, 300);
    P.show();
    P.Ukaz(Zatvorena(1000), {}, std::nullopt);
    QVERIFY(QTest::qWaitForWindowExposed(&P));
    QScrollBar* H = P.horizontalScrollBar();
    const TRozlozenieLab L(P.Obsah(), P.SirkaRozlozenia(), P.VyskaRozlozenia());
    // Every row fits the height; the columns scroll.
    QCOMPARE(P.verticalScrollBar()->maximum(), 0);
    QVERIFY(L.PotrebnaVyska() <= P.VyskaRozlozenia());
    QCOMPARE(H->maximum(), L.PotrebnaSirka() - P.viewport()->width());
    QVERIFY(H->isVisible());
    // Scrolled to the end, the last slot's box is on the widget.
    H->setValue(H->maximum());
    const QRect Posledny = P.NaWidgete(L.Policko(0, 999));
    QVERIFY2(P.viewport()->geometry().contains(Posledny),
             qPrintable(QStringLiteral("%1,%2").arg(Posledny.x()).arg(Posledny.y())));
    // A zoom: the same rule at the zoomed size.
    P.NastavPriblizenie(2.0);
    const TRozlozenieLab L2(P.Obsah(), P.SirkaRozlozenia(), P.VyskaRozlozenia());
    QCOMPARE(H->maximum(), 2 * L2.PotrebnaSirka() - P.viewport()->width());
    QVERIFY(L2.PocetRiadkov() < L.PocetRiadkov());
    // The keyboard scrolls.
    H->setValue(0);
    P.setFocus();
    QTest::keyClick(&P, Qt::Key_Right);
    QVERIFY(H->value() > 0);
    // A step is scrolled into view, its slot and its label, both ways, at 200 % and
    // at 100 %.
    for (const int32_t Slot : {997, 3, 512, -1, 998, 0}) {
        if (Slot < 0) {
            P.NastavPriblizenie(1.0);
            continue;
        }
        P.Ukaz(P.Obsah(), {}, TKrokLab{0, 0, Slot, Prazdne, 5, TAkciaLab::Ulozene, 5, -1, 1000});
        const TRozlozenieLab Lk(P.Obsah(), P.SirkaRozlozenia(), P.VyskaRozlozenia());
        const QRect V = P.viewport()->geometry();
        QVERIFY2(V.contains(P.NaWidgete(Lk.Policko(0, Slot))), qPrintable(QString::number(Slot)));
        // Its label too, where the lane is wide enough for both.
        const QRect Cele = P.NaWidgete(Lk.Cislo(0, Slot)).united(P.NaWidgete(Lk.Stitok(0, Slot)));
        if (Cele.width() + 12 <= V.width()) {
            QVERIFY2(V.contains(P.NaWidgete(Lk.Stitok(0, Slot))),
                     qPrintable(QString::number(Slot)));
        }
    }
    // A saved picture holds the whole table at 100 %, in the rows shown.
    const TRozlozenieLab L1(P.Obsah(), P.SirkaRozlozenia(), P.VyskaRozlozenia());
    const QImage S = P.Snimka();
    QCOMPARE(S.size(), QSize(L1.PotrebnaSirka(), L1.PotrebnaVyska()));
}

void TestLaneWidgets::ZmazaneMiestoAKontrastneFarby() {
    TPlochaLab P;
    P.setFrameShape(QFrame::NoFrame);
    P.resize(700, 300);
    P.Ukaz(Kukucka(), Slovo, std::nullopt);
    const TRozlozenieLab L(P.Obsah(), P.SirkaRozlozenia(), P.VyskaRozlozenia());
    // A removed slot: its cross in the mark's blue from the box's corner, on white.
    const TRect Z = L.Policko(0, 3);
    QImage S = P.Snimka();
    QCOMPARE(QColor(S.pixel(Z.Left + 2, Z.Top + 2)), ToQColor(FarbaZnackyZmazaneho));
    QCOMPARE(QColor(S.pixel(Z.Left + 30, Z.Top + 1)), QColor(Qt::white));
    // An occupied slot's grey, and with the contrast colours the contrast palette's.
    const TRect O = L.Policko(0, 9);
    QCOMPARE(QColor(Vykresli(*P.viewport()).pixel(O.Right - 3, O.Top + 2)), ToQColor(clSvetloSiva));
    NastavKontrastneFarby(true);
    const QImage K = Vykresli(*P.viewport());
    NastavKontrastneFarby(false);
    QCOMPARE(QColor(K.pixel(O.Right - 3, O.Top + 2)), ToQColor(PaletaObrazka(true).Obsadene));
}

void TestLaneWidgets::TextyVojduDoMiestaKtoreImKresbaDava() {
    // The drawing reserves room by its own rule; the face it draws in must never need
    // more, at the sizes the zooms give (11 px is 8 points at 100 %).
    const char* Texty[] = {"2147483647",
                           "hešovanie",
                           "mmmmmm",
                           "WWWWWWW",
                           "ľščťžýáíéúäôň",
                           "ĽŠČŤŽÝÁÍÉÚÄÔŇ",
                           "Wolfeschlegelstei…",
                           " 20 → T₂ ",
                           " v ruke: 15 ",
                           " 18 z miesta 5 ",
                           "T₁",
                           "T₂",
                           "999",
                           "zmazané"};
    for (const double Mierka : {1.0, 1.25, 1.5, 2.0, 3.0, 4.0})
        for (const int Body : {8, 10}) {
            QFont F;
            F.setPixelSize(static_cast<int>(std::lround(PixelSize(Body) * Mierka)));
            const QFontMetricsF Miery(F);
            for (const char* T : Texty)
                QVERIFY2(Miery.horizontalAdvance(QString::fromUtf8(T)) <=
                             SirkaTextuLab(T, Body) * Mierka,
                         T);
        }
    // Ten digits, written whole as the program writes a key, fit their box.
    QFont F;
    F.setPixelSize(PixelSize(8));
    const TRect K = MiestoKluca({50, 10, 140, 22}, false);
    QVERIFY(QFontMetricsF(F).horizontalAdvance(QStringLiteral("2147483647")) <= K.Right - K.Left);
}

void TestLaneWidgets::GrafCienKresliAHovori() {
    TGrafCien G;
    QCOMPARE(G.objectName(), QStringLiteral("GrafCien"));
    QCOMPARE(G.accessibleName(), QStringLiteral("Graf cien operácií"));
    QCOMPARE(G.accessibleDescription(), QStringLiteral("Zatiaľ žiadna operácia."));
    const std::vector<int64_t> Ceny{1, 1, 1, 5, 1, 1, 1, 1, 10, 1, 1, 1};
    G.Ukaz(Ceny, {3, 8});
    QCOMPARE(G.accessibleDescription(),
             QStringLiteral("12 operácií, posledná stála 1, amortizovaná cena 2,08, 2 prehešovania "
                            "(operácie 4 a 9)"));
    QCOMPARE(G.Graf().Rady.size(), std::size_t{3});
    // A lane's strip takes the short words, a larger chart the full ones, both ways.
    G.show();
    G.resize(420, 160);
    QTRY_COMPARE(G.Graf().Y.Titul, std::string("cena"));
    G.resize(640, 400);
    QTRY_COMPARE(G.Graf().Y.Titul, std::string("cena (preskúmané miesta)"));
    QCOMPARE(G.Graf().Titul, std::string("Cena operácií"));
    const QImage Obraz = Vykresli(G);
    // The bars' blue and the rebuilds' vermilion dots are on the chart.
    int Modra = 0, Cervena = 0;
    for (int Y = 0; Y < Obraz.height(); ++Y)
        for (int X = 0; X < Obraz.width(); ++X) {
            const QRgb C = Obraz.pixel(X, Y);
            Modra += C == qRgb(0, 114, 178);
            Cervena += C == qRgb(213, 94, 0);
        }
    QVERIFY2(Modra > 100, qPrintable(QString::number(Modra)));
    QVERIFY2(Cervena > 10, qPrintable(QString::number(Cervena)));
    // The same chart the experiment paints: its own rule lays it out.
    QImage Druhy(G.size(), QImage::Format_RGB32);
    {
        QPainter Maliar(&Druhy);
        G.Nakresli(Maliar, Druhy.rect());
    }
    QCOMPARE(Druhy, Obraz);
}

QTEST_MAIN(TestLaneWidgets)
#include "LaneWidgetsTest.moc"
