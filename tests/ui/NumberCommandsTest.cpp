// The number commands: Pridať, Odstrániť, Nájsť, Vyprázdniť pole and Enter in the
// number field, with their messages, the redraw and the status panels.
#include "UiFixture.h"
#include "platform/qt/QtCanvas.h"
#include "ui/picture/ImageView.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Indexes Tlacidla below, so the order of the two must stay the same.
enum TTlacidlo { Pridat, Odstranit, Najst, Vyprazdnit };

// Object names of the four buttons, looked up in the main window by the step's TTlacidlo.
const char* const Tlacidla[] = {"ButtonPridat", "ButtonOdstranit", "ButtonNajst",
                                "ButtonVyprazdnit"};

// One step of a round: what is typed (nullptr: the field is left as it is), the
// button pressed, the message shown (nullptr: none), panels 2 and 3 afterwards, and
// the message's type: a warning unless the row says otherwise. Every message has the
// one button OK and help context 0.
struct TKrok {
    // Typed with Napis before the click; a null leaves the previous step's text, so the same
    // number is tried again.
    const char* Text;
    TTlacidlo Tlacidlo;
    // Compared with the one recorded message's text; a null means no message at all may be
    // recorded.
    const char* Sprava;
    const char* Panel2;
    const char* Panel3;
    // Rows that give only five fields are warnings; the type is ignored when Sprava is null.
    TMsgDlgType Typ = mtWarning;
};

} // namespace

// Lets TTlacidlo be a QTest data column, as in invalidNumberOnlyWarns_data.
Q_DECLARE_METATYPE(TTlacidlo)

class TestNumberCommands : public TWindowTest {
    Q_OBJECT

private slots:
    // Size 10, division method (key mod 10), linear probing.
    void closedHashingRound() {
        // The expected panels 0, 1, 4 and 5 show the round's setup: closed hashing, size 10, the
        // division method and linear probing.
        Spusti(*W, "10", 0, 0, 0);
        QCOMPARE(W->Panel(0), QStringLiteral("Zatvorené hešovanie"));
        QCOMPARE(W->Panel(1), QStringLiteral("Veľkosť poľa: 10"));
        QCOMPARE(W->Panel(4), QStringLiteral("Hešovanie: Medóda delenia"));
        QCOMPARE(W->Panel(5), QStringLiteral("Riešenie kolízií: Lineárne"));
        // Worked numbers: 5 goes to slot 5; 15 probes past 5 into 6 (1 collision); 25 probes past
        // 5 and 6 into 7 (2 more, 3 in all). Removing 15 leaves 25 at 7, found there, with its 2
        // collisions counted. $23 is hexadecimal 35, which probes past 5 into the freed slot 6,
        // bringing the count back to 3. Found and duplicate messages repeat the typed text, so
        // +015 appears as typed.
        const TKrok Kroky[] = {
            {"5", Pridat, nullptr, "Zaplnenosť: 1", "Počet kolízií: 0"},
            {"15", Pridat, nullptr, "Zaplnenosť: 2", "Počet kolízií: 1"},
            {"25", Pridat, nullptr, "Zaplnenosť: 3", "Počet kolízií: 3"},
            {nullptr, Pridat, "Číslo, ktoré chcete vložiť, sa v poli už nachádza na pozícii 7!",
             "Zaplnenosť: 3", "Počet kolízií: 3"},
            {"+015", Najst, "Číslo +015 nájdené na pozícii 6.", "Zaplnenosť: 3", "Počet kolízií: 3",
             mtInformation},
            {"35", Najst, "Hľadané číslo nebolo nájdené!", "Zaplnenosť: 3", "Počet kolízií: 3",
             mtInformation},
            {"15", Odstranit, nullptr, "Zaplnenosť: 2", "Počet kolízií: 2"},
            {"25", Najst, "Číslo 25 nájdené na pozícii 7.", "Zaplnenosť: 2", "Počet kolízií: 2",
             mtInformation},
            {"15", Odstranit, "Číslo, ktoré chcete odstrániť sa v poli nenachádza!",
             "Zaplnenosť: 2", "Počet kolízií: 2"},
            {"$23", Pridat, nullptr, "Zaplnenosť: 3", "Počet kolízií: 3"}, // 35 takes slot 6
            {"35", Najst, "Číslo 35 nájdené na pozícii 6.", "Zaplnenosť: 3", "Počet kolízií: 3",
             mtInformation},
            {"abc", Pridat, "Musíte zadať nezáporné celé číslo.", "Zaplnenosť: 3",
             "Počet kolízií: 3"},
            {nullptr, Vyprazdnit, nullptr, "Zaplnenosť: 0", "Počet kolízií: 0"},
            {"5", Najst, "Hľadané číslo nebolo nájdené!", "Zaplnenosť: 0", "Počet kolízií: 0",
             mtInformation},
        };
        Prebehni(Kroky);
        // Vyprázdniť pole empties the table but leaves the collision method shown in panel 5.
        QCOMPARE(W->Panel(5), QStringLiteral("Riešenie kolízií: Lineárne"));
    }

