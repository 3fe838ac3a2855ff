// The experiment window: its button, its controls, a run drawn in both charts, saving
// the chart and the data, and cancelling.
#include "UiFixture.h"
#include "ui/experiment/ExperimentChart.h"
#include "ui/experiment/UnitExperiment.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QFormLayout>
#include <QProgressBar>
#include <QScreen>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Counts a series' points as the size of its Body container, cast to int so it can be compared
// with the QList<int> expectations in the data rows.
int Points(const TRadGrafu& S) {
    return static_cast<int>(S.Body.size());
}

} // namespace

// Each private slot is a test case that QTEST_MAIN runs in declaration order. The helpers below
// open the window through the main form's button and run a measurement to completion. The tests
// read the window's public widgets directly and check Recorder->Messages to see whether anything
// was reported.
class TestExperimentWindow : public TWindowTest {
    Q_OBJECT

    TFormExperiment* Otvor() {
        // The window is reached only through the button click, then looked up by object name under
        // W->Main. findChild returns nullptr when no such child exists, so a caller that
        // dereferences the result depends on the click having created or shown the form.
        Klikni(W->Hlavne("ButtonExperiment"));
        return W->Main->findChild<TFormExperiment*>("FormExperiment");
    }

    // A short run of the settings shown, to its end.
    bool Zmeraj(TFormExperiment* Okno, int Tabulky = 20) {
        // The table count must be set before Spustiť is clicked, because the run reads the
        // settings when it starts; smaller counts keep the run within the 60 s wait.
        Okno->SpinBoxTabulky->setValue(Tabulky);
        Klikni(Okno->ButtonSpustit);
        // QTRY_VERIFY_WITH_TIMEOUT returns from the enclosing function on failure, which a bool
        // function cannot do with a bare return. Wrapping it in a void lambda gives it somewhere
        // to return to, so a timeout records the failure and execution still reaches the final
        // check, which then returns false.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(Okno->Vysledok() != nullptr, 60000); }();
        // Both conditions are required: a result pointer alone does not prove that the run has
        // finished and the controls are released.
        return Okno->Vysledok() && !Okno->Bezi();
    }

private slots:
    // Checks the Experiment button's caption, its place in the button column, its fixed size, its
    // tab order, its anchoring and that it stays enabled after a run.
    void buttonInTheColumnAlwaysEnabled() {
        QPushButton* B = W->Hlavne("ButtonExperiment");
        QCOMPARE(B->text(), QStringLiteral("Experiment…"));
        // Two rows under "Priebeh…" (top 183, design left 773), under "Precvičovanie…".
        QCOMPARE(B->geometry(), W->Hlavne("ButtonPriebeh")->geometry().translated(0, 62));
        QCOMPARE(B->size(), QSize(103, 25));
        QVERIFY(B->isEnabled());
        QCOMPARE(W->Hlavne("ButtonPrecvicovanie")->nextInFocusChain(), static_cast<QWidget*>(B));
        // The offset of the top-right corner from the window's right edge is taken before
        // resizing. If the button is anchored right, it keeps this offset: for example, with a
        // width of 800 and a corner at x = 700 the offset is −100, and after growing to 920 the
        // corner must sit at x = 820 with an unchanged y.
        const QPoint FromTopRight = B->geometry().topRight() - QPoint(W->Main->width(), 0);
        W->Main->resize(W->Main->size() + QSize(120, 80));
        QCOMPARE(B->geometry().topRight() - QPoint(W->Main->width(), 0), FromTopRight);
        // Even after Spusti with "10" on the main window, the button must remain clickable.
        Spusti(*W, "10");
        QVERIFY(B->isEnabled());
    }

    // Escape must only hide the window. The second Otvor returns the very same pointer and shows
    // it again, so settings and results survive the hide.
    void escHidesTheWindowAndKeepsIt() {
        TFormExperiment* Okno = Otvor();
        // The key press is sent only after the window is exposed, so it reaches a mapped window.
        QVERIFY(QTest::qWaitForWindowExposed(Okno));
        QTest::keyClick(Okno, Qt::Key_Escape);
        QVERIFY(!Okno->isVisible());
        QCOMPARE(Otvor(), Okno);
        QVERIFY(Okno->isVisible());
    }

