// The picture's context menu: "Uložiť obrázok…" (PNG with exactly the table's pixels,
// or SVG drawn by the same table drawing as shapes) and "Kopírovať obrázok".
#pragma once

#include <QObject>
#include <QString>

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
};

// Writes Obrazok to Cesta as PNG; an image that cannot be encoded or a file that cannot
// be written gets one warning and leaves the file as it was. True when written.
bool UlozPng(const QImage& Obrazok, const QString& Cesta);

// The current table drawn as SVG for a picture of Width x Height pixels.
QByteArray SvgTabulky(int Width, int Height);
