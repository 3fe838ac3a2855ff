// What a screen reader hears in every window: each label by its visible text, each
// button and field by a name of its own, and the changing verdicts and outcomes
// announced without the focus moving to them.
#include "UiFixture.h"
#include "ui/experiment/UnitExperiment.h"
#include "ui/practice/UnitPrecvicovanie.h"
#include "ui/trace/UnitPriebeh.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QSpinBox>
#include <QTextDocument>
#include <QtTest>
#include <utility>
#include <vector>

namespace {

// Every name change the widgets send, in order.
std::vector<const QObject*> Zmeny;
void Zaznamenaj(QAccessibleEvent* Udalost) {
    if (Udalost->type() == QAccessible::NameChanged)
        Zmeny.push_back(Udalost->object());
}

long PocetZmien(const QObject* O) {
    return static_cast<long>(std::count(Zmeny.begin(), Zmeny.end(), O));
}

QString Pocuty(QWidget* W) {
    QAccessibleInterface* I = QAccessible::queryAccessibleInterface(W);
    return I ? I->text(QAccessible::Name) : QString();
}

// What a label shows, as plain text without its mnemonic marks.
QString Viditelny(const QLabel* L) {
    QString T = L->text();
    if (L->textFormat() == Qt::RichText ||
        (L->textFormat() == Qt::AutoText && Qt::mightBeRichText(T))) {
        QTextDocument D;
        D.setHtml(T);
        T = D.toPlainText();
    }
    if (L->buddy())
        T.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return T.simplified();
}

// Events reach an update handler only while the platform's accessibility layer is
// active, which Qt's public API cannot switch on (the offscreen platform never is):
// where it is off, the counts of events are not checked. tests/ui/atspi_test.sh
// --qtest runs the test again where it is on, and says so.
bool Hlasi() {
    if (qEnvironmentVariableIntValue("HES_A11Y_AKTIVNE") == 1 && !QAccessible::isActive())
        qFatal("Qt's accessibility layer is off, though the accessibility bus is up");
    return QAccessible::isActive();
}

} // namespace

class TestAccessibility : public TWindowTest {
    Q_OBJECT

public:
    // Every event is recorded here instead of going to a screen reader.
    TestAccessibility() {
        QAccessible::installUpdateHandler(Zaznamenaj);
        QAccessible::setActive(true);
    }
    ~TestAccessibility() override { QAccessible::installUpdateHandler(nullptr); }

private:
    void Pridaj(const QString& Cislo) {
        Napis(W->Hlavne<QLineEdit>("EditCislo"), Cislo);
        Klikni(W->Hlavne("ButtonPridat"));
    }

    // Brings the named window up with something in every label that can hold it.
    QWidget* Okno(const QString& Meno) {
        Zmeny.clear();
        Spusti(*W, "7");
        for (const char* K : {"5", "12", "19"})
            Pridaj(QString::fromLatin1(K));
        Recorder->Take();
        if (Meno == QLatin1String("main"))
            return W->Main.get();
        if (Meno == QLatin1String("settings")) {
            Klikni(W->Hlavne("ButtonVyberHesovanie")); // ends the table
            Klikni(W->Hlavne("ButtonVyberHesovanie"));
            return W->Volby.get();
        }
        if (Meno == QLatin1String("trace")) {
            Klikni(W->Hlavne("ButtonPriebeh"));
            return FormMain->FormPriebeh();
        }
        if (Meno == QLatin1String("practice")) {
            Klikni(W->Hlavne("ButtonPrecvicovanie"));
            Klikni(FormMain->FormPrecvicovanie()->ButtonNovaUloha);
            return FormMain->FormPrecvicovanie();
        }
        Klikni(W->Hlavne("ButtonExperiment"));
        return FormMain->FormExperiment();
    }

private slots:

    void everyWindowIsHeardAsShown_data() {
        QTest::addColumn<QString>("okno");
        QTest::newRow("main window") << "main";
        QTest::newRow("settings dialog") << "settings";
        QTest::newRow("trace window") << "trace";
        QTest::newRow("practice window with a task") << "practice";
        QTest::newRow("experiment window") << "experiment";
    }
    void everyWindowIsHeardAsShown() {
        QFETCH(QString, okno);
        QWidget* F = Okno(okno);
        QVERIFY(F->isVisible());
        int Stitky = 0;
        for (QLabel* L : F->findChildren<QLabel*>()) {
            if (!L->isVisibleTo(F) || Viditelny(L).isEmpty())
                continue;
            ++Stitky;
            const QString Meno = Pocuty(L).simplified();
            QVERIFY2(Meno.contains(Viditelny(L)), qPrintable(L->objectName() + ": hears \"" + Meno +
                                                             "\" for \"" + Viditelny(L) + "\""));
        }
        QVERIFY(Stitky > 0);

        // Buttons and fields: a name of its own, none twice in the window.
        QStringList Mena;
        for (QWidget* C : F->findChildren<QWidget*>()) {
            if (!C->isVisibleTo(F) || C->window() != F)
                continue;
            const bool Ovladac = qobject_cast<QAbstractButton*>(C) || qobject_cast<QLineEdit*>(C) ||
                                 qobject_cast<QComboBox*>(C) || qobject_cast<QAbstractSpinBox*>(C);
            if (!Ovladac || qobject_cast<QLineEdit*>(C->parentWidget()) ||
                qobject_cast<QAbstractSpinBox*>(C->parentWidget()) ||
                qobject_cast<QComboBox*>(C->parentWidget()))
                continue; // the line edit inside a spin box or list is the same control
            const QString Meno = Pocuty(C);
            QVERIFY2(!Meno.isEmpty(), qPrintable(C->objectName()));
            QVERIFY2(!Mena.contains(Meno), qPrintable(C->objectName() + ": " + Meno));
            Mena << Meno;
        }
    }

