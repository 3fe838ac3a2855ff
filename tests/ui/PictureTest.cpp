// The picture's menu: the saved PNG is the bitmap, the SVG is valid XML with the slot
// boxes and keys, the clipboard gets the bitmap, and a file that cannot be written
// gets a warning and leaves nothing behind.
#include "UiFixture.h"
#include "picture/Kontrast.h"
#include "ui/picture/ImageView.h"
#include "ui/picture/ObrazokMenu.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

// Dir lives as long as the test object, so every file saved by the tests that use it ends up in
// one folder, which is removed when the object is destroyed.
class TestPicture : public TWindowTest {
    Q_OBJECT

    QTemporaryDir Dir;

    TObrazokMenu& Menu() const {
        // Finds the picture's menu object among the image view's children by its object name.
        return *W->Main->Image1->findChild<TObrazokMenu*>(QStringLiteral("ObrazokMenu"));
    }
    void Tabulka(int Forma) {
        // Builds a size 40 table; Forma 0 is closed hashing and 1 open, as the data rows name
        // them.
        Spusti(*W, "40", Forma);
        // Adds five keys, including 123456789 so that a long key appears in the picture; with open
        // hashing this gives the five node boxes counted in svgHoldsTheSlotBoxes.
        for (const char* K : {"7", "47", "87", "123456789", "0"}) {
            Napis(W->Hlavne<QLineEdit>("EditCislo"), K);
            Klikni(W->Hlavne("ButtonPridat"));
        }
    }

private slots:
    void menuOnThePicture() {
        QMenu* M = Menu().Menu();
        QStringList Texty;
        for (QAction* A : M->actions())
            Texty << A->text();
        // Empty strings are separators, so the check covers both the Slovak texts and how the menu
        // is grouped.
        QCOMPARE(Texty,
                 QStringList({"Uložiť obrázok…", "Kopírovať obrázok", QString(), "Kontrastné farby",
                              QString(), "Zväčšiť", "Zmenšiť", "100 %", "Prispôsobiť", QString(),
                              "Prezentácia", QString(), "Zobraziť"}));
        // Emitting the signal directly opens the menu as a right click at (100,100) would;
        // QTRY_VERIFY then waits, since the popup may appear only after events are processed.
        emit W->Main->Image1->customContextMenuRequested(QPoint(100, 100));
        QTRY_VERIFY(M->isVisible());
        QVERIFY(!M->actions()[0]->isEnabled()); // no table, no picture
        QVERIFY(M->actions()[3]->isEnabled());  // the zoom needs none
        M->hide();
        // Once a table is drawn, both saving and copying the picture become available.
        Tabulka(0);
        emit W->Main->Image1->customContextMenuRequested(QPoint(100, 100));
        QTRY_VERIFY(M->isVisible());
        QVERIFY(M->actions()[0]->isEnabled() && M->actions()[1]->isEnabled());
        M->hide();
    }

    // The contrast option changes the layer's colours, never the table's bitmap.
    void contrastOptionLeavesTheBitmap() {
        Tabulka(0);
        QAction* Kontrast = W->Main->findChild<QAction*>("ActionKontrastneFarby");
        QVERIFY(Kontrast && Kontrast->isCheckable() && !Kontrast->isChecked());
        // The contrast setting is read through a free function, so it holds for the whole program,
        // not just for this window.
        QVERIFY(!KontrastneFarby());
        const QImage Pred = Rgb(W->Main->Image1->Bitmap());
        Kontrast->trigger();
        QVERIFY(KontrastneFarby());
        // With contrast on, the colour for the current frame must come from the contrast palette.
        QCOMPARE(FarbaRamu(TStylRamu::Aktualny), PaletaObrazka(true).Ram(TStylRamu::Aktualny));
        QCOMPARE(Rgb(W->Main->Image1->Bitmap()), Pred);
        // Turning the option off again keeps later tests from starting with contrast colours.
        Kontrast->trigger();
        QVERIFY(!KontrastneFarby());
    }

    void pngIsTheBitmap_data() {
        QTest::addColumn<int>("Forma");
        QTest::newRow("closed") << 0;
        QTest::newRow("open") << 1;
    }
    void pngIsTheBitmap() {
        QFETCH(int, Forma);
        Tabulka(Forma);
        const QString Cesta = Dir.filePath("t.png");
        // Uloz picks the format from the .png suffix; the saved image must match the bitmap in
        // size and in every pixel after Rgb.
        QVERIFY(Menu().Uloz(Cesta));
        QImage Ulozeny(Cesta);
        QCOMPARE(Ulozeny.size(), W->Main->Image1->Bitmap().size());
        QCOMPARE(Rgb(Ulozeny), Rgb(W->Main->Image1->Bitmap()));
        // Copying puts the same bitmap on the clipboard, checked pixel by pixel after Rgb.
        Menu().KopirovatObrazokClick();
        QCOMPARE(Rgb(QGuiApplication::clipboard()->image()), Rgb(W->Main->Image1->Bitmap()));
    }

