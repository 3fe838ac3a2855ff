// The picture at a zoom and on a high-density screen: the table drawn anew at the
// device resolution, each slot box at the scaled place of the layout for the divided
// size, every row line present once (also at a fractional ratio), keys readable in
// the occupied boxes, and clicks landing on the slot or node drawn under the pointer.
// Run at ratio 1 and again with QT_SCALE_FACTOR=2 and 1.5.
#include "UiFixture.h"
#include "hashing/Rozlozenie.h"
#include "picture/Kontrast.h"
#include "picture/Priblizenie.h"
#include "ui/main/Prezentacia.h"
#include "ui/picture/ImageView.h"
#include "ui/picture/ScaledCanvas.h"
#include "ui/trace/UnitPriebeh.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>
#include <cmath>

namespace {

bool Tmavy(QRgb C) {
    return qGray(C) < 128;
}

} // namespace

class TestZoomView : public TWindowTest {
    Q_OBJECT

    TImageView* Obraz() const { return W->Main->Image1; }

    void Tabulka(int Velkost, int Forma, int Klucov) {
        Spusti(*W, QString::number(Velkost), Forma);
        for (int K = 0; K < Klucov; ++K) {
            Napis(W->Hlavne<QLineEdit>("EditCislo"), QString::number(K * 7 + 3));
            Klikni(W->Hlavne("ButtonPridat"));
        }
    }
    // The zoom the tests use: 2 on a plain screen, 1 on a dense one, so the scale
    // differs from 1 either way.
    int Zoom() const { return Obraz()->devicePixelRatioF() == 1.0 ? 200 : 100; }

private slots:
    void slotBoxesAtTheScaledLayout_data() {
        QTest::addColumn<int>("Velkost");
        QTest::addColumn<int>("Forma");
        QTest::addColumn<int>("Klucov");
        QTest::newRow("closed 13") << 13 << 0 << 6;
        QTest::newRow("closed 51") << 51 << 0 << 20;
        QTest::newRow("closed 150") << 150 << 0 << 40;
        QTest::newRow("open 13") << 13 << 1 << 20;
    }
    void slotBoxesAtTheScaledLayout() {
        QFETCH(int, Velkost);
        QFETCH(int, Forma);
        QFETCH(int, Klucov);
        Tabulka(Velkost, Forma, Klucov);
        Obraz()->NastavPriblizenie(Zoom());
        const double Pomer = Obraz()->devicePixelRatioF();
        const TMierka M(Obraz()->Priblizenie(), Pomer);
        QVERIFY(!M.JednaKuJednej());
        const QImage Img = Rgb(Obraz()->grab().toImage());
        QCOMPARE(Img.width(), static_cast<int>(std::ceil(Obraz()->width() * Pomer)));
        // The bitmap keeps the widget's logical size and pixels.
        QCOMPARE(Obraz()->Bitmap().size(), Obraz()->size());
        QCOMPARE(Rgb(Obraz()->Bitmap()), Reference(Obraz()->size()));

        const TRozlozenie L(*Hesovanie, Obraz()->SirkaRozlozenia(), Obraz()->VyskaRozlozenia());
        // The view's own layout at the zoom: columns never overlap, so every box in view
        // is checked.
        const TRozvrh& R = Obraz()->Rozvrh();
        // At 100 % on a dense screen the bitmap's own layout, where it overlaps nothing.
        QVERIFY(!R.Vlastny || Obraz()->Priblizenie() == 100);
        QCOMPARE(L.PocetRiadkov(), R.Riadky);
        QVERIFY(Velkost == 1 || R.Stlpce == 1 || L.SirkaStlpca() >= 141);
        const QRect Vidno = Obraz()->Vidno();
        const int H = M.HrubkaCiary();
        int Skontrolovane = 0;
        for (int32_t I = 0; I < Velkost; ++I) {
            const TRect B = L.Policko(I);
            if (!Vidno.contains(Obraz()->NaWidgete(B)))
                continue;                              // scrolled out of view
            const int X = M.NaZariadenie(B.Right - 8); // clear of a chain's arrow
            const int T = M.NaZariadenie(B.Top), D = M.NaZariadenie(B.Bottom);
            // Down through the box: its top line, the inside, its bottom line, each once.
            for (int Y = T; Y < D; ++Y) {
                const bool Ciara = Y < T + H || Y >= D - H;
                QVERIFY2(Tmavy(Img.pixel(X, Y)) == Ciara,
                         qPrintable(QStringLiteral("slot %1, device row %2").arg(I).arg(Y)));
            }
            // Right edge: the last device column of the box is dark, the one inside the
            // line is not.
            const int Y = T + (D - T) / 4, Rx = M.NaZariadenie(B.Right) - 1;
            QVERIFY(Tmavy(Img.pixel(Rx, Y)));
            QVERIFY(!Tmavy(Img.pixel(Rx - H, Y)));
            // The key is written inside an occupied box, in dark pixels.
            const bool Obsadene =
                Forma == 1 ? Hesovanie->Zoznamy[I] != nullptr : Hesovanie->Pole[I] >= 0;
            if (Obsadene && Forma == 0) {
                int Text = 0;
                for (int Yy = T + H; Yy < D - H; ++Yy)
                    for (int Xx = M.NaZariadenie(B.Left + 12); Xx < M.NaZariadenie(B.Right - 2);
                         ++Xx)
                        Text += Tmavy(Img.pixel(Xx, Yy));
                QVERIFY2(Text > 0, qPrintable(QStringLiteral("slot %1").arg(I)));
            }
            ++Skontrolovane;
        }
        QVERIFY(Skontrolovane > 0);
    }