    void windowIsModelessWithItsControls() {
        TFormExperiment* Okno = Otvor();
        QVERIFY(Okno);
        // The form found by object name must be the same one that FormMain->FormExperiment()
        // returns, so there is a single instance.
        QCOMPARE(Okno, FormMain->FormExperiment());
        QVERIFY(Okno->isVisible());
        QVERIFY(Okno->isWindow());
        QCOMPARE(Okno->windowTitle(), QStringLiteral("Experiment"));
        for (const char* Meno :
             {"ComboBoxForma",    "ComboBoxFunkcia",  "ComboBoxKolizie",   "SpinBoxVelkost",
              "ComboBoxKluce",    "SpinBoxTabulky",   "LabelNaplnenia",    "EditZrno",
              "ButtonNoveZrno",   "ButtonSpustit",    "ButtonZrusit",      "ProgressBarPostup",
              "LabelStav",        "TabGrafy",         "ChartViewNaklady",  "ChartViewZhluky",
              "LabelVysvetlenie", "ButtonUlozitGraf", "ButtonUlozitUdaje", "ButtonZavriet"}) {
            // Every listed object name must exist in the window; the loop then applies the
            // accessibility rule that matches the widget's type.
            QWidget* C = W->Find<QWidget>(Okno, Meno);
            // A label is heard by its text; its role is the description.
            if (qobject_cast<QLabel*>(C))
                QVERIFY2(C->accessibleName().isEmpty() && !C->accessibleDescription().isEmpty(),
                         Meno);
            else
                QVERIFY2(!C->accessibleName().isEmpty(), Meno);
        }
        // No table: 13 slots; the defaults of a run.
        QCOMPARE(Okno->SpinBoxVelkost->value(), 13);
        // 150 is the upper bound for the table size spin box; cancelKeepsNothing uses exactly this
        // maximum.
        QCOMPARE(Okno->SpinBoxVelkost->maximum(), 150);
        // The default is 1000 tables per load factor; each test lowers it before running.
        QCOMPARE(Okno->SpinBoxTabulky->value(), 1000);
        QCOMPARE(Okno->ComboBoxKluce->count(), 3);
        QVERIFY(!Okno->EditZrno->text().isEmpty());
        // Worked example: 0,05 to 0,95 in steps of 0,05 gives (0,95 − 0,05) / 0,05 + 1 = 19 load
        // factors, the 19 counted in chartsOfARun_data.
        QCOMPARE(Okno->LabelNaplnenia->text(), QStringLiteral("0,05 až 0,95 po 0,05"));
        QVERIFY(Okno->ButtonSpustit->isEnabled());
        // Cancel and save-data stay disabled until a run is in progress or a result exists.
        QVERIFY(!Okno->ButtonZrusit->isEnabled());
        QVERIFY(!Okno->ButtonUlozitUdaje->isEnabled());

        // Hidden, not destroyed; the main window's table gives its configuration.
        Okno->close();
        // close() only hides the window, so the same object can be opened again below.
        QVERIFY(!Okno->isVisible());
        // After Spusti(*W, "20", 1, 1) the reopened window takes size 20 and index 1 for both form
        // and function from the main window.
        Spusti(*W, "20", 1, 1);
        QCOMPARE(Otvor(), Okno);
        QCOMPARE(Okno->SpinBoxVelkost->value(), 20);
        QCOMPARE(Okno->ComboBoxForma->currentIndex(), 1);
        QCOMPARE(Okno->ComboBoxFunkcia->currentIndex(), 1);
        // With form index 1 the collision choice is disabled, and the load range widens. Worked
        // example: 0,25 to 3,00 in steps of 0,25 gives 12 load factors.
        QVERIFY(!Okno->ComboBoxKolizie->isEnabled());
        QCOMPARE(Okno->LabelNaplnenia->text(), QStringLiteral("0,25 až 3,00 po 0,25"));
        // A change of the user's stays while the table is the same.
        Okno->SpinBoxVelkost->setValue(40);
        Okno->close();
        Otvor();
        QCOMPARE(Okno->SpinBoxVelkost->value(), 40);
    }

    // Each row gives the form and collision indices, the expected cost-chart series names in
    // order, the point count of each series, and the name of the second series in the cluster
    // chart.
    void chartsOfARun_data() {
        QTest::addColumn<int>("Forma");
        QTest::addColumn<int>("Kolizie");
        QTest::addColumn<QStringList>("Naklady");
        QTest::addColumn<QList<int>>("Body");
        QTest::addColumn<QString>("Zhluk");
        // m = 13: the 19 load factors give n = 1 .. 12.
        QTest::newRow("linear probing")
            << 0 << 0
            << QStringList{"Úspešné: 10. – 90. percentil",   "Úspešné: namerané",
                           "Úspešné: vzorec pre veľké m",    "Úspešné: presne pre m = 13",
                           "Neúspešné: 10. – 90. percentil", "Neúspešné: namerané",
                           "Neúspešné: vzorec pre veľké m",  "Neúspešné: presne pre m = 13"}
            << QList<int>{12, 12, 201, 12, 12, 12, 201, 13} << "Najdlhší zhluk: priemer";
        // Quadratic probing has no exact-for-m series, so only six series remain, and the
        // dotted-line check in chartsOfARun is skipped for this row.
        QTest::newRow("quadratic probing has no exact curve")
            << 0 << 1
            << QStringList{"Úspešné: 10. – 90. percentil", "Úspešné: namerané",
                           "Úspešné: vzorec pre veľké m",  "Neúspešné: 10. – 90. percentil",
                           "Neúspešné: namerané",          "Neúspešné: vzorec pre veľké m"}
            << QList<int>{12, 12, 201, 12, 12, 201} << "Najdlhší zhluk: priemer";
        // Open: 0.25 .. 3 of 13 gives 12 distinct n from 3 to 39.
        QTest::newRow("chaining")
            << 1 << 0
            << QStringList{"Úspešné: 10. – 90. percentil",   "Úspešné: namerané",
                           "Úspešné: vzorec pre veľké m",    "Úspešné: presne pre m = 13",
                           "Neúspešné: 10. – 90. percentil", "Neúspešné: namerané",
                           "Neúspešné: vzorec pre veľké m",  "Neúspešné: presne pre m = 13"}
            << QList<int>{12, 12, 201, 39, 12, 12, 201, 40} << "Najdlhší zoznam: priemer";
    }

