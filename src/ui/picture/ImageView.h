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
// Zoom and high-density screens. At scale s = zoom x device pixel ratio = 1 (and no
// caption band) the widget shows the bitmap itself. At any other scale it shows the
// same table drawn anew by the same Vykresli, laid out for the widget's size divided
// by the zoom and painted through TScaledCanvas onto an image of the widget's size in
// device pixels, so it is as sharp as the controls around it; the layer is drawn the
// same way, and clicks are reported in the layout's pixels (SirkaRozlozenia x
// VyskaRozlozenia), so they find the box drawn under the pointer. The bitmap stays at
// the widget's logical size whatever the zoom (it is what "Uložiť obrázok…" writes).
// "Prispôsobiť" keeps the zoom at the largest one at which the whole table is
// readable, through resizes and new tables; a fixed zoom stays as chosen.
//
// The analysis views (TAnalyzaObrazu) are painted the same way on an image of their
// own, between the bitmap and the highlight; their numbers go stale whenever the
// table is drawn into the bitmap, and turning a view on or off repaints only its marks.
//
// A top band (presentation mode) moves the zoomed drawing down by its height; the
// caption lines are painted in it above everything.
//
// Where the table is laid out is TRozvrh's rule (picture/RozvrhObrazu.h): at 100 % the
// bitmap as it is whenever its layout overlaps nothing and stays clear of the buttons
// at the right (NastavVyhradu); otherwise rows as the visible height holds, columns
// side by side at their zoomed width. What is larger than the picture scrolls: two
// scroll bars appear inside the picture's usable part, the wheel scrolls, Ctrl +
// wheel zooms, and a cursor key brings the slot it reaches into view.
//
// The keyboard's slot cursor and what a screen reader reads of the table live in
// TKurzorObrazka and TabulkaPristupnosti.h; the view only passes keys, paints and
// changes of the table on to them.
#pragma once

#include "picture/RozvrhObrazu.h"
#include "picture/Zvyraznenie.h"
#include "platform/Graphics.h"
#include "platform/qt/QtCanvas.h"
#include "ui/picture/AnalyzaObrazu.h"
#include "ui/picture/PlochaTabulky.h"
#include "ui/picture/PredoslyStavObrazu.h"
#include "ui/picture/ScaledCanvas.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QScrollBar;
class THesovanie;
class TKurzorObrazka;

class TImageView : public QWidget, public TImage, public TPlochaTabulky {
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
    const THesovanie* Tabulka() const override { return Zdroj_ ? Zdroj_() : nullptr; }
    // The table as shown (PlochaTabulky.h): the table before the command while the
    // layer shows a step before the last, made once per before-state and drawing.
    const THesovanie* TabulkaZobrazena() const override;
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
    std::uint64_t CisloVrstvy() const override { return Vrstva_ ? CisloVrstvy_ : 0; }

    // The zoom in percent (100 to 400), fitted or fixed.
    std::int32_t Priblizenie() const { return Percenta_; }
    bool Prisposobene() const { return Prisposobit_; }
    void NastavPriblizenie(std::int32_t Percenta); // a fixed zoom
    void Prisposob();                              // "Prispôsobiť": follows the picture
    void Zvacsi();                                 // one level up or down
    void Zmensi();
    // The size the table is laid out for: the widget's size (less the band) divided by
    // the zoom. Clicks come in these pixels.
    int SirkaRozlozenia() const override;
    int VyskaRozlozenia() const override;
    // Device pixels of a line of the zoomed drawing at least this many (presentation
    // with the contrast colours asks for 2, so lines hold on a projector); 1: as the
    // scale gives.
    void NastavNajmensiuHrubku(int Pixely);
    int NajmensiaHrubka() const { return NajmensiaHrubka_; }
    // A band of Vyska logical pixels at the top with these lines of text (presentation),
    // in type of Pismo pixels, stopping Vpravo pixels short of the right edge.
    void NastavPas(int Vyska, std::vector<std::string> Riadky, int Pismo = 0, int Vpravo = 0);
    int PismoPasu() const { return PismoPasu_; }
    int VyskaPasu() const { return Pas_; }
    const std::vector<std::string>& RiadkyPasu() const { return RiadkyPasu_; }
    // The colours of the zoomed drawing (a high-contrast scheme); empty: the drawing's own.
    void NastavPaletu(TPrefarbenie Paleta);
    // Logical pixels at the right and at the bottom that the picture leaves to
    // controls above it (the window's button column, the status bar): no part of the
    // table is shown there beyond what the bitmap itself puts there at 100 %.
    void NastavVyhradu(int Vpravo, int Dole = 0);
    int Vyhrada() const { return Vyhrada_; }
    int VyhradaDole() const { return VyhradaDole_; }
    // How the table is laid out now, and the lanes of the layer it makes room for.
    const TRozvrh& Rozvrh() const;
    TPruhy Pruhy() const;
    // The part of the widget the table is shown in (logical pixels): below the band,
    // left of the buttons and the scroll bars.
    QRect Vidno() const override;
    // The scrolled offset in logical pixels (0, 0 when everything fits).
    QPoint Posun() const;

