// Stepping without giving the outcome away, on the real picture: while a step before
// the last is shown, the command's slot on the screen is what it was before the
// command (pixel for pixel, at 100 % and zoomed); at the last step, and once the
// trace window is put away, the picture is the table's bitmap again. The trace
// window's list and outcome, and the presentation caption, follow the same rule.
#include "UiFixture.h"
#include "picture/Kontrast.h"
#include "picture/PredoslyStav.h"
#include "picture/Titulok.h"
#include "ui/analysis/Pohlady.h"
#include "ui/analysis/UnitPohlady.h"
#include "ui/picture/ImageView.h"
#include "ui/trace/UnitPriebeh.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <vector>

class TestStepping : public TWindowTest {
    Q_OBJECT

    TImageView* Obraz() const { return W->Main->Image1; }
    void Prikaz(const char* Tlacidlo, int Cislo) {
        Napis(W->Hlavne<QLineEdit>("EditCislo"), QString::number(Cislo));
        Klikni(W->Hlavne(Tlacidlo));
    }
    // The layout rectangle on the grabbed image, in its device pixels.
    QRect NaObrazku(const TRect& R, const QImage& Img) const {
        const QRect L = Obraz()->NaWidgete(R);
        const double P = Img.devicePixelRatio();
        return QRect(static_cast<int>(L.x() * P), static_cast<int>(L.y() * P),
                     static_cast<int>(L.width() * P), static_cast<int>(L.height() * P));
    }

private slots:
    void slotShowsItsStateBeforeTheCommand_data() {
        QTest::addColumn<int>("Forma");
        QTest::addColumn<int>("Percenta");
        QTest::addColumn<QList<int>>("Kluce");
        QTest::addColumn<bool>("Pridat");
        QTest::addColumn<int>("Cislo");
        for (int Percenta : {100, 200}) {
            const QByteArray Z = " at " + QByteArray::number(Percenta) + " %";
            QTest::newRow("closed, stored after four probes" + Z)
                << 0 << Percenta << QList<int>{5, 18, 31, 44} << true << 57;
            QTest::newRow("closed, removed" + Z)
                << 0 << Percenta << QList<int>{5, 18, 31} << false << 31;
            QTest::newRow("open, appended as third node" + Z)
                << 1 << Percenta << QList<int>{5, 18} << true << 31;
            QTest::newRow("open, second node removed" + Z)
                << 1 << Percenta << QList<int>{5, 18, 31} << false << 18;
        }
    }
    void slotShowsItsStateBeforeTheCommand() {
        QFETCH(int, Forma);
        QFETCH(int, Percenta);
        QFETCH(QList<int>, Kluce);
        QFETCH(bool, Pridat);
        QFETCH(int, Cislo);
        Spusti(*W, "13", Forma);
        for (int K : Kluce)
            Prikaz("ButtonPridat", K);
        Obraz()->NastavPriblizenie(Percenta);
        // The picture before the command, with no highlight of an earlier one.
        const QImage Pred = Zlozene(Obraz());
        TFormPriebeh* F = FormMain->FormPriebeh();
        F->Ukaz();
        QVERIFY(QTest::qWaitForWindowExposed(F));
        Prikaz(Pridat ? "ButtonPridat" : "ButtonOdstranit", Cislo);
        const QImage Po = Zlozene(Obraz());
        QVERIFY(F->PocetKrokov() >= 2);

        // At the last step: the outcome, no before-state.
        QVERIFY(Obraz()->Vrstva());
        QVERIFY(Obraz()->Vrstva()->Predtym.Ziadny());
        QVERIFY(!F->LabelVysledok->text().isEmpty());
        QCOMPARE(F->ListKroky->model()->rowCount(), F->PocetKrokov());

        F->ChodNaKrok(0);
        const TPredoslyStav S = Obraz()->Vrstva()->Predtym;
        QVERIFY(!S.Ziadny());
        const TRozlozenie L(*Hesovanie, Obraz()->SirkaRozlozenia(), Obraz()->VyskaRozlozenia());
        const TRect R = OblastPredoslehoStavu(S, *Hesovanie, L);
        QVERIFY(R.Right > R.Left);
        const QImage Krok0 = Zlozene(Obraz());
        const QRect A = NaObrazku(R, Krok0);
        // The slot's pixels are those before the command, and they did change.
        POROVNAJ_OBRAZY(Krok0.copy(A), Pred.copy(A));
        QVERIFY(Po.copy(A) != Pred.copy(A));
        // Nothing tells the outcome: no later rows, no outcome, no load factor.
        QCOMPARE(F->ListKroky->model()->rowCount(), 1);
        QVERIFY(F->LabelVysledok->text().isEmpty());
        QVERIFY(F->LabelNaplnenie->isHidden());
        const std::vector<std::string> Titulok =
            RiadkyTitulku(F->Popis(), F->AktualnyKrok(), Hesovanie.get());
        QCOMPARE(QString::fromStdString(Titulok.at(0)), QString::fromStdString(F->Popis().Nadpis));

        // Stepping on keeps it, the last step gives the outcome and the bitmap back.
        F->ChodNaKrok(1);
        QCOMPARE(F->ListKroky->model()->rowCount(), 2);
        F->ChodNaKrok(F->PocetKrokov() - 1);
        QVERIFY(Obraz()->Vrstva()->Predtym.Ziadny());
        QCOMPARE(F->LabelVysledok->text(), QString::fromStdString(F->Popis().Vysledok));
        QCOMPARE(F->ListKroky->model()->rowCount(), F->PocetKrokov());
        F->ChodNaKrok(0);
        F->hide();
        QVERIFY(!Obraz()->MaVrstvu());
        if (Percenta == 100)
            POROVNAJ_OBRAZY(Zlozene(Obraz()), Reference(Obraz()->size()));
    }

