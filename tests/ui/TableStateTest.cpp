// The table's one owner on its own, with no window: what it tells, in which order,
// and what it keeps for windows that do not exist yet.
#include "hashing/UnitHash.h"
#include "platform/SysUtils.h"
#include "support/MessageRecorder.h"
#include "ui/state/StavTabulky.h"

#include <QSignalSpy>
#include <QStringList>
#include <QtTest>
#include <memory>

class TestTableState : public QObject {
    Q_OBJECT

    // Every signal of Stav as one word, in the order they came.
    QStringList Poradie_;
    // Clears Poradie_ and connects one recording lambda per signal, so only signals emitted after
    // this call are listed. Each test calls it once per Stav, after the set-up steps whose signals
    // it does not want. A second call on the same Stav would add a second set of connections and
    // list each signal twice.
    void Sleduj(TStavTabulky& Stav) {
        Poradie_.clear();
        connect(&Stav, &TStavTabulky::Spustene, this, [this] { Poradie_ << "spustene"; });
        connect(&Stav, &TStavTabulky::Ukoncene, this, [this] { Poradie_ << "ukoncene"; });
        connect(&Stav, &TStavTabulky::Zmenene, this, [this] { Poradie_ << "zmenene"; });
        connect(&Stav, &TStavTabulky::ZmenaZaznamenana, this,
                [this](const TZmena&, const std::string& Text) {
                    Poradie_ << "zaznam " + QString::fromStdString(Text);
                });
        connect(&Stav, &TStavTabulky::NovyPriebeh, this, [this](const TPopisPriebehu& P) {
            Poradie_ << "priebeh " + QString::fromStdString(P.Nadpis);
        });
        connect(&Stav, &TStavTabulky::PriebehVycisteny, this,
                [this](const std::string&) { Poradie_ << "vycistene"; });
    }

private slots:
    // Resets the global table after each test, so a table that Spusti installed in one test never
    // carries into the next.
    void cleanup() { Hesovanie.reset(); }

    // Each row gives an operation, the typed text, the expected signal words in order, and how
    // many messages the operation raises. Before the operation, the table already holds 7.
    void commandsTellInTheOrderTheWindowsNeed_data() {
        QTest::addColumn<int>("Operacia");
        QTest::addColumn<QString>("Zadane");
        QTest::addColumn<QStringList>("Poradie");
        QTest::addColumn<int>("Sprav");
        // The table holds 7; size 5, division, linear probing.
        QTest::newRow("stored: changed, recorded, traced")
            << int(TOperacia::Pridanie) << "012"
            << QStringList{"zmenene", "zaznam 012", "priebeh Pridať 012 (12)"} << 0;
        // 7 is already stored, so the refused insert still signals a change and a trace but
        // records nothing. It raises one message.
        QTest::newRow("refused duplicate: changed, not recorded")
            << int(TOperacia::Pridanie) << "7" << QStringList{"zmenene", "priebeh Pridať 7"} << 1;
        QTest::newRow("removed: recorded")
            << int(TOperacia::Odstranenie) << "7"
            << QStringList{"zmenene", "zaznam 7", "priebeh Odstrániť 7"} << 0;
        // A search signals no change and records nothing, only a trace and one message.
        QTest::newRow("found: no change, one message, traced")
            << int(TOperacia::Hladanie) << "7" << QStringList{"priebeh Nájsť 7"} << 1;
    }
    void commandsTellInTheOrderTheWindowsNeed() {
        QFETCH(int, Operacia);
        QFETCH(QString, Zadane);
        QFETCH(QStringList, Poradie);
        QFETCH(int, Sprav);
        TMessageRecorder Recorder;
        TStavTabulky Stav;
        // Installs a size-5 table with the first hash function. Adding 7 before Sleduj keeps that
        // insert's signals out of Poradie_.
        Stav.Spusti(std::make_unique<THesovanie>(false, 5, VyberFunkciu(0), 0), 0);
        Stav.VykonajZadanuOperaciu(TOperacia::Pridanie, 7, "7");
        Sleduj(Stav);
        // Discards the messages raised so far, so the later Take() counts only the tested
        // operation's messages.
        Recorder.Take();
        // The number comes from StrToInt of the typed text, while the record keeps the text
        // itself. So "012" is recorded as "zaznam 012", and its trace title also shows 12.
        Stav.VykonajZadanuOperaciu(static_cast<TOperacia>(Operacia), StrToInt(Zadane.toStdString()),
                                   Zadane.toStdString());
        QCOMPARE(Poradie_, Poradie);
        QCOMPARE(Recorder.Take().size(), std::size_t(Sprav));
        // Kept for a trace window created later.
        QVERIFY(!Stav.PriebehPrazdny());
        // mid(8) drops the 8 characters of "priebeh ", leaving the trace title the last expected
        // word names.
        QCOMPARE(QString::fromStdString(Stav.Priebeh().Nadpis), Poradie.back().mid(8));
    }

