// The main window: its opening state and size, its layout at any client size, the
// size rule, the drawing's bitmap on resize, ending hashing and closing.
#include "UiFixture.h"
#include "platform/qt/QtCanvas.h"
#include "ui/experiment/UnitExperiment.h"
#include "ui/picture/ImageView.h"
#include "ui/practice/UnitPrecvicovanie.h"
#include "ui/trace/UnitPriebeh.h"

#include <QApplication>
#include <QScreen>
#include <QSizeGrip>
#include <QtTest>
#include <algorithm>
#include <utility>

class TestMainWindow : public TWindowTest {
    Q_OBJECT

private slots:
    // The tool windows are built when first asked for; what happened before is there.
    void toolWindowsAreBuiltWhenFirstShown() {
        TFormMain& M = *W->Main;
        QVERIFY(!M.findChild<TFormPriebeh*>());
        QVERIFY(!M.findChild<TFormPrecvicovanie*>());
        QVERIFY(!M.findChild<TFormExperiment*>());
        Spusti(*W, "10");
        Napis(W->Hlavne<QLineEdit>("EditCislo"), "5");
        Klikni(W->Hlavne("ButtonPridat"));
        Napis(W->Hlavne<QLineEdit>("EditCislo"), "15");
        Klikni(W->Hlavne("ButtonNajst"));
        QVERIFY(!M.findChild<TFormPriebeh*>());
        QVERIFY(!M.findChild<TFormPrecvicovanie*>());

        Klikni(W->Hlavne("ButtonPriebeh"));
        auto* Priebeh = M.findChild<TFormPriebeh*>();
        QVERIFY(Priebeh && Priebeh->isVisible());
        QCOMPARE(Priebeh->LabelNadpis->text(), QStringLiteral("Nájsť 15"));
        QCOMPARE(Priebeh->PocetKrokov(), 2);
        QVERIFY(!Priebeh->LabelVysledok->text().isEmpty());
        // Emptied before the window existed: it opens empty, not with an older trace.
        Priebeh->hide();
        Klikni(W->Hlavne("ButtonVyprazdnit"));
        Klikni(W->Hlavne("ButtonPriebeh"));
        QCOMPARE(M.findChildren<TFormPriebeh*>().size(), 1);
        QVERIFY(Priebeh->LabelNadpis->text().isEmpty());

        Klikni(W->Hlavne("ButtonPrecvicovanie"));
        QVERIFY(M.findChild<TFormPrecvicovanie*>());
        QVERIFY(!M.findChild<TFormExperiment*>());
        Klikni(W->Hlavne("ButtonExperiment"));
        QVERIFY(M.findChild<TFormExperiment*>());
        QCOMPARE(M.findChild<TFormExperiment*>(), M.FormExperiment());
    }

    void opensNotStartedAt900x700() {
        TFormMain& M = *W->Main;
        QCOMPARE(M.windowTitle(), QStringLiteral("Hešovanie"));
        QCOMPARE(M.frameGeometry().size(), QSize(900, 700));
        QVERIFY(!M.windowIcon().isNull());
        QVERIFY(!Hesovanie);
        QCOMPARE(W->Hlavne("ButtonVyberHesovanie")->text(), QStringLiteral("Spustiť hešovanie"));
        QCOMPARE(W->Hlavne("ButtonZavriet")->text(), QStringLiteral("Zavrieť"));
        QCOMPARE(W->Hlavne<QLabel>("LabelCislo")->text(), QStringLiteral("Číslo:"));
        QVERIFY(W->Hlavne("ButtonVyberHesovanie")->isEnabled());
        QVERIFY(W->Hlavne("ButtonZavriet")->isEnabled());
        for (const char* Name :
             {"EditCislo", "ButtonPridat", "ButtonOdstranit", "ButtonNajst", "ButtonVyprazdnit"})
            QVERIFY2(!W->Hlavne<QWidget>(Name)->isEnabled(), Name);
        QVERIFY(W->Hlavne<QLineEdit>("EditCislo")->text().isEmpty());
        QCOMPARE(W->Hlavne<QLineEdit>("EditCislo")->maxLength(), 10);
        QCOMPARE(W->Panel(0), QStringLiteral("nespustené"));
        for (int I = 1; I < 6; ++I)
            QVERIFY(W->Panel(I).isEmpty());
        QCOMPARE(M.Image1->Bitmap().size(), M.Image1->size());
        QVERIFY(Jednofarebny(M.Image1->Bitmap(), qRgb(255, 255, 255)));
    }

