// The guide and the About window: F1 and Shift+F1 from each of the program's
// windows, the guide's links, and the version the About window shows.
#include "ui/UiFixture.h"
#include "ui/help/Pomoc.h"
#include "ui/help/UnitOPrograme.h"
#include "ui/help/UnitPomocnik.h"

#include <QDesktopServices>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>

namespace {

// Every link and every named place of a document.
struct TOdkazy {
    // Each href in document order, with duplicates kept, so one target linked from several places
    // appears several times.
    QStringList Odkazy;
    // Anchor names only need a membership test, so a set is enough, and repeated names collapse.
    QSet<QString> Miesta;
};

// Walks every block and every fragment within it, reading the character format of each. A link
// whose text is split into several fragments, for example by a change of bold, adds its href once
// per fragment.
TOdkazy Odkazy(const QTextDocument& Dokument) {
    TOdkazy Vysledok;
    for (QTextBlock Blok = Dokument.begin(); Blok.isValid(); Blok = Blok.next())
        for (auto Kus = Blok.begin(); !Kus.atEnd(); ++Kus) {
            const QTextCharFormat Format = Kus.fragment().charFormat();
            if (!Format.anchorHref().isEmpty())
                Vysledok.Odkazy << Format.anchorHref();
            for (const QString& Meno : Format.anchorNames())
                Vysledok.Miesta.insert(Meno);
        }
    return Vysledok;
}

// Records what would go to the desktop's browser instead of starting one.
class TZachytenie : public QObject {
    Q_OBJECT
public:
    // The string form of each URL handed to Otvor, in the order it arrived.
    QStringList Otvorene;
public slots:
    // QDesktopServices calls this by the name "Otvor" given to setUrlHandler, so it must stay a
    // slot with this exact name and signature.
    void Otvor(const QUrl& Odkaz) { Otvorene << Odkaz.toString(); }
};

} // namespace

class TestHelpWindows : public TWindowTest {
    Q_OBJECT

    // The help, installed on the main window as the program installs it; the main
    // window owns it, so it goes with the fixture's windows.
    TPomoc* Pomoc = nullptr;

    // Opens the window a row names, as a user would, and returns it.
    QWidget* Otvor(const QString& Okno) {
        // The main window is already shown by the fixture, so it needs no action.
        if (Okno == QLatin1String("FormMain"))
            return W->Main.get();
        if (Okno == QLatin1String("FormVolby")) {
            // The settings window is reached through the main window's button, just as a user
            // reaches it.
            Klikni(W->Hlavne("ButtonVyberHesovanie"));
            return W->Volby.get();
        }
        if (Okno == QLatin1String("FormPomocnik"))
            return Pomoc->UkazPomocnika();
        if (Okno == QLatin1String("FormOPrograme"))
            return Pomoc->UkazOPrograme();
        // The remaining three windows are all opened from the main window after Spusti, and any
        // unlisted name falls through to ButtonExperiment.
        Spusti(*W, QStringLiteral("7"));
        const char* Tlacidlo = Okno == QLatin1String("FormPriebeh")         ? "ButtonPriebeh"
                               : Okno == QLatin1String("FormPrecvicovanie") ? "ButtonPrecvicovanie"
                                                                            : "ButtonExperiment";
        Klikni(W->Hlavne(Tlacidlo));
        // These windows are looked up by object name among the main window's children, so a
        // missing window yields null, which the test's QVERIFY reports.
        return W->Main->findChild<QWidget*>(Okno);
    }

private slots:
    // Seven windows times two keys gives 14 rows. F1 should always open the guide, and Shift+F1
    // the About window.
    void keysOpenHelpEverywhere_data() {
        QTest::addColumn<QString>("Okno");
        QTest::addColumn<int>("Modifikatory");
        QTest::addColumn<QString>("Otvori");
        for (const char* Okno : {"FormMain", "FormVolby", "FormPriebeh", "FormPrecvicovanie",
                                 "FormExperiment", "FormPomocnik", "FormOPrograme"}) {
            QTest::addRow("F1 in %s", Okno) << QString::fromLatin1(Okno) << int(Qt::NoModifier)
                                            << QStringLiteral("FormPomocnik");
            QTest::addRow("Shift+F1 in %s", Okno)
                << QString::fromLatin1(Okno) << int(Qt::ShiftModifier)
                << QStringLiteral("FormOPrograme");
        }
    }
    void keysOpenHelpEverywhere() {
        // Each test function builds its own TPomoc on the main window, so no help state carries
        // over between rows.
        Pomoc = new TPomoc(*W->Main);
        QFETCH(QString, Okno);
        QFETCH(int, Modifikatory);
        QFETCH(QString, Otvori);
        QWidget* Widget = Otvor(Okno);
        QVERIFY(Widget);
        QVERIFY(Widget->isVisible());
        // The key goes where the user's focus is: the window's focused control.
        QWidget* Fokus = Widget->focusWidget() ? Widget->focusWidget() : Widget;
        // True when the key is pressed inside the very window it should open, for example F1 in
        // FormPomocnik.
        const bool UzOtvorene = Otvori == Okno;
        QTest::keyClick(Fokus, Qt::Key_F1, Qt::KeyboardModifiers(Modifikatory));
        // Checks the window the help object reports holding, not whatever happens to have focus,
        // so a second copy of the window would fail the comparison.
        QWidget* Otvorene = Otvori == QLatin1String("FormPomocnik")
                                ? static_cast<QWidget*>(Pomoc->Pomocnik())
                                : static_cast<QWidget*>(Pomoc->OPrograme());
        QVERIFY(Otvorene);
        QCOMPARE(Otvorene->objectName(), Otvori);
        QVERIFY(Otvorene->isVisible());
        // Both help windows must be parented to the main window so they go away with it.
        QCOMPARE(Otvorene->parentWidget(), static_cast<QWidget*>(W->Main.get()));
        // The other one of the two is not opened on the way.
        if (!UzOtvorene && Okno != QLatin1String("FormPomocnik") &&
            Okno != QLatin1String("FormOPrograme"))
            QVERIFY(Otvori == QLatin1String("FormPomocnik") ? !Pomoc->OPrograme()
                                                            : !Pomoc->Pomocnik());
    }

