// Späť and Znova in the main window: their places and states, the shortcuts, and the
// window after every undo and redo against a table built directly to that point.
#include "UiFixture.h"
#include "picture/PopisPriebehu.h"
#include "platform/SysUtils.h"
#include "session/Zmeny.h"
#include "support/ConfigurationRows.h"
#include "support/TableState.h"
#include "ui/picture/ImageView.h"
#include "ui/state/Historia.h"
#include "ui/trace/UnitPriebeh.h"

#include <QAbstractItemModel>
#include <QTableView>
#include <QUndoStack>
#include <QtTest>

namespace {

// What the window shows of the table: the picture, the status bar and the trace.
struct TObraz {
    QImage Bitmapa;
    QStringList Panely;
    QStringList Priebeh;
    bool operator==(const TObraz&) const = default;
};

QStringList TextPriebehu() {
    QStringList T{FormMain->FormPriebeh()->LabelNadpis->text(),
                  FormMain->FormPriebeh()->LabelUvod->text(),
                  FormMain->FormPriebeh()->LabelVysledok->text(),
                  FormMain->FormPriebeh()->LabelNaplnenie->text()};
    const QAbstractItemModel& Riadky = *FormMain->FormPriebeh()->ListKroky->model();
    for (int I = 0; I < Riadky.rowCount(); ++I)
        for (int S = 0; S < Riadky.columnCount(); ++S)
            T << Riadky.index(I, S).data().toString();
    return T;
}

TObraz Obraz(const TWindows& W) {
    QStringList Panely;
    for (int I = 0; I < 6; ++I)
        Panely << W.Panel(I);
    return {Rgb(W.Main->Image1->Bitmap()), Panely, TextPriebehu()};
}

QUndoStack& Zasobnik() {
    return *FormMain->Historia().Zasobnik();
}

} // namespace

class TestHistoryWindow : public TWindowTest {
    Q_OBJECT

private slots:
    void buttonsPlacesAndStates() {
        QPushButton* Spat = W->Hlavne("ButtonSpat");
        QPushButton* Znova = W->Hlavne("ButtonZnova");
        QCOMPARE(Spat->text(), QStringLiteral("Späť"));
        QCOMPARE(Znova->text(), QStringLiteral("Znova"));
        // In the right-hand column (773 at the design width of 884), 3 pixels apart.
        const int Stlpec = 773 + W->Main->width() - 884;
        QCOMPARE(Spat->geometry(), QRect(Stlpec, 276, 50, 25));
        QCOMPARE(Znova->geometry(), QRect(Stlpec + 53, 276, 50, 25));
        QVERIFY(!Spat->accessibleName().isEmpty() && !Spat->toolTip().isEmpty());
        QCOMPARE(W->Hlavne("ButtonExperiment")->nextInFocusChain(), static_cast<QWidget*>(Spat));
        QCOMPARE(Spat->nextInFocusChain(), static_cast<QWidget*>(Znova));
        QVERIFY(!Spat->isEnabled() && !Znova->isEnabled());

        Spusti(*W, "10");
        QVERIFY(!Spat->isEnabled());
        QLineEdit* Edit = W->Hlavne<QLineEdit>("EditCislo");
        Napis(Edit, "5");
        Klikni(W->Hlavne("ButtonPridat"));
        QVERIFY(Spat->isEnabled() && !Znova->isEnabled());
        // A refused command and a search are no steps.
        Klikni(W->Hlavne("ButtonPridat"));
        Klikni(W->Hlavne("ButtonNajst"));
        Napis(Edit, "7");
        Klikni(W->Hlavne("ButtonOdstranit"));
        QCOMPARE(Zasobnik().count(), 1);
        Klikni(Spat);
        QVERIFY(!Spat->isEnabled() && Znova->isEnabled());
        QCOMPARE(Hesovanie->Pocet, 0);
        // Emptying a fresh table changes nothing either.
        Klikni(W->Hlavne("ButtonVyprazdnit"));
        QVERIFY(Znova->isEnabled());
        Klikni(Znova);
        QCOMPARE(Hesovanie->Pocet, 1);
        QVERIFY(Spat->isEnabled() && !Znova->isEnabled());

        // Anchored top and right.
        W->Main->resize(W->Main->size() + QSize(120, 80));
        QCOMPARE(Znova->geometry(), QRect(Stlpec + 53 + 120, 276, 50, 25));
        // Ending hashing keeps the history, for Späť to bring the table back; a new
        // table forgets it.
        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        QVERIFY(Spat->isEnabled() && !Znova->isEnabled());
        Spusti(*W, "10");
        QCOMPARE(Zasobnik().count(), 0);
    }