    void chartsOfARun() {
        QFETCH(int, Forma);
        QFETCH(int, Kolizie);
        QFETCH(QStringList, Naklady);
        QFETCH(QList<int>, Body);
        QFETCH(QString, Zhluk);
        TFormExperiment* Okno = Otvor();
        Okno->ComboBoxForma->setCurrentIndex(Forma);
        Okno->ComboBoxKolizie->setCurrentIndex(Kolizie);
        QVERIFY(Zmeraj(Okno));
        QVERIFY(Recorder->Messages.empty());
        // The bar ends at 1000 although Zmeraj runs only 20 tables, so its scale does not follow
        // the table count.
        QCOMPARE(Okno->ProgressBarPostup->value(), 1000);

        // Names and counts are collected in series order, so both QCOMPAREs check the order as
        // well as the contents.
        const std::vector<TRadGrafu>& S = Okno->ChartViewNaklady->Graf().Rady;
        QStringList Mena;
        QList<int> Pocty;
        for (const TRadGrafu& X : S) {
            Mena << QString::fromStdString(X.Nazov);
            Pocty << Points(X);
        }
        QCOMPARE(Mena, Naklady);
        QCOMPARE(Pocty, Body);
        // Told apart by line style, not only by colour.
        QCOMPARE(S[1].Druh, TDruhRadu::Body);
        QCOMPARE(S[2].Styl, TStylCiary::Ciarkovana);
        if (S.size() == 8) {
            QCOMPARE(S[3].Styl, TStylCiary::Bodkovana);
        }
        // Slovak decimal commas on the axis.
        const TOsGrafu& X = Okno->ChartViewNaklady->Graf().X;
        // The label of the second tick on the x axis shows both the tick spacing and the decimal
        // comma: 0,20 for form 0 and 1,00 for form 1.
        QCOMPARE(QString::fromStdString(PopisDielika(Dieliky(X)[1], X.Miesta)),
                 Forma == 0 ? QStringLiteral("0,20") : QStringLiteral("1,00"));

        const std::vector<TRadGrafu>& Z = Okno->ChartViewZhluky->Graf().Rady;
        // The cluster chart holds three series. The right-axis series has as many points as the
        // first measured cost series, for example 12 for m = 13.
        QCOMPARE(Z.size(), std::size_t{3});
        QCOMPARE(QString::fromStdString(Z[1].Nazov), Zhluk);
        QCOMPARE(QString::fromStdString(Z[2].Nazov), QStringLiteral("Odmietnuté vloženia (%)"));
        QVERIFY(Z[2].PravaOs);
        QCOMPARE(Points(Z[2]), Body[0]);

        // Painted: the measured marks in their colour inside the plot, on white.
        QImage Obraz(Okno->ChartViewNaklady->size(), QImage::Format_RGB32);
        QPainter Maliar(&Obraz);
        Okno->ChartViewNaklady->Nakresli(Maliar, Obraz.rect());
        Maliar.end();
        QCOMPARE(Obraz.pixelColor(1, 1), QColor(Qt::white));
        // The scan stops at the first pixel in the measured series' colour; both loop conditions
        // test Modra so the outer loop ends too.
        bool Modra = false;
        for (int Y = 0; Y < Obraz.height() && !Modra; ++Y)
            for (int X = 0; X < Obraz.width() && !Modra; ++X)
                Modra = Obraz.pixelColor(X, Y) == QColor(31, 119, 180);
        QVERIFY(Modra);
    }

