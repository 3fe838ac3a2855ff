// Nothing lost by a slip: Späť right after "Ukončiť hešovanie" brings the same table
// back with its history, and the table the program closes with is offered at the next
// start and restored exactly.
#include "UiFixture.h"
#include "support/TableState.h"
#include "ui/picture/ImageView.h"
#include "ui/session/PoslednaTabulka.h"
#include "ui/session/Relacie.h"
#include "ui/state/Historia.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

namespace {

// What the user sees of the table and of its history.
struct TStav {
    TObsahTabulky Obsah;
    QStringList Panely;
    QStringList Kroky; // the undo stack's entries, up to the current one
    int Index;
    bool operator==(const TStav&) const = default;
};

TStav Stav(const TWindows& W) {
    QStringList Panely, Kroky;
    for (int I = 0; I < 6; ++I)
        Panely << W.Panel(I);
    const QUndoStack& Z = *FormMain->Historia().Zasobnik();
    for (int I = 0; I < Z.count(); ++I)
        Kroky << Z.text(I);
    return {Hesovanie ? ObsahTabulky(*Hesovanie) : TObsahTabulky{}, Panely, Kroky, Z.index()};
}

} // namespace

class TestKeptTable : public TWindowTest {
    Q_OBJECT

    void Pridaj(const char* Cislo) {
        Napis(W->Hlavne<QLineEdit>("EditCislo"), Cislo);
        Klikni(W->Hlavne("ButtonPridat"));
    }
    // A table with a history: three keys added, one of them removed, then one more.
    void Tabulka(int Forma, int Funkcia) {
        Spusti(*W, "7", Forma, Funkcia);
        QVERIFY(Hesovanie);
        for (const char* K : {"5", "12", "19"})
            Pridaj(K);
        Napis(W->Hlavne<QLineEdit>("EditCislo"), "12");
        Klikni(W->Hlavne("ButtonOdstranit"));
        Pridaj("26");
        QCOMPARE(FormMain->Historia().Zasobnik()->index(), 5);
    }

private slots:
    void configurations_data() {
        QTest::addColumn<int>("Forma");
        QTest::addColumn<int>("Funkcia");
        QTest::newRow("closed, division") << 0 << 0;
        QTest::newRow("closed, universal") << 0 << 2;
        QTest::newRow("open, multiplication") << 1 << 1;
        QTest::newRow("open, universal") << 1 << 2;
    }

    void endIsUndone_data() { configurations_data(); }
    void endIsUndone() {
        QFETCH(int, Forma);
        QFETCH(int, Funkcia);
        Tabulka(Forma, Funkcia);
        const TStav Pred = Stav(*W);
        const THesovaciaFunkcia Vylosovana = Hesovanie->Funkcia;
        QPushButton* Spat = W->Hlavne("ButtonSpat");
        QPushButton* Znova = W->Hlavne("ButtonZnova");

        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        // The not-started state as always, but Späť can bring the table back.
        QVERIFY(!Hesovanie);
        QCOMPARE(W->Panel(0), QStringLiteral("nespustené"));
        QCOMPARE(W->Hlavne("ButtonVyberHesovanie")->text(), QStringLiteral("Spustiť hešovanie"));
        QVERIFY(!W->Hlavne<QLineEdit>("EditCislo")->isEnabled());
        QVERIFY(!W->Hlavne("ButtonUlozit")->isEnabled());
        QVERIFY(Spat->isEnabled());
        QVERIFY(!Znova->isEnabled());
        QCOMPARE(FormMain->Historia().Zasobnik()->count(), 6);

        Klikni(Spat);
        QVERIFY(Hesovanie);
        QVERIFY(Hesovanie->Funkcia == Vylosovana);
        const TStav Spatne = Stav(*W);
        QCOMPARE(Spatne.Obsah, Pred.Obsah);
        QCOMPARE(Spatne.Panely, Pred.Panely);
        QCOMPARE(Spatne.Index, Pred.Index);
        QCOMPARE(Spatne.Kroky.mid(0, 5), Pred.Kroky);
        QVERIFY(W->Hlavne("ButtonUlozit")->isEnabled());
        QVERIFY(W->Hlavne<QLineEdit>("EditCislo")->isEnabled());
        QCOMPARE(W->Hlavne("ButtonVyberHesovanie")->text(), QStringLiteral("Ukončiť hešovanie"));
        QCOMPARE(Reference(W->Main->Image1->Bitmap().size()), Rgb(W->Main->Image1->Bitmap()));
        // The history below still works: the last key goes, and comes back.
        Klikni(Spat);
        QVERIFY(Hesovanie->Najdi(26) < 0);
        Klikni(Znova);
        QCOMPARE(ObsahTabulky(*Hesovanie), Pred.Obsah);
        // Znova ends it again; Späť brings it back once more.
        QVERIFY(Znova->isEnabled());
        Klikni(Znova);
        QVERIFY(!Hesovanie);
        QCOMPARE(W->Panel(0), QStringLiteral("nespustené"));
        Klikni(Spat);
        QVERIFY(Hesovanie);
        QCOMPARE(ObsahTabulky(*Hesovanie), Pred.Obsah);
        QVERIFY(Recorder->Take().empty());
    }