    void shortcuts_data() {
        QTest::addColumn<bool>("VPoli");
        QTest::newRow("focus on the number field") << true;
        QTest::newRow("focus on a button") << false;
    }
    void shortcuts() {
        QFETCH(bool, VPoli);
        Spusti(*W, "10");
        QLineEdit* Edit = W->Hlavne<QLineEdit>("EditCislo");
        for (const char* K : {"5", "15", "25"}) {
            Napis(Edit, K);
            QTest::keyClick(Edit, Qt::Key_Return);
        }
        QWidget* Fokus = VPoli ? static_cast<QWidget*>(Edit) : W->Hlavne("ButtonNajst");
        Fokus->setFocus();
        QCOMPARE(Hesovanie->Pocet, 3);
        QTest::keyClick(Fokus, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Hesovanie->Pocet, 2);
        QTest::keyClick(Fokus, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Hesovanie->Pocet, 1);
        QTest::keyClick(Fokus, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Hesovanie->Pocet, 2);
        QTest::keyClick(Fokus, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Hesovanie->Pocet, 3);
        QTest::keyClick(Fokus, Qt::Key_Y, Qt::ControlModifier); // nothing left to redo
        QCOMPARE(Hesovanie->Pocet, 3);
        QCOMPARE(Edit->text(), QStringLiteral("25"));
        QVERIFY(Recorder->Take().empty());
    }

    // Every form, function and method: a run of commands, then all the way back and
    // forward again; at every point the window is as it was when the point was first
    // reached, and the table as one built directly with those changes.
    void undoRedoMatchesDirectTables_data() { RiadkyVolieb(); }
    void undoRedoMatchesDirectTables() {
        QFETCH(int, Forma);
        QFETCH(int, Funkcia);
        QFETCH(int, Kolizie);
        Spusti(*W, "10", Forma, Funkcia, Kolizie);
        const THesovaciaFunkcia Vybrana = Hesovanie->Funkcia;
        QLineEdit* Edit = W->Hlavne<QLineEdit>("EditCislo");
        std::vector<TObraz> Body{Obraz(*W)};
        std::vector<TZmena> Zmeny;
        // Typed texts: + add, - remove, ? find, E empty.
        const QStringList Prikazy{"+5", "+15", "+ $19", "-15", "?25", "+25", "+35",
                                  "-7", "+0",  "E",     "+44", "+4",  "-44", "+2147483647"};
        for (const QString& P : Prikazy) {
            const int Pred = Zasobnik().index();
            if (P == "E") {
                Klikni(W->Hlavne("ButtonVyprazdnit"));
            } else {
                Napis(Edit, P.mid(1));
                Klikni(W->Hlavne(P[0] == '+'   ? "ButtonPridat"
                                 : P[0] == '-' ? "ButtonOdstranit"
                                               : "ButtonNajst"));
            }
            if (Zasobnik().index() != Pred) {
                QCOMPARE(Zasobnik().index(), Pred + 1);
                const int32_t Cislo = P == "E" ? 0 : StrToInt(P.mid(1).toStdString());
                Zmeny.push_back({P == "E"      ? TDruhZmeny::Vyprazdnenie
                                 : P[0] == '+' ? TDruhZmeny::Pridanie
                                               : TDruhZmeny::Odstranenie,
                                 Cislo});
                Body.push_back(Obraz(*W));
            }
        }
        QVERIFY(Zmeny.size() >= 4);
        Recorder->Take();

        const auto Over = [&](std::size_t Bod) {
            THesovanie Priamo(Forma == 1, 10, Vybrana, Kolizie);
            for (std::size_t I = 0; I < Bod; ++I)
                UplatniZmenu(Priamo, Zmeny[I]);
            QCOMPARE(ObsahTabulky(*Hesovanie), ObsahTabulky(Priamo));
            QCOMPARE(Rgb(W->Main->Image1->Bitmap()), Reference(W->Main->Image1->size()));
            const TObraz Teraz = Obraz(*W);
            QCOMPARE(Teraz.Panely, Body[Bod].Panely);
            QCOMPARE(Teraz.Priebeh, Body[Bod].Priebeh);
            QVERIFY(Teraz.Bitmapa == Body[Bod].Bitmapa);
        };
        for (std::size_t Bod = Zmeny.size(); Bod-- > 0;) {
            QTest::keyClick(W->Main.get(), Qt::Key_Z, Qt::ControlModifier);
            Over(Bod);
        }
        QVERIFY(!W->Hlavne("ButtonSpat")->isEnabled());
        for (std::size_t Bod = 1; Bod <= Zmeny.size(); ++Bod) {
            Klikni(W->Hlavne("ButtonZnova"));
            Over(Bod);
        }
        QVERIFY(Hesovanie->Funkcia == Vybrana);
        QVERIFY(Recorder->Take().empty());
    }

    // A new step after going back drops the steps that were taken back.
    void newStepAfterUndoDropsTheRest() {
        Spusti(*W, "10");
        QLineEdit* Edit = W->Hlavne<QLineEdit>("EditCislo");
        for (const char* K : {"1", "2", "3"}) {
            Napis(Edit, K);
            Klikni(W->Hlavne("ButtonPridat"));
        }
        Klikni(W->Hlavne("ButtonSpat"));
        Klikni(W->Hlavne("ButtonSpat"));
        Napis(Edit, "9");
        Klikni(W->Hlavne("ButtonPridat"));
        QVERIFY(!W->Hlavne("ButtonZnova")->isEnabled());
        QCOMPARE(FormMain->Historia().Zmeny(),
                 (std::vector<TZmena>{{TDruhZmeny::Pridanie, 1}, {TDruhZmeny::Pridanie, 9}}));
        QCOMPARE(Hesovanie->Pole[9], 9);
        QCOMPARE(Hesovanie->Pole[2], Prazdne);
    }
};

QTEST_MAIN(TestHistoryWindow)
#include "HistoryWindowTest.moc"
