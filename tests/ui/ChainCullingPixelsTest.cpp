// A zoomed picture scrolled along a long chain draws only the nodes that reach into
// the painter's clip. Leaving the others out must not change a pixel: each row draws
// the same table, at the same scale and scroll, once through a canvas that tells the
// drawing its clip (nodes left out) and once through one that hides it (every node
// drawn and clipped by the painter), and the two images must be equal. The cuts go
// through a node at the right edge, at the left edge, through a long key and through
// a row at the top and at the bottom.
#include "hashing/Rozlozenie.h"
#include "hashing/UnitHash.h"
#include "picture/Priblizenie.h"
#include "platform/Graphics.h"
#include "ui/picture/ScaledCanvas.h"

#include <QImage>
#include <QPainter>
#include <QtTest>
#include <memory>

namespace {

// Hands every call on to the scaled canvas with the brush, pen and font in force, and
// counts them; tells the drawing the clip only when asked to.
class TPreposielajuce : public TCanvas {
public:
    TPreposielajuce(TCanvas& Ciel, bool PovedzKlip) : Ciel_(Ciel), PovedzKlip_(PovedzKlip) {}
    int Volania = 0;

    void FillRect(const TRect& R) override { Preber().FillRect(R); }
    void Rectangle(int X1, int Y1, int X2, int Y2) override { Preber().Rectangle(X1, Y1, X2, Y2); }
    void TextOut(int X, int Y, const std::string& Text) override { Preber().TextOut(X, Y, Text); }
    void MoveTo(int X, int Y) override { Preber().MoveTo(X, Y); }
    void LineTo(int X, int Y) override { Preber().LineTo(X, Y); }
    std::optional<TRect> Viditelne() const override {
        return PovedzKlip_ ? Ciel_.Viditelne() : std::nullopt;
    }

private:
    TCanvas& Preber() {
        ++Volania;
        Ciel_.Brush = Brush;
        Ciel_.Pen = Pen;
        Ciel_.Font = Font;
        return Ciel_;
    }
    TCanvas& Ciel_;
    bool PovedzKlip_;
};

class TPreposielajuciObraz : public TImage {
public:
    TPreposielajuciObraz(TImage& Ciel, bool PovedzKlip)
        : Ciel_(Ciel), Platno_(Ciel.Canvas(), PovedzKlip) {}
    int Width() const override { return Ciel_.Width(); }
    int Height() const override { return Ciel_.Height(); }
    TCanvas& Canvas() override { return Platno_; }
    int Volania() const { return Platno_.Volania; }

private:
    TImage& Ciel_;
    TPreposielajuce Platno_;
};

} // namespace

