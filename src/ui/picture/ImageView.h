// The drawing area of the main window: a widget that holds a bitmap and shows it,
// with an optional highlight layer above it.
//
// The table is drawn into the bitmap through Canvas(), and the widget only ever
// copies the bitmap to the screen, so repainting (after being uncovered, say) never
// redraws the table. The bitmap does not follow the widget's size by itself: the
// window sets it with SetBitmapSize when it has laid itself out. As with a picture
// that is still empty, the first use of Canvas() gives it a bitmap the widget's size.
//
// The layer (a TZvyraznenie) is painted on an image of its own, through the same
// canvas interface, and shown over the bitmap; the bitmap never gets a pixel of it.
// It is laid out for the table that the table source gives at paint time and for the
// widget's size, so it follows a resize; with no table it shows nothing. Changing the
// layer repaints only the area of the old and the new highlight.
//
// The keyboard's slot cursor and what a screen reader reads of the table live in
// TKurzorObrazka and TabulkaPristupnosti.h; the view only passes keys, paints and
// changes of the table on to them.
#pragma once

#include "hashing/Zvyraznenie.h"
#include "platform/Graphics.h"
#include "platform/qt/QtCanvas.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class THesovanie;
class TKurzorObrazka;

class TImageView : public QWidget, public TImage {
    Q_OBJECT
public:
    explicit TImageView(QWidget* Parent = nullptr);

    // The widget's size, which the drawing lays the table out for.
    int Width() const override { return width(); }
    int Height() const override { return height(); }
    // The bitmap's canvas. Whatever is drawn on it is shown at the next repaint.
    TCanvas& Canvas() override;

    // New bitmap size: the old pixels stay at the top-left, any new area takes the
    // canvas's brush colour.
    void SetBitmapSize(int Width, int Height);
    const QImage& Bitmap(); // the bitmap's pixels, all drawing so far included

    // Where the layer finds the table it is laid out for (nullptr: no table).
    void NastavZdrojTabulky(std::function<const THesovanie*()> Zdroj);
    const THesovanie* Tabulka() const { return Zdroj_ ? Zdroj_() : nullptr; }
    // The keyboard's slot cursor and the cell a screen reader is told is focused.
    TKurzorObrazka& Kurzor() const { return *Kurzor_; }
    // Shows Vrstva above the bitmap in place of any earlier layer. Returns a number
    // that names this layer, for ZrusVrstvu(Cislo).
    std::uint64_t NastavVrstvu(TZvyraznenie Vrstva);
    void ZrusVrstvu();
    // Removes the layer only if it is still the one NastavVrstvu numbered Cislo.
    void ZrusVrstvu(std::uint64_t Cislo);
    bool MaVrstvu() const { return Vrstva_.has_value(); }
    const TZvyraznenie* Vrstva() const { return Vrstva_ ? &*Vrstva_ : nullptr; }
    std::uint64_t CisloVrstvy() const { return Vrstva_ ? CisloVrstvy_ : 0; }

signals:
    // A left click on the drawing, in its pixels.
    void Kliknutie(int X, int Y);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    // Lays the layer out and paints what changed (all of it when Cela); Obnovit asks
    // for a repaint of that area.
    void PrekresliVrstvu(bool Obnovit = true, bool Cela = false);

    struct TNakreslenyRam {
        TRam Ram;
        QRect Oblast;
        bool operator==(const TNakreslenyRam&) const = default;
    };
    struct TNakreslenyStitok {
        QRect Oblast;
        std::string Text;
        TStylRamu Styl = TStylRamu::Aktualny;
        bool operator==(const TNakreslenyStitok&) const = default;
    };

    TBitmapImage Picture_;
    TKurzorObrazka* Kurzor_; // a child of this view
    std::function<const THesovanie*()> Zdroj_;
    std::optional<TZvyraznenie> Vrstva_;
    std::uint64_t CisloVrstvy_ = 0;
    QImage VrstvaObraz_; // transparent but for the highlight
    TQtCanvas VrstvaPlatno_;
    std::vector<TNakreslenyRam> Nakreslene_; // what is painted on VrstvaObraz_
    TNakreslenyStitok Stitok_;
    QRect VrstvaObal_;            // around all of it
    bool VrstvaNeplatna_ = false; // the table or the size may have changed
};
