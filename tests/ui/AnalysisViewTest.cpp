// The analysis views in the main window: painted on the layer above the bitmap at the
// drawing's slot coordinates (the bitmap itself stays the reference drawing), kept
// up to date through commands, emptying, undo and resizes, gone without a trace when
// turned off or when hashing ends; the menu, the shortcuts and the window's check
// boxes always agree, and the window lists the views' numbers as text.
#include "UiFixture.h"
#include "analysis/Analyza.h"
#include "hashing/Rozlozenie.h"
#include "picture/Priblizenie.h"
#include "picture/VrstvaAnalyzy.h"
#include "picture/ZnackaZmazanych.h"
#include "ui/analysis/Pohlady.h"
#include "ui/analysis/UnitPohlady.h"
#include "ui/picture/ImageView.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QPainter>
#include <QtTest>

namespace {

QRect Q(const TRect& R) {
    return QRect(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top);
}

const TPohlad VsetkyPohlady[] = {TPohlad::Zhluky, TPohlad::Dosah, TPohlad::Posun, TPohlad::Dopad,
                                 TPohlad::Zmazane};

} // namespace

class TestAnalysisView : public TWindowTest {
    Q_OBJECT

    TImageView* Obraz() const { return W->Main->Image1; }
    TPohlady* Pohlady() const {
        auto* P = Obraz()->findChild<TPohlady*>();
        if (!P)
            qFatal("no TPohlady");
        return P;
    }
    void Pridaj(const QStringList& Cisla) {
        for (const QString& K : Cisla) {
            Napis(W->Hlavne<QLineEdit>("EditCislo"), K);
            Klikni(W->Hlavne("ButtonPridat"));
        }
    }
    void Odstran(const QString& K) {
        Napis(W->Hlavne<QLineEdit>("EditCislo"), K);
        Klikni(W->Hlavne("ButtonOdstranit"));
    }
    // The table with Pocet keys k, k + Velkost, ...: long runs and removed slots.
    void Naplnena(int Forma, int Kolizie, const QString& Velkost, const QStringList& Kluce) {
        Spusti(*W, Velkost, Forma, 0, Kolizie);
        Pridaj(Kluce);
    }

    // What the window should show: the reference drawing with the marks of the views
    // that are on painted over it, on a layer of their own, by the same drawing code.
    QImage Ocakavane() const {
        const QSize S = Obraz()->size();
        if (!Hesovanie) {
            QImage Biela(S, QImage::Format_RGB32);
            Biela.fill(Qt::white);
            return Biela;
        }
        QImage Vysledok = Reference(S);
        QImage Vrstva(S, QImage::Format_ARGB32_Premultiplied);
        Vrstva.fill(Qt::transparent);
        {
            TQtCanvas Platno(&Vrstva);
            const TAnaliza A = Analyzuj(*Hesovanie, Pohlady()->Zapnute(), Pohlady()->Zdroj());
            const TRozlozenie L(*Hesovanie, S.width(), S.height());
            VykresliAnalyzu(A, L, Platno);
            VykresliZmazaneMiesta(A, L, Obraz()->Priblizenie(), Platno);
        }
        QPainter(&Vysledok).drawImage(0, 0, Vrstva);
        return Vysledok;
    }
    QRegion Oblasti(const QSize& S) const {
        QRegion R;
        const TRozlozenie L(*Hesovanie, S.width(), S.height());
        const TAnaliza A = Analyzuj(*Hesovanie, Pohlady()->Zapnute(), Pohlady()->Zdroj());
        for (const TRect& B : OblastiAnalyzy(A, L))
            R += Q(B);
        for (const TRect& B : OblastiZmazanychMiest(A, L, Obraz()->Priblizenie()))
            R += Q(B);
        return R;
    }

private slots:
    void offAtStartAndTheBitmapExactly() {
        for (TPohlad P : VsetkyPohlady) {
            QVERIFY(!Pohlady()->Akcia(P)->isChecked());
            QVERIFY(!Pohlady()->Akcia(P)->isEnabled()); // no table yet
        }
        Naplnena(0, 0, "20", {"3", "23", "43", "7"});
        for (TPohlad P : VsetkyPohlady)
            QVERIFY(Pohlady()->Akcia(P)->isEnabled());
        POROVNAJ_OBRAZY(Zlozene(Obraz()), Reference(Obraz()->size()));
    }

