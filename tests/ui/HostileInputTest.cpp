// Files and input that try to freeze or mislead the program, answered at once and
// truthfully: what is not an ordinary file, what cannot be read, a name that is no
// UTF-8, values that would fake lines or turn the message around, and a paste longer
// than the number field.
#include "UiFixture.h"
#include "ui/session/Relacie.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Zaciatok and Koniec frame a value for the "funkcia" field of an otherwise ordinary session for a
// 10-slot table, so each value row is refused only for what goes between them.
const QByteArray Zaciatok =
    R"({"format": "hesovanie-relacia", "verzia": 1, "tabulka": {"forma": "zatvorene",
    "velkost": 10, "funkcia": ")";
const QByteArray Koniec = R"(", "kolizie": "linearne"}, "zmeny": []})";

// A failed open ends this helper through QVERIFY and fails the test; F is closed when it goes out
// of scope, before Otvor reads the file.
void Zapis(const QString& Cesta, const QByteArray& Obsah) {
    QFile F(Cesta);
    QVERIFY(F.open(QIODevice::WriteOnly));
    F.write(Obsah);
}

} // namespace

// Each row builds its file under Dir, a temporary folder that lives as long as the test object.
class TestHostileInput : public TWindowTest {
    Q_OBJECT

    QTemporaryDir Dir;

    // Opens Cesta (the table left untouched) and returns the one warning it gave.
    std::string Otvor(const QString& Cesta) {
        Spusti(*W, "10");
        // The table's address is kept to tell whether opening replaced it, and the recorder is
        // emptied so only the messages of this one open are counted.
        const THesovanie* Pred = Hesovanie.get();
        Recorder->Take();
        const bool Otvorene = W->Main->Relacie().Otvor(Cesta);
        const std::vector<std::string> Spravy = Recorder->Take();
        // Any other outcome gives a fixed text, so the QCOMPARE in files fails with a readable
        // value.
        if (Otvorene || Hesovanie.get() != Pred || Spravy.size() != 1)
            return "(opened, or not one warning)";
        return Spravy[0];
    }

private slots:
    void files_data() {
        QTest::addColumn<QString>("Meno");
        QTest::addColumn<QString>("Sprava");
        // Rows whose expected text ends with this get the decoded path appended in files; the
        // device row spells its path out instead.
        const QString Subor = QStringLiteral("\n\nSúbor: ");
        QTest::newRow("pipe") << "rura.hesovanie"
                              << "Nie je to obyčajný súbor (ale napríklad rúra alebo zariadenie), "
                                 "relácia sa z neho nedá čítať." +
                                     Subor;
        QTest::newRow("device") << "/dev/null"
                                << "Nie je to obyčajný súbor (ale napríklad rúra alebo "
                                   "zariadenie), relácia sa z neho nedá čítať.\n\nSúbor: /dev/null";
        QTest::newRow("folder") << "priecinok.hesovanie"
                                << "Je to priečinok, nie súbor relácie." + Subor;
        QTest::newRow("missing") << "nie-je.hesovanie"
                                 << "Súbor neexistuje." + Subor;
        // Meno here is only recognised by its "zly-" start; the name on disk is built as raw bytes
        // in files.
        QTest::newRow("name that is no UTF-8")
            << "zly-\xff-nazov.hesovanie"
            << "Názov súboru nie je platný text UTF-8, program ho preto nevie otvoriť; "
               "premenujte súbor." +
                   Subor;
        QTest::newRow("unreadable") << "zamknuty.hesovanie"
                                    << "Súbor sa nedá čítať: chýba oprávnenie." + Subor;
        // The file holds the JSON escape \n, which becomes a real newline once read; the expected
        // warning shows it as backslash and n, so it cannot start a line of its own.
        QTest::newRow("newline in a value")
            << "riadok.hesovanie"
            << "Súbor obsahuje neznámu voľbu „x\\nSúbor: /etc/ine“ v položke „funkcia“." + Subor;
        // The JSON escape is decoded to one code point, and the warning is expected to name it as
        // the text U+202E instead of containing it.
        QTest::newRow("override in a value")
            << "smer.hesovanie"
            << "Súbor obsahuje neznámu voľbu „xU+202Eenilraen“ v položke „funkcia“." + Subor;
        // 1 << 20 is 1,048,576 bytes of 'x'; the warning keeps 39 of them and ends the value with
        // an ellipsis.
        QTest::newRow("a megabyte of value")
            << "dlhy.hesovanie"
            << "Súbor obsahuje neznámu voľbu „" + QString(39, QLatin1Char('x')) +
                   "…“ v položke „funkcia“." + Subor;
        // Nothing is created for this name; the newline in the appended path is expected as
        // backslash and n too.
        QTest::newRow("newline in the name") << "a\nSúbor: b.hesovanie"
                                             << "Súbor neexistuje." + Subor;
    }
    void files() {
        QFETCH(QString, Meno);
        QFETCH(QString, Sprava);
        const QString Cesta = Meno.startsWith('/') ? Meno : Dir.filePath(Meno);
        // Directory path in UTF-8 plus the byte 0xFF, so the name on disk is not valid UTF-8.
        const QByteArray Bajty =
            Meno.startsWith("zly-")
                ? QByteArray(Dir.filePath("zly-").toUtf8() + "\xff-nazov.hesovanie")
                : QFile::encodeName(Cesta);
        const QString Nazov = QString::fromUtf8(QTest::currentDataTag());
        // A named pipe: reading it would wait for a writer, so the warning must come without
        // reading.
        if (Nazov == "pipe")
            QCOMPARE(::mkfifo(Bajty.constData(), 0600), 0);
        else if (Nazov == "folder")
            QVERIFY(QDir().mkpath(Cesta));
        else if (Nazov == "name that is no UTF-8") {
            const int F = ::open(Bajty.constData(), O_CREAT | O_WRONLY, 0600);
            QVERIFY(F >= 0);
            ::close(F);
        } else if (Nazov == "unreadable") {
            // Root ignores file permissions, so the row could not fail to read.
            if (::geteuid() == 0)
                QSKIP("root reads every file");
            Zapis(Cesta, Zaciatok + "delenie" + Koniec);
            // Owner may write but not read.
            QVERIFY(QFile::setPermissions(Cesta, QFileDevice::WriteOwner));
        } else if (Nazov == "newline in a value")
            Zapis(Cesta, Zaciatok + "x\\nSúbor: /etc/ine" + Koniec);
        else if (Nazov == "override in a value")
            Zapis(Cesta, Zaciatok + "x\\u202Eenilraen" + Koniec);
        else if (Nazov == "a megabyte of value")
            Zapis(Cesta, Zaciatok + QByteArray(1 << 20, 'x') + Koniec);
        // The name as the program gets it: what the system's bytes decode to.
        const QString Zvolena = QFile::decodeName(Bajty);
        // A text ending in "Súbor: " is completed with the name, each newline in it written as
        // backslash and n.
        QString Ocakavana = Sprava;
        if (Ocakavana.endsWith(QStringLiteral("Súbor: ")))
            Ocakavana += QString(Zvolena).replace('\n', QStringLiteral("\\n"));
        QCOMPARE(QString::fromStdString(Otvor(Zvolena)), Ocakavana);
    }