    // A new table after ending starts a history of its own: nothing to bring back.
    void newTableForgetsTheEndedOne() {
        Tabulka(0, 0);
        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        Spusti(*W, "11");
        QCOMPARE(FormMain->Historia().Zasobnik()->count(), 0);
        QVERIFY(!W->Hlavne("ButtonSpat")->isEnabled());
        QCOMPARE(Hesovanie->Velkost, 11);
    }

    void closedTableIsRestored_data() { configurations_data(); }
    void closedTableIsRestored() {
        QFETCH(int, Forma);
        QFETCH(int, Funkcia);
        Tabulka(Forma, Funkcia);
        const TStav Pred = Stav(*W);
        const THesovaciaFunkcia Vylosovana = Hesovanie->Funkcia;
        QVERIFY(W->Main->close());
        QVERIFY(QFileInfo(CestaPoslednejTabulky()).isFile());

        // The next start: the not-started state, with the offer above the empty picture.
        W.reset();
        W = std::make_unique<TWindows>();
        QVERIFY(W->Exposed);
        QVERIFY(!Hesovanie);
        QCOMPARE(W->Panel(0), QStringLiteral("nespustené"));
        auto* Obnovit = W->Hlavne("ButtonObnovitTabulku");
        QVERIFY(Obnovit->isVisible());
        QVERIFY(Obnovit->text().startsWith(QStringLiteral("Obnoviť tabuľku z ")));
        QVERIFY(W->Hlavne("ButtonZahoditTabulku")->isVisible());
        QVERIFY(!W->Hlavne("ButtonSpat")->isEnabled()); // no history yet

        Klikni(Obnovit);
        QVERIFY(Hesovanie);
        QVERIFY(Hesovanie->Funkcia == Vylosovana);
        QCOMPARE(Stav(*W), Pred);
        QVERIFY(Recorder->Take().empty());
        QTRY_VERIFY(!W->Main->findChild<QWidget*>(QStringLiteral("PonukaObnovenia")));
        QVERIFY(!QFileInfo::exists(CestaPoslednejTabulky()));
        // It is no document: it ends without a question, and Späť walks its history.
        QVERIFY(FormMain->Relacie().Dokument().isEmpty());
        Klikni(W->Hlavne("ButtonSpat"));
        QVERIFY(Hesovanie->Najdi(26) < 0);
    }

    // Right after ending, closing keeps the table Späť would have brought back.
    void endedTableIsKeptToo() {
        Tabulka(1, 2);
        const TObsahTabulky Pred = ObsahTabulky(*Hesovanie);
        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        QVERIFY(W->Main->close());
        W.reset();
        W = std::make_unique<TWindows>();
        Klikni(W->Hlavne("ButtonObnovitTabulku"));
        QVERIFY(Hesovanie);
        QCOMPARE(ObsahTabulky(*Hesovanie), Pred);
        QCOMPARE(FormMain->Historia().Zasobnik()->count(), 5);
    }

    void discardedTableIsGone() {
        Tabulka(0, 1);
        QVERIFY(W->Main->close());
        W.reset();
        W = std::make_unique<TWindows>();
        Klikni(W->Hlavne("ButtonZahoditTabulku"));
        QVERIFY(!Hesovanie);
        QVERIFY(!QFileInfo::exists(CestaPoslednejTabulky()));
        QTRY_VERIFY(!W->Main->findChild<QWidget*>(QStringLiteral("PonukaObnovenia")));
        // And no offer at the start after that.
        W.reset();
        W = std::make_unique<TWindows>();
        QVERIFY(!W->Main->findChild<QWidget*>(QStringLiteral("PonukaObnovenia")));
    }

    // The offer belongs to the not-started state: a table started hides it, ending
    // shows it again, and a program closed without a table keeps the file as it was.
    void offerOnlyWhileNotStarted() {
        Tabulka(0, 0);
        QVERIFY(W->Main->close());
        const QByteArray Ulozena = [] {
            QFile F(CestaPoslednejTabulky());
            return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
        }();
        QVERIFY(!Ulozena.isEmpty());
        W.reset();
        W = std::make_unique<TWindows>();
        QWidget* Ponuka = W->Main->findChild<QWidget*>(QStringLiteral("PonukaObnovenia"));
        QVERIFY(Ponuka && Ponuka->isVisible());
        Spusti(*W, "5");
        QVERIFY(!Ponuka->isVisible());
        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        QVERIFY(Ponuka->isVisible());
        bool Zavriet = true;
        W->Main->FormCloseQuery(nullptr, Zavriet);
        // Closed with the ended 5-slot table: that one is kept now.
        W.reset();
        W = std::make_unique<TWindows>();
        Klikni(W->Hlavne("ButtonObnovitTabulku"));
        QVERIFY(Hesovanie);
        QCOMPARE(Hesovanie->Velkost, 5);
    }

    // A document with unsaved changes still asks before closing; Zrušiť keeps
    // everything and writes nothing.
    void documentStillAsks() {
        Tabulka(0, 0);
        QTemporaryDir Dir;
        QVERIFY(FormMain->Relacie().Uloz(Dir.filePath("a.hesovanie")));
        Pridaj("33");
        Recorder->Answer(mrCancel);
        QVERIFY(!W->Main->close());
        QCOMPARE(Recorder->Take(),
                 std::vector<std::string>{"Relácia má neuložené zmeny. Uložiť ich?"});
        QVERIFY(Hesovanie);
        QVERIFY(!QFileInfo::exists(CestaPoslednejTabulky()));
    }
};

QTEST_MAIN(TestKeptTable)
#include "KeptTableTest.moc"