    void clicksLandOnTheSlotUnderThePointer_data() {
        QTest::addColumn<int>("Forma");
        QTest::newRow("closed slots") << 0;
        QTest::newRow("open nodes") << 1;
    }
    void clicksLandOnTheSlotUnderThePointer() {
        QFETCH(int, Forma);
        Tabulka(13, Forma, 13);
        Obraz()->NastavPriblizenie(300);
        const double Pomer = Obraz()->devicePixelRatioF();
        const TMierka M(300, Pomer);
        const TRozlozenie L(*Hesovanie, Obraz()->SirkaRozlozenia(), Obraz()->VyskaRozlozenia());
        QSignalSpy Kliky(Obraz(), &TImageView::Kliknutie);
        int Trafene = 0;
        for (int32_t I = 0; I < 13; ++I) {
            if (Forma == 1 && !Hesovanie->Zoznamy[I])
                continue;
            const TRect B = Forma == 1 ? L.Uzol(I, 1) : L.Policko(I);
            // The middle of the box as drawn, in the widget's logical pixels.
            const QPoint Bod(
                static_cast<int>((M.NaZariadenie(B.Left) + M.NaZariadenie(B.Right)) / 2 / Pomer),
                static_cast<int>((M.NaZariadenie(B.Top) + M.NaZariadenie(B.Bottom)) / 2 / Pomer));
            QTest::mouseClick(Obraz(), Qt::LeftButton, {}, Bod);
            QCOMPARE(Kliky.size(), Trafene + 1);
            const int X = Kliky.back()[0].toInt(), Y = Kliky.back()[1].toInt();
            if (Forma == 0) {
                QCOMPARE(L.PolickoNaBode(X, Y), I);
            } else {
                int32_t Pozicia = -1;
                QCOMPARE(L.UzolNaBode(X, Y, Pozicia), 1);
                QCOMPARE(Pozicia, I);
            }
            ++Trafene;
        }
        QVERIFY(Trafene > 0);
    }

