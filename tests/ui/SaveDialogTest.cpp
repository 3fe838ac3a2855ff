// Every save of the program, with a name typed without its suffix over a file that is
// there already: the question names the file as it will really be called, Nie leaves
// that file as it was and brings the dialog back, Áno replaces it.
#include "UiFixture.h"
#include "ui/comparison/UnitPorovnanie.h"
#include "ui/experiment/UnitExperiment.h"
#include "ui/picture/ImageView.h"
#include "ui/picture/ObrazokMenu.h"
#include "ui/trace/UnitPriebeh.h"
#include "ui/widgets/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <functional>

namespace {

enum TUlozenie {
    Relacia,
    Obrazok,
    GrafExperimentu,
    UdajeExperimentu,
    UdajePorovnania,
    ObrazokPorovnania,
    Priebeh
};

QByteArray Citaj(const QString& Cesta) {
    QFile F(Cesta);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray("(nedá sa čítať)");
}

} // namespace

class TestSaveDialog : public TWindowTest {
    Q_OBJECT

public:
    TestSaveDialog() {
        Dialogy_.setInterval(20);
        connect(&Dialogy_, &QTimer::timeout, this, [this] { Odpovedaj(); });
    }

private:
    // What the next save dialogs are answered with, in turn: a file name typed into the
    // folder Priecinok_, or an empty text for Zrušiť.
    std::deque<QString> Mena_;
    QString Priecinok_;
    QStringList Nadpisy_;
    QTimer Dialogy_;

    void Odpovedaj() {
        auto* D = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!D || !D->isVisible() || Mena_.empty())
            return;
        Nadpisy_ << D->windowTitle();
        const QString Meno = Mena_.front();
        Mena_.pop_front();
        if (Meno.isEmpty()) {
            D->reject();
            return;
        }
        D->setDirectory(Priecinok_);
        auto* Pole = D->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(Pole);
        Pole->setText(Meno); // as typed
        QMetaObject::invokeMethod(D, "accept", Qt::DirectConnection);
    }

    void Uloz(TUlozenie Co) {
        switch (Co) {
        case Relacia:
            Klikni(W->Hlavne("ButtonUlozit"));
            break;
        case Obrazok:
            W->Main->Image1->findChild<TObrazokMenu*>(QStringLiteral("ObrazokMenu"))
                ->UlozitObrazokClick();
            break;
        case GrafExperimentu:
            W->Main->FormExperiment()->ButtonUlozitGrafClick(nullptr);
            break;
        case UdajeExperimentu:
            W->Main->FormExperiment()->ButtonUlozitUdajeClick(nullptr);
            break;
        case UdajePorovnania:
        case ObrazokPorovnania: {
            Klikni(W->Hlavne("ButtonPorovnanie"));
            auto* O = W->Main->findChild<TFormPorovnanie*>("FormPorovnanie");
            QVERIFY(O);
            O->PouziZoznam(QStringLiteral("5 15 25"));
            emit(Co == UdajePorovnania ? O->ButtonUlozitUdaje : O->ButtonUlozitObrazok)->clicked();
            break;
        }
        case Priebeh:
            emit W->Main->FormPriebeh()->ButtonUlozit->clicked();
            break;
        }
    }