    // Centred on the screen's work area, but never with the title bar off its top-left.
    // The offscreen screen, 800 x 800, is narrower than the window, so only the
    // vertical axis is centred here; the window-manager test checks both.
    void opensCentred() {
        const QRect Area = W->Main->screen()->availableGeometry();
        const QRect Frame = W->Main->frameGeometry();
        QCOMPARE(Frame.x(), std::max(Area.x(), Area.x() + (Area.width() - 900) / 2));
        QCOMPARE(Frame.y(), std::max(Area.y(), Area.y() + (Area.height() - 700) / 2));
    }

    void captionsAndNames_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Caption");
        QTest::newRow("Pridať") << "ButtonPridat"
                                << "Pridať";
        QTest::newRow("Odstrániť") << "ButtonOdstranit"
                                   << "Odstrániť";
        QTest::newRow("Nájsť") << "ButtonNajst"
                               << "Nájsť";
        QTest::newRow("Vyprázdniť pole") << "ButtonVyprazdnit"
                                         << "Vyprázdniť pole";
    }
    void captionsAndNames() {
        QFETCH(QString, Name);
        QFETCH(QString, Caption);
        auto* Button = W->Main->findChild<QPushButton*>(Name);
        QVERIFY(Button);
        QCOMPARE(Button->text(), Caption);
    }

    // The anchors at the opening size and after growing: the right-hand column 8
    // pixels from the right edge, "Zavrieť" and the toggle button 64 and 33 pixels
    // above the bottom, the drawing 1 below the top and 2 past the right edge.
    void layoutFollowsTheClientArea_data() {
        QTest::addColumn<QSize>("Outer");
        QTest::newRow("opening size") << QSize(900, 700);
        QTest::newRow("wider") << QSize(1200, 700);
        QTest::newRow("taller") << QSize(900, 1000);
        QTest::newRow("both") << QSize(1321, 977);
    }
    void layoutFollowsTheClientArea() {
        QFETCH(QSize, Outer);
        TFormMain& M = *W->Main;
        M.resize(Outer - (M.frameGeometry().size() - M.size()));
        QCOMPARE(M.frameGeometry().size(), Outer);
        const int Cw = M.width(), Ch = M.height();
        const int Column = Cw - 8 - 103;
        const std::pair<const char*, QRect> Expected[] = {
            {"Image1", QRect(0, 1, Cw + 2, Ch - 1)},
            {"ButtonVyberHesovanie", QRect(Column, Ch - 33 - 25, 103, 25)},
            {"ButtonZavriet", QRect(Column, Ch - 64 - 25, 103, 25)},
            {"EditCislo", QRect(Column, 32, 103, 21)},
            {"ButtonPridat", QRect(Column, 59, 103, 25)},
            {"ButtonOdstranit", QRect(Column, 90, 103, 25)},
            {"ButtonNajst", QRect(Column, 121, 103, 25)},
            {"StatusBar", QRect(0, Ch - 22, Cw, 22)},
            {"ButtonVyprazdnit", QRect(Column, 152, 103, 25)},
        };
        for (const auto& [Name, Rect] : Expected)
            QCOMPARE(W->Hlavne<QWidget>(Name)->geometry(), Rect);
        const QRect Label = W->Hlavne<QWidget>("LabelCislo")->geometry();
        QCOMPARE(Label.topLeft(), QPoint(Column, 13));
        QVERIFY(Label.right() < Cw - 8);
    }

    void stackingAndTabOrder() {
        // The label lies over the drawing, on white; the controls over both.
        QWidget* Image = W->Main->Image1;
        const QObjectList& Children = W->Main->children();
        const auto Index = [&](const char* Name) {
            return Children.indexOf(W->Hlavne<QWidget>(Name));
        };
        for (const char* Name : {"LabelCislo", "ButtonPridat", "EditCislo", "StatusBar"})
            QVERIFY2(Index(Name) > Children.indexOf(Image), Name);
        QImage Label = W->Hlavne<QLabel>("LabelCislo")->grab().toImage();
        QCOMPARE(QColor(Label.pixel(0, 0)), QColor(Qt::white));
        QCOMPARE(QColor(Label.pixel(Label.width() - 1, Label.height() - 1)), QColor(Qt::white));

        // The enabled-state order does not matter for the chain itself.
        SpustiHesovanie(false, 10, 0, 0);
        QCOMPARE(
            TabOrder(W->Hlavne("ButtonVyberHesovanie")),
            QStringList({"ButtonVyberHesovanie", "ButtonZavriet", "EditCislo", "ButtonPridat",
                         "ButtonOdstranit", "ButtonNajst", "ButtonVyprazdnit", "Image1",
                         "ButtonPriebeh", "ButtonPrecvicovanie", "ButtonExperiment", "ButtonSpat",
                         "ButtonZnova", "ButtonUlozit", "ButtonOtvorit", "ButtonZmensit",
                         "ButtonPriblizenie", "ButtonZvacsit", "ButtonPorovnanie"}));
    }

    // A proposal below 900 x 700 outside in either direction leaves the window as it
    // was, in both directions, and laid out for that size; any other is taken.
    void sizeIsTakenOrRefusedWhole_data() {
        QTest::addColumn<QSize>("From");
        QTest::addColumn<QSize>("Proposed");
        QTest::addColumn<QSize>("Expected");
        const QSize Large(1000, 800), Smallest(900, 700);
        QTest::newRow("too narrow") << Large << QSize(850, 800) << Large;
        QTest::newRow("too small both ways") << Large << QSize(700, 500) << Large;
        QTest::newRow("one pixel too low") << Large << QSize(1000, 699) << Large;
        QTest::newRow("one pixel too narrow") << Smallest << QSize(899, 700) << Smallest;
        QTest::newRow("wider but too low") << Smallest << QSize(1200, 699) << Smallest;
        QTest::newRow("much smaller") << Smallest << QSize(300, 200) << Smallest;
        QTest::newRow("down to the smallest") << Large << Smallest << Smallest;
        QTest::newRow("narrower, still large enough")
            << Large << QSize(950, 720) << QSize(950, 720);
    }
    void sizeIsTakenOrRefusedWhole() {
        QFETCH(QSize, From);
        QFETCH(QSize, Proposed);
        QFETCH(QSize, Expected);
        TFormMain& M = *W->Main;
        const QSize Frame = M.frameGeometry().size() - M.size();
        M.resize(From - Frame);
        QCOMPARE(M.frameGeometry().size(), From);
        M.resize(Proposed - Frame);
        QCOMPARE(M.frameGeometry().size(), Expected);
        QCOMPARE(M.Image1->geometry(), QRect(0, 1, M.width() + 2, M.height() - 1));
        QCOMPARE(M.Image1->Bitmap().size(), M.Image1->size());
    }

    void growsAndMaximises() {
        TFormMain& M = *W->Main;
        M.resize(M.size() + QSize(150, 90));
        QCOMPARE(M.frameGeometry().size(), QSize(1050, 790));
        M.showMaximized();
        QTRY_VERIFY(M.isMaximized());
        QCOMPARE(M.Image1->Bitmap().size(), M.Image1->size());
    }

    void statusPanelsKeepTheirWidthsAndNeverOverlap_data() {
        QTest::addColumn<QSize>("Outer");
        QTest::newRow("opening size") << QSize(900, 700);
        QTest::newRow("wider") << QSize(1400, 700);
    }
    void statusPanelsKeepTheirWidthsAndNeverOverlap() {
        QFETCH(QSize, Outer);
        TFormMain& M = *W->Main;
        M.resize(Outer - (M.frameGeometry().size() - M.size()));
        SpustiHesovanie(false, 150, 2, 2); // the longest texts
        const int Widths[] = {140, 120, 110, 110, 210, 210};
        int Left = 0;
        for (int I = 0; I < 6; ++I) {
            QLabel* Panel = M.StatusBar->Panel(I);
            const QRect R = Panel->geometry();
            QVERIFY2(R.left() >= Left, qPrintable(Panel->objectName()));
            QVERIFY2(R.right() < Left + Widths[I], qPrintable(Panel->objectName()));
            QVERIFY(R.width() >= Widths[I] - 2);
            Left += Widths[I];
        }
        QVERIFY(!M.findChild<QSizeGrip*>());
    }

    // The bar pixel by pixel, on a window wide enough for every panel: each panel at
    // the sum of the widths before it, one pixel narrower than its width so that its
    // separator shows, the separator in that last column, the bar's edge along the
    // top, and the text starting 3 pixels in.
    void statusBarLayoutIsExact() {
        TFormMain& M = *W->Main;
        M.resize(QSize(1400, 800) - (M.frameGeometry().size() - M.size()));
        SpustiHesovanie(false, 150, 2, 2);
        TStatusBar& Bar = *M.StatusBar;
        const QImage Pixels = Bar.grab().toImage();
        const QRgb Line = Bar.palette().color(QPalette::Mid).rgb();
        const QRgb Face = Pixels.pixel(1, 1);
        for (int X = 0; X < Bar.width(); ++X)
            QCOMPARE(Pixels.pixel(X, 0), Line);
        const int Widths[] = {140, 120, 110, 110, 210, 210};
        int Left = 0;
        for (int I = 0; I < 6; ++I) {
            const QByteArray Name = "panel " + QByteArray::number(I);
            QCOMPARE(Bar.Panel(I)->geometry(), QRect(Left, 1, Widths[I] - 1, Bar.height() - 1));
            const int Separator = Left + Widths[I] - 1;
            for (int Y = 3; Y <= Bar.height() - 3; ++Y)
                QVERIFY2(Pixels.pixel(Separator, Y) == Line, Name);
            QVERIFY2(Pixels.pixel(Separator - 1, Bar.height() / 2) != Line, Name);
            // The first column with ink: 3 pixels in, give or take the first letter's
            // side bearing.
            int Ink = -1;
            for (int X = Left; X < Separator && Ink < 0; ++X)
                for (int Y = 2; Y < Bar.height() - 1 && Ink < 0; ++Y)
                    if (qGray(Pixels.pixel(X, Y)) < qGray(Face) - 60)
                        Ink = X;
            QVERIFY2(Ink >= Left + 3 && Ink <= Left + 4,
                     Name + " ink at " + QByteArray::number(Ink));
            Left += Widths[I];
        }
    }

    // The bitmap takes the drawing area's new size and the table is laid out anew
    // for it; the pixels are those of a fresh drawing at that size.
    void enlargingRedrawsTheTable() {
        TFormMain& M = *W->Main;
        Spusti(*W, "150");
        QLineEdit* Edit = W->Hlavne<QLineEdit>("EditCislo");
        for (const char* Cislo : {"7", "157", "42", "149"}) {
            Napis(Edit, Cislo);
            Klikni(W->Hlavne("ButtonPridat"));
        }
        QVERIFY(Recorder->Take().empty());
        const QImage Before = Rgb(M.Image1->Bitmap());
        QCOMPARE(Before, Reference(M.Image1->size()));

        M.resize(M.size() + QSize(300, 250));
        QCOMPARE(M.Image1->Bitmap().size(), M.Image1->size());
        const QImage After = Rgb(M.Image1->Bitmap());
        QCOMPARE(After, Reference(M.Image1->size()));
        // Laid out for the taller area, not only extended.
        QVERIFY(After.copy(Before.rect()) != Before);
        POROVNAJ_OBRAZY(Zlozene(M.Image1), After);
    }

    void enlargingWhileNotStartedStaysWhite() {
        TFormMain& M = *W->Main;
        M.resize(M.size() + QSize(220, 130));
        QCOMPARE(M.Image1->Bitmap().size(), M.Image1->size());
        QVERIFY(Jednofarebny(M.Image1->Bitmap(), qRgb(255, 255, 255)));
    }

    // Repainting copies the bitmap: a mark on it survives a repaint, which a redraw
    // of the table would have painted over.
    void repaintsFromTheBitmap() {
        TFormMain& M = *W->Main;
        Spusti(*W, "20");
        TCanvas& Canvas = M.Image1->Canvas();
        Canvas.Brush.Style = bsSolid;
        Canvas.Brush.Color = 0xFF0000;
        Canvas.FillRect({60, 20, 70, 30});
        M.Image1->repaint();
        const QImage Shown = Zlozene(M.Image1);
        QCOMPARE(QColor(Shown.pixel(65, 25)), QColor(Qt::red));
        POROVNAJ_OBRAZY(Shown, Rgb(M.Image1->Bitmap()));
    }

    void toggleEndsHashing_data() {
        QTest::addColumn<int>("Forma");
        QTest::newRow("closed") << 0;
        QTest::newRow("open") << 1;
    }
    void toggleEndsHashing() {
        QFETCH(int, Forma);
        Spusti(*W, "15", Forma, 1, 2);
        QVERIFY(Hesovanie);
        Napis(W->Hlavne<QLineEdit>("EditCislo"), "33");
        Klikni(W->Hlavne("ButtonPridat"));
        QVERIFY(!Jednofarebny(W->Main->Image1->Bitmap(), qRgb(255, 255, 255)));

        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        QVERIFY(!Hesovanie);
        QVERIFY(!W->Volby->isVisible());
        QCOMPARE(W->Hlavne("ButtonVyberHesovanie")->text(), QStringLiteral("Spustiť hešovanie"));
        QVERIFY(W->Hlavne<QLineEdit>("EditCislo")->text().isEmpty());
        for (const char* Name :
             {"EditCislo", "ButtonPridat", "ButtonOdstranit", "ButtonNajst", "ButtonVyprazdnit"})
            QVERIFY2(!W->Hlavne<QWidget>(Name)->isEnabled(), Name);
        QCOMPARE(W->Panel(0), QStringLiteral("nespustené"));
        for (int I = 1; I < 6; ++I)
            QVERIFY(W->Panel(I).isEmpty());
        QVERIFY(Jednofarebny(W->Main->Image1->Bitmap(), qRgb(255, 255, 255)));
        QVERIFY(W->Hlavne("ButtonZavriet")->isEnabled());
    }

    void closingFreesTheTable_data() {
        QTest::addColumn<bool>("ByButton");
        QTest::newRow("Zavrieť") << true;
        QTest::newRow("close box") << false;
    }
    void closingFreesTheTable() {
        QFETCH(bool, ByButton);
        Spusti(*W, "10", 1);
        Napis(W->Hlavne<QLineEdit>("EditCislo"), "5");
        Klikni(W->Hlavne("ButtonPridat"));
        QVERIFY(Hesovanie);
        if (ByButton)
            Klikni(W->Hlavne("ButtonZavriet"));
        else
            QVERIFY(W->Main->close());
        QVERIFY(!W->Main->isVisible());
        QVERIFY(!Hesovanie);
        QVERIFY(Recorder->Take().empty());
    }
};

QTEST_MAIN(TestMainWindow)
#include "MainWindowTest.moc"
