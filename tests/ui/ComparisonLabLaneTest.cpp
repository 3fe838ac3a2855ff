// The comparison window's lab lanes: their options and names, a lane of each kind
// shown (cuckoo's two tables, a growing lane's rebuild, a word lane's code), the steps
// within one operation, the chart, and the picture saved.
//
// With HES_SNIMKY set to a folder, the lanes are also saved there as PNGs (the guide's
// and the screenshots); without it nothing is written.
#include "UiFixture.h"
#include "comparison/Porovnanie.h"
#include "ui/comparison/GrafCien.h"
#include "ui/comparison/MoznostiStlpca.h"
#include "ui/comparison/PanelStlpca.h"
#include "ui/comparison/PlochaLab.h"
#include "ui/comparison/UnitPorovnanie.h"
#include "ui/picture/ImageView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

// Drives the comparison window the way a user would: each test opens it from the main window with
// Ukaz, sets up lanes through the helpers, feeds a key list with PouziZoznam and moves through it
// with ChodNa. The helpers share a pattern. Schema sets a lane's scheme, Moznosti opens that
// lane's options dialog, edits it and applies it, and VlastneM sets a custom table size. The tests
// then check the lane's lab area, its step log and labels, the chart and the numbers table. When
// HES_SNIMKY names a folder, Snimka saves the window's content there as PNG files.
class TestComparisonLabLane : public TWindowTest {
    Q_OBJECT