    void emptyingRecordsOnlyARealChange() {
        TStavTabulky Stav;
        Stav.Spusti(std::make_unique<THesovanie>(true, 3, VyberFunkciu(0), 0), 0);
        Sleduj(Stav);
        Stav.Vyprazdni(); // already empty: nothing to undo
        // Emptying an empty table signals a change and a cleared trace, but records nothing.
        QCOMPARE(Poradie_, (QStringList{"zmenene", "vycistene"}));
        Stav.VykonajZadanuOperaciu(TOperacia::Pridanie, 4, "4");
        Poradie_.clear();
        Stav.Vyprazdni();
        // Once key 4 is stored, emptying is recorded first, with empty text, then signals the
        // change and the clear.
        QCOMPARE(Poradie_, (QStringList{"zaznam ", "zmenene", "vycistene"}));
        QVERIFY(Stav.PriebehPrazdny());
    }

    void startAndEndOwnTheGlobalTable() {
        TStavTabulky Stav;
        Sleduj(Stav);
        // The second argument is kept as the function choice, so VolbaFunkcie returns 2.
        Stav.Spusti(std::make_unique<THesovanie>(false, 10, VyberFunkciu(2), 1), 2);
        QVERIFY(Hesovanie && Stav.Tabulka() == Hesovanie.get());
        QCOMPARE(Stav.VolbaFunkcie(), 2);
        Stav.Ukonci();
        QVERIFY(!Hesovanie);
        QCOMPARE(Poradie_, (QStringList{"spustene", "ukoncene"}));
        // With no table the commands do nothing and tell nothing.
        Poradie_.clear();
        Stav.VykonajZadanuOperaciu(TOperacia::Pridanie, 1, "1");
        Stav.Vyprazdni();
        Stav.OznamPrestavbu();
        QVERIFY(Poradie_.isEmpty());
    }

    void rebuildWritesInPlaceAndTellsOnce() {
        TStavTabulky Stav;
        Stav.Spusti(std::make_unique<THesovanie>(false, 5, VyberFunkciu(0), 0), 0);
        const THesovanie* Pred = Hesovanie.get();
        Sleduj(Stav);
        // Prestav hands the installed table to the lambda and signals nothing itself.
        // OznamPrestavbu later signals the single change.
        Stav.Prestav([](THesovanie& T) { T.Pridaj(3); });
        QVERIFY(Poradie_.isEmpty()); // told once the rebuild is complete
        Stav.OznamPrestavbu();
        QCOMPARE(Poradie_, QStringList{"zmenene"});
        QCOMPARE(Hesovanie.get(), Pred);
        // With size 5, key 3 lands in slot 3 of the same table object, which shows the rebuild
        // wrote in place.
        QCOMPARE(Hesovanie->Pole[3], 3);
    }
};

QTEST_MAIN(TestTableState)
#include "TableStateTest.moc"