    // A click on an earlier row goes back to that step; the later rows come back as
    // they are stepped to.
    void clickOnAnEarlierRowHidesTheLaterOnes() {
        Spusti(*W, "13");
        for (int K : {5, 18, 31, 44})
            Prikaz("ButtonPridat", K);
        TFormPriebeh* F = FormMain->FormPriebeh();
        F->Ukaz();
        Prikaz("ButtonPridat", 57);
        QCOMPARE(F->ListKroky->model()->rowCount(), 5);
        F->ListKroky->setCurrentIndex(F->ListKroky->model()->index(2, 0));
        QCOMPARE(F->AktualnyKrok(), 2);
        QCOMPARE(F->ListKroky->model()->rowCount(), 3);
        QTest::keyClick(F->ListKroky, Qt::Key_End);
        QCOMPARE(F->AktualnyKrok(), 4);
        QCOMPARE(F->ListKroky->model()->rowCount(), 5);
    }

    // Presentation mode and "Prehrávať po každom príkaze" start a new command at its
    // first step, also while the trace window is hidden.
    void newCommandStartsAtTheFirstStepWhereTheTraceIsShown() {
        Spusti(*W, "13");
        for (int K : {5, 18})
            Prikaz("ButtonPridat", K);
        TFormPriebeh* F = FormMain->FormPriebeh();
        QVERIFY(!F->isVisible());
        Prikaz("ButtonPridat", 31);
        QCOMPARE(F->AktualnyKrok(), F->PocetKrokov() - 1); // nobody steps: the outcome
        F->NastavPrezentaciu(true);
        Prikaz("ButtonPridat", 44);
        QCOMPARE(F->AktualnyKrok(), 0);
        QVERIFY(!F->Prehrava());
        F->CheckBoxPrehravat->setChecked(true);
        Prikaz("ButtonPridat", 57);
        QCOMPARE(F->AktualnyKrok(), 0);
        QVERIFY(F->Prehrava());
        F->NastavPrezentaciu(false);
        F->Zastav();
        Prikaz("ButtonPridat", 70);
        QCOMPARE(F->AktualnyKrok(), F->PocetKrokov() - 1);
    }

