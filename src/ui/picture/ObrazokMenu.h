// The picture's context menu: "Uložiť obrázok…" (PNG with exactly the table's pixels,
// or SVG drawn by the same table drawing as shapes), "Kopírovať obrázok" and the
// option "Kontrastné farby" (hashing/Kontrast.h), off until chosen.
#pragma once

#include <QObject>
#include <QString>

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

// The current table drawn as SVG for a picture of Width x Height pixels.
QByteArray SvgTabulky(int Width, int Height);