    // Each view on its own: the bitmap stays the drawing, the window shows the marks
    // where the drawing has its slots, and nothing outside the view's own areas changes.
    void eachViewMarksItsSlots_data() {
        QTest::addColumn<int>("Pohlad");
        QTest::addColumn<int>("Forma");
        QTest::addColumn<int>("Kolizie");
        QTest::addColumn<QString>("Velkost");
        QTest::addColumn<QStringList>("Kluce");
        QTest::addColumn<QString>("Pole");
        const QStringList Beh{"3", "23", "43", "63", "4", "150", "19"};
        QTest::newRow("clusters, linear, wrapping run")
            << static_cast<int>(TPohlad::Zhluky) << 0 << 0 << "20" << Beh << "";
        QTest::newRow("clusters, open chains")
            << static_cast<int>(TPohlad::Zhluky) << 1 << 0 << "20" << Beh << "";
        QTest::newRow("reach, quadratic 16 slots")
            << static_cast<int>(TPohlad::Dosah) << 0 << 1 << "16" << QStringList{"5"} << "12";
        QTest::newRow("reach, double hashing, second column")
            << static_cast<int>(TPohlad::Dosah) << 0 << 2 << "150" << QStringList{"7", "157"}
            << "307";
        QTest::newRow("displacement, linear")
            << static_cast<int>(TPohlad::Posun) << 0 << 0 << "20" << Beh << "";
        QTest::newRow("displacement, open chains")
            << static_cast<int>(TPohlad::Posun) << 1 << 0 << "20" << Beh << "";
        QTest::newRow("landing, linear run")
            << static_cast<int>(TPohlad::Dopad) << 0 << 0 << "20" << Beh << "";
        QTest::newRow("landing, double hashing")
            << static_cast<int>(TPohlad::Dopad) << 0 << 2 << "13" << Beh << "";
    }
    void eachViewMarksItsSlots() {
        QFETCH(int, Pohlad);
        QFETCH(int, Forma);
        QFETCH(int, Kolizie);
        QFETCH(QString, Velkost);
        QFETCH(QStringList, Kluce);
        QFETCH(QString, Pole);
        Naplnena(Forma, Kolizie, Velkost, Kluce);
        Napis(W->Hlavne<QLineEdit>("EditCislo"), Pole);
        const QImage Predtym = Reference(Obraz()->size());
        Pohlady()->Akcia(static_cast<TPohlad>(Pohlad))->trigger();
        QVERIFY(Pohlady()->Zapnute() == [&] {
            TPohladyAnalyzy P;
            (Pohlad == 0   ? P.Zhluky
             : Pohlad == 1 ? P.Dosah
             : Pohlad == 2 ? P.Posun
                           : P.Dopad) = true;
            return P;
        }());

        POROVNAJ_OBRAZY(Rgb(Obraz()->Bitmap()), Predtym);
        const QImage Teraz = Zlozene(Obraz());
        POROVNAJ_OBRAZY(Teraz, Ocakavane());
        const QRegion Zmenene = Rozdiel(Teraz, Predtym);
        QVERIFY(!Zmenene.isEmpty());
        QCOMPARE(Zmenene - Oblasti(Obraz()->size()), QRegion());
    }

    // Reach on a 16-slot quadratic table: only the home slot, i = 0, the rest hatched.
    void reachOfTheQuadratic16IsItsHomeSlot() {
        Naplnena(0, 1, "16", {});
        Napis(W->Hlavne<QLineEdit>("EditCislo"), "12");
        Pohlady()->Nastav(TPohlad::Dosah, true);
        const QImage Teraz = Zlozene(Obraz());
        const TRozlozenie L(*Hesovanie, Obraz()->Width(), Obraz()->Height());
        const QRect Domov = Q(BunkaDosahu(12, L));
        QCOMPARE(Teraz.pixel(Domov.right() - 1, Domov.top() + 1) & 0xFFFFFF,
                 static_cast<QRgb>(FarbaDomova));
        const QImage Bez = Reference(Obraz()->size());
        for (int32_t I = 0; I < 16; ++I) {
            const QRect B = Q(BunkaDosahu(I, L));
            QVERIFY2(Rozdiel(Teraz.copy(B), Bez.copy(B)) != QRegion(),
                     qPrintable(QString::number(I)));
        }
        QCOMPARE(Obraz()->Analyza().Dosah.Poradie, std::vector<int32_t>{12});
    }

