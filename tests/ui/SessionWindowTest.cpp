// Sessions in the main window: the two buttons, saving and opening every
// configuration, the files that are refused, random damage to a file, the argument at
// start and the prepared examples.
#include "UiFixture.h"
#include "session/Relacia.h"
#include "support/ConfigurationRows.h"
#include "support/TableState.h"
#include "ui/picture/ImageView.h"
#include "ui/session/RelaciaSubor.h"
#include "ui/session/Relacie.h"
#include "ui/state/Historia.h"
#include "ui/trace/UnitPriebeh.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>
#include <random>
#include <utility>

namespace {

// Everything the user sees of the table, and the table itself.
struct TStav {
    // Compared by address through the defaulted ==, so a table that was replaced by another object
    // counts as a change even when its contents match.
    const THesovanie* Tabulka;
    TObsahTabulky Obsah;
    QImage Bitmapa;
    QStringList Panely;
    QString Priebeh;
    // The undo stack's current index, so an added or removed history step also makes two states
    // differ.
    int Kroky;
    bool operator==(const TStav&) const = default;
};

// Collects the six status panels, the trace's title and result joined by "|", and the stack index;
// with no table the pointer is null and the contents are a default TObsahTabulky.
TStav Stav(const TWindows& W) {
    QStringList Panely;
    for (int I = 0; I < 6; ++I)
        Panely << W.Panel(I);
    return {Hesovanie.get(),
            Hesovanie ? ObsahTabulky(*Hesovanie) : TObsahTabulky{},
            W.Main->Image1->Bitmap(), // shared, so comparing an unchanged one is cheap
            Panely,
            FormMain->FormPriebeh()->LabelNadpis->text() + "|" +
                FormMain->FormPriebeh()->LabelVysledok->text(),
            FormMain->Historia().Zasobnik()->index()};
}

void Zapis(const QString& Cesta, const QByteArray& Obsah) {
    QFile F(Cesta);
    QVERIFY(F.open(QIODevice::WriteOnly));
    F.write(Obsah);
}

// A file that cannot be read comes back empty, so a missing document and an empty one compare the
// same.
QByteArray Citaj(const QString& Cesta) {
    QFile F(Cesta);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// A valid session of size 10. With division, 5 and 15 share a home slot, 5 is then removed and 25
// is added, so two keys are left. The tests below rely on that count and on the exact
// "\"velkost\": 10", "\"verzia\": 1" and "\"cislo\": …" texts, which they replace.
const QByteArray Platna = R"({
    "format": "hesovanie-relacia", "verzia": 1,
    "tabulka": {"forma": "zatvorene", "velkost": 10, "funkcia": "delenie", "kolizie": "linearne"},
    "zmeny": [{"operacia": "pridat", "cislo": 5}, {"operacia": "pridat", "cislo": 15},
              {"operacia": "odstranit", "cislo": 5}, {"operacia": "pridat", "cislo": 25}]
})";

// The examples folder comes from the HES_PRIKLADY build macro. The open dialog is expected to
// start there, and examples() opens its files.
QString Priklady() {
    return QStringLiteral(HES_PRIKLADY);
}

} // namespace

class TestSessionWindow : public TWindowTest {
    Q_OBJECT

    QTemporaryDir Dir;

    // Dir belongs to the test object, so files written by one test function are still there in
    // later ones under the same name.
    QString Cesta(const char* Meno) const { return Dir.filePath(QString::fromLatin1(Meno)); }

