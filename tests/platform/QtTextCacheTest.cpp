// Texts drawn from the cache must be exactly the pixels Qt draws for them, whichever
// way the cache takes: pictures of numbers, new or kept, or Qt itself for everything
// the pictures cannot stand for.
#include "platform/qt/QtTextCache.h"

#include "platform/qt/QtCanvas.h"
#include "support/PictureCompare.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QStaticText>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Opaque noise, so every blend of ink with what lies under it shows.
QImage Sum(int W, int H) {
    QImage I(W, H, QImage::Format_RGB32);
    std::uint32_t Stav = 777;
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X) {
            Stav = Stav * 1103515245u + 12345u;
            I.setPixel(X, Y, 0xFF000000u | (Stav >> 8));
        }
    return I;
}

struct TPripad {
    const char* Nazov;
    int Pixely;   // font pixel size
    int Rozostup; // letter spacing in pixels; below zero the glyphs overlap
    QColor Pero;  // text colour
    bool Obrazky; // pictures stand for the texts (else Qt draws every one)
    std::vector<std::string> Texty;
};

void PrintTo(const TPripad& P, std::ostream* Os) {
    *Os << P.Nazov;
}

std::vector<std::string> Cisla() {
    std::vector<std::string> T;
    for (int I = 0; I < 100; ++I)
        T.push_back(std::to_string(I));
    T.insert(T.end(), {"149", "1000000050", "2147483647", "-2147483648", "0000"});
    return T;
}

class TextCacheMatchesQt : public ::testing::TestWithParam<TPripad> {};

// Every text twice (first laid out, then kept), at places that also cut it at each
// edge of the image.
TEST_P(TextCacheMatchesQt, OverNoiseAndAcrossEdges) {
    const TPripad& P = GetParam();
    QFont F;
    F.setPixelSize(P.Pixely);
    if (P.Rozostup)
        F.setLetterSpacing(QFont::AbsoluteSpacing, P.Rozostup);
    const int W = 160, H = 60;
    QImage Ocakavany = Sum(W, H), Skutocny = Ocakavany.copy();
    QPainter Qt_(&Ocakavany), C(&Skutocny);
    for (QPainter* K : {&Qt_, &C}) {
        K->setFont(F);
        K->setPen(QPen(P.Pero, 1));
    }
    TQtTextCache Cache(C.font(), Skutocny.format());
    const std::vector<QPoint> Miesta = {{3, 2}, {-6, 30}, {W - 12, 40}, {50, -5}, {90, H - 6}};
    std::size_t K = 0;
    for (int Kolo = 0; Kolo < 2; ++Kolo)
        for (const std::string& T : P.Texty) {
            const QPoint Bunka = Miesta[K++ % Miesta.size()] + QPoint(Kolo, 0);
            QStaticText S(QString::fromStdString(T));
            S.setTextFormat(Qt::PlainText);
            Qt_.drawStaticText(Bunka, S);
            const TQtTextCache::TNapis& N = Cache.Napis(T);
            EXPECT_EQ(Cache.SirkaBunky(N),
                      QFontMetrics(F).horizontalAdvance(QString::fromStdString(T)))
                << T;
            EXPECT_EQ(!N.Atrament.isNull(), P.Obrazky) << T;
            Cache.Kresli(C, Bunka, N);
            if (Kolo == 0 && K == 1)
                fprintf(stderr, "%s atrament %d\n", P.Nazov, !N.Atrament.isNull());
        }
    Qt_.end();
    C.end();
    EXPECT_TRUE(Ocakavany == Skutocny) << PrvyRozdiel(Skutocny, Ocakavany).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextCacheMatchesQt,
    ::testing::Values(TPripad{"numbers8pt", 11, 0, Qt::black, true, Cisla()},
                      TPripad{"numbers10pt", 13, 0, Qt::black, true, Cisla()},
                      TPripad{"largeFont", 40, 0, Qt::black, true, {"1", "98", "-7"}},
                      // Neighbouring glyphs shade the same pixels: no picture can stand
                      // for both blends.
                      TPripad{"overlappingGlyphs", 13, -2, Qt::black, false, Cisla()},
                      TPripad{"colouredPen", 13, 0, QColor(200, 30, 90), true, {"12", "12", "345"}},
                      TPripad{
                          "otherTexts", 13, 0, Qt::black, false, {"Ab", "x = 3", "čísla", " "}}),
    [](const auto& Info) { return std::string(Info.param.Nazov); });

// The canvas over a real table picture: numbers of both sizes, kept between redraws,
// with texts that Qt draws itself in between, which must not disturb the font.
TEST(QtCanvasText, SameGlyphsAsQtForBothSizesAndBrushes) {
    const int W = 120, H = 50;
    TBitmapImage Img(W, H);
    QImage Ocakavany(W, H, QImage::Format_RGB32);
    Ocakavany.fill(Qt::white);
    QPainter Qt_(&Ocakavany);
    QFont Pismo[2];
    Pismo[0].setPixelSize(13); // 10 pt at 96 dpi
    Pismo[1].setPixelSize(11); // 8 pt
    TCanvas& C = Img.Canvas();
    struct TKrok {
        int Body, X, Y;
        TBrushStyle Styl;
        const char* Text;
    };
    const TKrok Kroky[] = {{10, 2, 1, bsClear, "149"},     {8, 30, 3, bsSolid, "1000000050"},
                           {10, 6, 6, bsClear, "149"},     {8, 100, 20, bsClear, "2147483647"},
                           {8, 4, 30, bsClear, "a-b"},     {10, 40, 30, bsSolid, "77"},
                           {10, -3, -4, bsClear, "50"},    {8, 60, 42, bsSolid, "1000000050"},
                           {10, 80, 36, bsSolid, "Ťažké"}, {8, 20, 40, bsClear, "0"}};
    for (int Kolo = 0; Kolo < 2; ++Kolo) {
        for (const TKrok& K : Kroky) {
            C.Font.Size = K.Body;
            C.Brush.Style = K.Styl;
            C.Brush.Color = clSvetloSiva;
            C.TextOut(K.X, K.Y, K.Text);
            const QFont& F = Pismo[K.Body == 10 ? 0 : 1];
            const QString T = QString::fromUtf8(K.Text);
            Qt_.setFont(F);
            if (K.Styl == bsSolid)
                Qt_.fillRect(
                    QRect(K.X, K.Y, QFontMetrics(F).horizontalAdvance(T), QFontMetrics(F).height()),
                    QColor(0xEC, 0xEC, 0xEC));
            QStaticText S(T);
            S.setTextFormat(Qt::PlainText);
            Qt_.drawStaticText(QPoint(K.X, K.Y), S);
        }
        Qt_.end();
        EXPECT_TRUE(Img.Bitmap() == Ocakavany)
            << "pass " << Kolo << ": " << PrvyRozdiel(Img.Bitmap(), Ocakavany).toStdString();
        // The same texts again, now all kept, over a fresh white picture.
        C.Brush.Style = bsSolid;
        C.Brush.Color = clWhite;
        C.FillRect({0, 0, W, H});
        Ocakavany.fill(Qt::white);
        Qt_.begin(&Ocakavany);
    }
}

} // namespace