    // The zoom row sits in the right-hand column under Uložiť… · Otvoriť…, and the
    // shortcuts, the row and Ctrl + wheel all reach the same zoom.
    void zoomControls() {
        Tabulka(13, 0, 3);
        const QRect Nad = W->Hlavne("ButtonUlozit")->geometry();
        const int L = Nad.left(), T = Nad.top() + 31;
        QCOMPARE(W->Hlavne("ButtonZmensit")->geometry(), QRect(L, T, 30, 25));
        QCOMPARE(W->Hlavne("ButtonPriblizenie")->geometry(), QRect(L + 33, T, 37, 25));
        QCOMPARE(W->Hlavne("ButtonZvacsit")->geometry(), QRect(L + 73, T, 30, 25));
        QWidget* Okno = W->Main.get();
        QTest::keyClick(Okno, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(Obraz()->Priblizenie(), 125);
        QCOMPARE(W->Hlavne("ButtonPriblizenie")->text(), QStringLiteral("125 %"));
        Klikni(W->Hlavne("ButtonZvacsit"));
        QCOMPARE(Obraz()->Priblizenie(), 150);
        QTest::keyClick(Okno, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(Obraz()->Priblizenie(), 125);
        QTest::keyClick(Okno, Qt::Key_9, Qt::ControlModifier);
        QVERIFY(Obraz()->Prisposobene());
        // The fit keeps clear of the button column and the status bar over the picture.
        const auto Fit = [this] {
            return Prisposob(*Hesovanie, Obraz()->Pruhy(), Obraz()->width() - Obraz()->Vyhrada(),
                             Obraz()->height() - Obraz()->VyhradaDole());
        };
        QCOMPARE(Obraz()->Priblizenie(), Fit());
        // Fit follows the picture's size; a fixed zoom does not.
        W->Main->resize(1200, 900);
        QTRY_COMPARE(Obraz()->Priblizenie(), Fit());
        QTest::keyClick(Okno, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(Obraz()->Priblizenie(), 100);
        QVERIFY(!Obraz()->Prisposobene());
        const QPoint Stred = Obraz()->rect().center();
        QWheelEvent Koliesko(Stred, Obraz()->mapToGlobal(Stred), {}, QPoint(0, 120), Qt::NoButton,
                             Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Obraz(), &Koliesko);
        QCOMPARE(Obraz()->Priblizenie(), 125);
        W->Main->resize(900, 700);
        QCOMPARE(Obraz()->Priblizenie(), 125);
    }

    // F5 enters full screen at the fitted zoom with the caption band; the clicker's keys
    // step the trace from the main window but not while typing; Esc brings the window
    // back where it was, at its zoom.
    void presentation() {
        Spusti(*W, "13", 0, 0, 1); // quadratic probing
        for (const char* K : {"5", "18", "31"}) {
            Napis(W->Hlavne<QLineEdit>("EditCislo"), K);
            Klikni(W->Hlavne("ButtonPridat"));
        }
        Obraz()->NastavPriblizenie(150);
        QWidget* Okno = W->Main.get();
        Okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Okno));
        const QRect Pred = Okno->geometry();
        W->Hlavne("ButtonPridat")->setFocus();
        QTest::keyClick(Okno, Qt::Key_F5);
        QTRY_VERIFY(Okno->isFullScreen());
        QVERIFY(Obraz()->Prisposobene());
        QVERIFY(Obraz()->VyskaPasu() > 0);
        QCOMPARE(QString::fromStdString(Obraz()->RiadkyPasu().at(0)),
                 QStringLiteral("Pridať 31: Uložené na pozíciu 2 po 3 skúškach (2 kolízie)."));
        // A digit or capital of the caption is at least 3 % of the picture's height.
        QFont Pismo = Obraz()->font();
        Pismo.setPixelSize(Obraz()->PismoPasu());
        QVERIFY(QFontMetrics(Pismo).tightBoundingRect(QStringLiteral("0Č")).height() >=
                0.03 * Obraz()->height());

        struct TKlaves {
            int Key;
            int Krok;
        };
        for (const TKlaves K :
             {TKlaves{Qt::Key_Home, 0}, TKlaves{Qt::Key_PageDown, 1}, TKlaves{Qt::Key_Space, 2},
              TKlaves{Qt::Key_PageUp, 1}, TKlaves{Qt::Key_Right, 2}, TKlaves{Qt::Key_Left, 1},
              TKlaves{Qt::Key_End, 2}}) {
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(K.Key));
            QCOMPARE(FormMain->FormPriebeh()->AktualnyKrok(), K.Krok);
        }
        QCOMPARE(QString::fromStdString(Obraz()->RiadkyPasu().at(1)),
                 QStringLiteral("i = 2: (5 + 32·2 + 32·4) mod 13 = 2 — prázdne, uložené sem"));
        // In the band's number field Space is the field's, typing a number stays
        // typing; the clicker's Page Down steps from there too.
        QTest::keyClick(W->Hlavne("ButtonPridat"), Qt::Key_Home);
        QCOMPARE(FormMain->FormPriebeh()->AktualnyKrok(), 0);
        QLineEdit* Pole = FormMain->Prezentacia().PoleCisla();
        Napis(Pole, "57");
        QTest::keyClick(Pole, Qt::Key_Space);
        QCOMPARE(FormMain->FormPriebeh()->AktualnyKrok(), 0);
        QTest::keyClick(Pole, Qt::Key_PageDown);
        QCOMPARE(FormMain->FormPriebeh()->AktualnyKrok(), 1);
        QTest::keyClick(Pole, Qt::Key_Backspace);
        QTest::keyClick(Pole, Qt::Key_Return);
        QVERIFY(Hesovanie->Najdi(57) >= 0);
        QTRY_VERIFY(QString::fromStdString(Obraz()->RiadkyPasu().at(0)).startsWith("Pridať 57"));

        QTest::keyClick(Okno, Qt::Key_Escape);
        QTRY_VERIFY(!Okno->isFullScreen());
        QTRY_COMPARE(Okno->geometry(), Pred);
        QCOMPARE(Obraz()->Priblizenie(), 150);
        QCOMPARE(Obraz()->VyskaPasu(), 0);
        // Outside presentation mode the focused picture steps with Space and Left/Right
        // (closed hashing); Home, End and the page keys move its slot cursor there.
        Obraz()->setFocus();
        const int Posledny = FormMain->FormPriebeh()->PocetKrokov() - 1;
        FormMain->FormPriebeh()->ChodNaKrok(Posledny);
        QTest::keyClick(Obraz(), Qt::Key_Left);
        QCOMPARE(FormMain->FormPriebeh()->AktualnyKrok(), Posledny - 1);
        QTest::keyClick(Obraz(), Qt::Key_Home);
        QCOMPARE(FormMain->FormPriebeh()->AktualnyKrok(), Posledny - 1);
        QTest::keyClick(Obraz(), Qt::Key_Right);
        QCOMPARE(FormMain->FormPriebeh()->AktualnyKrok(), Posledny);
    }

