// The picture of a lane whose table is not the program's own (lab/): the content drawn
// by VykresliLab (picture/ObrazLab.h) at the lane's zoom, the step shown painted over
// it, scrolling when the table is larger than the lane; for a screen reader an
// accessible table with a row per slot (RiadkyLab). A step shown is scrolled into view.
//
// It is a scroll area of its own: the table is laid out for the height it has (less a
// horizontal scroll bar's, so that the rows never change when that bar comes or goes)
// divided by the zoom, and whatever is wider scrolls. At any zoom and device pixel
// ratio the table is drawn anew at that scale through the scaled canvas, as the main
// picture is (ui/picture/ScaledCanvas.h): sharp, never a stretched bitmap. With the
// option "Kontrastné farby" on, the fills and frames take the contrast palette.
//
// Its accessible name is given by whoever creates it; the accessible table's cells are
// RiadkyLab's texts, the cell of the step shown is the focused one and its description
// says the step in words.
#pragma once

#include "picture/ObrazLab.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TScaledCache;

class TPlochaLab : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TPlochaLab(QWidget* Parent = nullptr);
    ~TPlochaLab() override;

    // What to show: the table, how its keys read, and the step shown (none: the table
    // only).
    void Ukaz(const TObsahLab& Obsah, TTextKluca TextKluca, std::optional<TKrokLab> Krok);
    // The same with a cuckoo eviction's target (CielVyhodeniaLab, from the evicted key's
    // code), so that the target is marked in the other table too.
    void Ukaz(const TObsahLab& Obsah, TTextKluca TextKluca, std::optional<TKrokLab> Krok,
              int32_t CielVyhodenia);
    const TObsahLab& Obsah() const { return Obsah_; }
    const std::optional<TKrokLab>& Krok() const { return Krok_; }
    // 1.0 is 100 %; kept within 0.25 … 4.
    void NastavPriblizenie(double Priblizenie);
    double Priblizenie() const { return Priblizenie_; }
    // The picture as shown (the same rows), at 100 %, for saving.
    QImage Snimka() const;

    // The size the table is laid out for, in the layout's pixels.
    int SirkaRozlozenia() const;
    int VyskaRozlozenia() const;
    // A rectangle of the layout on the widget (its own coordinates), rounded outward.
    QRect NaWidgete(const TRect& Rozlozenie) const;
    // The layout pixel under a point of the widget.
    QPoint DoRozlozenia(QPoint Bod) const;

    // What the accessible table reads: a row per slot, its cells' words, and the row
    // and words of the step shown (-1: none).
    const std::vector<std::vector<std::string>>& Riadky() const { return Riadky_; }
    const std::vector<std::string>& Stlpce() const { return Stlpce_; }
    int32_t RiadokKroku() const;
    std::string SlovaKroku() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void scrollContentsBy(int Dx, int Dy) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    bool viewportEvent(QEvent* Event) override;

private:
    void Prepocitaj();      // the scroll bars for the layout and zoom
    void UkazMiestoKroku(); // scrolls the step's slot into view
    int Percenta() const;

    TObsahLab Obsah_;
    TTextKluca TextKluca_;
    std::optional<TKrokLab> Krok_;
    int32_t CielVyhodenia_ = -1;
    double Priblizenie_ = 1.0;
    std::vector<std::vector<std::string>> Riadky_;
    std::vector<std::string> Stlpce_;
    std::unique_ptr<TScaledCache> Kes_;
};