    TFormPorovnanie* Ukaz() {
        Klikni(W->Hlavne("ButtonPorovnanie"));
        auto* O = W->Main->findChild<TFormPorovnanie*>("FormPorovnanie");
        // A window that never gets exposed returns null, so the caller's QVERIFY(O) stops the test
        // before anything touches the window.
        if (O && !QTest::qWaitForWindowExposed(O))
            return nullptr;
        if (O)
            O->resize(1500, 1000);
        return O;
    }
    // The scheme chosen in lane P's list, as the user picks it.
    static void Schema(TPanelStlpca& P, int Index) {
        P.ComboBoxSchema->setCurrentIndex(Index);
        // In Qt, setCurrentIndex alone does not emit activated; emitting it here reproduces the
        // signal a user's pick would send.
        emit P.ComboBoxSchema->activated(Index);
    }
    // "Možnosti…" of lane P, changed by Nastav, then "Použiť".
    static bool Moznosti(TPanelStlpca& P, const std::function<void(TMoznostiStlpca&)>& Nastav) {
        P.OtvorMoznosti();
        // The dialog is looked up as a child of the lane. If it did not open, the function returns
        // false before Nastav runs, and the caller's QVERIFY fails.
        auto* D = P.findChild<TMoznostiStlpca*>();
        if (!D)
            return false;
        Nastav(*D);
        D->ButtonPouzit->click();
        return true;
    }
    static void VlastneM(TPanelStlpca& P, int M) {
        // The box is clicked rather than set, so its click handling runs as it would for a user.
        // The check is needed because a click toggles the box: calling VlastneM twice must not
        // turn it off again.
        if (!P.CheckBoxVlastneM->isChecked())
            P.CheckBoxVlastneM->click();
        P.SpinBoxM->setValue(M);
    }
    static void Snimka(QWidget* W, const char* Meno) {
        const QString Priecinok = qEnvironmentVariable("HES_SNIMKY");
        // With the variable unset or empty, nothing is written at all.
        if (Priecinok.isEmpty())
            return;
        // The whole content, the numbers table included, not only what the window shows.
        QWidget* Obsah = W->window()->findChild<QWidget*>(QStringLiteral("ObsahPorovnania"));
        (Obsah ? Obsah : W)->grab().save(QDir(Priecinok).filePath(QString::fromLatin1(Meno)));
    }

private slots:
    void optionsHaveNamesAndAccessibleNames() {
        TFormPorovnanie* O = Ukaz();
        QVERIFY(O);
        TPanelStlpca& P = *O->Panely[0];
        // Every lane control must have an object name and an accessible name ending with the lane
        // number, in either of its two grammatical forms.
        for (QWidget* D : std::initializer_list<QWidget*>{
                 P.ComboBoxSchema, P.ButtonMoznosti, P.ButtonNoveAB, P.ButtonKrokSpat,
                 P.ButtonKrokDalej, P.TextPriebeh, P.CheckBoxGraf, P.Plocha}) {
            QVERIFY(!D->objectName().isEmpty());
            QVERIFY2(D->accessibleName().endsWith(QStringLiteral("stĺpec 1")) ||
                         D->accessibleName().endsWith(QStringLiteral("stĺpca 1")),
                     qPrintable(D->accessibleName()));
        }
        QCOMPARE(P.ComboBoxSchema->count(), 5);
        QCOMPARE(P.ComboBoxSchema->itemText(4), QStringLiteral("kukučie hešovanie"));
        QCOMPARE(P.ComboBoxFunkcia->itemText(3),
                 QStringLiteral("Univerzálna rodina ((a·k + b) mod p) mod m"));
        // A lane of the program's rules keeps its picture and none of the lab's views.
        QVERIFY(P.Obraz->isVisible());
        QVERIFY(!P.Plocha->isVisible());
        QVERIFY(!P.TextPriebeh->isVisible());

        // The dialog is built directly for lane 1 from lane 0's current settings, so its fields
        // can be checked without opening it through the lane.
        TMoznostiStlpca D(1, O->Porovnanie().Stlpec(0).Nastavenie(), O);
        QStringList Nazvy;
        for (QWidget* Pole : D.findChildren<QWidget*>()) {
            // Only fields reachable with Tab are checked, and Qt's own internal children (names
            // starting with qt_) are skipped.
            if (!(Pole->focusPolicy() & Qt::TabFocus) || Pole->objectName().startsWith("qt_"))
                continue;
            QVERIFY2(!Pole->objectName().isEmpty(), Pole->metaObject()->className());
            QVERIFY2(!Pole->accessibleName().isEmpty(), qPrintable(Pole->objectName()));
            // Two fields with the same accessible name fail the test, because a screen reader
            // could not tell them apart.
            QVERIFY2(!Nazvy.contains(Pole->accessibleName()), qPrintable(Pole->accessibleName()));
            Nazvy << Pole->accessibleName();
        }
        QVERIFY(Nazvy.size() >= 13);
        // Every label except the error label must have a buddy, so its mnemonic moves focus to the
        // field it names.
        for (QLabel* L : D.findChildren<QLabel*>())
            if (L != D.LabelChyba)
                QVERIFY2(L->buddy(), qPrintable(L->objectName()));
        // A threshold that is no number keeps the dialog open and says why.
        D.ComboBoxRast->setCurrentIndex(6);
        // With the growth combo set to index 6, the dialog reads both thresholds. Text that is not
        // a number makes Precitaj return false, and the error label quotes the text it rejected.
        D.EditHorna->setText(QStringLiteral("tri štvrtiny"));
        TNastavenieStlpca N;
        QVERIFY(!D.Precitaj(N));
        QVERIFY(D.LabelChyba->text().contains(QStringLiteral("„tri štvrtiny“")));
        // A decimal comma and a slash are both accepted: 0,8 is read as the fraction 4/5 and 1/5
        // stays 1/5.
        D.EditHorna->setText(QStringLiteral("0,8"));
        D.EditDolna->setText(QStringLiteral("1/5"));
        QVERIFY(D.Precitaj(N));
        QCOMPARE(N.Rast, TPredvolbaRastu::Vlastne);
        QCOMPARE(N.Horna, (TZlomok{4, 5}));
        QCOMPARE(N.Dolna, std::optional<TZlomok>(TZlomok{1, 5}));
    }