    // Zoomed, the marks lie where the zoomed drawing has the slots: only the device
    // pixels of the views' areas differ from the zoomed table without them.
    // 20 slots stay in one column at 200 %, so the views' lanes move no slot.
    void marksFollowTheZoom() {
        Naplnena(0, 0, "20", {"3", "23", "43", "4", "29"});
        Obraz()->NastavPriblizenie(200);
        const QImage Bez = Zlozene(Obraz());
        for (TPohlad P : VsetkyPohlady)
            Pohlady()->Nastav(P, true);
        const QImage S = Zlozene(Obraz());
        POROVNAJ_OBRAZY(Rgb(Obraz()->Bitmap()), Reference(Obraz()->size()));
        const TMierka M(200, Obraz()->devicePixelRatioF());
        const TRozlozenie L(*Hesovanie, Obraz()->SirkaRozlozenia(), Obraz()->VyskaRozlozenia());
        QRegion Dovolene;
        const int Okraj = M.HrubkaCiary() + 1;
        for (const TRect& B : OblastiAnalyzy(Obraz()->Analyza(), L, Obraz()->Pruhy()))
            Dovolene += QRect(QPoint(M.NaZariadenie(B.Left), M.NaZariadenie(B.Top)),
                              QPoint(M.NaZariadenie(B.Right) - 1, M.NaZariadenie(B.Bottom) - 1))
                            .adjusted(-Okraj, -Okraj, Okraj, Okraj);
        const QRegion Zmenene = Rozdiel(S, Bez);
        QVERIFY(!Zmenene.isEmpty());
        QCOMPARE(Zmenene - Dovolene, QRegion());
        for (TPohlad P : VsetkyPohlady)
            Pohlady()->Nastav(P, false);
        POROVNAJ_OBRAZY(Zlozene(Obraz()), Bez);
    }

    // After each of these the window shows exactly the table as it now is with the
    // views still on (or, after ending, the blank picture with every view off).
    void nothingLeftBehind_data() {
        QTest::addColumn<QString>("Krok");
        for (const char* K :
             {"turned off", "command", "removal", "emptying", "undo", "redo", "resize", "ending"})
            QTest::newRow(K) << QString::fromLatin1(K);
    }
    void nothingLeftBehind() {
        QFETCH(QString, Krok);
        Naplnena(0, 0, "40", {"3", "43", "83", "4", "39", "79"});
        Napis(W->Hlavne<QLineEdit>("EditCislo"), "123");
        for (TPohlad P : VsetkyPohlady)
            Pohlady()->Nastav(P, true);
        POROVNAJ_OBRAZY(Zlozene(Obraz()), Ocakavane());

        if (Krok == "turned off") {
            for (TPohlad P : VsetkyPohlady)
                Pohlady()->Akcia(P)->trigger();
        } else if (Krok == "command") {
            Pridaj({"84"});
        } else if (Krok == "removal") {
            Odstran("43");
        } else if (Krok == "emptying") {
            Klikni(W->Hlavne("ButtonVyprazdnit"));
        } else if (Krok == "undo") {
            Klikni(W->Hlavne("ButtonSpat"));
        } else if (Krok == "redo") {
            Klikni(W->Hlavne("ButtonSpat"));
            Klikni(W->Hlavne("ButtonZnova"));
        } else if (Krok == "resize") {
            W->Main->resize(W->Main->size() + QSize(260, 180));
            QTRY_COMPARE(Obraz()->Bitmap().size(), Obraz()->size());
        } else if (Krok == "ending") {
            Klikni(W->Hlavne("ButtonVyberHesovanie"));
            QVERIFY(!Hesovanie);
        }
        const bool Zapnute = Krok != "turned off" && Krok != "ending";
        for (TPohlad P : VsetkyPohlady)
            QCOMPARE(Pohlady()->Akcia(P)->isChecked(), Zapnute);
        POROVNAJ_OBRAZY(Zlozene(Obraz()), Ocakavane());
        if (Hesovanie)
            POROVNAJ_OBRAZY(Rgb(Obraz()->Bitmap()), Reference(Obraz()->size()));
        if (Krok == "ending") {
            // A new table starts with every view off.
            Spusti(*W, "20");
            POROVNAJ_OBRAZY(Zlozene(Obraz()), Reference(Obraz()->size()));
        }
    }