    // The analysis views shown over the table, and whose probe sequence Dosah follows.
    void NastavAnalyzu(const TPohladyAnalyzy& Pohlady, const TZdrojDosahu& Zdroj);
    // Their numbers for the table the source gives now.
    const TAnaliza& Analyza() { return Analyza_.Analyza(Tabulka()); }

    // What the slot cursor and the accessible table ask (ui/picture/PlochaTabulky.h).
    QWidget& Widget() override { return *this; }
    const QWidget& Widget() const override { return *this; }
    QRect NaWidgete(const TRect& Rozlozenie) const override;
    QPoint DoRozlozenia(QPointF Bod) const override;
    double MierkaRozlozenia() const override { return Percenta_ / 100.0; }
    TFokusTabulky FokusTabulky() const override;

signals:
    // The table is being drawn into the bitmap anew (after a command, undo, emptying,
    // a new table, a resize, or ending hashing); the table is already in its new state.
    void TabulkaNakreslena();
    // A left click on the drawing, in the pixels of its layout.
    void Kliknutie(int X, int Y);
    void PriblizenieZmenene();
    // The table as shown changed without being drawn again: a step before the last
    // began or ended to be shown (TabulkaZobrazena is the table before or after).
    void ZobrazenaZmenena();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    // The bitmap is shown as it is: scale 1 and no band.
    bool Priame() const;
    double Pomer() const;
    TMierka Mierka() const;
    int PasNaZariadeni() const; // the band's height in device pixels
    // A rectangle of the layout on the image the layer is painted on.
    QRect NaObraze(const TRect& R) const;
    // Device pixels back to the widget's logical pixels, rounded outward.
    QRect NaWidget(const QRect& Zariadenie) const;
    void PrepocitajPrisposobenie();
    void ZmenaZobrazenia(); // the scale or the band changed: everything is drawn again
    // Whatever the layout depends on changed: it is worked out again, the scroll bars
    // follow, and everything is drawn again if it moved.
    void ZmenaRozvrhu();
    TRozvrh Vypocitaj(int& SirkaVidna, int& VyskaVidna, bool& Vodorovne, bool& Zvislo) const;
    void UpravPosuvniky();
    QPoint PosunNaZariadeni() const;
    QRect VidnoNaZariadeni() const;
    // Scrolls so that a rectangle of the layout is in view.
    void UkazVRozlozeni(const TRect& R);
    void PripravZvacseny();
    void KresliPas(QPainter& Painter);
    // The analysis image brought up to date, and (Obnovit) the area that changed repainted.
    void ObnovAnalyzu(bool Obnovit = true);
    void KresliAnalyzu(QPainter& Painter, const QRegion& Oblast);
    // The layer's before-state of the command's slot (while stepping), over the table.
    void KresliPredoslyStav(QPainter& Painter, const QRegion& Oblast);
    void NastavPredoslyStav();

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
    QSize VelkostVrstvy_;         // the layer image's size, and the scale it is drawn at
    double MierkaVrstvy_ = 0;

    std::int32_t Percenta_ = 100;
    int NajmensiaHrubka_ = 1;
    bool Prisposobit_ = false;
    int Pas_ = 0;
    std::vector<std::string> RiadkyPasu_;
    int PismoPasu_ = 0;
    int VpravoPasu_ = 0;
    TPrefarbenie Paleta_;
    TScaledCache Kes_; // numbers and arrow heads kept between zoomed redraws
    QImage Zvacseny_;  // the table drawn at the scale, in device pixels
    bool ZvacsenyNeplatny_ = true;
    double MierkaZvacseneho_ = 0;
    TAnalyzaObrazu Analyza_;
    TPredoslyStavObrazu Predtym_;
    // TabulkaZobrazena's table before the command, for the table Pre, until Platna
    // is cleared (a new before-state, the table drawn again).
    struct TZobrazena {
        bool Platna = false;
        const THesovanie* Pre = nullptr;
        std::unique_ptr<THesovanie> Pred;
    };
    mutable TZobrazena Zobrazena_;
    int Vyhrada_ = 0;
    int VyhradaDole_ = 0;
    QScrollBar* Vodorovny_;
    QScrollBar* Zvisly_;
    struct TStavRozvrhu {
        TRozvrh Rozvrh;
        int SirkaVidna = 0, VyskaVidna = 0;
        bool Vodorovne = false, Zvislo = false;
    };
    mutable std::optional<TStavRozvrhu> Rozvrh_;
    const TStavRozvrhu& StavRozvrhu() const;
};
