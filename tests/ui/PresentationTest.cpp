// Presentation mode in front of a class: only the band and the table on the screen and
// everything given back as it was; the clicker's keys wherever the focus is; the black
// and white screens; the short messages in the band with no box to click; and a lesson's
// words in the band or in the bar above the picture.
#include "UiFixture.h"
#include "ui/analysis/Pohlady.h"
#include "ui/main/Prezentacia.h"
#include "ui/picture/ImageView.h"
#include "ui/picture/KurzorObrazka.h"
#include "ui/session/PopisLekcie.h"
#include "ui/session/Relacie.h"
#include "ui/trace/UnitPriebeh.h"

#include <QDir>
#include <QLabel>
#include <QtTest>

class TestPresentation : public TWindowTest {
    Q_OBJECT

    TPrezentacia& P() const { return FormMain->Prezentacia(); }
    QLineEdit* Pole() const { return P().PoleCisla(); }
    int Krok() const { return FormMain->FormPriebeh()->AktualnyKrok(); }

    // A 13-slot table with three keys, the last of them traced over three probes.
    void Tabulka() {
        Spusti(*W, "13", 0, 0, 1); // quadratic probing
        for (const char* K : {"5", "18", "31"}) {
            Napis(W->Hlavne<QLineEdit>("EditCislo"), K);
            Klikni(W->Hlavne("ButtonPridat"));
        }
    }
    QStringList Viditelne() const {
        QStringList Mena;
        for (QWidget* C : W->Main->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!C->isHidden() && !C->isWindow())
                Mena << C->objectName();
        Mena.sort();
        return Mena;
    }
    // The widget a row's keys are sent to: the band's field, the picture, the trace window.
    QWidget* Ciel(const QString& Kde) const {
        if (Kde == "number field")
            return Pole();
        if (Kde == "trace window")
            return FormMain->FormPriebeh();
        return W->Main->Image1;
    }

private slots:
    // Only the band and the picture while it lasts; Esc gives back the column, the
    // status bar, the place and the focus.
    void columnAndStatusBarHiddenAndGivenBack() {
        Tabulka();
        QWidget* Okno = W->Main.get();
        Okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Okno));
        QLineEdit* Cislo = W->Hlavne<QLineEdit>("EditCislo");
        Cislo->setFocus();
        const QRect Pred = Okno->geometry();
        const QStringList Predtym = Viditelne();
        QVERIFY(Predtym.contains("StatusBar") && Predtym.contains("ButtonPorovnanie"));

        QTest::keyClick(Cislo, Qt::Key_F5);
        QTRY_VERIFY(Okno->isFullScreen());
        QCOMPARE(Viditelne(), (QStringList{"Image1", "PasPrezentacie"}));
        QCOMPARE(QApplication::focusWidget(), Pole());
        // The band lies over the picture's reserve, full width, every line whole.
        TImageView* Obraz = W->Main->Image1;
        QTRY_COMPARE(P().Pas()->geometry(),
                     QRect(Obraz->geometry().topLeft(), QSize(Obraz->width(), Obraz->VyskaPasu())));
        for (QLabel* L : P().Pas()->findChildren<QLabel*>()) {
            if (L->isHidden())
                continue;
            QVERIFY2(L->wordWrap() || L == P().Pas()->findChild<QLabel*>("PasPopisCisla"),
                     qPrintable(L->objectName()));
            QVERIFY(P().Pas()->rect().contains(L->geometry()));
            if (L->wordWrap())
                QVERIFY(L->height() >= L->heightForWidth(L->width()));
        }
        QVERIFY(P().TextTitulku().startsWith("Pridať 31"));
        // The entry is a step smaller than the caption, and still large.
        QCOMPARE(Pole()->font().pixelSize(), P().Pas()->font().pixelSize() * 3 / 4);
        QCOMPARE(P().Pas()->findChild<QPushButton*>("PasPridat")->font().pixelSize(),
                 Pole()->font().pixelSize());

        QTest::keyClick(Pole(), Qt::Key_Escape);
        QTRY_VERIFY(!Okno->isFullScreen());
        QTRY_COMPARE(Okno->geometry(), Pred);
        QCOMPARE(Viditelne(), Predtym);
        QCOMPARE(QApplication::focusWidget(), Cislo);
        QCOMPARE(Obraz->VyskaPasu(), 0);
    }

    // A focused button of the column goes when presentation starts, and the focus it
    // hands on must not bring the slot cursor's dashed frame onto the projected table;
    // a cursor key brings it back.
    void noCursorFrameOnTheProjectedTable() {
        Tabulka();
        QWidget* Okno = W->Main.get();
        Okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Okno));
        QWidget* Tlacidlo = W->Hlavne("ButtonPridat");
        Tlacidlo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Tlacidlo, Qt::Key_F5);
        QTRY_VERIFY(Okno->isFullScreen());
        TImageView* Obraz = W->Main->Image1;
        QTRY_VERIFY(Obraz->hasFocus());
        QVERIFY(!Obraz->Kurzor().Viditelny());
        QTest::keyClick(Obraz, Qt::Key_Down);
        QVERIFY(Obraz->Kurzor().Viditelny());
        QTest::keyClick(Obraz, Qt::Key_Escape);
        QTRY_VERIFY(!Okno->isFullScreen());
    }

    // Page Down / Page Up step, B or . blacks and W or , whitens the screen until any
    // key, F5 and Esc end: from the number field, the picture and the trace window.
    void clickerKeysWhereverTheFocusIs_data() {
        QTest::addColumn<QString>("Kde");
        QTest::addColumn<bool>("F5Koniec"); // ends with F5, else Esc
        QTest::newRow("number field, F5") << "number field" << true;
        QTest::newRow("number field, Esc") << "number field" << false;
        QTest::newRow("trace window, F5") << "trace window" << true;
        QTest::newRow("picture, Esc") << "picture" << false;
    }
    void clickerKeysWhereverTheFocusIs() {
        QFETCH(QString, Kde);
        QFETCH(bool, F5Koniec);
        Tabulka();
        QWidget* Okno = W->Main.get();
        FormMain->FormPriebeh()->Ukaz();
        FormMain->FormPriebeh()->ChodNaKrok(2);
        // F5 enters from the trace window as from the main one.
        QTest::keyClick(Kde == "trace window" ? Ciel(Kde) : Okno, Qt::Key_F5);
        QTRY_VERIFY(Okno->isFullScreen());
        QWidget* C = Ciel(Kde);
        QTest::keyClick(C, Qt::Key_PageUp);
        QCOMPARE(Krok(), 1);
        QTest::keyClick(C, Qt::Key_PageUp);
        QCOMPARE(Krok(), 0);
        QTest::keyClick(C, Qt::Key_PageDown);
        QCOMPARE(Krok(), 1);
        // Space steps outside a text field, and types in it.
        const QString Text = Pole()->text();
        QTest::keyClick(C, Qt::Key_Space);
        QCOMPARE(Krok(), Kde == "number field" ? 1 : 2);
        QCOMPARE(Pole()->text(), Kde == "number field" ? Text + " " : Text);

        struct TZaclona {
            Qt::Key Key;
            QColor Farba;
        };
        for (const TZaclona Z :
             {TZaclona{Qt::Key_B, Qt::black}, TZaclona{Qt::Key_Period, Qt::black},
              TZaclona{Qt::Key_W, Qt::white}, TZaclona{Qt::Key_Comma, Qt::white}}) {
            QTest::keyClick(C, Z.Key);
            QWidget* Zaclona = P().Zaclona();
            QVERIFY(Zaclona);
            QCOMPARE(Zaclona->geometry(), Okno->rect());
            const QImage Obraz = Okno->grab().toImage();
            QCOMPARE(Obraz.pixelColor(Obraz.rect().center()), Z.Farba);
            QCOMPARE(Obraz.pixelColor(5, 5), Z.Farba); // over the band too
            // Any key brings the picture back and does nothing else.
            const int Pred = Krok();
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Zaclona,
                            Qt::Key_PageDown);
            QVERIFY(!P().Zaclona());
            QCOMPARE(Krok(), Pred);
            QVERIFY(Okno->isFullScreen());
        }
        QCOMPARE(Pole()->text().trimmed(), Text); // neither B, W, . nor , was typed
        QTest::keyClick(C, F5Koniec ? Qt::Key_F5 : Qt::Key_Escape);
        QTRY_VERIFY(!Okno->isFullScreen());
        QVERIFY(!P().Zapnuta());
        // Outside presentation B and Page Down are the focused control's again.
        Napis(W->Hlavne<QLineEdit>("EditCislo"), "");
        QTest::keyClick(W->Hlavne<QLineEdit>("EditCislo"), Qt::Key_B);
        QVERIFY(!P().Zaclona());
        QCOMPARE(W->Hlavne<QLineEdit>("EditCislo")->text(), QStringLiteral("b"));
    }

    // A number and Enter in the band's field runs Pridať; the keys still step after it.
    void enterInTheBandAddsAndTheKeysStillStep() {
        Tabulka();
        QWidget* Okno = W->Main.get();
        QTest::keyClick(Okno, Qt::Key_F5);
        QTRY_VERIFY(Okno->isFullScreen());
        Napis(Pole(), "57");
        QCOMPARE(W->Hlavne<QLineEdit>("EditCislo")->text(), QStringLiteral("57"));
        QTest::keyClick(Pole(), Qt::Key_Return);
        QVERIFY(Hesovanie->Najdi(57) >= 0);
        QVERIFY(Recorder->Take().empty());
        QTRY_VERIFY(P().TextTitulku().startsWith("Pridať 57"));
        const int Teraz = Krok();
        QTest::keyClick(Pole(), Teraz > 0 ? Qt::Key_PageUp : Qt::Key_PageDown);
        QCOMPARE(Krok(), Teraz > 0 ? Teraz - 1 : 1);
        QCOMPARE(QApplication::focusWidget(), Pole());
        QTest::keyClick(Pole(), Qt::Key_Escape);
        QTRY_VERIFY(!Okno->isFullScreen());
    }

    // The short messages: in the band with the command and its key, no box; outside
    // presentation the same message is the box it always was.
    void messagesInTheBand_data() {
        QTest::addColumn<QString>("Tlacidlo");
        QTest::addColumn<QString>("Cislo");
        QTest::newRow("not found") << "Najst"
                                   << "999";
        QTest::newRow("duplicate") << "Pridat"
                                   << "18";
        QTest::newRow("refused") << "Pridat"
                                 << "x";
        QTest::newRow("removal not found") << "Odstranit"
                                           << "77";
    }
    void messagesInTheBand() {
        QFETCH(QString, Tlacidlo);
        QFETCH(QString, Cislo);
        Tabulka();
        QWidget* Okno = W->Main.get();
        QTest::keyClick(Okno, Qt::Key_F5);
        QTRY_VERIFY(Okno->isFullScreen());
        auto* VPase = W->Hlavne(("Pas" + Tlacidlo).toLatin1().constData());
        Napis(Pole(), Cislo);
        Klikni(VPase);
        QVERIFY(Recorder->Take().empty());
        const QString Sprava = P().TextSpravy();
        QVERIFY(Sprava.startsWith(VPase->text() + " " + Cislo + ": "));
        // Wrapped in the band, nothing cut, and the picture below it.
        auto* Label = P().Pas()->findChild<QLabel*>("PasSprava");
        QVERIFY(Label->isVisible());
        QVERIFY(P().Pas()->rect().contains(Label->geometry()));
        QVERIFY(Label->height() >= Label->heightForWidth(Label->width()));
        QCOMPARE(W->Main->Image1->VyskaPasu(), P().Pas()->height());
        // The next command clears it.
        Napis(Pole(), "44");
        Klikni(W->Hlavne("PasPridat"));
        QCOMPARE(P().TextSpravy(), QString());

        QTest::keyClick(Pole(), Qt::Key_Escape);
        QTRY_VERIFY(!Okno->isFullScreen());
        Napis(W->Hlavne<QLineEdit>("EditCislo"), Cislo);
        Klikni(W->Hlavne(("Button" + Tlacidlo).toLatin1().constData()));
        const auto Boxy = Recorder->Take();
        QCOMPARE(Boxy.size(), std::size_t{1});
        QCOMPARE(VPase->text() + " " + Cislo + ": " + QString::fromStdString(Boxy[0]), Sprava);
    }

    // A lesson's words: in a bar above the picture, which the picture makes room for and
    // which closes; in the band while presenting. Its views are turned on.
    void lessonWordsInTheBarAndTheBand() {
        const QString Subor =
            QDir(QStringLiteral(HES_PRIKLADY)).filePath("3-zmazane-miesta.hesovanie");
        QVERIFY(FormMain->Relacie().Otvor(Subor));
        TPopisLekcie* Lista = P().Lista();
        QVERIFY(Lista->isVisible());
        QVERIFY(
            Lista->Text().startsWith("Zmazané miesta pri lineárnom skúšaní\nLineárne skúšanie"));
        QVERIFY(FormMain->Pohlady().Zapnute().Zhluky);
        TImageView* Obraz = W->Main->Image1;
        QCOMPARE(Obraz->VyskaPasu(), Lista->height());
        QCOMPARE(Lista->geometry().topLeft(), Obraz->geometry().topLeft());
        // Its text stays left of the column of controls.
        auto* Text = Lista->findChild<QLabel*>("PopisLekcieText");
        QVERIFY(Lista->mapTo(W->Main.get(), Text->geometry().topRight()).x() <
                W->Hlavne("ButtonPridat")->geometry().left());
        QVERIFY(Text->height() >= Text->heightForWidth(Text->width()));

        QWidget* Okno = W->Main.get();
        QTest::keyClick(Okno, Qt::Key_F5);
        QTRY_VERIFY(Okno->isFullScreen());
        QVERIFY(Lista->isHidden());
        auto* VPase = P().Pas()->findChild<QLabel*>("PasLekcia");
        QVERIFY(VPase->isVisible());
        QCOMPARE(VPase->text(), Lista->Text());
        // The first command takes the lesson out of the band.
        Napis(Pole(), "45");
        Klikni(W->Hlavne("PasNajst"));
        QVERIFY(VPase->isHidden());
        QTest::keyClick(Pole(), Qt::Key_Escape);
        QTRY_VERIFY(!Okno->isFullScreen());
        QVERIFY(Lista->isVisible());

        QTest::mouseClick(Lista->findChild<QWidget*>("PopisLekcieZavriet"), Qt::LeftButton);
        QVERIFY(Lista->isHidden());
        QCOMPARE(Obraz->VyskaPasu(), 0);
        // A table begun here is no lesson.
        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        QVERIFY(!Hesovanie);
        QVERIFY(!Lista->Ma());
    }
};

QTEST_MAIN(TestPresentation)
#include "PresentationTest.moc"