    void cuckooLaneShowsBothTables() {
        TFormPorovnanie* O = Ukaz();
        QVERIFY(O);
        TPanelStlpca& P = *O->Panely[0];
        // Index 4 is the cuckoo scheme, as the combo text checked above shows. A custom m of 11
        // gives each of the two tables 11 slots.
        Schema(P, 4);
        VlastneM(P, 11);
        QCOMPARE(O->Porovnanie().Stlpec(0).Nastavenie().Schema, TSchema::Kukucka);
        O->PouziZoznam(QStringLiteral("20 50 53 75 100 67 105 3 36 39"));
        O->ChodNa(O->Porovnanie().Koniec());
        QVERIFY(P.Plocha->isVisible());
        QVERIFY(!P.Obraz->isVisible());
        QCOMPARE(P.Plocha->Obsah().Pole.size(), std::size_t{11});
        QCOMPARE(P.Plocha->Obsah().Pole2.size(), std::size_t{11});
        // Rows whose first cell names a table are counted, one row per slot for each table, so 11
        // are expected for each.
        int T1 = 0, T2 = 0;
        for (const auto& Riadok : P.Plocha->Riadky()) {
            T1 += !Riadok.empty() && Riadok[0] == "T₁";
            T2 += !Riadok.empty() && Riadok[0] == "T₂";
        }
        QCOMPARE(T1, 11);
        QCOMPARE(T2, 11);
        QVERIFY2(P.Graf->isVisible(), "cuckoo shows its chart at once");
        // 39 evicts along a chain: step back into the middle of it.
        QVERIFY(P.PocetKrokovOperacie() > 2);
        // At the end of the list the last step of the operation is shown, so its index is the
        // count minus one and the next-step button is disabled.
        const std::size_t Posledny = P.KrokOperacie();
        QCOMPARE(Posledny + 1, P.PocetKrokovOperacie());
        QVERIFY(!P.ButtonKrokDalej->isEnabled());
        // The target starts at the last step and becomes the smallest I + 1 over all eviction
        // steps. Stepping back with the button then stops exactly there.
        std::size_t Vyhodenie = Posledny;
        for (std::size_t I = 0; I < P.PocetKrokovOperacie(); ++I)
            if (O->Porovnanie().Stlpec(0).PriebehLab()->Kroky[I].Akcia == TAkciaLab::Vyhodenie)
                Vyhodenie = std::min(Vyhodenie, I + 1);
        while (P.KrokOperacie() > Vyhodenie)
            Klikni(P.ButtonKrokSpat);
        QVERIFY(P.Plocha->Krok().has_value());
        QCOMPARE(P.Plocha->Krok()->Akcia, TAkciaLab::Vyhodenie);
        QVERIFY(P.LabelVysledok->text().contains(QStringLiteral("Vyhodenie: ")));
        QVERIFY2(!P.LabelVysledok->text().contains(QStringLiteral("Cena:")),
                 "the outcome waits for the last step");
        // The label counts from 1: step index 3 of 7 steps reads "krok 4 z 7".
        QCOMPARE(
            P.LabelKrokOperacie->text(),
            QStringLiteral("krok %1 z %2").arg(P.KrokOperacie() + 1).arg(P.PocetKrokovOperacie()));
        QVERIFY(P.TextPriebeh->toPlainText().contains(QStringLiteral("▶ ")));
        Snimka(P.window(), "porovnanie-kukucka.png");
        // The saved picture holds the lab lane too.
        QTemporaryDir Priecinok;
        // The image goes into a temporary folder, which is removed when Priecinok goes out of
        // scope.
        QVERIFY(O->UlozObrazok(Priecinok.filePath(QStringLiteral("p.png"))));
        QImage Obrazok(Priecinok.filePath(QStringLiteral("p.png")));
        QVERIFY(!Obrazok.isNull());
    }