    void menuAndWindowAgree() {
        Naplnena(0, 0, "20", {"3", "23"});
        QVERIFY(!Pohlady()->Okno());
        Pohlady()->AkciaOkna()->trigger();
        TFormPohlady* Okno = Pohlady()->Okno();
        QVERIFY(Okno && Okno->isVisible());
        QCOMPARE(Okno->parentWidget(), W->Main.get());
        for (std::size_t I = 0; I < 4; ++I) {
            QAction* A = Pohlady()->Akcia(VsetkyPohlady[I]);
            QCheckBox* C = Okno->CheckBoxPohlad[I];
            QCOMPARE(C->text(), A->text());
            A->trigger();
            QVERIFY(C->isChecked());
            QTest::mouseClick(C, Qt::LeftButton, {}, QPoint(4, C->height() / 2));
            QVERIFY(!A->isChecked());
            QTest::mouseClick(C, Qt::LeftButton, {}, QPoint(4, C->height() / 2));
            QVERIFY(A->isChecked());
        }
        POROVNAJ_OBRAZY(Zlozene(Obraz()), Ocakavane());
        // Hidden by Esc, shown again at its place, the same window.
        const QPoint Miesto = Okno->pos();
        QTest::keyClick(Okno, Qt::Key_Escape);
        QVERIFY(!Okno->isVisible());
        Pohlady()->AkciaOkna()->trigger();
        QCOMPARE(Pohlady()->Okno(), Okno);
        QCOMPARE(Okno->pos(), Miesto);
        // Ending turns the boxes off with the views.
        Klikni(W->Hlavne("ButtonVyberHesovanie"));
        for (QCheckBox* C : Okno->CheckBoxPohlad) {
            QVERIFY(!C->isChecked());
            QVERIFY(!C->isEnabled());
        }
    }

    // Each box of the views' window says, as a whole sentence, what its own view does
    // and which key turns it on: its tooltip is what a screen reader describes it by.
    void windowBoxesDescribeTheirOwnView() {
        Naplnena(0, 0, "20", {"3", "23"});
        Pohlady()->AkciaOkna()->trigger();
        TFormPohlady* Okno = Pohlady()->Okno();
        QVERIFY(Okno);
        const QString Ocakavane[] = {
            QStringLiteral("Vyznačí súvislé úseky obsadených miest (pri otvorenom hešovaní dĺžky "
                           "zoznamov) (Alt+1)"),
            QStringLiteral("Očísluje miesta, na ktoré sa postupnosť skúšok čísla v poli (alebo "
                           "kliknutej pozície) dostane, a vyšrafuje tie, na ktoré nikdy (Alt+2)"),
            QStringLiteral("Pri každom kľúči ukáže jeho domovskú pozíciu a počet skúšok, ktoré "
                           "jeho nájdenie stojí (Alt+3)"),
            QStringLiteral("Pri každom voľnom mieste ukáže, aký podiel nových kľúčov by na ňom "
                           "skončil (Alt+4)"),
            QStringLiteral("Preškrtne miesta, z ktorých bol kľúč odstránený: obrázok ich kreslí "
                           "ako prázdne, no hľadanie nimi prejde ďalej (Alt+5)"),
        };
        const QString Mena[] = {QStringLiteral("Zhluky"), QStringLiteral("Dosah postupnosti"),
                                QStringLiteral("Posun kľúčov"),
                                QStringLiteral("Kam padne ďalší kľúč"),
                                QStringLiteral("Zmazané miesta")};
        QCOMPARE(Okno->CheckBoxPohlad.size(), std::size(Ocakavane));
        for (std::size_t I = 0; I < std::size(Ocakavane); ++I) {
            QCheckBox* C = Okno->CheckBoxPohlad[I];
            QCOMPARE(C->text(), Mena[I]);
            QCOMPARE(C->accessibleName(), Mena[I]);
            QCOMPARE(C->toolTip(), Ocakavane[I]);
            QCOMPARE(C->accessibleDescription(), Ocakavane[I]);
        }
    }

