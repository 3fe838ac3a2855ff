// The contrast ratios of every pair of colours the picture draws, with and without
// "Kontrastné farby", so a later change of a colour cannot weaken them unnoticed.
#include "picture/Kontrast.h"

#include "picture/VrstvaAnalyzy.h"
#include "picture/ZnackaZmazanych.h"
#include "picture/Zvyraznenie.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const char* const Styly[] = {"earlier step", "current step", "stored",
                             "found",        "refused",      "wrong answer"};

} // namespace

TEST(Kontrast, RatioFollowsWcagLuminance) {
    struct {
        TColor A, B;
        double Pomer;
    } const Riadky[] = {
        {clBlack, clWhite, 21.0},  {clWhite, clWhite, 1.0},    {clWhite, clBlack, 21.0},
        {0x767676, clWhite, 4.54}, {0x777777, clWhite, 4.48},  {clSvetloSiva, clWhite, 1.18},
        {0xFF0000, clWhite, 4.00}, {0x00FF00, clBlack, 15.30},
    };
    for (const auto& R : Riadky)
        EXPECT_NEAR(KontrastnyPomer(R.A, R.B), R.Pomer, 0.01) << std::hex << R.A << " " << R.B;
}

TEST(Kontrast, ContrastPaletteMeetsEveryThreshold) {
    const TPaleta& P = PaletaObrazka(true);
    EXPECT_GE(KontrastnyPomer(P.Obsadene, P.Volne), 3.0) << "occupied against free";
    EXPECT_GE(KontrastnyPomer(P.Text, P.Obsadene), 4.5) << "text on occupied";
    EXPECT_GE(KontrastnyPomer(P.Text, P.Volne), 4.5) << "text on free";
    EXPECT_GE(KontrastnyPomer(P.Text, P.Stitok), 4.5) << "label text";
    EXPECT_GE(KontrastnyPomer(P.Ciara, P.Volne), 3.0) << "lines on free";
    EXPECT_GE(P.SirkaCiary, 2);
    for (std::size_t I = 0; I < P.Ramy.size(); ++I) {
        EXPECT_GE(KontrastnyPomer(P.Ramy[I], P.Volne), 3.0) << Styly[I] << " on free";
        EXPECT_GE(KontrastnyPomer(P.Ramy[I], P.Obsadene), 3.0) << Styly[I] << " on occupied";
        for (std::size_t J = 0; J < I; ++J)
            EXPECT_NE(P.Ramy[I], P.Ramy[J]) << Styly[I] << " and " << Styly[J];
    }
}

// Everything beside a frame with the option on: inside it a slot's fill; outside it its
// white edge, and beyond that edge a neighbouring box's black outline or either fill;
// beside its label the label's own background. The current step's frame included
// (it once lay navy against a black outline, 1.31 : 1).
TEST(Kontrast, ContrastFramesStandOutBesideEverything) {
    const TPaleta& P = PaletaObrazka(true);
    ASSERT_GE(P.SirkaLemu, 1);
    struct {
        const char* Co;
        TColor Vedla;
    } const Okolie[] = {{"free fill inside", P.Volne},
                        {"occupied fill inside", P.Obsadene},
                        {"its white edge", P.Lem},
                        {"the label's background", P.Stitok}};
    for (std::size_t I = 0; I < P.Ramy.size(); ++I)
        for (const auto& O : Okolie)
            EXPECT_GE(KontrastnyPomer(P.Ramy[I], O.Vedla), 3.0) << Styly[I] << " beside " << O.Co;
    // The edge against what lies beyond it.
    EXPECT_GE(KontrastnyPomer(P.Lem, P.Ciara), 3.0) << "edge beside a black outline";
    EXPECT_GE(KontrastnyPomer(P.Lem, P.Obsadene), 3.0) << "edge beside an occupied fill";
    EXPECT_GE(KontrastnyPomer(P.Text, P.Obsadene), 4.5) << "keys on occupied slots";
    // The analyses' marks lie on the picture's white beside the boxes.
    for (TColor Znacka : {FarbaZhluku, FarbaNajdlhsieho, FarbaZmazaneho, FarbaSrafy, FarbaDopadu})
        EXPECT_GE(KontrastnyPomer(FarbaZnackyVKontraste(Znacka), P.Volne), 3.0)
            << std::hex << Znacka;
    EXPECT_NE(FarbaZnackyVKontraste(FarbaZmazaneho), FarbaZhluku);
    EXPECT_GE(KontrastnyPomer(P.Text, FarbaDosahu), 4.5) << "reach numbers";
    EXPECT_GE(KontrastnyPomer(P.Text, FarbaDomova), 4.5) << "the home slot's number";
    // The removed slots' mark lies inside a free (white) box; its word is black.
    EXPECT_GE(KontrastnyPomer(FarbaZnackyZmazaneho, P.Volne), 3.0);
    EXPECT_GE(KontrastnyPomer(FarbaZnackyZmazaneho, PaletaObrazka(false).Volne), 3.0);
    EXPECT_GE(KontrastnyPomer(P.Text, P.Volne), 4.5);
    // Without the option the frames have no edge, as before.
    EXPECT_EQ(PaletaObrazka(false).SirkaLemu, 0);
}