    void openHashingRound() {
        // The second argument picks open hashing; panel 5 is empty because no collision method
        // applies to chained lists.
        Spusti(*W, "10", 1, 0, 0);
        QCOMPARE(W->Panel(0), QStringLiteral("Otvorené hešovanie"));
        QCOMPARE(W->Panel(1), QStringLiteral("Veľkosť poľa: 10"));
        QCOMPARE(W->Panel(4), QStringLiteral("Hešovanie: Medóda delenia"));
        QVERIFY(W->Panel(5).isEmpty());
        // Keys chain at key mod 10: 5, 15 and 25 share list 5 (longest 3), while 7 starts list 7.
        // The duplicate message names no position, and the position in a found message is the
        // list's slot. " 7" is accepted and echoed with its blank. Removing 15 shortens list 5 to
        // 2; the text then stays 15, so both the second removal and the search fail. An empty
        // field does not stop Vyprázdniť pole.
        const TKrok Kroky[] = {
            {"5", Pridat, nullptr, "Zaplnenosť: 1", "Najdlhší zoznam: 1"},
            {"15", Pridat, nullptr, "Zaplnenosť: 2", "Najdlhší zoznam: 2"},
            {"7", Pridat, nullptr, "Zaplnenosť: 3", "Najdlhší zoznam: 2"},
            {"25", Pridat, nullptr, "Zaplnenosť: 4", "Najdlhší zoznam: 3"},
            {"15", Pridat, "Číslo, ktoré chcete vložiť, sa v poli už nachádza!", "Zaplnenosť: 4",
             "Najdlhší zoznam: 3"},
            {"25", Najst, "Číslo 25 nájdené na pozícii 5.", "Zaplnenosť: 4", "Najdlhší zoznam: 3",
             mtInformation},
            {" 7", Najst, "Číslo  7 nájdené na pozícii 7.", "Zaplnenosť: 4", "Najdlhší zoznam: 3",
             mtInformation},
            {"15", Odstranit, nullptr, "Zaplnenosť: 3", "Najdlhší zoznam: 2"},
            {nullptr, Odstranit, "Číslo, ktoré chcete odstrániť sa v poli nenachádza!",
             "Zaplnenosť: 3", "Najdlhší zoznam: 2"},
            {nullptr, Najst, "Hľadané číslo nebolo nájdené!", "Zaplnenosť: 3", "Najdlhší zoznam: 2",
             mtInformation},
            {"-3", Odstranit, "Musíte zadať nezáporné celé číslo.", "Zaplnenosť: 3",
             "Najdlhší zoznam: 2"},
            {"", Vyprazdnit, nullptr, "Zaplnenosť: 0", "Najdlhší zoznam: 0"},
        };
        Prebehni(Kroky);
        QVERIFY(W->Panel(5).isEmpty());
    }