    void guideIsOneWindowHiddenByEsc() {
        Pomoc = new TPomoc(*W->Main);
        TFormPomocnik* Prvy = Pomoc->UkazPomocnika();
        // Esc only hides the guide. The next F1 must reuse the same object, not build another.
        QTest::keyClick(Prvy->BrowserPomocnik, Qt::Key_Escape);
        QVERIFY(!Prvy->isVisible());
        QTest::keyClick(W->Main.get(), Qt::Key_F1);
        QCOMPARE(Pomoc->Pomocnik(), Prvy);
        QVERIFY(Prvy->isVisible());
    }

    void everyLinkOfTheGuideLeadsSomewhere() {
        Pomoc = new TPomoc(*W->Main);
        TFormPomocnik* Okno = Pomoc->UkazPomocnika();
        const TOdkazy Vsetky = Odkazy(*Okno->BrowserPomocnik->document());
        // Fewer than ten links would mean the contents list did not load with the page.
        QVERIFY2(Vsetky.Odkazy.size() >= 10, "the table of contents is missing");
        QVERIFY(Vsetky.Odkazy.contains(QStringLiteral("hesovanie:o-programe")));
        // Apart from the link to the About window, every link must be an in-page fragment whose
        // target exists. For example, "#klavesy" needs a place named "klavesy".
        for (const QString& Odkaz : Vsetky.Odkazy) {
            if (Odkaz == QLatin1String("hesovanie:o-programe"))
                continue;
            QVERIFY2(Odkaz.startsWith(QLatin1Char('#')), qPrintable(Odkaz));
            QVERIFY2(Vsetky.Miesta.contains(Odkaz.mid(1)), qPrintable("no place " + Odkaz));
        }
    }

