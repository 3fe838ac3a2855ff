// The view "Zmazané miesta": which slots it marks, where its marks lie (inside the
// removed slot's own box, clear of its number), what they paint, and its words.
#include "picture/ZnackaZmazanych.h"

#include "picture/VrstvaAnalyzy.h"
#include "platform/qt/QtCanvas.h"
#include "support/MessageRecorder.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

// Canvas size in pixels, used both for the layout and for the image the marks are painted on, so
// mark rectangles and painted pixels share coordinates.
constexpr int Sirka = 886, Vyska = 661;

// Containment with inclusive edges: a rectangle equal to the outer one still counts as inside.
bool Vnutri(const TRect& Vnutorny, const TRect& Vonkajsi) {
    return Vnutorny.Left >= Vonkajsi.Left && Vnutorny.Right <= Vonkajsi.Right &&
           Vnutorny.Top >= Vonkajsi.Top && Vnutorny.Bottom <= Vonkajsi.Bottom;
}

// Overlap test on half-open rectangles, so two marks that only share an edge do not overlap.
bool Prekryvaju(const TRect& A, const TRect& B) {
    return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

// 5, 6, 7 hold 5, 6, 21; then 6 is removed, and 21 at 7 is kept past it.
struct TTabulka {
    TMessageRecorder Ticho;
    // Sixteen slots, division method: 5 and 6 sit home, 21 (21 mod 16 = 5) moves on to 7, and 40
    // (40 mod 16 = 8) sits at 8; removing 6 and 40 leaves removed slots 6 and 8.
    THesovanie T{false, 16, MetodaDelenia, 0};
    TTabulka() {
        for (int32_t K : {5, 6, 21, 40})
            T.Pridaj(K);
        T.Odstran(6);
        T.Odstran(40);
    }
};

} // namespace

TEST(ZnackaZmazanych, MarksEveryRemovedSlotInsideItsBox) {
    TTabulka D;
    const TAnaliza A = Analyzuj(D.T, {.Zmazane = true});
    // The removed slots come in ascending order; the checks below rely on this to find each mark's
    // slot.
    EXPECT_EQ(A.ZmazaneMiesta, (std::vector<int32_t>{6, 8}));
    const TRozlozenie L(D.T, Sirka, Vyska);
    struct {
        int32_t Percenta;
        std::size_t Znaciek; // per removed slot
    } const Riadky[] = {{100, 1}, {149, 1}, {150, 2}, {400, 2}};
    for (const auto& R : Riadky) {
        const std::vector<TRect> O = OblastiZmazanychMiest(A, L, R.Percenta);
        ASSERT_EQ(O.size(), 2 * R.Znaciek) << R.Percenta;
        for (std::size_t I = 0; I < O.size(); ++I) {
            const int32_t Pozicia = A.ZmazaneMiesta[I / R.Znaciek];
            const TRect Box = L.Policko(Pozicia);
            // Inside the box, clear of its outline: the slot number stays untouched.
            EXPECT_TRUE(Vnutri(O[I], {Box.Left + 1, Box.Top - 1, Box.Right - 1, Box.Bottom + 1}))
                << R.Percenta << " " << I;
            // Each mark is checked against every earlier one, so every pair across both slots is
            // covered once.
            for (std::size_t J = 0; J < I; ++J)
                EXPECT_FALSE(Prekryvaju(O[I], O[J])) << R.Percenta << " " << I << " " << J;
        }
    }
    // Off, or open hashing: nothing.
    EXPECT_TRUE(OblastiZmazanychMiest(Analyzuj(D.T, {.Zhluky = true}), L, 200).empty());
    // An open table with no keys, analysed with the view switched on, must still yield no marks.
    THesovanie Otvorene(true, 16, MetodaDelenia, 0);
    EXPECT_TRUE(OblastiZmazanychMiest(Analyzuj(Otvorene, {.Zmazane = true}),
                                      TRozlozenie(Otvorene, Sirka, Vyska), 200)
                    .empty());
}