    // The views count the table before the command while stepping: "Posun kľúčov"
    // does not show the new key beside its slot ahead of its step.
    void viewsCountTheTableBeforeWhileStepping() {
        Spusti(*W, "13");
        for (int K : {5, 18})
            Prikaz("ButtonPridat", K);
        auto* Pohlady = Obraz()->findChild<TPohlady*>();
        QVERIFY(Pohlady);
        Pohlady->Nastav(TPohlad::Posun, true);
        Pohlady->Nastav(TPohlad::Zmazane, true);
        TFormPriebeh* F = FormMain->FormPriebeh();
        F->Ukaz();
        Prikaz("ButtonPridat", 31);
        QCOMPARE(Obraz()->Analyza().Posuny.Kluce.size(), 3u);
        F->ChodNaKrok(0);
        QCOMPARE(Obraz()->Analyza().Posuny.Kluce.size(), 2u);
        F->ChodNaKrok(F->PocetKrokov() - 1);
        QCOMPARE(Obraz()->Analyza().Posuny.Kluce.size(), 3u);
        // A removal: the removed slot is no removed slot yet before the last step.
        Prikaz("ButtonOdstranit", 18);
        QCOMPARE(Obraz()->Analyza().ZmazaneMiesta, std::vector<int32_t>{6});
        F->ChodNaKrok(0);
        QVERIFY(Obraz()->Analyza().ZmazaneMiesta.empty());
    }

    // What a screen reader reads follows the step shown: while a step before the last
    // is shown, the cells of the command's slot, the table's name (its key count) and
    // the views window's text are those of the table before the command, and every
    // step before the last reads the same; at the last step they give the outcome.
    void screenReaderReadsTheSlotAsShownAtEachStep_data() {
        QTest::addColumn<int>("Forma");
        QTest::addColumn<QList<int>>("Kluce");
        QTest::addColumn<bool>("Pridat");
        QTest::addColumn<int>("Cislo");
        QTest::newRow("closed, 57 stored after four probes")
            << 0 << QList<int>{5, 18, 31, 44} << true << 57;
        QTest::newRow("closed, 31 removed after three probes")
            << 0 << QList<int>{5, 18, 31, 44} << false << 31;
        QTest::newRow("open, 31 appended as third node") << 1 << QList<int>{5, 18} << true << 31;
        QTest::newRow("open, 18 removed from the middle")
            << 1 << QList<int>{5, 18, 31} << false << 18;
        QTest::newRow("open, the only node removed") << 1 << QList<int>{5} << false << 5;
    }
    void screenReaderReadsTheSlotAsShownAtEachStep() {
        QFETCH(int, Forma);
        QFETCH(QList<int>, Kluce);
        QFETCH(bool, Pridat);
        QFETCH(int, Cislo);
        Spusti(*W, "13", Forma);
        for (int K : Kluce)
            Prikaz("ButtonPridat", K);
        auto* Pohlady = Obraz()->findChild<TPohlady*>();
        QVERIFY(Pohlady);
        for (TPohlad P : {TPohlad::Zhluky, TPohlad::Posun, TPohlad::Dopad, TPohlad::Zmazane})
            Pohlady->Nastav(P, true);
        Pohlady->UkazOkno();
        QListWidget* List = Pohlady->Okno()->ListPohlady;
        QAccessibleInterface* A = QAccessible::queryAccessibleInterface(Obraz());
        QVERIFY(A && A->tableInterface());
        const int Pozicia = Cislo % 13; // the home slot: also the chain's slot
        const int Stlpce = A->tableInterface()->columnCount();
        // Everything a screen reader may read of the command's slot and the views.
        const auto Cita = [&] {
            QStringList R{A->text(QAccessible::Name)};
            for (int Riadok = 0; Riadok < 13; ++Riadok)
                for (int S = 1; S < Stlpce; ++S)
                    R << A->tableInterface()->cellAt(Riadok, S)->text(QAccessible::Name);
            for (int I = 0; I < List->count(); ++I)
                R << List->item(I)->text();
            return R;
        };
        const auto Siroka = [&] {
            return A->tableInterface()->cellAt(Pozicia, Stlpce - 1)->rect().width();
        };
        const QStringList Pred = Cita();
        const int SirkaPred = Siroka();
        TFormPriebeh* F = FormMain->FormPriebeh();
        F->Ukaz();
        Prikaz(Pridat ? "ButtonPridat" : "ButtonOdstranit", Cislo);
        const int N = F->PocetKrokov();
        QVERIFY(N >= 2);
        std::vector<QStringList> Kroky;
        std::vector<int> Sirky;
        for (int Krok = 0; Krok < N; ++Krok) {
            F->ChodNaKrok(Krok);
            QCOMPARE(Obraz()->Vrstva()->Predtym.Ziadny(), Krok == N - 1);
            Kroky.push_back(Cita());
            Sirky.push_back(Siroka());
        }
        F->ChodNaKrok(0);
        const QStringList Znova = Cita();
        // The trace put away: the table as it is after the command.
        F->hide();
        const QStringList Po = Cita();
        QVERIFY(Pred != Po);
        // The chain cell of the node a step points at reads that node: it must be the
        // node of the table the step shows ("prázdny" past the chain's end).
        const auto Porovnaj = [](QStringList Teraz, const QStringList& Vzor) {
            static const QRegularExpression Uzol(QStringLiteral("^Reťazec, uzol (\\d+): (.*)$"));
            for (qsizetype I = 0; I < Teraz.size() && I < Vzor.size(); ++I) {
                const QRegularExpressionMatch M = Uzol.match(Teraz[I]);
                if (!M.hasMatch())
                    continue;
                const QStringList Retazec = Vzor[I] == QStringLiteral("prázdny")
                                                ? QStringList()
                                                : Vzor[I].split(QStringLiteral(" → "));
                const int K = M.captured(1).toInt();
                if (M.captured(2) != (K <= Retazec.size() ? Retazec[K - 1] : "prázdny"))
                    return false;
                Teraz[I] = Vzor[I];
            }
            return Teraz == Vzor;
        };
        for (int Krok = 0; Krok < N; ++Krok) {
            const bool Posledny = Krok == N - 1;
            if (!Porovnaj(Kroky[Krok], Posledny ? Po : Pred))
                QFAIL(qPrintable(QStringLiteral("step %1 reads:\n  %2\nexpected:\n  %3")
                                     .arg(Krok)
                                     .arg(Kroky[Krok].join(QStringLiteral("\n  ")),
                                          (Posledny ? Po : Pred).join(QStringLiteral("\n  ")))));
            if (Forma == 1)
                QCOMPARE(Sirky[Krok], Posledny ? Siroka() : SirkaPred);
        }
        QVERIFY(Porovnaj(Znova, Pred));
    }