    void growingLaneSaysItsRebuild() {
        TFormPorovnanie* O = Ukaz();
        QVERIFY(O);
        TPanelStlpca& P = *O->Panely[0];
        Schema(P, 1);
        VlastneM(P, 5);
        // Growth option index 1 is expected to select the Java preset, and a growing lane shows
        // its chart.
        QVERIFY(Moznosti(P, [](TMoznostiStlpca& D) { D.ComboBoxRast->setCurrentIndex(1); }));
        QCOMPARE(O->Porovnanie().Stlpec(0).Nastavenie().Rast, TPredvolbaRastu::Java);
        QVERIFY(P.Graf->isVisible());
        O->PouziZoznam(QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12"));
        O->ChodNa(9);
        QVERIFY2(P.TextPriebeh->toPlainText().contains(QStringLiteral("Prehešovanie: m = 11 → 23")),
                 qPrintable(P.TextPriebeh->toPlainText()));
        QVERIFY(P.TextPriebeh->toPlainText().contains(QStringLiteral("Preloženie: ")));
        QVERIFY(P.LabelNazov->text().contains(QStringLiteral("m = 23")));
        QCOMPARE(P.Plocha->Obsah().Velkost, 23);
        // Back to the rebuild's own step.
        for (std::size_t I = P.KrokOperacie(); I-- > 0;)
            if (O->Porovnanie().Stlpec(0).PriebehLab()->Kroky[I].Akcia == TAkciaLab::Prehesovanie) {
                P.UkazKrokOperacie(I);
                break;
            }
        QVERIFY(P.LabelVysledok->text().contains(QStringLiteral("Prehešovanie: m = 11 → 23")));
        Snimka(P.window(), "porovnanie-rast.png");
    }

    void robinHoodBesideLinear() {
        TFormPorovnanie* O = Ukaz();
        QVERIFY(O);
        Schema(*O->Panely[0], 1);
        Schema(*O->Panely[1], 2);
        // Removing the third lane leaves linear probing and Robin Hood side by side, with their
        // numbers in columns 0 and 1.
        Klikni(O->Panely[2]->ButtonOdobrat); // two lanes side by side
        O->PouziZoznam(QStringLiteral("0 1 13 26 2 39 14 27 5 18"));
        O->ChodNa(O->Porovnanie().Koniec());
        const TTabulkaCisel T = O->Porovnanie().TabulkaCisel();
        // Only the mean-displacement row is compared, and the two lanes' cells must show the same
        // text.
        for (const TRiadokCisel& R : T.Riadky)
            if (R.Nazov == "Posun: priemer")
                QCOMPARE(R.Bunky[0].Text, R.Bunky[1].Text);
        Snimka(O, "porovnanie-robin-hood.png");
    }

    void wordLaneShowsHorner() {
        TFormPorovnanie* O = Ukaz();
        QVERIFY(O);
        TPanelStlpca& P = *O->Panely[0];
        Schema(P, 1);
        QVERIFY(Moznosti(P, [](TMoznostiStlpca& D) {
            // Index 1 of the keys combo turns the lane to words, and index 1 of the word-code
            // combo selects the code the log names as "Horner 31".
            D.ComboBoxKluce->setCurrentIndex(1);
            D.ComboBoxKodSlova->setCurrentIndex(1);
        }));
        QVERIFY(O->Porovnanie().Stlpec(0).Nastavenie().Slova);
        O->PouziZoznam(QStringLiteral("hešovanie tabuľka kľúč slovo 42"));
        O->ChodNa(2);
        QVERIFY2(P.TextPriebeh->toPlainText().contains(QStringLiteral("Horner 31")),
                 qPrintable(P.TextPriebeh->toPlainText()));
        bool Slovo = false;
        for (const auto& Riadok : P.Plocha->Riadky())
            for (const std::string& Bunka : Riadok)
                Slovo = Slovo || Bunka == "tabuľka";
        QVERIFY(Slovo);
        // The lane of numbers beside it refused the word, and says so.
        QVERIFY(O->Panely[1]->LabelVysledok->text().contains(QStringLiteral("je slovo")) ||
                O->Panely[1]->LabelVysledok->text().contains(QStringLiteral("Odmietnut")));
        Snimka(P.window(), "porovnanie-slova.png");
    }

    void invalidLaneSaysWhy() {
        TFormPorovnanie* O = Ukaz();
        QVERIFY(O);
        TPanelStlpca& P = *O->Panely[0];
        // Function index 3 is the universal family. Under the program's rules this lane has an
        // error, and its name label says why.
        P.ComboBoxFunkcia->setCurrentIndex(3);
        emit P.ComboBoxFunkcia->activated(3);
        QVERIFY(O->Porovnanie().Stlpec(0).Chyba());
        QVERIFY(P.LabelNazov->text().contains(QStringLiteral("Univerzálnu rodinu má len")));
        O->PouziZoznam(QStringLiteral("1 2 3"));
        O->ChodNa(2);
        // Moving through the list with the invalid lane must leave Recorder's Take empty.
        QVERIFY(Recorder->Take().empty());
        // Picking a lab scheme makes it a lane with drawn a and b, and "Nové a, b" draws again.
        Schema(P, 1);
        QVERIFY(!O->Porovnanie().Stlpec(0).Chyba());
        QVERIFY(P.ButtonNoveAB->isVisible());
        // The family is copied before the click, so the comparison can show that "Nové a, b" drew
        // different values.
        const TRodina Pred = *O->Porovnanie().Stlpec(0).Nastavenie().Rodina;
        Klikni(P.ButtonNoveAB);
        QVERIFY(!(*O->Porovnanie().Stlpec(0).Nastavenie().Rodina == Pred));
        QVERIFY(P.LabelNazov->text().contains(QStringLiteral("rodina (a = ")));
    }
};

QTEST_MAIN(TestComparisonLabLane)
#include "ComparisonLabLaneTest.moc"