    // With the contrast colours, presentation draws every line at least 2 device pixels
    // wide, also where the fitted zoom is 100 % (150 slots); leaving it, lines are thin
    // again and the bitmap is shown as it is.
    void presentationWithContrastThickensLines() {
        Tabulka(150, 0, 1);
        NastavKontrastneFarby(true);
        QWidget* Okno = W->Main.get();
        QTest::keyClick(Okno, Qt::Key_F5);
        QTRY_VERIFY(Okno->isFullScreen());
        QTRY_VERIFY(Obraz()->VyskaPasu() > 0);
        QCOMPARE(Obraz()->NajmensiaHrubka(), 2);
        const double Pomer = Obraz()->devicePixelRatioF();
        const TMierka M(Obraz()->Priblizenie(), Pomer, 2);
        QVERIFY(M.HrubkaCiary() >= 2);
        const QImage Img = Rgb(Obraz()->grab().toImage());
        const int Pas = static_cast<int>(std::lround(Obraz()->VyskaPasu() * Pomer));
        const TRozlozenie L(*Hesovanie, Obraz()->SirkaRozlozenia(), Obraz()->VyskaRozlozenia());
        const TRect B = L.Policko(1); // free: the key 3 is in slot 3
        const int X = M.NaZariadenie(B.Right - 8);
        const int T = M.NaZariadenie(B.Top) + Pas;
        for (int Y = T; Y < T + M.HrubkaCiary(); ++Y)
            QVERIFY2(Tmavy(Img.pixel(X, Y)), qPrintable(QStringLiteral("device row %1").arg(Y)));
        QVERIFY(!Tmavy(Img.pixel(X, T + M.HrubkaCiary())));
        QTest::keyClick(Okno, Qt::Key_Escape);
        QTRY_VERIFY(!Okno->isFullScreen());
        QCOMPARE(Obraz()->NajmensiaHrubka(), 1);
        NastavKontrastneFarby(false);
    }