    void linksScrollAndOpenAbout() {
        Pomoc = new TPomoc(*W->Main);
        TFormPomocnik* Okno = Pomoc->UkazPomocnika();
        // A small window makes the guide overflow, so that scrolling, and the checks on the
        // scrollbar value, are possible.
        Okno->resize(600, 400);
        QScrollBar* Posuvnik = Okno->BrowserPomocnik->verticalScrollBar();
        QCOMPARE(Posuvnik->value(), 0);
        Okno->OtvorOdkaz(QUrl(QStringLiteral("#klavesy")));
        QVERIFY(Posuvnik->value() > 0);
        // The contents button must take the guide back to its top.
        Klikni(Okno->ButtonObsah);
        QCOMPARE(Posuvnik->value(), 0);
        // The About window is created only when first asked for.
        QVERIFY(!Pomoc->OPrograme());
        Okno->OtvorOdkaz(QUrl(QStringLiteral("hesovanie:o-programe")));
        QVERIFY(Pomoc->OPrograme() && Pomoc->OPrograme()->isVisible());
        // After the window is hidden, the button must show the existing window again.
        Pomoc->OPrograme()->hide();
        Klikni(Okno->ButtonOPrograme);
        QVERIFY(Pomoc->OPrograme()->isVisible());
    }

