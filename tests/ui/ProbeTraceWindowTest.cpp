// The trace window: its button, and what it shows after the number commands.
#include "UiFixture.h"
#include "ui/UnitPriebeh.h"

#include <QApplication>
#include <QTreeWidget>
#include <QtTest>

class TestProbeTraceWindow : public TWindowTest {
    Q_OBJECT

private slots:
    void buttonGoesWithTheNumberCommands() {
        QPushButton* Priebeh = W->Hlavne("ButtonPriebeh");
        QPushButton* Vyprazdnit = W->Hlavne("ButtonVyprazdnit");
        QCOMPARE(Priebeh->text(), QStringLiteral("Priebeh…"));
        QVERIFY(!Priebeh->isEnabled());
        // Under "Vyprázdniť pole", 31 pixels lower, same size, next in tab order.
        QCOMPARE(Priebeh->geometry(), Vyprazdnit->geometry().translated(0, 31));
        QCOMPARE(Priebeh->width(), 103);
        QCOMPARE(Vyprazdnit->nextInFocusChain(), static_cast<QWidget*>(Priebeh));
        Spusti(*W, "10");
        QVERIFY(Priebeh->isEnabled());
        // Anchored top and right like the buttons above it.
        W->Main->resize(W->Main->size() + QSize(120, 80));
        QCOMPARE(Priebeh->geometry(), Vyprazdnit->geometry().translated(0, 31));
        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        QVERIFY(!Priebeh->isEnabled());
    }

    void windowIsModelessAndOnlyHidden() {
        Spusti(*W, "10");
        Klikni(W->Hlavne("ButtonPriebeh"));
        TFormPriebeh* Okno = W->Main->findChild<TFormPriebeh*>("FormPriebeh");
        QVERIFY(Okno);
        QCOMPARE(Okno, FormPriebeh);
        QVERIFY(Okno->isVisible());
        QCOMPARE(Okno->windowTitle(), QStringLiteral("Priebeh operácie"));
        QVERIFY(Okno->isWindow());
        // The main window stays usable while the trace is open.
        Napis(W->Hlavne<QLineEdit>("EditCislo"), "5");
        Klikni(W->Hlavne("ButtonPridat"));
        QCOMPARE(W->Panel(2), QStringLiteral("Zaplnenosť: 1"));
        QCOMPARE(Okno->LabelNadpis->text(), QStringLiteral("Pridať 5"));
        Okno->resize(640, 400);
        const QRect Miesto = Okno->geometry();
        Okno->close();
        QVERIFY(!Okno->isVisible());
        QCOMPARE(W->Main->findChild<TFormPriebeh*>("FormPriebeh"), Okno);
        Klikni(W->Hlavne("ButtonPriebeh"));
        QVERIFY(Okno->isVisible());
        QCOMPARE(Okno->geometry(), Miesto);
        QCOMPARE(Okno->LabelNadpis->text(), QStringLiteral("Pridať 5"));
    }

