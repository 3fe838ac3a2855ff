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
    void initTestCase() { QVERIFY(InstallSlovakQtTexts()); }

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
        QWidget Owner;
        Owner.show();
        QVERIFY(QTest::qWaitForWindowActive(&Owner));

        struct {
            bool Seen = false;
            QString Title, Text;
            int Icon = -1;
            Qt::WindowModality Modality = Qt::NonModal;
            QStringList Buttons;
        } Box;
        QTimer Answer;
        connect(&Answer, &QTimer::timeout, [&] {
            auto* Shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!Shown)
                return;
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
        const int Result = QtMessageDlg(Text.toStdString(), TMsgDlgType(Type), {mbOK}, 0);
        QVERIFY(Box.Seen);
        QCOMPARE(Result, mrOk);
        QCOMPARE(Box.Title, QStringLiteral("Hešovanie"));
        QCOMPARE(Box.Text, Text);
        QCOMPARE(Box.Icon, Icon);
        QVERIFY(Box.Modality != Qt::NonModal);
        QCOMPARE(Box.Buttons, QStringList({"OK"}));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The texts a user meets in the number field's context menu.
    void qtTextsAreSlovak() {
        QLineEdit Edit;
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

QTEST_MAIN(TestMessageBox)
#include "MessageBoxTest.moc"