    void shortcutsToggle_data() {
        QTest::addColumn<int>("Pohlad");
        QTest::addColumn<int>("Klaves");
        QTest::newRow("Alt+1 clusters") << 0 << static_cast<int>(Qt::Key_1);
        QTest::newRow("Alt+2 reach") << 1 << static_cast<int>(Qt::Key_2);
        QTest::newRow("Alt+3 displacement") << 2 << static_cast<int>(Qt::Key_3);
        QTest::newRow("Alt+4 landing") << 3 << static_cast<int>(Qt::Key_4);
    }
    void shortcutsToggle() {
        QFETCH(int, Pohlad);
        QFETCH(int, Klaves);
        Naplnena(0, 0, "20", {"3", "23"});
        W->Main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(W->Main.get()));
        QAction* A = Pohlady()->Akcia(static_cast<TPohlad>(Pohlad));
        QTest::keyClick(W->Hlavne<QLineEdit>("EditCislo"), static_cast<Qt::Key>(Klaves),
                        Qt::AltModifier);
        QVERIFY(A->isChecked());
        for (TPohlad P : VsetkyPohlady)
            QCOMPARE(Pohlady()->Akcia(P)->isChecked(), P == static_cast<TPohlad>(Pohlad));
        QCOMPARE(W->Hlavne<QLineEdit>("EditCislo")->text(), QStringLiteral("23")); // nothing typed
        QTest::keyClick(W->Main.get(), static_cast<Qt::Key>(Klaves), Qt::AltModifier);
        QVERIFY(!A->isChecked());
    }

    // The list holds the views' own lines, follows commands and the reach source: the
    // key in the field, else the slot last clicked.
    void textListFollowsTheTable() {
        Naplnena(0, 1, "16", {"5"});
        Pohlady()->Nastav(TPohlad::Zhluky, true);
        Pohlady()->Nastav(TPohlad::Dosah, true);
        Pohlady()->AkciaOkna()->trigger();
        QListWidget* List = Pohlady()->Okno()->ListPohlady;
        const auto Riadky = [List] {
            QStringList R;
            for (int I = 0; I < List->count(); ++I)
                R << List->item(I)->text();
            return R;
        };
        const auto Ocakavane = [](const TZdrojDosahu& Z) {
            TPohladyAnalyzy P;
            P.Zhluky = P.Dosah = true;
            QStringList R;
            for (const std::string& S : TextAnalyzy(Analyzuj(*Hesovanie, P, Z)))
                R << QString::fromStdString(S);
            return R;
        };
        QLineEdit* Pole = W->Hlavne<QLineEdit>("EditCislo");
        Napis(Pole, "12");
        QCOMPARE(Riadky(), Ocakavane(TZdrojDosahu::ZKluca(12)));
        QVERIFY(Riadky().contains(QStringLiteral("Dosiahnuteľné: 1 zo 16 miest")));
        Klikni(W->Hlavne("ButtonPridat"));
        QCOMPARE(Riadky(), Ocakavane(TZdrojDosahu::ZKluca(12)));

        // No valid key: the slot clicked is the home slot.
        Napis(Pole, "x");
        const TRozlozenie L(*Hesovanie, Obraz()->Width(), Obraz()->Height());
        const TRect B = L.Policko(9);
        QTest::mouseClick(Obraz(), Qt::LeftButton, {},
                          QPoint((B.Left + B.Right) / 2, (B.Top + B.Bottom) / 2));
        QCOMPARE(Riadky(), Ocakavane(TZdrojDosahu::ZMiesta(9)));
        // The click gave the picture the focus and with it the slot cursor's frame,
        // which is not the views' to draw.
        Obraz()->clearFocus();
        POROVNAJ_OBRAZY(Zlozene(Obraz()), this->Ocakavane());

        Pohlady()->Nastav(TPohlad::Zhluky, false);
        Pohlady()->Nastav(TPohlad::Dosah, false);
        QCOMPARE(Riadky(), QStringList{QStringLiteral("Žiadny pohľad nie je zapnutý.")});
    }
};

QTEST_MAIN(TestAnalysisView)
#include "AnalysisViewTest.moc"