    // The main picture's zoom keys zoom both charts; the type in use grows with the
    // zoom as far as the chart's size holds it, and Ctrl+0 goes back.
    void zoomKeysGrowTheChartsType_data() {
        // Each row lists keys pressed with Ctrl and the resulting zoom in percent. One Plus gives
        // 125 and two Equals give 150, so each step is 25. Minus from 100 stays at 100, and Ctrl+0
        // after two steps returns to 100.
        QTest::addColumn<QList<int>>("Klavesy");
        QTest::addColumn<int>("Priblizenie");
        QTest::newRow("Ctrl++") << QList<int>{Qt::Key_Plus} << 125;
        QTest::newRow("Ctrl+= twice") << QList<int>{Qt::Key_Equal, Qt::Key_Equal} << 150;
        QTest::newRow("up then Ctrl+-") << QList<int>{Qt::Key_Plus, Qt::Key_Minus} << 100;
        QTest::newRow("never below 100") << QList<int>{Qt::Key_Minus} << 100;
        QTest::newRow("Ctrl+0 back") << QList<int>{Qt::Key_Plus, Qt::Key_Plus, Qt::Key_0} << 100;
    }
    void zoomKeysGrowTheChartsType() {
        QFETCH(QList<int>, Klavesy);
        QFETCH(int, Priblizenie);
        TFormExperiment* Okno = Otvor();
        QVERIFY(QTest::qWaitForWindowExposed(Okno));
        // The keys go to a combo box rather than a chart, so the shortcuts must work from anywhere
        // in the window and must change both charts together.
        Okno->ComboBoxFunkcia->setFocus();
        for (int K : Klavesy)
            QTest::keyClick(Okno->ComboBoxFunkcia, Qt::Key(K), Qt::ControlModifier);
        QCOMPARE(Okno->ChartViewNaklady->Priblizenie(), Priblizenie);
        QCOMPARE(Okno->ChartViewZhluky->Priblizenie(), Priblizenie);
    }