    void svgHoldsTheSlotBoxes_data() {
        QTest::addColumn<int>("Forma");
        QTest::newRow("closed") << 0;
        QTest::newRow("open") << 1;
    }
    void svgHoldsTheSlotBoxes() {
        QFETCH(int, Forma);
        Tabulka(Forma);
        const QString Cesta = Dir.filePath("t.svg");
        QVERIFY(Menu().Uloz(Cesta));
        QFile F(Cesta);
        QVERIFY(F.open(QIODevice::ReadOnly));
        QXmlStreamReader Xml(&F);
        int Obdlzniky = 0, Siroke = 0;
        QStringList Texty;
        while (!Xml.atEnd()) {
            if (Xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (Xml.name() == QLatin1String("rect")) {
                ++Obdlzniky;
                // A slot or node box: 90 pixels wide, drawn through the pixel centres.
                if (Xml.attributes().value("width").toDouble() == 89)
                    ++Siroke;
            } else if (Xml.name() == QLatin1String("text")) {
                // IncludeChildElements also gathers text held in child elements, and trimming
                // removes layout whitespace.
                Texty << Xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            }
        }
        QVERIFY2(!Xml.hasError(), qPrintable(Xml.errorString()));
        // The 40 slot boxes, and for open hashing the 5 node boxes.
        QCOMPARE(Siroke, 40 + (Forma == 1 ? 5 : 0));
        // Other rectangles, such as a background, are allowed beside the counted boxes.
        QVERIFY(Obdlzniky >= Siroke);
        // 0 and 39 are the first and last slot numbers of the size 40 table; 123456789 and 47 are
        // stored keys.
        for (const char* T : {"0", "39", "123456789", "47"})
            QVERIFY2(Texty.contains(QString::fromLatin1(T)), T);
    }

    void unwritableFilesWarn_data() {
        QTest::addColumn<QString>("Meno");
        QTest::addColumn<QString>("Sprava");
        QTest::newRow("a folder") << "priecinok"
                                  << "Obrázok sa nepodarilo uložiť. „priecinok“ je "
                                     "priečinok; zvoľte meno súboru.";
        QTest::newRow("missing folder") << "nie/je/t.png"
                                        << "Obrázok sa nepodarilo uložiť. "
                                           "Priečinok „%1/nie/je“ neexistuje.";
    }
    void unwritableFilesWarn() {
        QFETCH(QString, Meno);
        QFETCH(QString, Sprava);
        // A fresh empty folder per row, holding only the subfolder priecinok, so the final listing
        // sees only what the failed save left.
        QTemporaryDir Prazdny;
        QDir(Prazdny.path()).mkdir("priecinok");
        Tabulka(0);
        Recorder->Take();
        // Row one saves onto the subfolder's name; row two names folders that do not exist.
        QVERIFY(!Menu().Uloz(QDir(Prazdny.path()).filePath(Meno)));
        const auto Spravy = Recorder->Take();
        QCOMPARE(Spravy.size(), std::size_t{1});
        // The missing-folder message contains the absolute path, so %1 is replaced by the
        // temporary folder's path before comparing.
        QCOMPARE(QString::fromStdString(Spravy[0]), Sprava.replace("%1", Prazdny.path()));
        // Nothing half-written stays behind.
        QCOMPARE(QDir(Prazdny.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // An image the PNG encoder refuses is reported like a failed write: no empty file,
    // and an older picture of that name stays as it was.
    void failedEncodeWarnsAndKeepsTheOldFile() {
        // A local folder, separate from the member Dir, so only this test's files are listed at
        // the end.
        QTemporaryDir Dir;
        const QString Cesta = QDir(Dir.path()).filePath("t.png");
        // First writes a valid 4×4 picture so there is an existing file the failed save must not
        // touch.
        QVERIFY(UlozPng(QImage(4, 4, QImage::Format_RGB32), Cesta));
        QFile Stary(Cesta);
        QVERIFY(Stary.open(QIODevice::ReadOnly));
        const QByteArray Predtym = Stary.readAll();
        Stary.close();
        Recorder->Take();
        // A null QImage cannot be encoded, so UlozPng must return false and warn, naming only the
        // file name.
        QVERIFY(!UlozPng(QImage(), Cesta));
        const auto Spravy = Recorder->Take();
        QCOMPARE(Spravy.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(Spravy[0]),
                 QStringLiteral("Obrázok sa nepodarilo uložiť. Zápis súboru „t.png“ zlyhal; "
                                "súbor nebol uložený."));
        QVERIFY(Stary.open(QIODevice::ReadOnly));
        QCOMPARE(Stary.readAll(), Predtym);
        // The old file keeps its exact bytes, and no other file, hidden or not, remains beside it.
        QCOMPARE(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"t.png"});
    }
};

QTEST_MAIN(TestPicture)
#include "PictureTest.moc"