private slots:
    void nameWithoutSuffixIsAskedFor_data() {
        QTest::addColumn<int>("Co");
        QTest::addColumn<QString>("Pripona");
        QTest::addColumn<bool>("Zapise"); // whether this save has something to write here
        QTest::newRow("session") << int(Relacia) << "hesovanie" << true;
        QTest::newRow("table picture") << int(Obrazok) << "png" << true;
        QTest::newRow("experiment chart") << int(GrafExperimentu) << "png" << true;
        // Without a run the experiment has no data: the question still comes first.
        QTest::newRow("experiment data") << int(UdajeExperimentu) << "csv" << false;
        QTest::newRow("comparison data") << int(UdajePorovnania) << "csv" << true;
        QTest::newRow("comparison picture") << int(ObrazokPorovnania) << "png" << true;
        QTest::newRow("trace") << int(Priebeh) << "csv" << true;
    }
    void nameWithoutSuffixIsAskedFor() {
        QFETCH(int, Co);
        QFETCH(QString, Pripona);
        QFETCH(bool, Zapise);
        QTemporaryDir Dir;
        Priecinok_ = Dir.path();
        const QString Cesta = Dir.filePath(QStringLiteral("lekcia.") + Pripona);
        {
            QFile F(Cesta);
            QVERIFY(F.open(QIODevice::WriteOnly));
            F.write("stary obsah");
        }
        Spusti(*W, "10");
        Napis(W->Hlavne<QLineEdit>("EditCislo"), "5");
        Klikni(W->Hlavne("ButtonPridat"));
        Recorder->Take();
        const std::string Otazka =
            "Súbor „lekcia." + Pripona.toStdString() + "“ už existuje. Nahradiť ho?";

        // Nie: the dialog comes back, and Zrušiť there leaves everything.
        Mena_ = {QStringLiteral("lekcia"), QString()};
        Nadpisy_.clear();
        Recorder->Answer(mrNo);
        Dialogy_.start();
        Uloz(static_cast<TUlozenie>(Co));
        Dialogy_.stop();
        QVERIFY(Mena_.empty());
        QCOMPARE(Nadpisy_.size(), 2);
        QCOMPARE(Nadpisy_[0], Nadpisy_[1]);
        QCOMPARE(Recorder->Messages.size(), std::size_t{1});
        QCOMPARE(Recorder->Messages[0].Text, Otazka);
        QCOMPARE(Recorder->Messages[0].Type, mtConfirmation);
        QVERIFY((Recorder->Messages[0].Buttons == TMsgDlgButtons{mbYes, mbNo}));
        Recorder->Take();
        QCOMPARE(Citaj(Cesta), QByteArray("stary obsah"));
        QCOMPARE(QDir(Priecinok_).entryList(QDir::Files), QStringList{QFileInfo(Cesta).fileName()});

        // Áno: the file with the suffix is replaced, and no other file appears.
        Mena_ = {QStringLiteral("lekcia")};
        Recorder->Answer(mrYes);
        Dialogy_.start();
        Uloz(static_cast<TUlozenie>(Co));
        Dialogy_.stop();
        QCOMPARE(Recorder->Take(), std::vector<std::string>{Otazka});
        QCOMPARE(Citaj(Cesta) != QByteArray("stary obsah"), Zapise);
        QCOMPARE(QDir(Priecinok_).entryList(QDir::Files), QStringList{QFileInfo(Cesta).fileName()});
    }

    // A new name gets its suffix without any question; a name with the suffix of one of
    // the types keeps it, another suffix gets the chosen type's.
    void suffixes_data() {
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<QString>("Saved");
        QTest::newRow("bare") << "nova"
                              << "nova.hesovanie";
        QTest::newRow("own suffix") << "nova.hesovanie"
                                    << "nova.hesovanie";
        QTest::newRow("own suffix in capitals") << "NOVA.HESOVANIE"
                                                << "NOVA.HESOVANIE";
        QTest::newRow("a dot in the name") << "lekcia.v2"
                                           << "lekcia.v2.hesovanie";
        QTest::newRow("only the suffix") << ".hesovanie"
                                         << ".hesovanie.hesovanie";
    }
    void suffixes() {
        QFETCH(QString, Typed);
        QFETCH(QString, Saved);
        QTemporaryDir Dir;
        Priecinok_ = Dir.path();
        Spusti(*W, "10");
        Mena_ = {Typed};
        Dialogy_.start();
        Uloz(Relacia);
        Dialogy_.stop();
        QVERIFY(Recorder->Take().empty());
        QCOMPARE(QDir(Priecinok_).entryList(QDir::Files | QDir::Hidden), QStringList{Saved});
    }

    void filterSuffix_data() {
        QTest::addColumn<QString>("Filter");
        QTest::addColumn<QString>("Pripona");
        QTest::newRow("png") << "Obrázok PNG (*.png)"
                             << "png";
        QTest::newRow("session") << "Relácie hešovania (*.hesovanie)"
                                 << "hesovanie";
        QTest::newRow("no pattern") << "Všetko"
                                    << "";
    }
    void filterSuffix() {
        QFETCH(QString, Filter);
        QFETCH(QString, Pripona);
        QCOMPARE(PriponaFiltra(Filter), Pripona);
    }
};

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication App(argc, argv);
    TestSaveDialog Test;
    return QTest::qExec(&Test, argc, argv);
}
#include "SaveDialogTest.moc"
