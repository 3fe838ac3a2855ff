/*
 * Builds the image view's context menu and runs its commands: saving the table's picture, copying
 * it to the clipboard, switching to contrast colours, and zooming. Saving goes from
 * UlozitObrazokClick, which asks for a path, to Uloz, which picks the format by the file's suffix.
 * An SVG is drawn anew by SvgTabulky as shapes, while a PNG takes the view's bitmap. Priecinok_
 * remembers the folder of the last successful save. Zoom_ lists the zoom actions so the menu
 * handler can keep them enabled when there is no table.
 */
#include "ui/picture/ObrazokMenu.h"

#include "picture/Kontrast.h"
#include "platform/Dialogs.h"
#include "platform/qt/PainterCanvas.h"
#include "ui/picture/ImageView.h"
#include "ui/state/StavTabulky.h"
#include "ui/widgets/SaveFile.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMenu>
#include <QPainter>
#include <QShortcut>
#include <QSvgGenerator>
#include <algorithm>

namespace {

// QFileInfo::suffix is the text after the last dot, compared case-insensitively: "a.SVG" counts as
// SVG, "a.svg.png" does not.
bool JeSvg(const QString& Cesta) {
    return QFileInfo(Cesta).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
}

std::string VarovanieObrazka(const QString& Dovod) {
    return (QStringLiteral("Obrázok sa nepodarilo uložiť. ") + Dovod).toStdString();
}

} // namespace

// The SVG goes into a memory buffer, so the file itself is opened only by SaveFileOrWarn. The view
// box equals the size, giving one SVG unit per bitmap pixel.
QByteArray SvgTabulky(int Width, int Height) {
    QByteArray Data;
    QBuffer Buffer(&Data);
    Buffer.open(QIODevice::WriteOnly);
    QSvgGenerator Svg;
    Svg.setOutputDevice(&Buffer);
    Svg.setSize(QSize(Width, Height));
    Svg.setViewBox(QRect(0, 0, Width, Height));
    Svg.setResolution(96);
    Svg.setTitle(QStringLiteral("Hešovanie"));
    QPainter Painter(&Svg);
    TPainterImage Image(Painter, Width, Height);
    if (Hesovanie)
        Hesovanie->Vykresli(Image);
    // Ending the painter makes the generator write the rest of the document; returning Data before
    // this would hand back a truncated SVG.
    Painter.end();
    return Data;
}