    // A link of the contents followed from the keyboard, as QTextBrowser hands it on
    // (resolved against the guide's own qrc address), moves within the guide and asks
    // the desktop to open nothing.
    void contentsLinksMoveWithinTheGuide_data() {
        QTest::addColumn<QString>("Odkaz");
        QTest::newRow("bare place") << QStringLiteral("#klavesy");
        QTest::newRow("resolved against the guide")
            << QStringLiteral("qrc:/pomoc/pomocnik.html#klavesy");
        QTest::newRow("the guide itself") << QStringLiteral("qrc:/pomoc/pomocnik.html");
    }
    void contentsLinksMoveWithinTheGuide() {
        QFETCH(QString, Odkaz);
        Pomoc = new TPomoc(*W->Main);
        TFormPomocnik* Okno = Pomoc->UkazPomocnika();
        Okno->resize(600, 400);
        TZachytenie Zachytenie;
        // Routes every scheme a followed link might use to the recorder, so any hand-off to the
        // desktop is caught rather than opening a browser.
        for (const char* Schema : {"qrc", "file", "http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(Schema), &Zachytenie, "Otvor");
        QScrollBar* Posuvnik = Okno->BrowserPomocnik->verticalScrollBar();
        // Starts a third of the way down, for example at 1000 for a maximum of 3000. A place link
        // must move further down, and the bare guide address must return to 0.
        Posuvnik->setValue(Posuvnik->maximum() / 3);
        const int Predtym = Posuvnik->value();
        // Emits the signal directly, the way QTextBrowser delivers a followed link, with no mouse
        // or layout involved.
        emit Okno->BrowserPomocnik->anchorClicked(QUrl(Odkaz));
        if (Odkaz.contains(QLatin1Char('#')))
            QVERIFY(Posuvnik->value() > Predtym);
        else
            QCOMPARE(Posuvnik->value(), 0);
        QVERIFY2(Zachytenie.Otvorene.isEmpty(), qPrintable(Zachytenie.Otvorene.join(' ')));
        // The handlers are removed before Zachytenie goes out of scope at the end of the function.
        for (const char* Schema : {"qrc", "file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(Schema));
    }

    // The first entry of the contents, reached by Tab and Enter as a keyboard user
    // would, moves the guide to its place.
    void contentsEntryFollowedFromTheKeyboard() {
        Pomoc = new TPomoc(*W->Main);
        TFormPomocnik* Okno = Pomoc->UkazPomocnika();
        Okno->resize(600, 400);
        TZachytenie Zachytenie;
        QDesktopServices::setUrlHandler(QStringLiteral("qrc"), &Zachytenie, "Otvor");
        QTextBrowser* B = Okno->BrowserPomocnik;
        B->setFocus();
        QStringList Navstivene;
        // Records the fragment of every link the browser reports as followed, so that exactly one
        // visit can be checked.
        connect(B, &QTextBrowser::anchorClicked, this,
                [&](const QUrl& U) { Navstivene << U.fragment(); });
        // The first link is the About window's; the contents follow.
        QTest::keyClick(B, Qt::Key_Tab);
        // The first Tab lands on the About link and the second on the first contents entry.
        QTest::keyClick(B, Qt::Key_Tab);
        QTest::keyClick(B, Qt::Key_Return);
        // The handler is removed straight after the keys and before any check that could end the
        // function early.
        QDesktopServices::unsetUrlHandler(QStringLiteral("qrc"));
        QVERIFY2(Zachytenie.Otvorene.isEmpty(), qPrintable(Zachytenie.Otvorene.join(' ')));
        // Exactly one link must be followed, and it must be the first contents entry.
        QCOMPARE(Navstivene, QStringList{QStringLiteral("co-program-ukazuje")});
        QVERIFY(B->verticalScrollBar()->value() > 0);
    }

    // Each window by its real title and each feature by the words on its controls.
    void guideNamesEveryWindowAndFeature_data() {
        // Each row is a phrase that must appear word for word in the guide's plain text, including
        // characters such as the ellipsis and the non-ASCII letters.
        QTest::addColumn<QString>("Text");
        for (const char* T : {"Nastavenia hešovania",
                              "Priebeh operácie",
                              "Precvičovanie",
                              "Experiment",
                              "Porovnanie",
                              "Pohľady na tabuľku",
                              "O programe",
                              "Prezentácia",
                              "F5",
                              "Kontrastné farby",
                              "Zväčšiť",
                              "Zmenšiť",
                              "100 %",
                              "Prispôsobiť",
                              "Ctrl+9",
                              "Ctrl+0",
                              "Ctrl s kolieskom",
                              "Page Down",
                              "Page Up",
                              "B alebo bodka",
                              "W alebo čiarka",
                              "Zhluky",
                              "Dosah postupnosti",
                              "Posun kľúčov",
                              "Kam padne ďalší kľúč",
                              "Zmazané miesta",
                              "Alt+5",
                              "Prehrávať po každom príkaze",
                              "Pridať stĺpec",
                              "Vlastné m",
                              "Z hlavného okna",
                              "Náhodné",
                              "Uložiť obrázok…"})
            QTest::newRow(T) << QString::fromUtf8(T);
    }
    // The guide is built fresh for each row, and its plain text, without markup, is searched.
    void guideNamesEveryWindowAndFeature() {
        QFETCH(QString, Text);
        Pomoc = new TPomoc(*W->Main);
        const QString Pomocnik = Pomoc->UkazPomocnika()->BrowserPomocnik->toPlainText();
        QVERIFY2(Pomocnik.contains(Text), qPrintable(Text));
        // The settings window is called by its title, never by another name.
        QVERIFY(!Pomocnik.contains(QStringLiteral("okno Voľby")));
    }

    // Each key name must appear somewhere in the guide's text, not necessarily inside the table.
    void guideHasTheShortcutTable() {
        Pomoc = new TPomoc(*W->Main);
        const QString Text = Pomoc->UkazPomocnika()->BrowserPomocnik->toPlainText();
        for (const char* Klaves : {"F1", "Shift+F1", "Ctrl+Z", "Ctrl+S", "Ctrl+O", "Shift+F10"})
            QVERIFY2(Text.contains(QString::fromLatin1(Klaves)), Klaves);
    }

    // The string literal and HES_CMAKE_VERZIA join at compile time, so the label has to match the
    // build's version exactly.
    void aboutShowsCMakesVersionAndTheLicence() {
        Pomoc = new TPomoc(*W->Main);
        TFormOPrograme* Okno = Pomoc->UkazOPrograme();
        QCOMPARE(Okno->LabelVerzia->text(), QStringLiteral("Verzia " HES_CMAKE_VERZIA));
        // The Qt label is compared with the runtime library version, not the one the program was
        // compiled against.
        QVERIFY(Okno->LabelQt->text().contains(QString::fromLatin1(qVersion())));
        // The licence text stays hidden until its button is pressed.
        QVERIFY(!Okno->TextLicencia->isVisible());
        Klikni(Okno->ButtonLicencia);
        QVERIFY(Okno->TextLicencia->isVisible());
        QVERIFY(Okno->TextLicencia->toPlainText().startsWith(
            QStringLiteral("                    GNU GENERAL PUBLIC LICENSE")));
        // Esc pressed on the close button has to hide the whole About window.
        QTest::keyClick(Okno->ButtonZavriet, Qt::Key_Escape);
        QVERIFY(!Okno->isVisible());
    }
};

// QTEST_MAIN provides main(). The moc include is needed because the Q_OBJECT classes live in this
// .cpp file.
QTEST_MAIN(TestHelpWindows)
#include "HelpWindowsTest.moc"
