// The picture's context menu: "Uložiť obrázok…" (PNG with exactly the table's pixels,
// or SVG drawn by the same table drawing as shapes) and "Kopírovať obrázok", then the
// zoom: "Zväčšiť", "Zmenšiť", "100 %" and "Prispôsobiť", whose shortcuts (Ctrl++,
// Ctrl+−, Ctrl+0, Ctrl+9) work anywhere in the main window, and the option
// "Kontrastné farby" (picture/Kontrast.h), off until chosen. Both files and the
// clipboard get the bitmap at its own size, whatever the zoom. Presentation and the
// analysis views' "Zobraziť" submenu (ui/analysis/Pohlady.h) add their entries after.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QAction;
class QImage;
class QMenu;
class TImageView;

class TObrazokMenu : public QObject {
    Q_OBJECT
public:
    explicit TObrazokMenu(TImageView& Obrazok);

    QMenu* Menu() const { return Menu_; }

    void UlozitObrazokClick();
    void KopirovatObrazokClick();

    // Writes the picture to Cesta: SVG for a name ending in .svg, PNG otherwise.
    // Warns and returns false when the file cannot be written.
    bool Uloz(const QString& Cesta);

private:
    TImageView& Obrazok_;
    QMenu* Menu_;
    QString Priecinok_;
    std::vector<QAction*> Zoom_; // work with or without a table
};

// Writes Obrazok to Cesta as PNG; an image that cannot be encoded or a file that cannot
// be written gets one warning and leaves the file as it was. True when written.
bool UlozPng(const QImage& Obrazok, const QString& Cesta);

// The current table drawn as SVG for a picture of Width x Height pixels.
QByteArray SvgTabulky(int Width, int Height);