    // Refused input: one warning, and nothing else happens (no engine call, no
    // redraw, no status change).
    void invalidNumberOnlyWarns_data() {
        // Seven refused texts are crossed with the three commands that read the field, giving 21
        // rows; Vyprázdniť pole is left out because it accepts even an empty field.
        QTest::addColumn<QString>("Text");
        QTest::addColumn<TTlacidlo>("Tlacidlo");
        // 2147483648 is one past the largest 32-bit signed value; "12 " shows that a trailing
        // blank is refused even though a leading one is accepted.
        const std::pair<const char*, const char*> Texty[] = {
            {"empty", ""},          {"minus one", "-1"}, {"past the maximum", "2147483648"},
            {"blank after", "12 "}, {"letters", "abc"},  {"two signs", "+-1"},
            {"0x alone", "0x"},
        };
        const std::pair<const char*, TTlacidlo> Prikazy[] = {
            {"Pridať", Pridat}, {"Odstrániť", Odstranit}, {"Nájsť", Najst}};
        for (const auto& [Nazov, Text] : Texty)
            for (const auto& [Prikaz, Tlacidlo] : Prikazy)
                QTest::newRow((QByteArray(Nazov) + ", " + Prikaz).constData())
                    << QString::fromUtf8(Text) << Tlacidlo;
    }
    void invalidNumberOnlyWarns() {
        QFETCH(QString, Text);
        QFETCH(TTlacidlo, Tlacidlo);
        Spusti(*W, "10");
        QLineEdit* Edit = W->Hlavne<QLineEdit>("EditCislo");
        // A table holding 4 gives the refused command something it could wrongly change: the
        // count, the key, panel 2 or the picture.
        Napis(Edit, "4");
        Klikni(W->Hlavne("ButtonPridat"));
        // The mark is drawn after the add, so if the refused command redrew, the mark would be
        // gone and the bitmap comparison below would fail.
        const QImage Before = Oznac();

        Napis(Edit, Text);
        Klikni(W->Hlavne(Tlacidla[Tlacidlo]));
        QCOMPARE(Recorder->Messages.size(), std::size_t{1});
        const TSprava& M = Recorder->Messages.front();
        QCOMPARE(M.Text, std::string("Musíte zadať nezáporné celé číslo."));
        QCOMPARE(M.Type, mtWarning);
        QVERIFY(M.Buttons == TMsgDlgButtons({mbOK}));
        QCOMPARE(M.HelpCtx, 0);
        // One key, and still 4, proves the engine was not called with some parsed value of the
        // refused text.
        QCOMPARE(Hesovanie->Pocet, 1);
        QVERIFY(Hesovanie->Najdi(4) >= 0);
        QCOMPARE(W->Panel(2), QStringLiteral("Zaplnenosť: 1"));
        QCOMPARE(Rgb(W->Main->Image1->Bitmap()), Before);
        // The refused text stays in the field so the user can correct it.
        QCOMPARE(Edit->text(), Text);
    }

    void acceptedNumber_data() {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("Cislo");
        // Each row gives an accepted spelling and the value it must become: hexadecimal with $ or
        // 0x, a leading plus or blank, leading zeros, and -0 as 0 although -1 is refused.
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("maximum") << "2147483647" << 2147483647;
        QTest::newRow("one blank before") << " 5" << 5;
        QTest::newRow("plus sign") << "+8" << 8;
        QTest::newRow("leading zeros") << "0012" << 12;
        QTest::newRow("dollar hexadecimal") << "$1F" << 31;
        QTest::newRow("0x hexadecimal") << "0x1f" << 31;
        QTest::newRow("minus zero") << "-0" << 0;
    }
    void acceptedNumber() {
        QFETCH(QString, Text);
        QFETCH(int, Cislo);
        // Size 13 differs from the other tests, so the slot a key takes comes from Najdi rather
        // than from mod 10.
        Spusti(*W, "13");
        QLineEdit* Edit = W->Hlavne<QLineEdit>("EditCislo");
        Napis(Edit, Text);
        Klikni(W->Hlavne("ButtonPridat"));
        QVERIFY(Recorder->Take().empty());
        // The key is looked up by its numeric value, so the typed spelling must have been
        // converted correctly, for example $1F to 31.
        const int32_t Pozicia = Hesovanie->Najdi(Cislo);
        QVERIFY(Pozicia >= 0);
        QCOMPARE(W->Panel(2), QStringLiteral("Zaplnenosť: 1"));

        Klikni(W->Hlavne("ButtonNajst"));
        QCOMPARE(Recorder->Messages.size(), std::size_t{1});
        // The found message echoes the field's text exactly as typed, not the converted number,
        // followed by the slot Najdi reports.
        QCOMPARE(QString::fromStdString(Recorder->Messages[0].Text),
                 QStringLiteral("Číslo %1 nájdené na pozícii %2.").arg(Text).arg(Pozicia));
        QCOMPARE(Recorder->Messages[0].Type, mtInformation);
        QCOMPARE(Edit->text(), Text);
    }