    // Each key is typed and added on its own, so each one becomes a separate history step.
    void Pridaj(std::initializer_list<const char*> Kluce) {
        for (const char* K : Kluce) {
            Napis(W->Hlavne<QLineEdit>("EditCislo"), K);
            Klikni(W->Hlavne("ButtonPridat"));
        }
    }

private slots:
    void buttonsPlacesStatesAndShortcuts() {
        QPushButton* Ulozit = W->Hlavne("ButtonUlozit");
        QPushButton* Otvorit = W->Hlavne("ButtonOtvorit");
        // The buttons sit at a fixed distance from the right edge. With a window 884 wide the
        // column is 773, with 984 it is 873, and Otvoriť is always 53 to the right.
        const int Stlpec = 773 + W->Main->width() - 884;
        QCOMPARE(Ulozit->text(), QStringLiteral("Uložiť…"));
        QCOMPARE(Otvorit->text(), QStringLiteral("Otvoriť…"));
        QCOMPARE(Ulozit->geometry(), QRect(Stlpec, 307, 50, 25));
        QCOMPARE(Otvorit->geometry(), QRect(Stlpec + 53, 307, 50, 25));
        QCOMPARE(W->Hlavne("ButtonZnova")->nextInFocusChain(), static_cast<QWidget*>(Ulozit));
        QCOMPARE(Ulozit->nextInFocusChain(), static_cast<QWidget*>(Otvorit));
        QVERIFY(!Ulozit->isEnabled() && Otvorit->isEnabled());
        for (QPushButton* B : {Ulozit, Otvorit})
            QVERIFY(!B->accessibleName().isEmpty() && !B->toolTip().isEmpty());

        // Ctrl+O brings the open dialog, among the example sessions at first.
        QString Priecinok, Titulok;
        // Arms a one-shot check 50 ms ahead. A modal dialog's own event loop lets it fire while
        // keyClick is still blocked; it records the dialog's folder and title, then rejects the
        // dialog so that keyClick returns.
        const auto Zavri = [&] {
            QTimer::singleShot(50, [&] {
                if (auto* D = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                    Priecinok = D->directory().absolutePath();
                    Titulok = D->windowTitle();
                    D->reject();
                }
            });
        };
        Zavri();
        QTest::keyClick(W->Main.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(Titulok, QStringLiteral("Otvoriť reláciu"));
        QCOMPARE(QDir(Priecinok).canonicalPath(), QDir(Priklady()).canonicalPath());
        // Ctrl+S does nothing without a table, and asks for a name with one.
        Titulok.clear();
        Zavri();
        QTest::keyClick(W->Main.get(), Qt::Key_S, Qt::ControlModifier);
        // Gives the armed timer time to fire and find no dialog, so it cannot catch a dialog
        // opened by a later step.
        QTest::qWait(100);
        QVERIFY(Titulok.isEmpty());
        Spusti(*W, "10");
        QVERIFY(Ulozit->isEnabled());
        // Ctrl+S goes to the number field this time. The main window is made active first so that
        // its shortcut can fire from a child widget.
        QApplication::setActiveWindow(W->Main.get());
        Zavri();
        // After this press Titulok holds the title of the save dialog that the Ctrl+S press
        // opened.
        QTest::keyClick(W->Hlavne<QLineEdit>("EditCislo"), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Titulok, QStringLiteral("Uložiť reláciu"));
        QVERIFY(Recorder->Take().empty());
    }

    // RiadkyVolieb supplies the Forma, Funkcia and Kolizie columns fetched below, one row per
    // configuration.
    void roundTripEveryConfiguration_data() { RiadkyVolieb(); }
    void roundTripEveryConfiguration() {
        QFETCH(int, Forma);
        QFETCH(int, Funkcia);
        QFETCH(int, Kolizie);
        // In size 13, the keys 4, 17, 30, 43 and later 56 all leave 4, so with division they
        // collide. The largest int32 and 0 test the edges, and removing 17 leaves a gap that 56
        // then meets.
        Spusti(*W, "13", Forma, Funkcia, Kolizie);
        Pridaj({"4", "17", "30", "43", "2147483647", "0"});
        Napis(W->Hlavne<QLineEdit>("EditCislo"), "17");
        Klikni(W->Hlavne("ButtonOdstranit"));
        Pridaj({"56"});
        Recorder->Take();
        const TStav Pred = Stav(*W);
        // The saved file is written with its version as the exact text "\"verzia\": 1".
        QVERIFY(FormMain->Relacie().Uloz(Cesta("a.hesovanie")));
        QVERIFY(QString::fromUtf8(Citaj(Cesta("a.hesovanie"))).contains("\"verzia\": 1"));

        // Somewhere else entirely, then back.
        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        // Each choice is moved to another value, for example Funkcia 2 becomes 0. Together with
        // size 5 this ensures that opening must restore every setting from the file.
        Spusti(*W, "5", 1 - Forma, (Funkcia + 1) % 3, (Kolizie + 1) % 3);
        QVERIFY(FormMain->Relacie().Otvor(Cesta("a.hesovanie")));
        QVERIFY(Recorder->Take().empty());
        TStav Po = Stav(*W);
        QVERIFY(Po.Obsah == Pred.Obsah); // the drawn function included
        QCOMPARE(Po.Panely, Pred.Panely);
        QCOMPARE(Po.Priebeh, Pred.Priebeh);
        QCOMPARE(Po.Kroky, Pred.Kroky);
        QVERIFY(Po.Bitmapa == Pred.Bitmapa);
        // The settings dialog shows the file's configuration.
        QCOMPARE(W->Volba<QLineEdit>("EditVelkost")->text(), QStringLiteral("13"));
        QCOMPARE(W->Volba<QComboBox>("ComboBoxForma")->currentIndex(), Forma);
        QCOMPARE(W->Volba<QComboBox>("ComboBoxFunkcia")->currentIndex(), Funkcia);
        QCOMPARE(W->Volba<QComboBox>("ComboBoxKolizie")->currentIndex(), Kolizie);
        // The collision choice can be changed only when Forma is 0.
        QCOMPARE(W->Volba<QComboBox>("ComboBoxKolizie")->isEnabled(), Forma == 0);
        // The opened steps can be taken back one by one.
        Klikni(W->Hlavne("ButtonSpat"));
        // The last opened step was adding 56, so one undo leaves one key fewer.
        QCOMPARE(Hesovanie->Pocet, Pred.Obsah.Pocet - 1);
    }

    // Each refused file: one warning naming the problem, and the table as it was.
    void badFilesChangeNothing_data() {
        QTest::addColumn<QByteArray>("Obsah");
        QTest::addColumn<QString>("Sprava");
        // Works on a copy, so Platna stays intact for the other rows. QByteArray::replace changes
        // every occurrence, and each pattern used here appears once.
        const auto Nahrad = [](const char* Co, const char* Cim) {
            return QByteArray(Platna).replace(Co, Cim);
        };
        QTest::newRow("not JSON") << QByteArray("Ahoj, toto nie je relácia.")
                                  << "Súbor nie je relácia hešovania.";
        QTest::newRow("empty file") << QByteArray() << "Súbor nie je relácia hešovania.";
        QTest::newRow("JSON list") << QByteArray("[1, 2]") << "Súbor nie je relácia hešovania.";
        // The first half of Platna, which cuts the JSON off before its end.
        QTest::newRow("cut short")
            << Platna.left(Platna.size() / 2) << "Súbor nie je relácia hešovania.";
        QTest::newRow("other program's JSON")
            << Nahrad("hesovanie-relacia", "tabulka-farieb") << "Súbor nie je relácia hešovania.";
        QTest::newRow("newer version")
            << Nahrad("\"verzia\": 1", "\"verzia\": 7") << "Súbor je z novšej verzie programu.";
        QTest::newRow("wrong type") << Nahrad("\"velkost\": 10", "\"velkost\": \"10\"")
                                    << "Súbor je poškodený: položka „velkost“ má byť číslo.";
        QTest::newRow("size 151") << Nahrad("\"velkost\": 10", "\"velkost\": 151")
                                  << "Veľkosť poľa v súbore musí byť celé číslo od 1 do 150.";
        QTest::newRow("unknown choice")
            << Nahrad("\"delenie\"", "\"odmocnina\"")
            << "Súbor obsahuje neznámu voľbu „odmocnina“ v položke „funkcia“.";
        // The changes are counted from 1, so change 2 is the add of 15.
        QTest::newRow("negative key")
            << Nahrad("\"cislo\": 15", "\"cislo\": -15")
            << "Zmena č. 2 má neplatné číslo: kľúč musí byť celé číslo od 0 do 2147483647.";
        QTest::newRow("fractional key")
            << Nahrad("\"cislo\": 15", "\"cislo\": 1.5")
            << "Zmena č. 2 má neplatné číslo: kľúč musí byť celé číslo od 0 do 2147483647.";
        // Change 4 then adds 15 while 15 is still in the table, so replaying it fails.
        QTest::newRow("refused change")
            << Nahrad("\"cislo\": 25", "\"cislo\": 15")
            << "Zmena č. 4 (pridať 15) sa nedá vykonať: číslo už v poli je.";
        QByteArray Vela = "{\"format\": \"hesovanie-relacia\", \"verzia\": 1, \"tabulka\": "
                          "{\"forma\": \"otvorene\", \"velkost\": 1, \"funkcia\": \"delenie\", "
                          "\"kolizie\": \"linearne\"}, \"zmeny\": [";
        for (int I = 0; I <= 100000; ++I)
            Vela += I ? ",{\"operacia\":\"vyprazdnit\"}" : "{\"operacia\":\"vyprazdnit\"}";
        Vela += "]}";
        QTest::newRow("100 001 changes") << Vela << "Súbor má viac ako 100 000 zmien.";
        QByteArray Velky = Platna;
        // The trailing spaces keep the JSON valid, so only the size rule can refuse it: the file
        // is 8 MiB plus the length of Platna.
        Velky.append(8 * 1024 * 1024, ' ');
        QTest::newRow("over 8 MB") << Velky
                                   << "Súbor je väčší ako 8 MB, taká veľká relácia hešovania "
                                      "nemôže byť.";
        // "-" and "/" are not file contents. They are markers that badFilesChangeNothing turns
        // into a missing path and a folder path.
        QTest::newRow("missing file") << QByteArray("-") << "Súbor neexistuje.";
        QTest::newRow("a folder") << QByteArray("/") << "Je to priečinok, nie súbor relácie.";
    }
    void badFilesChangeNothing() {
        QFETCH(QByteArray, Obsah);
        QFETCH(QString, Sprava);
        QString Subor = Cesta("zly.hesovanie");
        if (Obsah == "-")
            Subor = Cesta("nie-je.hesovanie");
        else if (Obsah == "/")
            Subor = Dir.path();
        else
            Zapis(Subor, Obsah);
        // The table that each refused open must leave untouched.
        Spusti(*W, "10", 1);
        Pridaj({"3", "13"});
        Recorder->Take();
        const TStav Pred = Stav(*W);
        QVERIFY(!FormMain->Relacie().Otvor(Subor));
        QCOMPARE(Recorder->Messages.size(), std::size_t{1});
        QCOMPARE(Recorder->Messages[0].Type, mtWarning);
        const QString Text = QString::fromStdString(Recorder->Messages[0].Text);
        // The warning starts with the problem and a line break, and ends with the path in native
        // separators.
        QVERIFY2(Text.startsWith(Sprava + "\n"), qPrintable(Text));
        QVERIFY(Text.endsWith(QDir::toNativeSeparators(Subor)));
        // The whole state is compared, including the table's address, so the table may not even be
        // rebuilt.
        QVERIFY(Stav(*W) == Pred);
    }

    // Random damage to a valid file: each one is opened as it reads, or refused with
    // one warning and nothing changed.
    void randomlyDamagedFiles() {
        // The base session mixes adds, including the largest int32, a removal, an empty-the-table
        // step and an add after it, so the damage can land on every kind of change.
        TRelacia Zaklad{{false, 12, 0, 2, 0}, {}};
        for (int32_t K : {1, 13, 25, 7, 19, 100, 2147483647})
            Zaklad.Zmeny.push_back({TDruhZmeny::Pridanie, K});
        Zaklad.Zmeny.push_back({TDruhZmeny::Odstranenie, 13});
        Zaklad.Zmeny.push_back({TDruhZmeny::Vyprazdnenie, 0});
        Zaklad.Zmeny.push_back({TDruhZmeny::Pridanie, 44});
        const QByteArray Dobry = TextRelacie(Zaklad);
        // JSON punctuation, digits, letters of true/false/null, an escape and a stray letter, so
        // that most damage stays close to valid JSON.
        const QByteArray Znaky = "{}[]\":,-.0123456789 eE+truefalsnl\\x";
        // A fixed seed makes the same 2000 damaged files on every run.
        std::mt19937 Gen(2024);
        // Returns a value from 0 to Do, both included.
        const auto Nahodne = [&Gen](int Do) {
            return std::uniform_int_distribution<int>(0, Do)(Gen);
        };
        Spusti(*W, "10");
        Pridaj({"5"});
        int Otvorene = 0, Odmietnute = 0;
        for (int Pokus = 0; Pokus < 2000; ++Pokus) {
            QByteArray Obsah = Dobry;
            // One to four damages per file.
            for (int Zmena = 0, N = 1 + Nahodne(3); Zmena < N; ++Zmena) {
                const int Kde = Nahodne(static_cast<int>(Obsah.size()) - 1);
                // The result ranges from 0 to 4, so 4 goes to default, which copies up to 12 bytes
                // from a random place and inserts them at Kde.
                switch (Nahodne(4)) {
                case 0:
                    Obsah[Kde] = Znaky[Nahodne(static_cast<int>(Znaky.size()) - 1)];
                    break;
                case 1:
                    Obsah.remove(Kde, 1 + Nahodne(8));
                    break;
                case 2:
                    Obsah.insert(Kde, Znaky[Nahodne(static_cast<int>(Znaky.size()) - 1)]);
                    break;
                // Leaves the byte as it is when it is not a digit.
                case 3: // a digit for another: keys, sizes and versions move
                    if (QChar(Obsah[Kde]).isDigit())
                        Obsah[Kde] = static_cast<char>('0' + Nahodne(9));
                    break;
                default:
                    Obsah.insert(Kde, Obsah.mid(Nahodne(static_cast<int>(Obsah.size()) - 1), 12));
                }
            }
            Zapis(Cesta("fuzz.hesovanie"), Obsah);
            const TStav Pred = Stav(*W);
            Recorder->Take();
            // What the file says, read on its own.
            TRelacia R;
            std::unique_ptr<THesovanie> Ocakavana;
            // The expected outcome is computed independently: reading the file and then preparing
            // the table. A null TProblem means no problem, so Otvor must succeed exactly when both
            // steps pass.
            TProblem P = NacitajRelaciu(Cesta("fuzz.hesovanie"), R);
            if (!P)
                P = PripravTabulku(R, Ocakavana);
            const bool Ok = FormMain->Relacie().Otvor(Cesta("fuzz.hesovanie"));
            QCOMPARE(Ok, !P);
            const auto Spravy = Recorder->Take();
            if (Ok) {
                ++Otvorene;
                QVERIFY(Spravy.empty());
                // The opened table must match the one prepared independently, panel 1 must show
                // the file's size, and the picture must match the reference drawing for the view's
                // size.
                QVERIFY(ObsahTabulky(*Hesovanie) == ObsahTabulky(*Ocakavana));
                QCOMPARE(W->Panel(1), QStringLiteral("Veľkosť poľa: %1").arg(R.Nastavenie.Velkost));
                QCOMPARE(Rgb(W->Main->Image1->Bitmap()), Reference(W->Main->Image1->size()));
            } else {
                ++Odmietnute;
                QCOMPARE(Spravy.size(), std::size_t{1});
                // A refused file gives one message and an unchanged state.
                QVERIFY(Stav(*W) == Pred);
            }
        }
        qInfo("opened %d, refused %d", Otvorene, Odmietnute);
        // The thresholds ensure that the damage mix exercises both outcomes rather than mostly
        // one.
        QVERIFY(Otvorene > 50 && Odmietnute > 500);
    }

    void unwritableSessionWarns() {
        Spusti(*W, "10");
        Pridaj({"5"});
        Recorder->Take();
        const QString Stary = Cesta("stary.hesovanie");
        Zapis(Stary, Platna);
        // A folder path and a path under missing folders both fail, each with one warning that has
        // the shared prefix.
        QVERIFY(!FormMain->Relacie().Uloz(Dir.path()));
        QVERIFY(!FormMain->Relacie().Uloz(Cesta("nie/je/tu.hesovanie")));
        const auto Spravy = Recorder->Take();
        QCOMPARE(Spravy.size(), std::size_t{2});
        for (const std::string& S : Spravy)
            QVERIFY2(QString::fromStdString(S).startsWith("Reláciu sa nepodarilo uložiť. "),
                     S.c_str());
        // Saving over a session replaces it whole.
        QVERIFY(FormMain->Relacie().Uloz(Stary));
        TRelacia R;
        QVERIFY(!NacitajRelaciu(Stary, R));
        // Stary held four changes, but the history since Spusti is only the add of 5, so the new
        // file has one change.
        QCOMPARE(R.Zmeny.size(), std::size_t{1});
    }

    // The file named on the command line, opened once the window is up, before any table.
    void argumentAtStart() {
        Zapis(Cesta("start.hesovanie"), Platna);
        // Opened with no table yet, as the file named on the command line would be.
        QVERIFY(FormMain->Relacie().Otvor(Cesta("start.hesovanie")));
        QVERIFY(Hesovanie);
        QCOMPARE(W->Panel(2), QStringLiteral("Zaplnenosť: 2"));
        QCOMPARE(Hesovanie->Pole[5], 25); // in the slot that 5 left
        QCOMPARE(W->Hlavne("ButtonVyberHesovanie")->text(), QStringLiteral("Ukončiť hešovanie"));
        QVERIFY(W->Hlavne<QLineEdit>("EditCislo")->isEnabled());
        // A file that cannot be opened at start: the warning, and the usual empty start.
        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        Recorder->Take();
        QVERIFY(!FormMain->Relacie().Otvor(Cesta("nie-je.hesovanie")));
        QCOMPARE(Recorder->Take().size(), std::size_t{1});
        // A failed open leaves no table behind, and panel 0 shows the not-started text.
        QVERIFY(!Hesovanie);
        QCOMPARE(W->Panel(0), QStringLiteral("nespustené"));
    }

    // The prepared sessions open, and each shows its lesson.
    void examples_data() {
        QTest::addColumn<QString>("Subor");
        QTest::addColumn<QString>("Cislo");
        QTest::addColumn<QString>("Tlacidlo");
        QTest::addColumn<QString>("Sprava");
        QTest::addColumn<QString>("Panel3");
        // Each row: an example file, a key to type, the button to press, the first expected
        // message (empty for none), and the text of panel 3 afterwards.
        QTest::newRow("every key collides") << "1-delenie-vsetko-koliduje.hesovanie"
                                            << "73"
                                            << "ButtonPridat"
                                            << ""
                                            << "Počet kolízií: 28";
        QTest::newRow("quadratic refuses with free slots")
            << "2-kvadraticke-odmietnutie.hesovanie"
            << "19"
            << "ButtonPridat"
            << "Pre dané číslo nie je možné nájsť v generovanej postupnosti miesto, pretože "
               "všetky generované miesta sú už obsadené! Dané číslo nebolo teda pridané do poľa."
            << "Počet kolízií: 0";
        QTest::newRow("search passes removed slots") << "3-zmazane-miesta.hesovanie"
                                                     << "45"
                                                     << "ButtonNajst"
                                                     << "Číslo 45 nájdené na pozícii 9."
                                                     << "Počet kolízií: 4";
        QTest::newRow("double hashing step 0")
            << "4-dvojite-krok-nula.hesovanie"
            << "12"
            << "ButtonPridat"
            << "Pre dané číslo nie je možné nájsť v generovanej postupnosti miesto, pretože "
               "všetky generované miesta sú už obsadené! Dané číslo nebolo teda pridané do poľa."
            << "Počet kolízií: 3";
        QTest::newRow("chains") << "5-otvorene-retazce.hesovanie"
                                << "15"
                                << "ButtonOdstranit"
                                << ""
                                << "Najdlhší zoznam: 3";
    }
    void examples() {
        QFETCH(QString, Subor);
        QFETCH(QString, Cislo);
        QFETCH(QString, Tlacidlo);
        QFETCH(QString, Sprava);
        QFETCH(QString, Panel3);
        QVERIFY(FormMain->Relacie().Otvor(QDir(Priklady()).filePath(Subor)));
        QVERIFY(Recorder->Take().empty());
        Napis(W->Hlavne<QLineEdit>("EditCislo"), Cislo);
        // The button name from the data row is converted to the const char* that Hlavne takes.
        Klikni(W->Hlavne(Tlacidlo.toLatin1().constData()));
        const auto Spravy = Recorder->Take();
        // An empty Sprava means that no message may appear.
        QCOMPARE(Spravy.empty() ? QString() : QString::fromStdString(Spravy[0]), Sprava);
        QCOMPARE(W->Panel(3), Panel3);
    }

    // How the current table came to be, for the question before it goes.
    void Priprav(const QString& Ako, const QString& Dokument) {
        // Opens Platna and adds 35, so the document is the opened file, with one step beyond it.
        if (Ako == "opened and changed") {
            Zapis(Dokument, Platna);
            QVERIFY(FormMain->Relacie().Otvor(Dokument));
            Pridaj({"35"});
            return;
        }
        Spusti(*W, "10");
        Pridaj({"5"});
        // Two adds on a new table, with no document at all.
        if (Ako == "never saved") {
            Pridaj({"15"});
            return;
        }
        QVERIFY(FormMain->Relacie().Uloz(Dokument));
        if (Ako == "saved and clean")
            return;
        Pridaj({"15"});
        // One undo brings the history back to the step that was saved.
        if (Ako == "saved, changed and undone")
            Klikni(W->Hlavne("ButtonSpat"));
    }

    // Carries out one of the three actions that let the table go; true when it went.
    bool Vykonaj(const QString& Akcia, const QString& Iny) {
        if (Akcia == "Ukončiť hešovanie") {
            Klikni(W->Hlavne("ButtonVyberHesovanie"));
            // The action succeeded only if the table is gone and the settings dialog did not come
            // up.
            return !Hesovanie && !W->Volby->isVisible();
        }
        if (Akcia == "Otvoriť…") {
            const bool Otvorene = FormMain->Relacie().Otvor(Iny);
            // Iny has size 7 and every other table here has size 10, so size 7 shows that Iny
            // really replaced the table.
            const bool Je = Hesovanie && Hesovanie->Velkost == 7;
            return Otvorene && Je;
        }
        // close() returns false when closing is refused. The window must also be hidden and the
        // table gone.
        const bool Zatvorene = W->Main->close();
        return Zatvorene && !W->Main->isVisible() && !Hesovanie;
    }

    // A document (opened, or saved once) with changes since: each of the three actions
    // asks first, and Uložiť writes the file, Neuložiť goes on, Zrušiť keeps everything.
    // A table never saved or opened, or back at its saved step, goes at once.
    void unsavedChangesAreAskedFor_data() {
        QTest::addColumn<QString>("Akcia");
        QTest::addColumn<QString>("Ako");
        QTest::addColumn<int>("Odpoved");
        const std::pair<const char*, int> Odpovede[] = {
            {"Uložiť", mrSave}, {"Neuložiť", mrDiscard}, {"Zrušiť", mrCancel}};
        // Three actions × five histories × three answers give 45 rows.
        for (const char* Akcia : {"Ukončiť hešovanie", "Otvoriť…", "closing the window"})
            for (const char* Ako : {"never saved", "saved and clean", "saved and changed",
                                    "opened and changed", "saved, changed and undone"})
                for (const auto& [Meno, Odpoved] : Odpovede)
                    QTest::addRow("%s, %s, %s", Akcia, Ako, Meno)
                        << QString::fromUtf8(Akcia) << QString::fromLatin1(Ako) << Odpoved;
    }
    void unsavedChangesAreAskedFor() {
        QFETCH(QString, Akcia);
        QFETCH(QString, Ako);
        QFETCH(int, Odpoved);
        const QString Dokument = Cesta("dokument.hesovanie");
        const QString Iny = Cesta("iny.hesovanie");
        // The file used by the Open action: Platna with size 7.
        Zapis(Iny, QByteArray(Platna).replace("\"velkost\": 10", "\"velkost\": 7"));
        Priprav(Ako, Dokument);
        Recorder->Take();
        // Only these two histories differ from a saved document. "never saved" has no document,
        // and "clean" and "undone" sit at the saved step.
        const bool Pyta = Ako == "saved and changed" || Ako == "opened and changed";
        QCOMPARE(FormMain->Relacie().MaNeulozeneZmeny(), Pyta);
        // The file bytes and history steps taken before the action, to check afterwards what
        // Uložiť wrote or that the file stayed unchanged.
        const QByteArray Subor = Citaj(Dokument);
        const std::vector<TZmena> Zmeny = FormMain->Historia().Zmeny();
        const TStav Pred = Stav(*W);

        // The answer is queued in advance. When no question is asked it stays unused, which
        // AnswersLeft checks below.
        Recorder->Answer(Odpoved);
        const bool Preslo = Vykonaj(Akcia, Iny);

        QCOMPARE(Recorder->Messages.size(), std::size_t(Pyta ? 1 : 0));
        QCOMPARE(Recorder->AnswersLeft(), std::size_t(Pyta ? 0 : 1));
        if (Pyta) {
            const TSprava& Otazka = Recorder->Messages[0];
            QCOMPARE(Otazka.Text, std::string("Relácia má neuložené zmeny. Uložiť ich?"));
            QCOMPARE(Otazka.Type, mtConfirmation);
            QVERIFY(Otazka.Buttons == TMsgDlgButtons({mbSave, mbDiscard, mbCancel}));
        }
        // The action goes ahead unless a question was asked and answered with Zrušiť.
        QCOMPARE(Preslo, !Pyta || Odpoved != mrCancel);
        if (Pyta && Odpoved == mrSave) {
            TRelacia R;
            QVERIFY(!NacitajRelaciu(Dokument, R));
            // Uložiť writes exactly the history steps that existed before the action.
            QVERIFY(R.Zmeny == Zmeny);
        } else {
            QCOMPARE(Citaj(Dokument), Subor);
        }
        // If the action did not go ahead, the question was asked, so the document exists and its
        // absolute path must still be current, with the changes still unsaved.
        if (!Preslo) {
            QVERIFY(Stav(*W) == Pred);
            QCOMPARE(FormMain->Relacie().Dokument(), QFileInfo(Dokument).absoluteFilePath());
            QVERIFY(FormMain->Relacie().MaNeulozeneZmeny());
        } else if (Akcia == "Otvoriť…") {
            // A successful open makes Iny the document, with nothing unsaved.
            QCOMPARE(FormMain->Relacie().Dokument(), QFileInfo(Iny).absoluteFilePath());
            QVERIFY(!FormMain->Relacie().MaNeulozeneZmeny());
        }
    }

    // Uložiť that cannot write the document's file: its warning, and nothing goes.
    void failedSaveKeepsTheTable_data() {
        QTest::addColumn<QString>("Akcia");
        for (const char* Akcia : {"Ukončiť hešovanie", "Otvoriť…", "closing the window"})
            QTest::newRow(Akcia) << QString::fromUtf8(Akcia);
    }
    void failedSaveKeepsTheTable() {
        QFETCH(QString, Akcia);
        const QString Dokument = Cesta("zmizne.hesovanie");
        const QString Iny = Cesta("iny.hesovanie");
        Zapis(Iny, QByteArray(Platna).replace("\"velkost\": 10", "\"velkost\": 7"));
        Priprav("saved and changed", Dokument);
        // The file's place is taken by a folder.
        QVERIFY(QFile::remove(Dokument));
        QVERIFY(QDir().mkdir(Dokument));
        Recorder->Take();
        const TStav Pred = Stav(*W);
        Recorder->Answer(mrSave);
        QVERIFY(!Vykonaj(Akcia, Iny));
        const auto Spravy = Recorder->Take();
        // The first message is the question and the second is the warning that saving failed.
        QCOMPARE(Spravy.size(), std::size_t{2});
        QVERIFY2(QString::fromStdString(Spravy[1]).startsWith("Reláciu sa nepodarilo uložiť. "),
                 Spravy[1].c_str());
        QVERIFY(Stav(*W) == Pred);
        QVERIFY(FormMain->Relacie().MaNeulozeneZmeny());
        QVERIFY(W->Main->isVisible());
        // Removes the folder so that the next row can again save to the same name and create a
        // folder there.
        QVERIFY(QDir().rmdir(Dokument));
    }

    // A long open shows its progress with Zrušiť; cancelled midway, it leaves the table,
    // its history, the trace and the document as they were, and warns of nothing.
    void cancelledOpenChangesNothing() {
        // 20000 adds, so opening can be cancelled after 4096 steps with most of the work still
        // left.
        constexpr int32_t Pocet = 20000;
        TRelacia Velka{{true, 1, 0, 0, 0}, {}};
        for (int32_t K = 0; K < Pocet; ++K)
            Velka.Zmeny.push_back({TDruhZmeny::Pridanie, K});
        Zapis(Cesta("velka.hesovanie"), TextRelacie(Velka));
        Spusti(*W, "10");
        Pridaj({"5", "15"});
        QVERIFY(FormMain->Relacie().Uloz(Cesta("a.hesovanie")));
        Pridaj({"25"});
        Klikni(W->Hlavne("ButtonSpat")); // back at the saved step: nothing to ask
        Recorder->Take();
        const TStav Pred = Stav(*W);
        // The document is a.hesovanie, saved above. It must still be the document after the
        // cancelled open.
        const QString Dokument = FormMain->Relacie().Dokument();

        // Keeps the last values read from the progress dialog, because the dialog is gone once
        // Otvor returns.
        struct {
            QString Text, Zrusit;
            int Trvanie = 0, Najviac = 0;
            Qt::WindowModality Modalita = Qt::NonModal;
        } Dialog;
        QTimer Zrus;
        // With interval 0 this fires whenever opening processes events. It records the dialog and
        // cancels it once its value reaches 4096.
        connect(&Zrus, &QTimer::timeout, [&] {
            auto* D = W->Main->findChild<QProgressDialog*>("ProgressDialogOtvaranie");
            if (!D)
                return;
            Dialog.Text = D->labelText();
            Dialog.Zrusit = D->findChild<QPushButton*>("ButtonZrusit")->text();
            Dialog.Trvanie = D->minimumDuration();
            Dialog.Modalita = D->windowModality();
            Dialog.Najviac = D->value();
            if (D->value() >= 4096) {
                Zrus.stop();
                D->cancel();
            }
        });
        Zrus.start(0); // runs in the events that opening lets through
        QVERIFY(!FormMain->Relacie().Otvor(Cesta("velka.hesovanie")));
        Zrus.stop();
        QCOMPARE(Dialog.Text, QStringLiteral("Otvára sa relácia…"));
        QCOMPARE(Dialog.Zrusit, QStringLiteral("Zrušiť"));
        QCOMPARE(Dialog.Trvanie, 500);
        QCOMPARE(Dialog.Modalita, Qt::ApplicationModal);
        // A value between 4096 and 20000 shows that the cancel came midway, not after the end.
        QVERIFY2(Dialog.Najviac >= 4096 && Dialog.Najviac < Pocet,
                 qPrintable(QString::number(Dialog.Najviac)));
        QVERIFY(Recorder->Take().empty());
        QVERIFY(Stav(*W) == Pred);
        QCOMPARE(FormMain->Relacie().Dokument(), Dokument);
        QVERIFY(!FormMain->Relacie().MaNeulozeneZmeny());
        // Undoing 25 before the open left a redo step, which the cancelled open must keep.
        QVERIFY(FormMain->Historia().Zasobnik()->canRedo()); // 25 can still come back
        // The busy cursor must be restored and the progress dialog removed even when the open is
        // cancelled.
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!W->Main->findChild<QProgressDialog*>());
        // Not cancelled, the same file opens whole.
        QVERIFY(FormMain->Relacie().Otvor(Cesta("velka.hesovanie")));
        // Without a cancel all 20000 keys are in the table.
        QCOMPARE(Hesovanie->Pocet, Pocet);
        QVERIFY(!QApplication::overrideCursor());
    }
};

// Creates the application and runs each private slot of TestSessionWindow, with its data rows.
QTEST_MAIN(TestSessionWindow)
#include "SessionWindowTest.moc"