// With the option the white edge is painted round the ring, one pixel out, and the
// frame's repaint area holds it.
TEST(Kontrast, ContrastFrameHasItsEdgeInItsArea) {
    NastavKontrastneFarby(true);
    THesovanie T(false, 13, MetodaDelenia, 0);
    const TRozlozenie L(T, 400, 300);
    const TRam Ram{4, 0, TStylRamu::Aktualny};
    const TRect B = L.Policko(4), O = OblastRamu(Ram, L);
    EXPECT_EQ(O.Left, B.Left - 2);
    EXPECT_EQ(O.Bottom, B.Bottom + 2);
    NastavKontrastneFarby(false);
    const TRect O2 = OblastRamu(Ram, L);
    EXPECT_EQ(O2.Left, B.Left - 1);
}

// The usual layer on the bitmap's own colours: the current step and a wrong answer
// stand out on both fills; the other frames do not reach 3 : 1 everywhere, which is
// why their meaning is always in the label's words and the option exists.
TEST(Kontrast, UsualLayerOnTheBitmapsColoursIsPinned) {
    const TPaleta& P = PaletaObrazka(false);
    EXPECT_EQ(P.Volne, clWhite);
    EXPECT_EQ(P.Obsadene, clSvetloSiva);
    struct {
        double NaVolnom, NaObsadenom;
    } const Ocakavane[] = {{1.87, 1.58}, {5.19, 4.39}, {3.42, 2.90},
                           {3.06, 2.59}, {2.25, 1.91}, {3.87, 3.27}};
    for (std::size_t I = 0; I < P.Ramy.size(); ++I) {
        EXPECT_NEAR(KontrastnyPomer(P.Ramy[I], P.Volne), Ocakavane[I].NaVolnom, 0.01) << Styly[I];
        EXPECT_NEAR(KontrastnyPomer(P.Ramy[I], P.Obsadene), Ocakavane[I].NaObsadenom, 0.01)
            << Styly[I];
    }
    EXPECT_GE(KontrastnyPomer(P.Ram(TStylRamu::Aktualny), P.Obsadene), 3.0);
    EXPECT_GE(KontrastnyPomer(P.Ram(TStylRamu::Chyba), P.Obsadene), 3.0);
    EXPECT_GE(KontrastnyPomer(P.Text, P.Obsadene), 4.5);
}

TEST(Kontrast, TheOptionSwitchesTheLayersColours) {
    ASSERT_FALSE(KontrastneFarby()); // off until chosen
    EXPECT_EQ(FarbaRamu(TStylRamu::Aktualny), 0x0072B2u);
    NastavKontrastneFarby(true);
    EXPECT_EQ(FarbaRamu(TStylRamu::Aktualny), PaletaObrazka(true).Ram(TStylRamu::Aktualny));
    EXPECT_EQ(FarbaStitku(TStylRamu::Chyba), PaletaObrazka(true).Stitok);
    NastavKontrastneFarby(false);
    EXPECT_EQ(FarbaRamu(TStylRamu::Aktualny), 0x0072B2u);
}
