// A table whose history is longer than a session holds is saved all the same, and kept
// at closing: the oldest changes fold into the file's starting content, the user is told
// so in one sentence (in presentation mode's band, not a box), and opening the file, or
// restoring the kept table, gives the table exactly, with Späť reaching back to the
// starting content and no further.
#include "UiFixture.h"
#include "session/Relacia.h"
#include "support/TableState.h"
#include "ui/main/Prezentacia.h"
#include "ui/session/PoslednaTabulka.h"
#include "ui/session/RelaciaSubor.h"
#include "ui/session/Relacie.h"
#include "ui/state/Historia.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>
#include <random>

namespace {

const char* const SpravaOZlozeni =
    "Relácia má viac ako 100 000 zmien, preto sa jej staršie zmeny uložili ako začiatočný "
    "obsah tabuľky a po otvorení sa Späť vráti najďalej k nemu.";

// NajviacZmien changes that each change the table: keys added and removed at random,
// so a closed table keeps removed slots and an open one a long chain.
TRelacia Dlha(const TNastavenie& N) {
    TRelacia R{N, {}};
    THesovanie T(N.Otvorene, N.Velkost, FunkciaNastavenia(N), N.Kolizie);
    std::mt19937 Gen(17);
    std::uniform_int_distribution<int32_t> Kluc(0, N.Otvorene ? 3000 : 60);
    while (R.Zmeny.size() < NajviacZmien) {
        const int32_t K = Kluc(Gen);
        TZmena Z{TDruhZmeny::Pridanie, K};
        if (!ZmeniTabulku(T, Z))
            Z.Druh = TDruhZmeny::Odstranenie;
        if (!ZmeniTabulku(T, Z))
            continue;
        UplatniZmenu(T, Z);
        R.Zmeny.push_back(Z);
    }
    return R;
}

// The table after the first Pocet changes of R.
TObsahTabulky Po(TRelacia R, std::size_t Pocet) {
    R.Zmeny.resize(Pocet);
    std::unique_ptr<THesovanie> T;
    return PripravTabulku(R, T) ? TObsahTabulky{} : ObsahTabulky(*T);
}

} // namespace

class TestLongHistory : public TWindowTest {
    Q_OBJECT

    QTemporaryDir Dir;

    QString Cesta(const char* Meno) const { return Dir.filePath(QString::fromLatin1(Meno)); }

    void Prikaz(const char* Tlacidlo, int32_t Cislo) {
        Napis(W->Hlavne<QLineEdit>("EditCislo"), QString::number(Cislo));
        Klikni(W->Hlavne(Tlacidlo));
    }

private slots:
    void savedFoldedAndOpenedBack_data() {
        QTest::addColumn<bool>("Otvorene");
        QTest::addColumn<int>("Velkost");
        QTest::addColumn<int>("Kolizie");
        QTest::newRow("open, one chain") << true << 1 << 0;
        QTest::newRow("closed, 13 slots, quadratic") << false << 13 << 1;
    }
    void savedFoldedAndOpenedBack() {
        QFETCH(bool, Otvorene);
        QFETCH(int, Velkost);
        QFETCH(int, Kolizie);
        const TRelacia R = Dlha({Otvorene, Velkost, 0, Kolizie, 0});
        const QString Subor = Cesta("dlha.hesovanie");
        {
            QFile F(Subor);
            QVERIFY(F.open(QIODevice::WriteOnly));
            F.write(TextRelacie(R));
        }
        QVERIFY(FormMain->Relacie().Otvor(Subor));
        QVERIFY(Recorder->Take().empty());
        // Three more steps by hand: the history now goes over what a session holds.
        const int32_t A = R.Zmeny.back().Cislo;
        const bool Je = Hesovanie->Najdi(A) >= 0;
        Prikaz(Je ? "ButtonOdstranit" : "ButtonPridat", A);
        Prikaz(Je ? "ButtonPridat" : "ButtonOdstranit", A);
        Prikaz(Je ? "ButtonOdstranit" : "ButtonPridat", A);
        QVERIFY(Recorder->Take().empty());
        QUndoStack* Zasobnik = FormMain->Historia().Zasobnik();
        QCOMPARE(Zasobnik->count(), static_cast<int>(NajviacZmien) + 3);
        const TObsahTabulky Pred = ObsahTabulky(*Hesovanie);

        const QString Ulozena = Cesta("ulozena.hesovanie");
        QVERIFY(FormMain->Relacie().Uloz(Ulozena));
        QCOMPARE(Recorder->Messages.size(), std::size_t{1});
        QCOMPARE(Recorder->Messages[0].Type, mtInformation);
        QCOMPARE(QString::fromStdString(Recorder->Messages[0].Text),
                 QString::fromUtf8(SpravaOZlozeni));
        Recorder->Take();
        TRelacia Precitana;
        QVERIFY(!NacitajRelaciu(Ulozena, Precitana));
        QCOMPARE(Precitana.Zmeny.size(), NajviacZmien);
        QVERIFY(Precitana.Zaciatok);

        // Opened back: the same table, a history of the kept changes, and at its start
        // the table as the fourth change of the whole history left it.
        QVERIFY(FormMain->Relacie().Otvor(Ulozena));
        QVERIFY(Recorder->Take().empty());
        QCOMPARE(ObsahTabulky(*Hesovanie), Pred);
        QCOMPARE(Zasobnik->count(), static_cast<int>(NajviacZmien));
        FormMain->Historia().Ukaz(0);
        QCOMPARE(ObsahTabulky(*Hesovanie), Po(R, 3));
        FormMain->Historia().Ukaz(NajviacZmien);
        QCOMPARE(ObsahTabulky(*Hesovanie), Pred);

        // In presentation mode the same sentence goes into the band, never a box.
        QWidget* Okno = W->Main.get();
        QTest::keyClick(Okno, Qt::Key_F5);
        QTRY_VERIFY(Okno->isFullScreen());
        Prikaz("ButtonOdstranit", A);
        Prikaz("ButtonPridat", A);
        Recorder->Take();
        QVERIFY(FormMain->Relacie().Uloz(Cesta("v-triede.hesovanie")));
        QVERIFY(Recorder->Take().empty());
        QVERIFY(FormMain->Prezentacia().TextSpravy().endsWith(QString::fromUtf8(SpravaOZlozeni)));
        QTest::keyClick(Okno, Qt::Key_F5);
        QTRY_VERIFY(!Okno->isFullScreen());

        // Kept at closing and restored at the next start, exactly.
        const TObsahTabulky Posledna = ObsahTabulky(*Hesovanie);
        QVERIFY(W->Main->close());
        QVERIFY(QFileInfo(CestaPoslednejTabulky()).isFile());
        W.reset();
        W = std::make_unique<TWindows>();
        Klikni(W->Hlavne("ButtonObnovitTabulku"));
        QVERIFY(Recorder->Take().empty());
        QVERIFY(Hesovanie);
        QCOMPARE(ObsahTabulky(*Hesovanie), Posledna);
        QCOMPARE(FormMain->Historia().Zasobnik()->count(), static_cast<int>(NajviacZmien));
    }
};

QTEST_MAIN(TestLongHistory)
#include "LongHistoryTest.moc"