    void zoomedChartsTypeFollowsTheSize() {
        TFormExperiment* Okno = Otvor();
        TExperimentChart* G = Okno->ChartViewNaklady;
        // The requested level is 200, but PouzitePriblizenie returns what a given widget size can
        // hold: 960 × 720 and larger keep 200, while 480 × 360 falls back to 100.
        G->NastavPriblizenie(200);
        QCOMPARE(G->PouzitePriblizenie(QSize(960, 720)), 200);
        QCOMPARE(G->PouzitePriblizenie(QSize(1920, 1080)), 200);
        // A chart half that size holds only 100 %.
        QCOMPARE(G->PouzitePriblizenie(QSize(480, 360)), 100);
        // A request of 999 is clamped to the top level of 400.
        G->NastavPriblizenie(999);
        QCOMPARE(G->Priblizenie(), 400);
        // Ctrl + wheel asks for a level up.
        QWheelEvent Koliesko(QPointF(50, 50), G->mapToGlobal(QPointF(50, 50)), QPoint(),
                             QPoint(0, -120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                             false);
        // The event carries an angle delta of (0, −120), one wheel notch, with Ctrl held. From 400
        // it must leave a lower level, which also shows the wheel is handled at the clamped
        // maximum.
        QApplication::sendEvent(G, &Koliesko);
        QVERIFY(G->Priblizenie() < 400);
    }

    // The charts' values as text: a table tab whose cells are the data file's fields,
    // read with their headings, "—" where a formula has none.
    void valuesTableHoldsTheCsvNumbers() {
        // Uses a small table of 5 with quadratic probing, so some exact-formula fields are empty,
        // and only 3 tables so the run is quick.
        TFormExperiment* Okno = Otvor();
        Okno->SpinBoxVelkost->setValue(5);
        Okno->ComboBoxKolizie->setCurrentIndex(1); // quadratic: no exact formula
        QVERIFY(Zmeraj(Okno, 3));
        auto* T = W->Find<QTableView>(Okno, "TableHodnoty");
        QVERIFY(!T->accessibleName().isEmpty());
        QCOMPARE(Okno->TabGrafy->tabText(Okno->TabGrafy->indexOf(T)), QStringLiteral("Hodnoty"));
        // Splitting on LF with SkipEmptyParts drops the empty piece after the final line break, so
        // the list is the header plus one line per row.
        const QStringList Csv = QString::fromStdString(CsvVysledku(*Okno->Vysledok()))
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The model has no row for the CSV header line, so it has exactly one row fewer than the
        // list.
        QCOMPARE(T->model()->rowCount(), Csv.size() - 1);
        int Prazdne = 0;
        // Model row R corresponds to CSV line R + 1, skipping the header.
        for (int R = 0; R + 1 < Csv.size(); ++R) {
            // The row's CR LF ends the last field; the CR is no part of it.
            const QStringList Polia =
                QString(Csv[R + 1]).remove(QLatin1Char('\r')).split(QLatin1Char(','));
            QCOMPARE(T->model()->columnCount(), Polia.size());
            for (int S = 0; S < Polia.size(); ++S) {
                const QString Text = T->model()->index(R, S).data().toString();
                // An empty CSV field must show as "—". A non-empty field must match once its
                // decimal point becomes a comma, for example 1.25 becomes 1,25.
                if (Polia[S].isEmpty()) {
                    QCOMPARE(Text, QStringLiteral("—"));
                    ++Prazdne;
                } else {
                    // The field is copied because replace() changes the string in place and Polia
                    // is const.
                    QCOMPARE(Text, QString(Polia[S]).replace(QLatin1Char('.'), QLatin1Char(',')));
                }
            }
        }
        // Proves that the empty-field branch ran at least once, so the "—" rule was actually
        // exercised.
        QVERIFY2(Prazdne > 0, "quadratic probing has no exact value");
        // Column 2 is headed by successful search; the first row heading starts with the load
        // factor "α = ".
        QCOMPARE(T->model()->headerData(2, Qt::Horizontal).toString(),
                 QStringLiteral("Úspešné hľadanie"));
        QVERIFY(
            T->model()->headerData(0, Qt::Vertical).toString().startsWith(QStringLiteral("α = ")));
    }

    // Saves the data file and both chart formats after a small run with key choice 1, then checks
    // that saving to an unwritable path fails without side effects.
    void savesChartAndData() {
        TFormExperiment* Okno = Otvor();
        Okno->SpinBoxVelkost->setValue(5);
        Okno->ComboBoxKluce->setCurrentIndex(1);
        QVERIFY(Zmeraj(Okno, 3));
        QTemporaryDir Dir;
        const QString Csv = Dir.filePath("udaje.csv");
        QVERIFY(Okno->UlozUdaje(Csv));
        QFile F(Csv);
        QVERIFY(F.open(QIODevice::ReadOnly));
        // The saved file must match CsvVysledku of the shown result byte for byte, including its
        // line endings.
        QCOMPARE(F.readAll().toStdString(), CsvVysledku(*Okno->Vysledok()));
        for (const char* Meno : {"graf.png", "graf.svg"}) {
            QVERIFY(Okno->UlozGraf(Dir.filePath(Meno)));
            // Both the PNG and the SVG must be written and exceed 1000 bytes, so neither is an
            // empty file.
            QVERIFY(QFileInfo(Dir.filePath(Meno)).size() > 1000);
        }
        QVERIFY(!QImage(Dir.filePath("graf.png")).isNull());
        // With the table of values shown, the chart saved is the first one.
        Okno->TabGrafy->setCurrentIndex(Okno->TabGrafy->count() - 1);
        // With the last tab (the values table) current, UlozGraf still writes the first chart, so
        // the image has the same size as graf.png.
        QVERIFY(Okno->UlozGraf(Dir.filePath("z-tabulky.png")));
        QCOMPARE(QImage(Dir.filePath("z-tabulky.png")).size(),
                 QImage(Dir.filePath("graf.png")).size());
        Okno->TabGrafy->setCurrentIndex(0);
        QFile Svg(Dir.filePath("graf.svg"));
        QVERIFY(Svg.open(QIODevice::ReadOnly));
        QVERIFY(Svg.readAll().contains("<svg"));
        QVERIFY(Recorder->Messages.empty());

        // A file that cannot be written: one warning, and nothing else changes.
        const TVysledokExperimentu* Pred = Okno->Vysledok();
        // The folder "chyba" does not exist inside the temporary directory, so both writes fail
        // and each call returns false.
        QVERIFY(!Okno->UlozUdaje(Dir.filePath("chyba/udaje.csv")));
        QVERIFY(!Okno->UlozGraf(Dir.filePath("chyba/graf.png")));
        // The two failed calls leave two messages; only the first one, for the data file, is
        // checked for type and full text.
        QCOMPARE(Recorder->Messages.size(), std::size_t{2});
        QCOMPARE(Recorder->Messages[0].Type, mtWarning);
        QCOMPARE(QString::fromStdString(Recorder->Messages[0].Text),
                 QStringLiteral("Súbor „") + Dir.filePath("chyba/udaje.csv") +
                     QStringLiteral("“ sa nepodarilo zapísať. Skontrolujte, či priečinok "
                                    "existuje, či doň môžete zapisovať a či je na disku miesto."));
        // The result pointer is the same as before the failures, and no folder is created along
        // the way.
        QCOMPARE(Okno->Vysledok(), Pred);
        QVERIFY(!QFileInfo::exists(Dir.filePath("chyba")));
    }

    // The workload choice and the options that only a workload uses: each with its
    // accessible name and its caption as buddy, after every earlier control in the tab
    // order, shown only for its workload.
    void workloadControlsNamedAndShownForTheirWorkload_data() {
        // Each row gives a workload index and the object names of the workload-only controls that
        // must be visible for it; workload 0 shows none.
        QTest::addColumn<int>("Pokus");
        QTest::addColumn<QStringList>("Ukazane");
        QTest::newRow("len pridávanie") << 0 << QStringList{};
        QTest::newRow("pridávanie a odstraňovanie")
            << 1 << QStringList{"SpinBoxNaplnenie", "SpinBoxKola", "SpinBoxBlok", "EditCistenie"};
        QTest::newRow("rastúca tabuľka")
            << 2 << QStringList{"ComboBoxRast", "ComboBoxNovaVelkost", "SpinBoxVlozenia"};
        QTest::newRow("pravdepodobnosť kolízie") << 3 << QStringList{"EditKluc1", "EditKluc2"};
    }
    void workloadControlsNamedAndShownForTheirWorkload() {
        QFETCH(int, Pokus);
        QFETCH(QStringList, Ukazane);
        TFormExperiment* Okno = Otvor();
        QVERIFY(QTest::qWaitForWindowExposed(Okno));
        QCOMPARE(Okno->ComboBoxPokus->count(), 4);
        QCOMPARE(Okno->ComboBoxPokus->itemText(1), QStringLiteral("pridávanie a odstraňovanie"));
        Okno->ComboBoxPokus->setCurrentIndex(Pokus);
        const QStringList Vsetky{
            "ComboBoxPokus", "SpinBoxNaplnenie", "SpinBoxKola",         "SpinBoxBlok",
            "EditCistenie",  "ComboBoxRast",     "ComboBoxNovaVelkost", "SpinBoxVlozenia",
            "EditKluc1",     "EditKluc2"};
        // The walk starts at ButtonZavriet, the last control before the workload controls in the
        // tab order.
        QWidget* Predosly = Okno->ButtonZavriet;
        for (const QString& Meno : Vsetky) {
            QWidget* C = W->Find<QWidget>(Okno, Meno.toLatin1().constData());
            QVERIFY2(!C->accessibleName().isEmpty(), qPrintable(Meno));
            // Its caption is its buddy.
            bool Popis = false;
            // The control must be the buddy of some QLabel in the window, so its caption's
            // mnemonic moves focus to it.
            for (QLabel* L : Okno->findChildren<QLabel*>())
                Popis = Popis || L->buddy() == C;
            QVERIFY2(Popis, qPrintable(Meno));
            const bool Ukazany = Meno == "ComboBoxPokus" || Ukazane.contains(Meno);
            QCOMPARE(C->isVisible(), Ukazany);
            // After everything the window had before, in their column's order.
            if (Ukazany) {
                // The walk follows the focus chain from the previous visible control. It skips
                // hidden widgets and widgets inside the previous control, such as a spin box's own
                // line edit, and must land on C. The first step from ButtonZavriet is exempt from
                // landing directly on C.
                QWidget* Dalsi = Predosly->nextInFocusChain();
                while (Dalsi != C && (!Dalsi->isVisible() || Predosly->isAncestorOf(Dalsi)))
                    Dalsi = Dalsi->nextInFocusChain();
                QVERIFY2(Dalsi == C || Predosly == Okno->ButtonZavriet, qPrintable(Meno));
                Predosly = C;
            }
        }
        // The last visible control must still have a successor in the focus chain.
        QVERIFY(Predosly->nextInFocusChain() != nullptr);
        // The earlier controls keep their order: Nové zrno is still followed by Spustiť.
        QCOMPARE(Okno->ButtonNoveZrno->nextInFocusChain(),
                 static_cast<QWidget*>(Okno->ButtonSpustit));
        // Wholly on a 1280 × 720 screen whatever the workload.
        QVERIFY(Okno->minimumSizeHint().height() <= 680);
        QVERIFY(Okno->minimumSizeHint().width() <= 1260);
        // Removal rounds are closed hashing only; the values table names rows its way.
        if (Pokus == 1)
            QCOMPARE(Okno->ComboBoxForma->currentIndex(), 0);
        QCOMPARE(Okno->ComboBoxKluce->isEnabled(), Pokus == 0);
    }

    // A tiny run of each workload finishes, draws its chart, fills the values table and
    // saves exactly its data file; nothing asks for a message box.
    void tinyRunOfEachWorkload_data() {
        // Each row gives a workload, a series name the cost chart must contain, and the expected
        // heading of the values table's first row.
        QTest::addColumn<int>("Pokus");
        QTest::addColumn<QString>("Rad");
        QTest::addColumn<QString>("Riadok");
        QTest::newRow("pridávanie a odstraňovanie") << 1 << "Neúspešné: posun späť"
                                                    << "kolo 0";
        QTest::newRow("rastúca tabuľka") << 2 << "Amortizovaná cena (pravá os)"
                                         << "vloženie 1";
        QTest::newRow("pravdepodobnosť kolízie") << 3 << "Hranica 1/m (%)"
                                                 << "m = 13";
    }
    void tinyRunOfEachWorkload() {
        QFETCH(int, Pokus);
        QFETCH(QString, Rad);
        QFETCH(QString, Riadok);
        TFormExperiment* Okno = Otvor();
        // Every row sets all the workload options to small values, so whichever workload is
        // selected finishes well within the 60 s wait.
        Okno->ComboBoxPokus->setCurrentIndex(Pokus);
        Okno->SpinBoxVelkost->setValue(13);
        Okno->SpinBoxTabulky->setValue(3);
        Okno->SpinBoxKola->setValue(40);
        Okno->SpinBoxBlok->setValue(10);
        Okno->SpinBoxVlozenia->setValue(60);
        Klikni(Okno->ButtonSpustit);
        // The run counts as done only when it has stopped and save-data has been enabled by its
        // result.
        QTRY_VERIFY_WITH_TIMEOUT(!Okno->Bezi() && Okno->ButtonUlozitUdaje->isEnabled(), 60000);
        QVERIFY(Recorder->Messages.empty());
        // Only the accessor for the selected workload may return a result; the other two stay
        // null.
        QCOMPARE(Okno->VysledokOdstranovania() != nullptr, Pokus == 1);
        QCOMPARE(Okno->VysledokRastu() != nullptr, Pokus == 2);
        QCOMPARE(Okno->VysledokKolizie() != nullptr, Pokus == 3);
        QStringList Mena;
        for (const TRadGrafu& X : Okno->ChartViewNaklady->Graf().Rady)
            Mena << QString::fromStdString(X.Nazov);
        QVERIFY2(Mena.contains(Rad), qPrintable(Mena.join(" | ")));
        QVERIFY(!Okno->LabelStav->text().isEmpty());
        auto* T = W->Find<QTableView>(Okno, "TableHodnoty");
        QVERIFY(T->model()->rowCount() > 0);
        QCOMPARE(T->model()->headerData(0, Qt::Vertical).toString(), Riadok);
        QTemporaryDir Dir;
        QVERIFY(Okno->UlozUdaje(Dir.filePath("u.csv")));
        QFile F(Dir.filePath("u.csv"));
        QVERIFY(F.open(QIODevice::ReadOnly));
        const QByteArray Obsah = F.readAll();
        // The file holds one header line plus one line per table row, each ending in LF.
        QCOMPARE(Obsah.count('\n'), T->model()->rowCount() + 1);
        QVERIFY(Okno->UlozGraf(Dir.filePath("g.png")));
        // Back to the first workload: its own (here none) result is shown.
        Okno->ComboBoxPokus->setCurrentIndex(0);
        // Workload 0 has no result of its own here, so save-data is disabled and the chart is
        // empty; results are kept per workload.
        QVERIFY(!Okno->ButtonUlozitUdaje->isEnabled());
        QVERIFY(Okno->ChartViewNaklady->Graf().Rady.empty());
    }

    // A threshold that is no fraction is said in the state line, and nothing runs.
    void unreadableCleanupThresholdIsSaid() {
        // Uses the removal workload, where the cleanup threshold field is visible and read.
        TFormExperiment* Okno = Otvor();
        Okno->ComboBoxPokus->setCurrentIndex(1);
        // "veľa" cannot be read as a number: nothing starts, no message is recorded, and the state
        // line names the field.
        Okno->EditCistenie->setText(QStringLiteral("veľa"));
        Klikni(Okno->ButtonSpustit);
        QVERIFY(!Okno->Bezi());
        QVERIFY(Recorder->Messages.empty());
        QVERIFY(Okno->LabelStav->text().contains(QStringLiteral("Hranica čistenia")));
        // "3/2" is readable but greater than 1, so the run is again refused, this time with the
        // limit quoted in the state line.
        Okno->EditCistenie->setText(QStringLiteral("3/2"));
        Klikni(Okno->ButtonSpustit);
        QVERIFY(!Okno->Bezi());
        QVERIFY(Okno->LabelStav->text().contains(QStringLiteral("najviac 1")));
    }

    // Robin Hood and cuckoo hashing run beside the program's methods when filling tables;
    // the values table has the variance of one search; the workloads over time offer
    // only the program's three probe rules.
    void robinHoodAndCuckooBesideTheProgramsMethods() {
        // The collision list has five entries; indices 3 and 4 are the two extra methods checked
        // below.
        TFormExperiment* Okno = Otvor();
        QCOMPARE(Okno->ComboBoxKolizie->count(), 5);
        QCOMPARE(Okno->ComboBoxKolizie->itemText(3), QStringLiteral("Robin Hood"));
        QCOMPARE(Okno->ComboBoxKolizie->itemText(4), QStringLiteral("Kukučie hešovanie"));
        Okno->ComboBoxKolizie->setCurrentIndex(4);
        QVERIFY(Zmeraj(Okno, 5));
        QVERIFY(Recorder->Messages.empty());
        // With cuckoo hashing, the first point's mean cost of an unsuccessful search is exactly
        // 2.0.
        QCOMPARE(Okno->Vysledok()->Body.front().Neuspesne.Priemer, 2.0);
        auto* T = W->Find<QTableView>(Okno, "TableHodnoty");
        QStringList Nadpisy;
        for (int S = 0; S < T->model()->columnCount(); ++S)
            Nadpisy << T->model()->headerData(S, Qt::Horizontal).toString();
        QVERIFY(Nadpisy.contains(QStringLiteral("Úspešné: rozptyl")));
        QVERIFY(Nadpisy.contains(QStringLiteral("Neúspešné: rozptyl podľa vzorca")));
        // rfind with position 0 only matches at the start, so this checks that the chart title
        // begins with the method's name.
        QVERIFY(Okno->ChartViewNaklady->Graf().Titul.rfind("Kukučie hešovanie", 0) == 0);
        // The removal rounds have no such tables: the choice falls back to linear probing.
        Okno->ComboBoxPokus->setCurrentIndex(1);
        QCOMPARE(Okno->ComboBoxKolizie->currentIndex(), 0);
        auto* Model = qobject_cast<QStandardItemModel*>(Okno->ComboBoxKolizie->model());
        QVERIFY(Model);
        QVERIFY(!Model->item(3)->isEnabled());
        Okno->ComboBoxPokus->setCurrentIndex(0);
        QVERIFY(Model->item(4)->isEnabled());
    }

    // A long run of removal rounds stops at once when cancelled and keeps nothing.
    void cancelledRoundsKeepNothing() {
        // A table of 1000 slots, 10000 tables and a million rounds cannot finish within the 50 ms
        // wait, so the cancel arrives mid-run.
        TFormExperiment* Okno = Otvor();
        Okno->ComboBoxPokus->setCurrentIndex(1);
        Okno->SpinBoxVelkost->setValue(1000);
        Okno->SpinBoxTabulky->setValue(10000);
        Okno->SpinBoxKola->setValue(1000000);
        Klikni(Okno->ButtonSpustit);
        QVERIFY(Okno->Bezi());
        // The workload choice is locked while a run is in progress and unlocked again after
        // cancelling.
        QVERIFY(!Okno->ComboBoxPokus->isEnabled());
        QTest::qWait(50);
        Klikni(Okno->ButtonZrusit);
        // Bezi() is false right after the click, before any event processing.
        QVERIFY(!Okno->Bezi());
        // Gives any progress or result already on its way time to arrive, so the checks below show
        // that it was dropped.
        QTest::qWait(50);
        QVERIFY(!Okno->VysledokOdstranovania());
        QVERIFY(Okno->ChartViewNaklady->Graf().Rady.empty());
        QVERIFY(Okno->ComboBoxPokus->isEnabled());
    }

    // The largest table of 150 slots with 100000 tables makes a filling run long enough to cancel.
    void cancelKeepsNothing() {
        TFormExperiment* Okno = Otvor();
        Okno->SpinBoxVelkost->setValue(150);
        Okno->SpinBoxTabulky->setValue(100000);
        Klikni(Okno->ButtonSpustit);
        QVERIFY(Okno->Bezi());
        QVERIFY(!Okno->ButtonSpustit->isEnabled());
        QVERIFY(Okno->ButtonZrusit->isEnabled());
        QVERIFY(!Okno->SpinBoxVelkost->isEnabled());
        // Waiting for some progress ensures the cancel interrupts work that has already started.
        QTRY_VERIFY(Okno->ProgressBarPostup->value() > 0);
        Klikni(Okno->ButtonZrusit);
        QVERIFY(!Okno->Bezi());
        QVERIFY(Okno->ButtonSpustit->isEnabled());
        // Cancelling resets the bar to 0, and the later check shows that it stays at 0.
        QCOMPARE(Okno->ProgressBarPostup->value(), 0);
        QTest::qWait(100); // whatever was on its way is dropped
        QVERIFY(!Okno->Vysledok());
        QCOMPARE(Okno->ProgressBarPostup->value(), 0);
        QVERIFY(Okno->ChartViewNaklady->Graf().Rady.empty());
    }
};

QTEST_MAIN(TestExperimentWindow)
#include "ExperimentWindowTest.moc"