class TestChainCullingPixels : public QObject {
    Q_OBJECT

private slots:
    void cullingChangesNoPixel_data() {
        QTest::addColumn<int>("Velkost");   // slots
        QTest::addColumn<int>("Dlzka");     // nodes of slot 0's chain, the longest
        QTest::addColumn<int>("Zaklad");    // slot S holds Zaklad + S + Velkost * k
        QTest::addColumn<int>("Percenta");  // zoom
        QTest::addColumn<double>("Pomer");  // device pixel ratio
        QTest::addColumn<QSize>("Obraz");   // the image, in device pixels
        QTest::addColumn<int>("Pas");       // the band above the table, device pixels
        QTest::addColumn<int>("Uzol");      // node (from 0) cut by the image's right edge
        QTest::addColumn<int>("Rez");       // where: from its arrow's base a (shaft from a - 5)
        QTest::addColumn<int>("PosunDole"); // scrolled down, in device pixels
        QTest::addColumn<bool>("Menej");    // fewer calls than drawing every node

        QTest::newRow("1 slot at 100 %, a box cut at the right edge")
            << 1 << 60 << 0 << 100 << 1.0 << QSize(800, 120) << 0 << 20 << 60 << 0 << true;
        QTest::newRow("1 slot at 150 %, an arrow cut at the right edge")
            << 1 << 60 << 0 << 150 << 1.0 << QSize(1920, 200) << 0 << 30 << 10 << 0 << true;
        QTest::newRow("1 slot at 250 % on a 1.5 screen, only a shaft's first pixel")
            << 1 << 200 << 0 << 250 << 1.5 << QSize(333, 97) << 0 << 150 << -4 << 0 << true;
        QTest::newRow("1 slot at 750 %, a projector with its band, node 5000 at the edge")
            << 1 << 10000 << 0 << 750 << 1.0 << QSize(1920, 1080) << 150 << 5000 << 60 << 0 << true;
        QTest::newRow("1 slot, ten-digit keys cut at both edges")
            << 1 << 300 << 1000000000 << 200 << 1.0 << QSize(640, 90) << 0 << 100 << 40 << 0
            << true;
        QTest::newRow("1 slot at 400 %, scrolled to the third node")
            << 1 << 100 << 0 << 400 << 1.0 << QSize(1280, 720) << 60 << 2 << 60 << 0 << true;
        QTest::newRow("150 slots at 200 %, scrolled down and right, an arrow head cut")
            << 150 << 120 << 0 << 200 << 1.0 << QSize(1000, 500) << 0 << 60 << 22 << 700 << true;
        QTest::newRow("150 slots at 300 % on a 2 screen, rows cut at top and bottom")
            << 150 << 100 << 7 << 300 << 2.0 << QSize(1500, 333) << 40 << 40 << -3 << 1111 << true;
    }
    void cullingChangesNoPixel() {
        QFETCH(int, Velkost);
        QFETCH(int, Dlzka);
        QFETCH(int, Zaklad);
        QFETCH(int, Percenta);
        QFETCH(double, Pomer);
        QFETCH(QSize, Obraz);
        QFETCH(int, Pas);
        QFETCH(int, Uzol);
        QFETCH(int, Rez);
        QFETCH(int, PosunDole);
        QFETCH(bool, Menej);

        THesovanie T(true, Velkost, MetodaDelenia, 0);
        // Chains of different lengths, so some rows end before the edge and some after.
        for (int S = 0; S < Velkost; ++S)
            for (int K = 0; K < Dlzka / (S % 3 + 1); ++K)
                T.Pridaj(Zaklad + S + Velkost * K);

        // Laid out as the view does for a long chain: wide enough for all of it, one
        // column; scrolled so that the image's right edge falls Rez pixels right of
        // node Uzol's arrow base (the pixels left of that point show).
        const TMierka M(Percenta, Pomer);
        const int Sirka = TRozlozenie::Uzol0Koniec + TRozlozenie::RozostupUzlov * Dlzka + 50;
        const int Vyska = (Velkost + 4) * TRozlozenie::Riadok + 6; // rows: Height / 12 - 4
        const TRozlozenie L(T, Sirka, Vyska);
        QCOMPARE(L.PocetRiadkov(), Velkost);
        const int A = L.Uzol(0, Uzol + 1).Left - 25;
        const int PosunVpravo = M.NaZariadenie(A + Rez) - Obraz.width();
        const QRect Vidno(0, Pas, Obraz.width(), Obraz.height() - Pas);

        const auto Nakresli = [&](bool PovedzKlip, int& Volania) {
            QImage I(Obraz, QImage::Format_RGB32);
            I.fill(Qt::white);
            QPainter P(&I);
            P.setClipRect(Vidno);
            P.translate(-PosunVpravo, Pas - PosunDole);
            TScaledImage Platno(P, M, Sirka, Vyska);
            TPreposielajuciObraz Cez(Platno, PovedzKlip);
            T.Vykresli(Cez);
            Volania = Cez.Volania();
            return I;
        };
        int Vsetky = 0, Orezane = 0;
        const QImage Cely = Nakresli(false, Vsetky);
        const QImage Rychly = Nakresli(true, Orezane);
        QCOMPARE(Rychly, Cely);
        if (Menej)
            QVERIFY2(Orezane < Vsetky,
                     qPrintable(QStringLiteral("%1 calls of %2").arg(Orezane).arg(Vsetky)));
        // Something of the chain is on the picture: the test compares drawn nodes.
        QVERIFY(Cely != [&] {
            QImage Biely(Obraz, QImage::Format_RGB32);
            Biely.fill(Qt::white);
            return Biely;
        }());
    }

    // Without a clip the canvas says nothing and the drawing is the one it always was.
    void noClipNoCulling() {
        QImage I(QSize(300, 100), QImage::Format_RGB32);
        QPainter P(&I);
        TScaledImage Platno(P, TMierka(200, 1.0), 150, 50);
        QVERIFY(!Platno.Canvas().Viditelne());
        P.setClipRect(QRect(10, 20, 100, 30));
        TScaledImage Orezane(P, TMierka(200, 1.0), 150, 50);
        const std::optional<TRect> V = Orezane.Canvas().Viditelne();
        QVERIFY(V);
        // Device pixels 10..109 x 20..49 at scale 2: layout pixels 5..54 x 10..24.
        QCOMPARE(*V, (TRect{5, 10, 55, 25}));
    }
};

QTEST_MAIN(TestChainCullingPixels)
#include "ChainCullingPixelsTest.moc"
