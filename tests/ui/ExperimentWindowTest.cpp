// The experiment window: its button, its controls, a run drawn in both charts, saving
// the chart and the data, and cancelling.
#include "UiFixture.h"
#include "ui/experiment/UnitExperiment.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLineSeries>
#include <QProgressBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>

namespace {

int Points(QAbstractSeries* S) {
    if (auto* Area = qobject_cast<QAreaSeries*>(S))
        return static_cast<int>(Area->upperSeries()->count());
    return static_cast<int>(static_cast<QXYSeries*>(S)->count());
}

} // namespace

class TestExperimentWindow : public TWindowTest {
    Q_OBJECT

    TFormExperiment* Otvor() {
        Klikni(W->Hlavne("ButtonExperiment"));
        return W->Main->findChild<TFormExperiment*>("FormExperiment");
    }

    // A short run of the settings shown, to its end.
    bool Zmeraj(TFormExperiment* Okno, int Tabulky = 20) {
        Okno->SpinBoxTabulky->setValue(Tabulky);
        Klikni(Okno->ButtonSpustit);
        [&] { QTRY_VERIFY_WITH_TIMEOUT(Okno->Vysledok() != nullptr, 60000); }();
        return Okno->Vysledok() && !Okno->Bezi();
    }

private slots:
    void buttonInTheColumnAlwaysEnabled() {
        QPushButton* B = W->Hlavne("ButtonExperiment");
        QCOMPARE(B->text(), QStringLiteral("Experiment…"));
        // Two rows under "Priebeh…" (top 183, design left 773), under "Precvičovanie…".
        QCOMPARE(B->geometry(), W->Hlavne("ButtonPriebeh")->geometry().translated(0, 62));
        QCOMPARE(B->size(), QSize(103, 25));
        QVERIFY(B->isEnabled());
        QCOMPARE(W->Hlavne("ButtonPrecvicovanie")->nextInFocusChain(), static_cast<QWidget*>(B));
        const QPoint FromTopRight = B->geometry().topRight() - QPoint(W->Main->width(), 0);
        W->Main->resize(W->Main->size() + QSize(120, 80));
        QCOMPARE(B->geometry().topRight() - QPoint(W->Main->width(), 0), FromTopRight);
        Spusti(*W, "10");
        QVERIFY(B->isEnabled());
    }

    void escHidesTheWindowAndKeepsIt() {
        TFormExperiment* Okno = Otvor();
        QVERIFY(QTest::qWaitForWindowExposed(Okno));
        QTest::keyClick(Okno, Qt::Key_Escape);
        QVERIFY(!Okno->isVisible());
        QCOMPARE(Otvor(), Okno);
        QVERIFY(Okno->isVisible());
    }

    void windowIsModelessWithItsControls() {
        TFormExperiment* Okno = Otvor();
        QVERIFY(Okno);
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
        QCOMPARE(Okno->SpinBoxVelkost->maximum(), 150);
        QCOMPARE(Okno->SpinBoxTabulky->value(), 1000);
        QCOMPARE(Okno->ComboBoxKluce->count(), 3);
        QVERIFY(!Okno->EditZrno->text().isEmpty());
        QCOMPARE(Okno->LabelNaplnenia->text(), QStringLiteral("0,05 až 0,95 po 0,05"));
        QVERIFY(Okno->ButtonSpustit->isEnabled());
        QVERIFY(!Okno->ButtonZrusit->isEnabled());
        QVERIFY(!Okno->ButtonUlozitUdaje->isEnabled());

        // Hidden, not destroyed; the main window's table gives its configuration.
        Okno->close();
        QVERIFY(!Okno->isVisible());
        Spusti(*W, "20", 1, 1);
        QCOMPARE(Otvor(), Okno);
        QCOMPARE(Okno->SpinBoxVelkost->value(), 20);
        QCOMPARE(Okno->ComboBoxForma->currentIndex(), 1);
        QCOMPARE(Okno->ComboBoxFunkcia->currentIndex(), 1);
        QVERIFY(!Okno->ComboBoxKolizie->isEnabled());
        QCOMPARE(Okno->LabelNaplnenia->text(), QStringLiteral("0,25 až 3,00 po 0,25"));
        // A change of the user's stays while the table is the same.
        Okno->SpinBoxVelkost->setValue(40);
        Okno->close();
        Otvor();
        QCOMPARE(Okno->SpinBoxVelkost->value(), 40);
    }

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
        QCOMPARE(Okno->ProgressBarPostup->value(), 1000);

