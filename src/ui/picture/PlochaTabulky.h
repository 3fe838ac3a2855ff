// What the keyboard's slot cursor and the accessible table ask of the picture they
// serve: the table it shows, the layout it is drawn in, and where a box of that layout
// lies on the widget at the zoom shown. The image view answers; neither of them needs
// to know more of it, so they can be read and tested without the view's drawing.
#pragma once

#include "platform/Graphics.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <cstdint>

class QWidget;
class THesovanie;

// The cell a screen reader is told is focused: a slot, a node of its chain (from 1;
// 0 for the slot itself), and the words of the step shown there (empty for the plain
// cursor). Pozicia -1: none.
struct TFokusTabulky {
    int32_t Pozicia = -1;
    int32_t Uzol = 0;
    QString Slova;
};

class TPlochaTabulky {
public:
    virtual QWidget& Widget() = 0;
    virtual const QWidget& Widget() const = 0;
    // The table shown (nullptr: none).
    virtual const THesovanie* Tabulka() const = 0;
    // The table as the picture shows it just now, which is what a screen reader must
    // read: while a step before the last of a command is shown, the table as it was
    // before that command (the changed slot is painted in its before-state); else
    // Tabulka(). Valid until the table is drawn again or the step shown changes.
    virtual const THesovanie* TabulkaZobrazena() const = 0;
    // The size the table is laid out for, in the layout's pixels.
    virtual int SirkaRozlozenia() const = 0;
    virtual int VyskaRozlozenia() const = 0;
    // A rectangle of the layout on the widget, in its logical pixels, rounded outward.
    virtual QRect NaWidgete(const TRect& Rozlozenie) const = 0;
    // The part of the widget the table is shown in (logical pixels).
    virtual QRect Vidno() const = 0;
    // The layout pixel under a point of the widget.
    virtual QPoint DoRozlozenia(QPointF Bod) const = 0;
    // Logical pixels of the widget per pixel of the layout.
    virtual double MierkaRozlozenia() const = 0;
    // The number of the highlight layer shown (0: none).
    virtual std::uint64_t CisloVrstvy() const = 0;
    virtual TFokusTabulky FokusTabulky() const = 0;

protected:
    ~TPlochaTabulky() = default;
};