TObrazokMenu::TObrazokMenu(TImageView& Obrazok)
    : QObject(&Obrazok), Obrazok_(Obrazok), Menu_(new QMenu(&Obrazok)) {
    setObjectName(QStringLiteral("ObrazokMenu"));
    Menu_->setObjectName(QStringLiteral("MenuObrazok"));
    QAction* Ulozit = Menu_->addAction(QStringLiteral("Uložiť obrázok…"));
    Ulozit->setObjectName(QStringLiteral("ActionUlozitObrazok"));
    Ulozit->setToolTip(QStringLiteral("Uloží obrázok tabuľky ako PNG alebo SVG"));
    QAction* Kopirovat = Menu_->addAction(QStringLiteral("Kopírovať obrázok"));
    Kopirovat->setObjectName(QStringLiteral("ActionKopirovatObrazok"));
    Kopirovat->setToolTip(QStringLiteral("Skopíruje obrázok tabuľky do schránky"));
    Menu_->addSeparator();
    // For a projector: stronger colours over the table, never in the table's bitmap.
    QAction* Kontrast = Menu_->addAction(QStringLiteral("Kontrastné farby"));
    Kontrast->setObjectName(QStringLiteral("ActionKontrastneFarby"));
    Kontrast->setToolTip(
        QStringLiteral("Zvýraznenia a zväčšený obrázok v tmavších, kontrastnejších farbách"));
    Kontrast->setCheckable(true);
    Kontrast->setChecked(KontrastneFarby());
    // Turning the option off leaves Prefarbenie empty, so the view paints the drawing's own
    // colours again.
    connect(Kontrast, &QAction::toggled, this, [this](bool Zapnute) {
        NastavKontrastneFarby(Zapnute);
        // The zoomed drawing takes the contrast palette's fills and text; the bitmap
        // keeps its pixels, and the layer is painted again in the new colours.
        TPrefarbenie Prefarbenie;
        if (Zapnute)
            Prefarbenie = [](TColor Farba) {
                const TPaleta& P = PaletaObrazka(true);
                return Farba == clWhite        ? P.Volne
                       : Farba == clSvetloSiva ? P.Obsadene
                       : Farba == clBlack      ? P.Text
                                               : Farba;
            };
        Obrazok_.NastavPaletu(std::move(Prefarbenie));
        // Passes the bitmap's own dimensions, so the size stays the same and only the repaint
        // follows.
        Obrazok_.SetBitmapSize(Obrazok_.Bitmap().width(), Obrazok_.Bitmap().height());
    });
    connect(Ulozit, &QAction::triggered, this, [this] { UlozitObrazokClick(); });
    connect(Kopirovat, &QAction::triggered, this, [this] { KopirovatObrazokClick(); });

    // The zoom, with its shortcuts working anywhere in the main window.
    Menu_->addSeparator();
    // Each zoom action is also added to the main window, so its shortcut fires while the menu is
    // closed. Recording it in Zoom_ keeps it out of the enabling rule below.
    const auto Priblizenie = [this, &Obrazok](const char* Meno, const QString& Text,
                                              const QString& Tip, QList<QKeySequence> Klavesy,
                                              auto Akcia) {
        QAction* A = Menu_->addAction(Text);
        A->setObjectName(QString::fromLatin1(Meno));
        A->setToolTip(Tip);
        A->setShortcuts(Klavesy);
        A->setShortcutContext(Qt::WindowShortcut);
        Obrazok.window()->addAction(A);
        connect(A, &QAction::triggered, &Obrazok, Akcia);
        Zoom_.push_back(A);
        return A;
    };
    Priblizenie("ActionZvacsit", QStringLiteral("Zväčšiť"),
                QStringLiteral("Zväčší obrázok tabuľky o jeden stupeň"),
                {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                [&Obrazok] { Obrazok.Zvacsi(); });
    Priblizenie("ActionZmensit", QStringLiteral("Zmenšiť"),
                QStringLiteral("Zmenší obrázok tabuľky o jeden stupeň"),
                {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [&Obrazok] { Obrazok.Zmensi(); });
    Priblizenie("ActionPovodnaVelkost", QStringLiteral("100 %"),
                QStringLiteral("Ukáže tabuľku v pôvodnej veľkosti"),
                {QKeySequence(Qt::CTRL | Qt::Key_0)},
                [&Obrazok] { Obrazok.NastavPriblizenie(100); });
    Priblizenie("ActionPrisposobit", QStringLiteral("Prispôsobiť"),
                QStringLiteral("Zväčší tabuľku tak, aby celá zaplnila obrázok"),
                {QKeySequence(Qt::CTRL | Qt::Key_9)}, [&Obrazok] { Obrazok.Prisposob(); });

    Obrazok.setContextMenuPolicy(Qt::CustomContextMenu);
    Obrazok.setAccessibleName(QStringLiteral("Obrázok tabuľky"));
    // Runs on every request, so the menu reflects whether a table exists at that moment. Every
    // action other than the zoom ones and the contrast option is enabled only with a table,
    // including entries that others add to the menu later.
    connect(&Obrazok, &QWidget::customContextMenuRequested, this, [this](const QPoint& Bod) {
        const bool Tabulka = Hesovanie != nullptr;
        for (QAction* A : Menu_->actions())
            if (std::find(Zoom_.begin(), Zoom_.end(), A) == Zoom_.end() &&
                A->objectName() != QLatin1String("ActionKontrastneFarby"))
                A->setEnabled(Tabulka);
        Menu_->popup(Obrazok_.mapToGlobal(Bod));
    });
    // From the keyboard: Shift+F10 anywhere in the window opens the same menu.
    auto* Klaves = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), Obrazok.window());
    Klaves->setObjectName(QStringLiteral("SkratkaMenuObrazka"));
    connect(Klaves, &QShortcut::activated, this,
            [this] { emit Obrazok_.customContextMenuRequested(QPoint(20, 20)); });
}

// The dialog offers "tabulka.png" in the last folder used, or the home folder before any save. A
// cancelled dialog returns an empty path and nothing happens.
void TObrazokMenu::UlozitObrazokClick() {
    if (!Hesovanie)
        return;
    const QString Cesta = KamUlozit(
        Obrazok_.window(), QStringLiteral("Uložiť obrázok"),
        QDir(Priecinok_.isEmpty() ? QDir::homePath() : Priecinok_).filePath("tabulka.png"),
        {QStringLiteral("Obrázok PNG (*.png)"), QStringLiteral("Vektorový obrázok SVG (*.svg)")});
    if (Cesta.isEmpty())
        return;
    // The folder is remembered only after a successful write, so a failed save does not change the
    // next default.
    if (Uloz(Cesta))
        Priecinok_ = QFileInfo(Cesta).absolutePath();
}

void TObrazokMenu::KopirovatObrazokClick() {
    if (Hesovanie)
        QGuiApplication::clipboard()->setImage(Obrazok_.Bitmap());
}

// For example, "x.SVG" is drawn as SVG at the bitmap's width and height. The write counts as
// successful only if every byte of it is written.
bool TObrazokMenu::Uloz(const QString& Cesta) {
    if (JeSvg(Cesta)) {
        const QByteArray Data = SvgTabulky(Obrazok_.Bitmap().width(), Obrazok_.Bitmap().height());
        return SaveFileOrWarn(
            Cesta, [&Data](QIODevice& Subor) { return Subor.write(Data) == Data.size(); },
            VarovanieObrazka);
    }
    return UlozPng(Obrazok_.Bitmap(), Cesta);
}

// The encoder is always given "png", so a path such as "x.jpg" still receives PNG data.
bool UlozPng(const QImage& Obrazok, const QString& Cesta) {
    // Encoded straight into the file: an image the encoder refuses is a failed write,
    // never an empty file.
    return SaveFileOrWarn(
        Cesta, [&Obrazok](QIODevice& Subor) { return QImageWriter(&Subor, "png").write(Obrazok); },
        VarovanieObrazka);
}
