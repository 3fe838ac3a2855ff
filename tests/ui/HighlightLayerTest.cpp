// The highlight layer of the drawing area: painted above the bitmap, never into it,
// laid out like the drawing, and gone without a trace when it is removed.
#include "UiFixture.h"
#include "hashing/Rozlozenie.h"
#include "picture/Zvyraznenie.h"
#include "ui/picture/ImageView.h"

#include <QSignalSpy>
#include <QtTest>

namespace {} // namespace

// Each test drives the main window through the fixture (Spusti, Napis, Klikni) and judges the view
// by its pixels, against Reference at the view's size or a copy of it taken before the layer was
// set.
class TestHighlightLayer : public TWindowTest {
    Q_OBJECT

    TImageView* Obraz() const { return W->Main->Image1; }

    // Types each key into EditCislo and presses ButtonPridat, one after another in list order, so
    // later keys meet the slots taken by earlier ones.
    void Pridaj(const QStringList& Cisla) {
        for (const QString& K : Cisla) {
            Napis(W->Hlavne<QLineEdit>("EditCislo"), K);
            Klikni(W->Hlavne("ButtonPridat"));
        }
    }

private slots:
    void noLayerShowsTheBitmapExactly() {
        Spusti(*W, "150");
        Pridaj({"3", "153", "77"});
        QVERIFY(!Obraz()->MaVrstvu());
        POROVNAJ_OBRAZY(Zlozene(Obraz()), Reference(Obraz()->size()));
    }

    // One frame of each kind of box, with a label: the bitmap stays the drawing, the
    // ring round the box takes the frame's colour, and nothing else changes but the
    // label's place.
    void frameOverTheBox_data() {
        // Forma selects the table's form (1 open, otherwise closed); Pozicia, Uzol and Styl make
        // the one frame, with Styl carried as int and cast back to TStylRamu.
        QTest::addColumn<int>("Forma");
        QTest::addColumn<int>("Pozicia");
        QTest::addColumn<int>("Uzol");
        QTest::addColumn<int>("Styl");
        QTest::newRow("closed slot in the second column")
            << 0 << 53 << 0 << static_cast<int>(TStylRamu::Aktualny);
        QTest::newRow("open: second node of a chain")
            << 1 << 3 << 2 << static_cast<int>(TStylRamu::Najdene);
        QTest::newRow("open: the chain's home slot")
            << 1 << 3 << 0 << static_cast<int>(TStylRamu::Neuspech);
    }
    void frameOverTheBox() {
        QFETCH(int, Forma);
        QFETCH(int, Pozicia);
        QFETCH(int, Uzol);
        QFETCH(int, Styl);
        // Open hashing on 150 slots would run slot 3's chain under the next column, where
        // the picture takes a layout of its own; 13 slots keep the bitmap's.
        if (Forma == 1) {
            // Keys 3, 16 and 29 differ by 13, the table size.
            Spusti(*W, "13", Forma);
            Pridaj({"3", "16", "29"});
        } else {
            Spusti(*W, "150", Forma);
            Pridaj({"3", "153", "53"});
        }
        QVERIFY(Obraz()->Rozvrh().Vlastny);
        // Taken before the layer exists, it serves three checks: the bitmap is untouched, the
        // change is confined, and removal restores it.
        const QImage Predtym = Reference(Obraz()->size());
        const TZvyraznenie Z{{{Pozicia, Uzol, static_cast<TStylRamu>(Styl)}}, "i = 3"};
        Obraz()->NastavVrstvu(Z);
        QVERIFY(Obraz()->MaVrstvu());

        // The layer must not reach the bitmap itself; only the composed picture may differ.
        POROVNAJ_OBRAZY(Rgb(Obraz()->Bitmap()), Predtym);
        const QImage Teraz = Zlozene(Obraz());
        // Box and label places are computed from a fresh layout of the current table at the view's
        // present width and height.
        const TRozlozenie L(*Hesovanie, Obraz()->Width(), Obraz()->Height());
        const TRect Box = BoxRamu(Z.Ramy[0], L);
        QVERIFY(CelyVFarbe(Teraz, Prstenec(Box), Farba(FarbaRamu(Z.Ramy[0].Styl))));
        const TRect S = MiestoStitku(Z, L);
        // QRect takes width and height, so a TRect with Left 10 and Right 40 becomes width 30.
        const QRegion Dovolene =
            Prstenec(Box) + QRect(S.Left, S.Top, S.Right - S.Left, S.Bottom - S.Top);
        const QRegion Zmenene = Rozdiel(Teraz, Predtym);
        // The label must change at least one pixel of its place, and nothing outside ring and
        // label may differ.
        QVERIFY(Zmenene.intersects(QRect(S.Left, S.Top, S.Right - S.Left, S.Bottom - S.Top)));
        QCOMPARE(Zmenene - Dovolene, QRegion());

        Obraz()->ZrusVrstvu();
        QVERIFY(!Obraz()->MaVrstvu());
        POROVNAJ_OBRAZY(Zlozene(Obraz()), Predtym);
    }

