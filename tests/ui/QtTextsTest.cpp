// Every dialog the program shows speaks Slovak, Qt's own buttons and captions
// included: each is opened the way the program opens it (the file dialogs from the
// main window's buttons and the picture's menu, the message boxes with each set of
// buttons the program asks for, the progress dialog), and no text on it is one of
// Qt's English ones.
#include "ui/widgets/QtTexts.h"

#include "platform/qt/QtMessageDlg.h"
#include "ui/UiFixture.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QDialog>
#include <QFileDialog>
#include <QProgressDialog>
#include <QSet>
#include <QTimer>
#include <QTreeView>
#include <functional>

namespace {

// Qt's English texts of the dialogs the program uses, without their & marks.
const QSet<QString> Anglicke{"Cancel",
                             "Open",
                             "Save",
                             "Yes",
                             "No",
                             "Close",
                             "Discard",
                             "Apply",
                             "Reset",
                             "Help",
                             "Abort",
                             "Retry",
                             "Ignore",
                             "Save All",
                             "Yes to All",
                             "No to All",
                             "Restore Defaults",
                             "Back",
                             "Forward",
                             "Parent Directory",
                             "Create New Folder",
                             "List View",
                             "Detail View",
                             "Look in:",
                             "File name:",
                             "Files of type:",
                             "Name",
                             "Size",
                             "Type",
                             "Date Modified",
                             "Show Details...",
                             "Hide Details...",
                             "Don't Save",
                             "Choose",
                             "New Folder"};

// Every text a user reads on the dialog: buttons (their text and tips), captions and
// the file list's column heads.
QStringList Texty(QWidget* Dialog) {
    QStringList T;
    for (auto* B : Dialog->findChildren<QAbstractButton*>())
        if (B->isVisible())
            T << B->text() << B->toolTip();
    for (auto* L : Dialog->findChildren<QLabel*>())
        if (L->isVisible())
            T << L->text();
    for (auto* V : Dialog->findChildren<QTreeView*>())
        for (int I = 0; V->model() && I < V->model()->columnCount(); ++I)
            T << V->model()->headerData(I, Qt::Horizontal).toString();
    T.removeAll(QString());
    return T;
}

QStringList Anglicky(const QStringList& Texty) {
    QStringList A;
    for (QString T : Texty)
        if (Anglicke.contains(T.remove(QLatin1Char('&')).trimmed()))
            A << T;
    return A;
}

} // namespace

class TestQtTexts : public TWindowTest {
    Q_OBJECT

    // Runs Otvor, which opens a modal dialog; reads the dialog's texts from inside its
    // loop and closes it. Returns the texts (empty when no dialog came).
    QStringList ZDialogu(const std::function<void()>& Otvor) {
        QStringList Precitane;
        bool Videny = false;
        QTimer Cakaj;
        connect(&Cakaj, &QTimer::timeout, [&] {
            auto* D = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!D)
                return;
            Cakaj.stop();
            Videny = true;
            Precitane = Texty(D);
            D->reject();
        });
        Cakaj.start(10);
        Otvor();
        Cakaj.stop();
        if (!Videny)
            return {};
        return Precitane;
    }

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        QuietPlatformNotices();
        InstallSlovakQtTexts();
    }

    void ourTableFillsOnlyTheGaps() {
        QCOMPARE(QString::fromUtf8(SlovakQtText("QPlatformTheme", "Cancel")),
                 QStringLiteral("Zrušiť"));
        QVERIFY(!SlovakQtText("QPlatformTheme", "Something else"));
        QVERIFY(!SlovakQtText("QLineEdit", "Cancel"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Zrušiť"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Áno"));
    }

    void dialogsShowNoEnglish_data() {
        QTest::addColumn<QString>("Dialog");
        for (const char* D : {"open a session", "save a session", "save the picture", "message OK",
                              "message Yes No Cancel", "message Save Discard Cancel", "progress"})
            QTest::newRow(D) << QString::fromLatin1(D);
    }
    void dialogsShowNoEnglish() {
        QFETCH(QString, Dialog);
        // Qt's own dialogs, as on a desktop without a platform theme of its own.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        Spusti(*W, QStringLiteral("7"));
        Napis(W->Hlavne<QLineEdit>("EditCislo"), QStringLiteral("5"));
        Klikni(W->Hlavne("ButtonPridat"));
        // The message boxes go to Qt's, not to the recorder.
        const TMessageDlgHandler Predtym = SetMessageDlgHandler(QtMessageDlg);
        QStringList T;
        if (Dialog == QLatin1String("open a session")) {
            T = ZDialogu([&] { Klikni(W->Hlavne("ButtonOtvorit")); });
        } else if (Dialog == QLatin1String("save a session")) {
            T = ZDialogu([&] { Klikni(W->Hlavne("ButtonUlozit")); });
        } else if (Dialog == QLatin1String("save the picture")) {
            auto* Menu = W->Main->findChild<QAction*>(QStringLiteral("ActionUlozitObrazok"));
            QVERIFY(Menu);
            T = ZDialogu([&] { Menu->trigger(); });
        } else if (Dialog == QLatin1String("progress")) {
            T = ZDialogu([&] {
                QProgressDialog P(W->Main.get());
                P.setWindowModality(Qt::ApplicationModal);
                P.exec();
            });
        } else {
            const TMsgDlgButtons Tlacidla = Dialog.endsWith(QLatin1String("OK"))
                                                ? TMsgDlgButtons{mbOK}
                                            : Dialog.contains(QLatin1String("Yes"))
                                                ? TMsgDlgButtons{mbYes, mbNo, mbCancel}
                                                : TMsgDlgButtons{mbSave, mbDiscard, mbCancel};
            T = ZDialogu([&] { MessageDlg("Text", mtWarning, Tlacidla, 0); });
        }
        SetMessageDlgHandler(Predtym);
        QVERIFY2(!T.isEmpty(), "no dialog came");
        QVERIFY2(Anglicky(T).isEmpty(), qPrintable(Anglicky(T).join(QStringLiteral(" | "))));
    }
};

QTEST_MAIN(TestQtTexts)
#include "QtTextsTest.moc"