    // Nájsť changes nothing and so draws nothing: a mark on the bitmap survives it.
    void findDoesNotRedraw() {
        Spusti(*W, "10");
        Napis(W->Hlavne<QLineEdit>("EditCislo"), "3");
        Klikni(W->Hlavne("ButtonPridat"));
        // Marks the bitmap after the add; a search that redrew would erase the mark.
        const QImage Marked = Oznac();
        Klikni(W->Hlavne("ButtonNajst"));
        QCOMPARE(Recorder->Take().size(), std::size_t{1});
        QCOMPARE(Rgb(W->Main->Image1->Bitmap()), Marked);
        // Whereas a change redraws over the mark.
        Klikni(W->Hlavne("ButtonOdstranit"));
        QCOMPARE(Rgb(W->Main->Image1->Bitmap()), Reference(W->Main->Image1->size()));
    }

    // Enter on either key, with or without Shift or Ctrl, adds the number, and the
    // key still reaches the field.
    void enterAddsTheNumber_data() {
        QTest::addColumn<int>("Key");
        QTest::addColumn<int>("Modifiers");
        // Two keys crossed with three modifier choices give six rows.
        const std::pair<const char*, int> Keys[] = {{"Return", Qt::Key_Return},
                                                    {"keypad Enter", Qt::Key_Enter}};
        const std::pair<const char*, int> Mods[] = {
            {"alone", Qt::NoModifier}, {"Shift", Qt::ShiftModifier}, {"Ctrl", Qt::ControlModifier}};
        for (const auto& [KeyName, Key] : Keys)
            for (const auto& [ModName, Mod] : Mods) {
                // A real keypad Enter carries the keypad modifier, so those rows add it to
                // whatever modifier the row names.
                const int Keypad = Key == Qt::Key_Enter ? int(Qt::KeypadModifier) : 0;
                QTest::newRow((QByteArray(KeyName) + " " + ModName).constData())
                    << Key << (Mod | Keypad);
            }
    }
    void enterAddsTheNumber() {
        QFETCH(int, Key);
        QFETCH(int, Modifiers);
        Spusti(*W, "10");
        QLineEdit* Edit = W->Hlavne<QLineEdit>("EditCislo");
        Napis(Edit, "27");
        // Counts returnPressed so the test can see that the key was passed on to the field and not
        // swallowed by the add.
        QSignalSpy Reached(Edit, &QLineEdit::returnPressed);
        QTest::keyClick(Edit, Qt::Key(Key), Qt::KeyboardModifiers(Modifiers));
        QVERIFY(Recorder->Take().empty());
        QVERIFY(Hesovanie->Najdi(27) >= 0);
        QCOMPARE(W->Panel(2), QStringLiteral("Zaplnenosť: 1"));
        QCOMPARE(Edit->text(), QStringLiteral("27"));
        QCOMPARE(Reached.count(), 1);

        // The field keeps its text, so Enter again tries the same number again.
        QTest::keyClick(Edit, Qt::Key(Key), Qt::KeyboardModifiers(Modifiers));
        // 27 mod 10 is 7, so the second Enter finds the number already in slot 7 and reports it,
        // while the fill count stays 1.
        QCOMPARE(Recorder->Take(),
                 std::vector<std::string>(
                     {"Číslo, ktoré chcete vložiť, sa v poli už nachádza na pozícii 7!"}));
        QCOMPARE(W->Panel(2), QStringLiteral("Zaplnenosť: 1"));
    }