    // "Kontrastné farby" at 100 %: the picture shows the contrast fills (occupied slots
    // 3 : 1 from free ones), the bitmap keeps its own; off again, the picture is the
    // bitmap pixel for pixel.
    void contrastFillsShowAtOneHundredPercent() {
        Spusti(*W, "13");
        Prikaz("ButtonPridat", 5);
        QCOMPARE(Obraz()->Priblizenie(), 100);
        const QImage Bitmapa = Rgb(Obraz()->Bitmap());
        QAction* Kontrast = W->Main->findChild<QAction*>("ActionKontrastneFarby");
        QVERIFY(Kontrast);
        Kontrast->trigger();
        const TRozlozenie L(*Hesovanie, Obraz()->SirkaRozlozenia(), Obraz()->VyskaRozlozenia());
        const TRect B = L.Policko(5);
        const QImage Img = Zlozene(Obraz());
        QCOMPARE(Img.pixel(B.Left + 5, B.Top + 2) & 0xFFFFFF, PaletaObrazka(true).Obsadene);
        QCOMPARE(Rgb(Obraz()->Bitmap()), Bitmapa);
        Kontrast->trigger();
        POROVNAJ_OBRAZY(Zlozene(Obraz()), Bitmapa);
    }
};

QTEST_MAIN(TestStepping)
#include "SteppingTest.moc"
