// The desktop program's message boxes and Qt's own texts in Slovak. Here a real
// modal box runs; a timer answers it from inside its event loop.
#include "platform/qt/QtMessageDlg.h"
#include "ui/widgets/QtTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <memory>

class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every test and aborts the whole run if the Slovak Qt texts cannot be
    // installed, since later checks compare against Slovak button and menu texts.
    void initTestCase() { QVERIFY(InstallSlovakQtTexts()); }

    // Each row pairs one of the program's message types with the QMessageBox icon it must produce,
    // so both the mapping and the passing of the text are checked.
    void showsAModalBoxWithOneOkButton_data() {
        QTest::addColumn<int>("Type");
        QTest::addColumn<int>("Icon");
        QTest::addColumn<QString>("Text");
        QTest::newRow("warning") << int(mtWarning) << int(QMessageBox::Warning)
                                 << "Musíte zadať nezáporné celé číslo.";
        QTest::newRow("information") << int(mtInformation) << int(QMessageBox::Information)
                                     << "Číslo $1F nájdené na pozícii 5.";
    }
    void showsAModalBoxWithOneOkButton() {
        QFETCH(int, Type);
        QFETCH(int, Icon);
        QFETCH(QString, Text);
        // A shown, active owner window exists before the box opens, so the box has a window to be
        // modal over and activeModalWidget has something to report afterwards.
        QWidget Owner;
        Owner.show();
        QVERIFY(QTest::qWaitForWindowActive(&Owner));

        // Captures what the box showed while it is still open: once the timer clicks OK the box is
        // gone and can no longer be inspected.
        struct {
            bool Seen = false;
            QString Title, Text;
            int Icon = -1;
            Qt::WindowModality Modality = Qt::NonModal;
            QStringList Buttons;
        } Box;
        // QtMessageDlg blocks in the box's own event loop, so the answer must come from a timer
        // that fires inside that loop; it polls every 10 ms until a modal QMessageBox appears.
        QTimer Answer;
        connect(&Answer, &QTimer::timeout, [&] {
            auto* Shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!Shown)
                return;
            // Stopping on the first sighting makes the box answered exactly once, even if the
            // timer would fire again before the click closes it.
            Answer.stop();
            Box.Seen = true;
            Box.Title = Shown->windowTitle();
            Box.Text = Shown->text();
            Box.Icon = Shown->icon();
            Box.Modality = Shown->windowModality();
            for (QAbstractButton* B : Shown->buttons())
                Box.Buttons << B->text();
            QTest::mouseClick(Shown->button(QMessageBox::Ok), Qt::LeftButton);
        });
        Answer.start(10);
        // Asks for the single OK button with help context 0; the call returns only after the timer
        // has clicked OK.
        const int Result = QtMessageDlg(Text.toStdString(), TMsgDlgType(Type), {mbOK}, 0);
        QVERIFY(Box.Seen);
        QCOMPARE(Result, mrOk);
        QCOMPARE(Box.Title, QStringLiteral("Hešovanie"));
        QCOMPARE(Box.Text, Text);
        QCOMPARE(Box.Icon, Icon);
        QVERIFY(Box.Modality != Qt::NonModal);
        QCOMPARE(Box.Buttons, QStringList({"OK"}));
        // No modal widget may remain once the call has returned, so the box has really closed and
        // is not merely hidden.
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Each set of buttons is shown as given, with Slovak texts, and the button pressed
    // is the result; Esc is Zrušiť where there is one.
    void showsTheButtonsAskedFor_data() {
        QTest::addColumn<QList<int>>("Buttons");
        QTest::addColumn<QStringList>("Texts");
        QTest::addColumn<QString>("Press"); // a button's text, or "Esc"
        QTest::addColumn<int>("Result");
        // The save question offers Uložiť, Neuložiť and Zrušiť; its texts are listed in sorted
        // order because the test sorts both lists before comparing.
        const QList<int> Ulozit{mbSave, mbDiscard, mbCancel};
        const QStringList UlozitTexty{"Neuložiť", "Uložiť", "Zrušiť"};
        QTest::newRow("save question: Uložiť") << Ulozit << UlozitTexty << "Uložiť" << mrSave;
        QTest::newRow("save question: Neuložiť")
            << Ulozit << UlozitTexty << "Neuložiť" << mrDiscard;
        QTest::newRow("save question: Zrušiť") << Ulozit << UlozitTexty << "Zrušiť" << mrCancel;
        // Esc is not a button text, so the handler presses the key instead; with Zrušiť present it
        // must give mrCancel.
        QTest::newRow("save question: Esc") << Ulozit << UlozitTexty << "Esc" << mrCancel;
        QTest::newRow("yes or no: Áno")
            << QList<int>{mbYes, mbNo} << QStringList{"Nie", "Áno"} << "Áno" << mrYes;
        QTest::newRow("yes or no: Nie")
            << QList<int>{mbYes, mbNo} << QStringList{"Nie", "Áno"} << "Nie" << mrNo;
        QTest::newRow("OK or cancel: OK")
            << QList<int>{mbOK, mbCancel} << QStringList{"OK", "Zrušiť"} << "OK" << mrOk;
        // An empty button set still yields one OK button, and pressing it gives mrOk.
        QTest::newRow("no buttons: OK") << QList<int>{} << QStringList{"OK"} << "OK" << mrOk;
    }
    void showsTheButtonsAskedFor() {
        QFETCH(QList<int>, Buttons);
        QFETCH(QStringList, Texts);
        QFETCH(QString, Press);
        QFETCH(int, Result);
        // Turns the row's plain ints into the program's button set, keeping the order in which the
        // row lists them.
        TMsgDlgButtons Set;
        for (int B : Buttons)
            Set << TMsgDlgBtn(B);
        QWidget Owner;
        Owner.show();
        QVERIFY(QTest::qWaitForWindowActive(&Owner));

        QStringList Shown;
        QStringList Names;
        QTimer Answer;
        connect(&Answer, &QTimer::timeout, [&] {
            auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!Box)
                return;
            Answer.stop();
            for (QAbstractButton* B : Box->buttons()) {
                Shown << B->text();
                Names << B->objectName();
                // The button is chosen by its visible text, so a wrong Slovak text leaves it
                // unpressed and the result comparison fails.
                if (B->text() == Press)
                    QTest::mouseClick(B, Qt::LeftButton);
            }
            if (Press == "Esc")
                QTest::keyClick(Box, Qt::Key_Escape);
        });
        Answer.start(10);
        QCOMPARE(QtMessageDlg("Relácia má neuložené zmeny. Uložiť ich?", mtConfirmation, Set, 0),
                 Result);
        // Both lists are sorted, so the button order, which the platform's layout decides, is not
        // part of the check.
        Shown.sort();
        Texts.sort();
        QCOMPARE(Shown, Texts);
        // Every button must carry an object name; an empty name for any button fails the test.
        QVERIFY(!Names.contains(QString()));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The texts a user meets in the number field's context menu.
    void qtTextsAreSlovak() {
        QLineEdit Edit;
        // createStandardContextMenu hands the new menu to the caller, so the unique_ptr deletes it
        // when the test ends.
        std::unique_ptr<QMenu> Menu(Edit.createStandardContextMenu());
        QStringList Texts;
        for (QAction* A : Menu->actions())
            if (!A->isSeparator())
                Texts << A->text().section(QLatin1Char('\t'), 0, 0);
        QCOMPARE(Texts.first(), QStringLiteral("&Späť"));
        QVERIFY(Texts.contains(QStringLiteral("&Kopírovať")));
        QVERIFY(Texts.contains(QStringLiteral("Vybrať všetko")));
    }
};

// Generates main, which creates the application object and runs every private slot above in order.
QTEST_MAIN(TestMessageBox)
#include "MessageBoxTest.moc"
