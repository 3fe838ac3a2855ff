// The keyboard on the picture of the table: a slot cursor that the arrow and page keys
// move, drawn over the layer as a focus frame while the picture has the focus, and the
// cell a screen reader is told is focused: the cursor's, or the step a trace or a
// practice answer shows on the table just now, with that step's words.
//
// Enter on the cursor is told by Potvrdenie, in the picture's pixels of the cursor's
// box, so whoever answers clicks (the practice window) answers keys the same way.
#pragma once

#include "picture/KurzorTabulky.h"
#include "ui/picture/PlochaTabulky.h"

#include <QObject>
#include <QString>
#include <cstdint>

class QKeyEvent;
class QPainter;
class THesovanie;

class TKurzorObrazka : public QObject {
    Q_OBJECT
public:
    // A child of the picture's widget.
    explicit TKurzorObrazka(TPlochaTabulky& Obraz);

    const TKurzorTabulky& Kurzor() const { return Kurzor_; }
    // A key pressed on the picture: true when it was one of the cursor's.
    bool Klaves(QKeyEvent* Udalost);
    // Paints the focus frame on the cursor's box outline, while the picture has the
    // focus and the keyboard made the last move (as :focus-visible on the web: never
    // after a click), on a painter of the widget's logical pixels.
    void Nakresli(QPainter& Painter) const;
    // Whether the last move on the picture came from the keyboard (Tab, a cursor key).
    void NastavZKlavesnice(bool Ano);
    bool ZKlavesnice() const { return ZKlavesnice_; }
    // Whether Nakresli paints the frame now.
    bool Viditelny() const;
    // The table was drawn again: changed, replaced or gone.
    void PoZmeneTabulky();

    // The step now shown on the table by the layer numbered Vrstva: the focused cell
    // moves there, with Slova as its description.
    void UkazKrok(std::uint64_t Vrstva, int32_t Pozicia, int32_t Uzol, const QString& Slova);

    // What a screen reader is told: the focused slot and node, and the words of the
    // step shown there (empty for the plain cursor).
    using TFokus = TFokusTabulky;
    TFokus Fokus() const;

signals:
    // Enter on the cursor: the middle of its box, in the picture's pixels.
    void Potvrdenie(int X, int Y);

private:
    const THesovanie* Tabulka() const;
    void OznamFokus();

    TPlochaTabulky& Obraz_;
    TKurzorTabulky Kurzor_;
    std::uint64_t VrstvaKroku_ = 0; // the step's layer, 0: none
    int32_t PoziciaKroku_ = -1, UzolKroku_ = 0;
    QString SlovaKroku_;
    bool ZKlavesnice_ = false;
};