    // What the view keeps between redraws (numbers per font size, arrow heads) never
    // shows through at another scale or in other colours: a redraw after a different
    // one gives the pixels of a redraw with nothing kept.
    void keptPicturesFollowTheScale_data() {
        QTest::addColumn<int>("Pred");
        QTest::addColumn<double>("PomerPred");
        QTest::addColumn<int>("Po");
        QTest::addColumn<double>("PomerPo");
        QTest::addColumn<bool>("Obratene"); // the second redraw in inverted colours
        QTest::newRow("zoom 200 then 250") << 200 << 1.0 << 250 << 1.0 << false;
        QTest::newRow("ratio 1.5 then 2") << 100 << 1.5 << 100 << 2.0 << false;
        QTest::newRow("zoom 300 then 125 at ratio 1.25") << 300 << 1.0 << 125 << 1.25 << false;
        QTest::newRow("same scale, inverted colours") << 200 << 1.0 << 200 << 1.0 << true;
    }
    void keptPicturesFollowTheScale() {
        QFETCH(int, Pred);
        QFETCH(double, PomerPred);
        QFETCH(int, Po);
        QFETCH(double, PomerPo);
        QFETCH(bool, Obratene);
        THesovanie T(true, 13, MetodaDelenia, 0);
        for (int32_t K = 0; K < 40; ++K)
            T.Pridaj(K * 11 + 3);
        const TPrefarbenie Obrat = [](TColor C) { return static_cast<TColor>(0xFFFFFF - C); };
        const auto Kresli = [&](int Percenta, double Pomer, const TPrefarbenie& Paleta,
                                TScaledCache* Kes) {
            QImage I(900, 600, QImage::Format_RGB32);
            I.fill(Qt::white);
            QPainter P(&I);
            TScaledImage Obraz(P, TMierka(Percenta, Pomer),
                               RozmerRozlozenia(static_cast<int>(900 / Pomer), Percenta),
                               RozmerRozlozenia(static_cast<int>(600 / Pomer), Percenta), Paleta,
                               Kes);
            T.Vykresli(Obraz);
            return I;
        };
        const TPrefarbenie Paleta = Obratene ? Obrat : TPrefarbenie{};
        TScaledCache Kes;
        const QImage Prvy = Kresli(Pred, PomerPred, {}, &Kes);
        QCOMPARE(Kresli(Po, PomerPo, Paleta, &Kes), Kresli(Po, PomerPo, Paleta, nullptr));
        QCOMPARE(Kresli(Pred, PomerPred, {}, &Kes), Prvy);
    }

    void oneToOneShowsTheBitmap() {
        if (Obraz()->devicePixelRatioF() != 1.0)
            QSKIP("only at ratio 1");
        Tabulka(13, 0, 5);
        Obraz()->NastavPriblizenie(200);
        Obraz()->NastavPriblizenie(100);
        QCOMPARE(Rgb(Obraz()->grab().toImage()), Rgb(Obraz()->Bitmap()));
    }
};

QTEST_MAIN(TestZoomView)
#include "ZoomViewTest.moc"