    void otherKeysOnlyType() {
        Spusti(*W, "10");
        QLineEdit* Edit = W->Hlavne<QLineEdit>("EditCislo");
        Napis(Edit, "12");
        // A blank goes into the text, making "12 ", which invalidNumberOnlyWarns shows is refused;
        // Tab adds nothing to the text, and neither key adds a number or shows a message.
        QTest::keyClick(Edit, Qt::Key_Space);
        QTest::keyClick(Edit, Qt::Key_Tab);
        QCOMPARE(Edit->text(), QStringLiteral("12 "));
        QCOMPARE(Hesovanie->Pocet, 0);
        QVERIFY(Recorder->Take().empty());
    }

    void fieldTakesAtMostTenCharacters() {
        Spusti(*W, "10");
        QLineEdit* Edit = W->Hlavne<QLineEdit>("EditCislo");
        // Typing 12 characters keeps the first 10, enough for every number up to 2147483647.
        Napis(Edit, "123456789012");
        QCOMPARE(Edit->text(), QStringLiteral("1234567890"));
    }

private:
    // Runs the steps of a round, checking after each the messages, the panels and
    // that the picture is the table's drawing.
    void Prebehni(const auto& Kroky) {
        // Step numbers start at 1 and are attached to every failed check, so a failure names the
        // row of the Kroky table.
        QLineEdit* Edit = W->Hlavne<QLineEdit>("EditCislo");
        int Cislo = 0;
        for (const TKrok& K : Kroky) {
            const QByteArray Step = QByteArray::number(++Cislo);
            if (K.Text)
                Napis(Edit, QString::fromUtf8(K.Text));
            // Read after typing but before the click, so the check below proves the command left
            // the field's text unchanged, also on steps that type nothing.
            const QString Typed = Edit->text();
            Klikni(W->Hlavne(Tlacidla[K.Tlacidlo]));
            // Exactly one message when the row expects one, otherwise none; a second message also
            // fails the check.
            QVERIFY2(Recorder->Messages.size() == (K.Sprava ? 1u : 0u), Step);
            if (K.Sprava) {
                const TSprava& M = Recorder->Messages.front();
                QVERIFY2(M.Text == K.Sprava, Step + " " + QByteArray::fromStdString(M.Text));
                QVERIFY2(M.Type == K.Typ, Step);
                QVERIFY2(M.Buttons == TMsgDlgButtons({mbOK}) && M.HelpCtx == 0, Step);
            }
            // Cleared so that each step counts only its own messages.
            Recorder->Messages.clear();
            QVERIFY2(W->Panel(2) == QString::fromUtf8(K.Panel2), Step + " " + W->Panel(2).toUtf8());
            QVERIFY2(W->Panel(3) == QString::fromUtf8(K.Panel3), Step + " " + W->Panel(3).toUtf8());
            QVERIFY2(Edit->text() == Typed, Step);
            // Every step, even one that only shows a message, must leave the bitmap equal to a
            // fresh drawing of the table at the current size.
            QVERIFY2(Rgb(W->Main->Image1->Bitmap()) == Reference(W->Main->Image1->size()), Step);
        }
    }

    // Puts a mark on the drawing, so that a redraw would show by its absence.
    QImage Oznac() {
        // Paints a solid square from (300,300) to (310,310) straight onto the canvas, bypassing
        // the table drawing, and returns the bitmap with the mark.
        TCanvas& Canvas = W->Main->Image1->Canvas();
        Canvas.Brush.Style = bsSolid;
        Canvas.Brush.Color = 0x00FF00;
        Canvas.FillRect({300, 300, 310, 310});
        return Rgb(W->Main->Image1->Bitmap());
    }
};

// Generates main, which creates the application object and runs the private slots in order.
QTEST_MAIN(TestNumberCommands)
#include "NumberCommandsTest.moc"