    void inputsAreNamedByTheirCaptions_data() {
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("meno");
        QTest::newRow("number field") << "main"
                                      << "EditCislo"
                                      << "Číslo:";
        QTest::newRow("size field") << "settings"
                                    << "EditVelkost"
                                    << "Veľkosť poľa:";
    }
    void inputsAreNamedByTheirCaptions() {
        QFETCH(QString, okno);
        QFETCH(QString, pole);
        QFETCH(QString, meno);
        QWidget* F = Okno(okno);
        QCOMPARE(Pocuty(W->Find<QWidget>(F, qPrintable(pole))), meno);
    }

    void settingsListsHaveTheirCaptionsAsLabels_data() {
        QTest::addColumn<QString>("zoznam");
        QTest::addColumn<QString>("popis");
        QTest::newRow("form") << "ComboBoxForma"
                              << "LabelForma";
        QTest::newRow("function") << "ComboBoxFunkcia"
                                  << "LabelFunkcia";
        QTest::newRow("collisions") << "ComboBoxKolizie"
                                    << "LabelKolizie";
    }
    void settingsListsHaveTheirCaptionsAsLabels() {
        QFETCH(QString, zoznam);
        QFETCH(QString, popis);
        QWidget* F = Okno("settings");
        QAccessibleInterface* I =
            QAccessible::queryAccessibleInterface(W->Find<QWidget>(F, qPrintable(zoznam)));
        // Its own caption among what labels it (Qt adds the group box too).
        bool Ma = false;
        for (const auto& V : I->relations(QAccessible::Label))
            Ma = Ma || V.first->object() == W->Find<QObject>(F, qPrintable(popis));
        QVERIFY(Ma);
    }

    void practiceVerdictIsAnnouncedEachTime() {
        Okno("practice");
        QLabel* Poznamka = FormMain->FormPrecvicovanie()->LabelPoznamka;
        // The same refusal twice: the second is news too.
        for (int I = 1; I <= 2; ++I) {
            FormMain->FormPrecvicovanie()->Odpovedz(QStringLiteral("x"));
            QVERIFY(!Poznamka->text().isEmpty());
            if (Hlasi())
                QCOMPARE(PocetZmien(Poznamka), I);
        }
        // A real answer (the right home slot or not) gives a verdict that is heard.
        Zmeny.clear();
        FormMain->FormPrecvicovanie()->Odpovedz(QStringLiteral("0"));
        QVERIFY(Poznamka->text().startsWith(QStringLiteral("Správne")) ||
                Poznamka->text().startsWith(QStringLiteral("Chyba")));
        if (Hlasi())
            QCOMPARE(PocetZmien(Poznamka), 1);
        QCOMPARE(Pocuty(Poznamka), Poznamka->text());
    }

    void traceOutcomeIsAnnouncedAfterEveryCommand() {
        Okno("trace");
        const QLabel* Vysledok = FormMain->FormPriebeh()->LabelVysledok;
        Zmeny.clear();
        Pridaj("26"); // 26 mod 7 = 5: a collision
        Recorder->Take();
        if (Hlasi())
            QCOMPARE(PocetZmien(Vysledok), 1);
        Pridaj("26"); // the same outcome line again is a new command's outcome
        Recorder->Take();
        if (Hlasi())
            QCOMPARE(PocetZmien(Vysledok), 2);
    }

    void experimentEndIsAnnounced() {
        Okno("experiment");
        FormMain->FormExperiment()->SpinBoxTabulky->setValue(1);
        Zmeny.clear();
        Klikni(FormMain->FormExperiment()->ButtonSpustit);
        QTRY_VERIFY(
            FormMain->FormExperiment()->LabelStav->text().startsWith(QStringLiteral("Hotovo")));
        if (Hlasi())
            QVERIFY(PocetZmien(FormMain->FormExperiment()->LabelStav) >=
                    2); // "Počíta sa…", then the end
        QCOMPARE(Pocuty(FormMain->FormExperiment()->LabelStav),
                 FormMain->FormExperiment()->LabelStav->text());
    }
};

QTEST_MAIN(TestAccessibility)
#include "AccessibilityTest.moc"