    void layerFollowsAResize() {
        Spusti(*W, "150");
        Obraz()->NastavVrstvu({{{100, 0, TStylRamu::Aktualny}}, {}});
        const QSize Predtym = Obraz()->size();
        // Growing the main window by 300×240 must grow the view by exactly that, and the bitmap
        // with it; the ring is then looked for in the new layout's slot 100.
        W->Main->resize(W->Main->size() + QSize(300, 240));
        QCOMPARE(Obraz()->size(), Predtym + QSize(300, 240));
        QCOMPARE(Rgb(Obraz()->Bitmap()).size(), Obraz()->size());
        const QImage Teraz = Zlozene(Obraz());
        const TRozlozenie L(*Hesovanie, Obraz()->Width(), Obraz()->Height());
        QVERIFY(CelyVFarbe(Teraz, Prstenec(L.Policko(100)), Farba(FarbaRamu(TStylRamu::Aktualny))));
        QCOMPARE(Rozdiel(Teraz, Reference(Obraz()->size())) - Prstenec(L.Policko(100)), QRegion());
    }

    void nothingLeftWhenHashingEnds() {
        Spusti(*W, "10");
        Obraz()->NastavVrstvu({{{4, 0, TStylRamu::Ulozene}}, "uložené"});
        // Ending hashing from the window must take the layer away with the table: the whole
        // picture is white.
        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        QVERIFY(Jednofarebny(Zlozene(Obraz()), qRgb(255, 255, 255)));
    }

    void onlyTheOwnLayerIsRemovedByNumber() {
        Spusti(*W, "10");
        const std::uint64_t Moja = Obraz()->NastavVrstvu({{{4, 0, TStylRamu::Aktualny}}, {}});
        // A second NastavVrstvu replaces the first; removing by the stale number Moja must leave
        // the newer layer in place.
        const std::uint64_t Ina = Obraz()->NastavVrstvu({{{5, 0, TStylRamu::Chyba}}, {}});
        Obraz()->ZrusVrstvu(Moja);
        QCOMPARE(Obraz()->CisloVrstvy(), Ina);
        Obraz()->ZrusVrstvu(Ina);
        QVERIFY(!Obraz()->MaVrstvu());
        POROVNAJ_OBRAZY(Zlozene(Obraz()), Reference(Obraz()->size()));
    }

    void leftClickIsReportedInPixels() {
        // Only the left click is reported, with its x and y as the signal's two arguments.
        QSignalSpy Kliky(Obraz(), &TImageView::Kliknutie);
        QTest::mouseClick(Obraz(), Qt::LeftButton, {}, QPoint(60, 15));
        QTest::mouseClick(Obraz(), Qt::RightButton, {}, QPoint(70, 25));
        QCOMPARE(Kliky.count(), 1);
        QCOMPARE(Kliky[0], (QList<QVariant>{60, 15}));
    }
};

QTEST_MAIN(TestHighlightLayer)
#include "HighlightLayerTest.moc"