    // One trace of each method: what is stored first, the command, a row of the
    // trace with its formula, and the outcome line.
    void traceOfEachMethod_data() {
        QTest::addColumn<int>("Forma");
        QTest::addColumn<int>("Kolizie");
        QTest::addColumn<QString>("Velkost");
        QTest::addColumn<QStringList>("Predtym");
        QTest::addColumn<QString>("Tlacidlo");
        QTest::addColumn<QString>("Cislo");
        QTest::addColumn<int>("Riadok");
        QTest::addColumn<QString>("Vypocet");
        QTest::addColumn<QString>("Vysledok");
        QTest::addColumn<QString>("Sprava");
        QTest::newRow("linear probe passes an occupied slot")
            << 0 << 0 << "10" << QStringList{"5"} << "ButtonPridat"
            << "25" << 1 << "(5 + 1) mod 10 = 6"
            << "Uložené na pozíciu 6 po 2 skúškach (1 kolízia)."
            << "";
        QTest::newRow("quadratic insertion refused with free slots")
            << 0 << 1 << "16" << QStringList{"3"} << "ButtonPridat"
            << "19" << 2 << "(3 + 32·2 + 32·4) mod 16 = 3"
            << "Odmietnuté: postupnosť 17 skúšok (m + 1) nenašla voľné miesto, hoci voľných "
               "miest je 15."
            << "Pre dané číslo nie je možné nájsť v generovanej postupnosti miesto, pretože "
               "všetky generované miesta sú už obsadené! Dané číslo nebolo teda pridané do "
               "poľa.";
        QTest::newRow("double hashing steps by h2")
            << 0 << 2 << "10" << QStringList{"2", "9", "6"} << "ButtonPridat"
            << "92" << 3 << "(2 + 3·7) mod 10 = 3"
            << "Uložené na pozíciu 3 po 4 skúškach (3 kolízie)."
            << "";
        QTest::newRow("open hashing walks the chain")
            << 1 << 0 << "10" << QStringList{"13", "23"} << "ButtonNajst"
            << "23" << 1 << ""
            << "Nájdené v zozname pozície 3 ako 2. uzol."
            << "Číslo 23 nájdené na pozícii 3.";
    }
    void traceOfEachMethod() {
        QFETCH(int, Forma);
        QFETCH(int, Kolizie);
        QFETCH(QString, Velkost);
        QFETCH(QStringList, Predtym);
        QFETCH(QString, Tlacidlo);
        QFETCH(QString, Cislo);
        QFETCH(int, Riadok);
        QFETCH(QString, Vypocet);
        QFETCH(QString, Vysledok);
        QFETCH(QString, Sprava);
        Spusti(*W, Velkost, Forma, 0, Kolizie);
        QLineEdit* Edit = W->Hlavne<QLineEdit>("EditCislo");
        for (const QString& K : Predtym) {
            Napis(Edit, K);
            Klikni(W->Hlavne("ButtonPridat"));
        }
        Recorder->Take();
        Napis(Edit, Cislo);
        Klikni(W->Hlavne(Tlacidlo.toLatin1().constData()));

        const std::vector<std::string> Spravy = Recorder->Take();
        QCOMPARE(Spravy.empty() ? QString() : QString::fromStdString(Spravy[0]), Sprava);
        QTreeWidget* Kroky = FormPriebeh->ListKroky;
        QVERIFY(Kroky->topLevelItemCount() > Riadok);
        if (Forma == 0)
            QCOMPARE(Kroky->topLevelItem(Riadok)->text(1), Vypocet);
        else
            QCOMPARE(Kroky->topLevelItem(Riadok)->text(2), Cislo); // the node's key
        QCOMPARE(FormPriebeh->LabelVysledok->text(), Vysledok);
        const int Pocet = Predtym.size() + (Vysledok.startsWith("Uložené") ? 1 : 0);
        QVERIFY2(FormPriebeh->LabelNaplnenie->text().startsWith(
                     QStringLiteral("Faktor naplnenia α = %1 / %2 = 0,").arg(Pocet).arg(Velkost)),
                 qPrintable(FormPriebeh->LabelNaplnenie->text()));
    }

    void startNamesTheTableEmptyingAndEndingClear() {
        Spusti(*W, "12", 0, 1, 1);
        QCOMPARE(FormPriebeh->LabelNadpis->text(),
                 QStringLiteral("Nová tabuľka: zatvorené hešovanie, veľkosť 12, metóda "
                                "násobenia, riešenie kolízií: kvadratické."));
        Napis(W->Hlavne<QLineEdit>("EditCislo"), "$1F");
        Klikni(W->Hlavne("ButtonPridat"));
        QCOMPARE(FormPriebeh->LabelNadpis->text(), QStringLiteral("Pridať $1F (31)"));
        QVERIFY(FormPriebeh->ListKroky->topLevelItemCount() > 0);
        Klikni(W->Hlavne("ButtonVyprazdnit"));
        QVERIFY(FormPriebeh->LabelNadpis->text().isEmpty());
        QCOMPARE(FormPriebeh->ListKroky->topLevelItemCount(), 0);
        Klikni(W->Hlavne("ButtonPridat"));
        QCOMPARE(FormPriebeh->LabelNadpis->text(), QStringLiteral("Pridať $1F (31)"));
        Klikni(W->Hlavne("ButtonVyberHesovanie")); // ends hashing
        QVERIFY(FormPriebeh->LabelNadpis->text().isEmpty());
        QVERIFY(FormPriebeh->LabelVysledok->text().isEmpty());
    }

    void refusedTextIsTracedToo() {
        Spusti(*W, "10");
        Napis(W->Hlavne<QLineEdit>("EditCislo"), "-4");
        Klikni(W->Hlavne("ButtonOdstranit"));
        QCOMPARE(Recorder->Take(), std::vector<std::string>{"Musíte zadať nezáporné celé číslo."});
        QCOMPARE(FormPriebeh->LabelNadpis->text(), QStringLiteral("Odstrániť -4"));
        QCOMPARE(FormPriebeh->ListKroky->topLevelItemCount(), 0);
    }
};

QTEST_MAIN(TestProbeTraceWindow)
#include "ProbeTraceWindowTest.moc"