    // A paste that does not fit is refused whole, with the wrong number's warning; one
    // that fits goes in as always.
    void paste_data() {
        QTest::addColumn<QString>("Pred");
        QTest::addColumn<QString>("Vlozene");
        QTest::addColumn<int>("Ako"); // 0: Ctrl+V, 1: Shift+Insert, 2: the context menu
        QTest::addColumn<QString>("Po");
        QTest::addColumn<bool>("Varovanie");
        // Eleven characters where ten fit: "ten digits" goes in whole, this row leaves the field
        // empty with one warning.
        QTest::newRow("eleven digits, Ctrl+V") << ""
                                               << "+2147483647" << 0 << "" << true;
        QTest::newRow("eleven digits, Shift+Insert") << ""
                                                     << "+2147483647" << 1 << "" << true;
        QTest::newRow("eleven digits, menu") << ""
                                             << "+2147483647" << 2 << "" << true;
        // Five typed plus six pasted is eleven, refused; the field keeps its five.
        QTest::newRow("does not fit after the text") << "12345"
                                                     << "678901" << 0 << "12345" << true;
        QTest::newRow("fits after the text") << "12345"
                                             << "67890" << 0 << "1234567890" << false;
        QTest::newRow("fits after the text, menu") << "1"
                                                   << "234" << 2 << "1234" << false;
        QTest::newRow("ten digits") << ""
                                    << "2147483647" << 0 << "2147483647" << false;
    }
    void paste() {
        QFETCH(QString, Pred);
        QFETCH(QString, Vlozene);
        QFETCH(int, Ako);
        QFETCH(QString, Po);
        QFETCH(bool, Varovanie);
        Spusti(*W, "10");
        auto* Pole = W->Hlavne<QLineEdit>("EditCislo");
        Napis(Pole, Pred);
        // Cursor at the end with nothing selected, so the paste goes after the typed text.
        Pole->end(false);
        Recorder->Take();
        QGuiApplication::clipboard()->setText(Vlozene);
        if (Ako == 0)
            QTest::keyClick(Pole, Qt::Key_V, Qt::ControlModifier);
        else if (Ako == 1)
            QTest::keyClick(Pole, Qt::Key_Insert, Qt::ShiftModifier);
        else {
            // Armed before the event is sent, the timer later looks for the open popup menu,
            // triggers the entry whose text ends with a tab and the platform's paste shortcut, and
            // closes the menu.
            QTimer::singleShot(50, [] {
                auto* M = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                // With no popup open nothing is pasted and the text check below fails.
                if (!M)
                    return;
                for (QAction* A : M->actions())
                    if (A->text().endsWith(
                            QLatin1Char('\t') +
                            QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText)))
                        A->trigger();
                M->close();
            });
            QContextMenuEvent Udalost(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                      Pole->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(Pole, &Udalost);
        }
        QTest::qWait(20);
        QCOMPARE(Pole->text(), Po);
        const std::vector<std::string> Spravy = Recorder->Take();
        // Refused pastes must give exactly one warning, the one for a wrong number; accepted ones
        // none.
        if (Varovanie)
            QCOMPARE(Spravy, std::vector<std::string>{"Musíte zadať nezáporné celé číslo."});
        else
            QVERIFY(Spravy.empty());
        // Nothing was added or changed in the table meanwhile.
        QCOMPARE(Hesovanie->Pocet, 0);
    }
};

QTEST_MAIN(TestHostileInput)
#include "HostileInputTest.moc"
