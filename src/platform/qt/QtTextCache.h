// Texts of one font, laid out once and drawn again from what was kept.
//
// A redraw of the table writes mostly the same numbers as the one before, and laying
// a text out and blending glyph after glyph costs far more than anything else the
// drawing does. A number (digits and minus signs) is therefore drawn once onto a
// transparent picture, and later drawn by blending that one picture: for black text
// both ways give the same pixels, since each ink pixel darkens what lies under it by
// the same coverage. Whether that holds for the font and the target's pixel format is
// checked once, by drawing sample numbers both ways over noise; where it does not
// (a font whose digits overlap, subpixel or gamma-corrected text), every text is drawn
// by Qt directly, as is every other text.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QStaticText>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class TQtTextCache {
public:
    struct TNapis {
        QStaticText Text;       // laid out in the cache's font
        mutable int Sirka = -1; // width of the text cell once asked for; see SirkaBunky
        QImage Atrament;        // the ink on transparent, cut to its extent; null: draw Text
        QPoint Posun;           // of Atrament's top-left corner from the cell's
        bool Prazdny = false;   // the text leaves no ink at all
    };

    // Font as set on the painter that will draw; Format of the image drawn on.
    TQtTextCache(const QFont& Font, QImage::Format Format);

    int Vyska() const { return Vyska_; } // height of the text cell
    QImage::Format Format() const { return Format_; }

    // The text, laid out on first use. The reference holds until the next call.
    const TNapis& Napis(const std::string& Text);
    // Width of N's cell. Laid out only when asked for, as only texts over a brush need it.
    int SirkaBunky(const TNapis& N) const;
    // Draws N with its cell's top-left corner at Bunka, the pixels that P.drawStaticText
    // gives in the cache's font; sets that font on P when Qt has to draw the text.
    void Kresli(QPainter& P, QPoint Bunka, const TNapis& N);

private:
    TNapis Priprav(const std::string& Text, bool SObrazkom);
    bool Overene(); // whether pictures give Qt's pixels, found out once
    bool SkladaSaPresne();

    static constexpr int Okraj = 3; // around the cell on the scratch image, for ink beyond it
    static constexpr std::size_t NajviacBajtov = std::size_t{16} << 20; // of kept pictures

    QFont Font_;
    QImage::Format Format_;
    QFontMetrics Metriky_;
    int Vyska_;
    std::optional<bool> Presne_; // pictures give Qt's own pixels; checked on first need
    std::unordered_map<std::string, TNapis> Napisy_;
    std::size_t Bajty_ = 0;             // of the pictures in Napisy_
    QImage Plocha_;                     // scratch where a new text is drawn
    uchar* Pixely_ = nullptr;           // its pixels
    std::unique_ptr<QPainter> Kreslic_; // open on it
};

// The caches of the default face at several pixel sizes, each for one pixel format:
// what a canvas keeps from one redraw to the next. A zoomed picture asks for a new
// size at every fitted zoom (each resize of a full-screen window), so at most Najviac
// sizes are kept, and the one used longest ago goes first.
class TQtTextCaches {
public:
    explicit TQtTextCaches(std::size_t Najviac = 8) : Najviac_(Najviac) {}

    // The cache of PixelSize pixels on Format, or nullptr when there is none yet.
    TQtTextCache* Najdi(int PixelSize, QImage::Format Format);
    // A new cache of Font (whose pixel size is PixelSize) on Format, in place of any
    // with the same key. The reference holds until the next Pridaj or Vyprazdni.
    TQtTextCache& Pridaj(int PixelSize, const QFont& Font, QImage::Format Format);
    // Najdi, else a cache of the application's default face at PixelSize.
    TQtTextCache& Pre(int PixelSize, QImage::Format Format);
    void Vyprazdni() { Polozky_.clear(); }

private:
    struct TPolozka {
        int Velkost;
        QImage::Format Format;
        std::unique_ptr<TQtTextCache> Cache;
    };
    std::size_t Najviac_;
    std::vector<TPolozka> Polozky_; // the one used last at the front
};