TEST(ZnackaZmazanych, PaintsTheCrossAndFromOneHundredFiftyTheWord) {
    TTabulka D;
    const TAnaliza A = Analyzuj(D.T, {.Zmazane = true});
    const TRozlozenie L(D.T, Sirka, Vyska);
    for (int32_t Percenta : {100, 150}) {
        // A transparent layer, so any pixel with nonzero alpha was painted by the call under test.
        QImage Vrstva(Sirka, Vyska, QImage::Format_ARGB32_Premultiplied);
        Vrstva.fill(Qt::transparent);
        {
            TQtCanvas C(&Vrstva);
            // An unusual pen colour and width, so the check below shows the drawing call leaves
            // the pen as it found it.
            C.Pen = {0x654321, 3};
            VykresliZmazaneMiesta(A, L, Percenta, C);
            EXPECT_EQ(C.Pen.Color, 0x654321u);
            // Flushed before the block ends, so all painting reaches the image before its pixels
            // are scanned.
            C.Flush();
        }
        const std::vector<TRect> O = OblastiZmazanychMiest(A, L, Percenta);
        int Kriz = 0, Text = 0, Mimo = 0;
        for (int Y = 0; Y < Vyska; ++Y)
            for (int X = 0; X < Sirka; ++X) {
                const QRgb P = Vrstva.pixel(X, Y);
                if (qAlpha(P) == 0)
                    continue;
                bool V = false;
                // Half-open bounds here, matching how the rectangles are painted.
                for (const TRect& R : O)
                    V = V || (X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom);
                Mimo += !V;
                // The alpha byte is masked off; pixels in the mark colour count as the cross, any
                // other painted colour counts as the word.
                Kriz += (P & 0xFFFFFF) == FarbaZnackyZmazaneho;
                Text += (P & 0xFFFFFF) != FarbaZnackyZmazaneho;
            }
        EXPECT_EQ(Mimo, 0) << Percenta;
        // Two diagonals of 10 pixels in each of the two boxes.
        EXPECT_EQ(Kriz, 2 * 2 * 10) << Percenta;
        // The word appears exactly when the zoom reaches the threshold: at 100 there is none, at
        // 150 there is.
        EXPECT_EQ(Text > 0, Percenta >= PriblizenieSlovaZmazane) << Percenta;
    }
}

TEST(ZnackaZmazanych, WordsForTheScreenReader) {
    TTabulka D;
    EXPECT_EQ(TextPohladu(Analyzuj(D.T, {.Zmazane = true}), TPohlad::Zmazane).at(0),
              "Zmazané miesta: 2 (pozície 6, 8).");
    // 22 mod 16 = 6, so 22 lands in removed slot 6 and only slot 8 is left, hence the singular
    // wording.
    D.T.Pridaj(22); // home 6: takes the removed slot back
    EXPECT_EQ(TextPohladu(Analyzuj(D.T, {.Zmazane = true}), TPohlad::Zmazane).at(0),
              "Zmazané miesta: 1 (pozícia 8).");
    // Emptying the table leaves no removed slots at all, which gives the "none" wording rather
    // than an empty list.
    D.T.Vyprazdni();
    EXPECT_EQ(TextPohladu(Analyzuj(D.T, {.Zmazane = true}), TPohlad::Zmazane).at(0),
              "Zmazané miesta: žiadne.");
    // The view was not requested in the options, so it contributes no lines.
    EXPECT_TRUE(TextPohladu(Analyzuj(D.T, {.Zhluky = true}), TPohlad::Zmazane).empty());
    THesovanie Otvorene(true, 16, MetodaDelenia, 0);
    // rfind at position 0 returning 0 is a starts-with check; only the opening words of the
    // open-hashing line are fixed.
    EXPECT_EQ(TextPohladu(Analyzuj(Otvorene, {.Zmazane = true}), TPohlad::Zmazane)
                  .at(0)
                  .rfind("Zmazané miesta: pri otvorenom hešovaní", 0),
              0u);
    // The lines of all views end with this view's.
    const std::vector<std::string> Vsetky =
        TextAnalyzy(Analyzuj(Otvorene, {.Zhluky = true, .Zmazane = true}));
    // Starts-with check on the last line of the combined text.
    EXPECT_EQ(Vsetky.back().rfind("Zmazané miesta", 0), 0u);
}