        const QList<QAbstractSeries*> S = Okno->ChartViewNaklady->chart()->series();
        QStringList Mena;
        QList<int> Pocty;
        for (QAbstractSeries* X : S) {
            Mena << X->name();
            Pocty << Points(X);
        }
        QCOMPARE(Mena, Naklady);
        QCOMPARE(Pocty, Body);
        // Told apart by line style, not only by colour.
        QCOMPARE(S[1]->type(), QAbstractSeries::SeriesTypeScatter);
        QCOMPARE(static_cast<QLineSeries*>(S[2])->pen().style(), Qt::DashLine);
        if (S.size() == 8) {
            QCOMPARE(static_cast<QLineSeries*>(S[3])->pen().style(), Qt::DotLine);
        }
        QVERIFY(Okno->ChartViewNaklady->chart()->localizeNumbers());

        const QList<QAbstractSeries*> Z = Okno->ChartViewZhluky->chart()->series();
        QCOMPARE(Z.size(), 3);
        QCOMPARE(Z[1]->name(), Zhluk);
        QCOMPARE(Z[2]->name(), QStringLiteral("Odmietnuté vloženia (%)"));
        QCOMPARE(Points(Z[2]), Body[0]);
    }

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
        QCOMPARE(F.readAll().toStdString(), CsvVysledku(*Okno->Vysledok()));
        for (const char* Meno : {"graf.png", "graf.svg"}) {
            QVERIFY(Okno->UlozGraf(Dir.filePath(Meno)));
            QVERIFY(QFileInfo(Dir.filePath(Meno)).size() > 1000);
        }
        QVERIFY(!QImage(Dir.filePath("graf.png")).isNull());
        QFile Svg(Dir.filePath("graf.svg"));
        QVERIFY(Svg.open(QIODevice::ReadOnly));
        QVERIFY(Svg.readAll().contains("<svg"));
        QVERIFY(Recorder->Messages.empty());

        // A file that cannot be written: one warning, and nothing else changes.
        const TVysledokExperimentu* Pred = Okno->Vysledok();
        QVERIFY(!Okno->UlozUdaje(Dir.filePath("chyba/udaje.csv")));
        QVERIFY(!Okno->UlozGraf(Dir.filePath("chyba/graf.png")));
        QCOMPARE(Recorder->Messages.size(), std::size_t{2});
        QCOMPARE(Recorder->Messages[0].Type, mtWarning);
        QCOMPARE(QString::fromStdString(Recorder->Messages[0].Text),
                 QStringLiteral("Súbor „") + Dir.filePath("chyba/udaje.csv") +
                     QStringLiteral("“ sa nepodarilo zapísať. Skontrolujte, či priečinok "
                                    "existuje, či doň môžete zapisovať a či je na disku miesto."));
        QCOMPARE(Okno->Vysledok(), Pred);
        QVERIFY(!QFileInfo::exists(Dir.filePath("chyba")));
    }

    void cancelKeepsNothing() {
        TFormExperiment* Okno = Otvor();
        Okno->SpinBoxVelkost->setValue(150);
        Okno->SpinBoxTabulky->setValue(100000);
        Klikni(Okno->ButtonSpustit);
        QVERIFY(Okno->Bezi());
        QVERIFY(!Okno->ButtonSpustit->isEnabled());
        QVERIFY(Okno->ButtonZrusit->isEnabled());
        QVERIFY(!Okno->SpinBoxVelkost->isEnabled());
        QTRY_VERIFY(Okno->ProgressBarPostup->value() > 0);
        Klikni(Okno->ButtonZrusit);
        QVERIFY(!Okno->Bezi());
        QVERIFY(Okno->ButtonSpustit->isEnabled());
        QCOMPARE(Okno->ProgressBarPostup->value(), 0);
        QTest::qWait(100); // whatever was on its way is dropped
        QVERIFY(!Okno->Vysledok());
        QCOMPARE(Okno->ProgressBarPostup->value(), 0);
        QVERIFY(Okno->ChartViewNaklady->chart()->series().isEmpty());
    }
};

QTEST_MAIN(TestExperimentWindow)
#include "ExperimentWindowTest.moc"
