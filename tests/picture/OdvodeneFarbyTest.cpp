// Colours the picture derives from others: a highlight label's background mixed from
// its frame towards white, the analysis marks darkened for "Kontrastné farby", the
// contrast palette's darker frames and fills. Each must move the luminance the way it
// is meant to and keep the contrast it is there for; the ratios are worked out in
// tests/support/Wcag.h, not by the program's own Kontrast.h.
#include "picture/Kontrast.h"
#include "picture/StylRamu.h"
#include "picture/VrstvaAnalyzy.h"
#include "picture/ZnackaZmazanych.h"
#include "picture/Zvyraznenie.h"
#include "support/Wcag.h"

#include <gtest/gtest.h>
#include <ios>

namespace {

const char* const Styly[] = {"earlier step", "current step", "stored",
                             "found",        "refused",      "wrong answer"};

int Zlozka(TColor C, int Posun) {
    return static_cast<int>((C >> Posun) & 0xFF);
}

// The channels in order of strength keep their order: the same hue, lighter or darker.
bool RovnakyOdtien(TColor A, TColor B) {
    for (int P : {16, 8, 0})
        for (int Q : {16, 8, 0})
            if ((Zlozka(A, P) > Zlozka(A, Q)) != (Zlozka(B, P) > Zlozka(B, Q)) &&
                Zlozka(A, P) != Zlozka(A, Q))
                return false;
    return true;
}

} // namespace

// The label's background is its frame's colour mixed towards white: lighter than the
// frame in every channel, never past white, and black words on it clear (4.5 : 1).
TEST(OdvodeneFarby, LabelBackgroundIsTheFrameLightened) {
    ASSERT_FALSE(KontrastneFarby());
    for (std::size_t I = 0; I < 6; ++I) {
        SCOPED_TRACE(Styly[I]);
        const TStylRamu S = static_cast<TStylRamu>(I);
        const TColor Ram = FarbaRamu(S), Stitok = FarbaStitku(S);
        EXPECT_GT(wcag::Luminance(Stitok), wcag::Luminance(Ram)) << std::hex << Stitok;
        for (int P : {16, 8, 0}) {
            EXPECT_GE(Zlozka(Stitok, P), Zlozka(Ram, P)) << "channel " << P;
            // Three parts white to one: at least three quarters of the way to white.
            EXPECT_GE(4 * Zlozka(Stitok, P), Zlozka(Ram, P) + 3 * 255 - 3) << "channel " << P;
        }
        EXPECT_TRUE(RovnakyOdtien(Ram, Stitok)) << std::hex << Ram << " " << Stitok;
        EXPECT_GE(wcag::Ratio(PaletaObrazka(false).Text, Stitok), 4.5) << std::hex << Stitok;
        // Still tells the frame from the picture's white.
        EXPECT_NE(Stitok, clWhite);
    }
}

// With the option the marks that are light on white are darkened, in their own hue,
// to 3 : 1 on white; the removed slots' band stays lighter than a run's blue, as its
// broken pattern also says; every other mark keeps its colour.
TEST(OdvodeneFarby, ContrastMarksAreTheLightOnesDarkened) {
    struct {
        const char* Co;
        TColor Farba;
        bool Tmavne;
    } const Riadky[] = {
        {"removed slot's band", FarbaZmazaneho, true},
        {"landing bar", FarbaDopadu, true},
        {"run band", FarbaZhluku, false},
        {"longest run", FarbaNajdlhsieho, false},
        {"hatch", FarbaSrafy, false},
        {"reach", FarbaDosahu, false},
        {"home slot", FarbaDomova, false},
    };
    for (const auto& R : Riadky) {
        SCOPED_TRACE(R.Co);
        const TColor K = FarbaZnackyVKontraste(R.Farba);
        if (!R.Tmavne) {
            EXPECT_EQ(K, R.Farba);
            continue;
        }
        EXPECT_LT(wcag::Luminance(K), wcag::Luminance(R.Farba)) << std::hex << K;
        EXPECT_LT(wcag::Ratio(R.Farba, clWhite), 3.0) << "was too light, so it is darkened";
        EXPECT_GE(wcag::Ratio(K, clWhite), 3.0) << std::hex << K;
        EXPECT_TRUE(RovnakyOdtien(R.Farba, K)) << std::hex << R.Farba << " " << K;
    }
    EXPECT_GT(wcag::Luminance(FarbaZnackyVKontraste(FarbaZmazaneho)),
              wcag::Luminance(FarbaZnackyVKontraste(FarbaZhluku)));
}

// The contrast palette is the usual one darkened where it must be: occupied slots a
// darker grey that black keys still read on, and every frame darker than its usual
// hue; the white fills and black lines and text stay.
TEST(OdvodeneFarby, ContrastPaletteIsDarkerWhereItSaysSo) {
    const TPaleta& B = PaletaObrazka(false);
    const TPaleta& K = PaletaObrazka(true);
    EXPECT_LT(wcag::Luminance(K.Obsadene), wcag::Luminance(B.Obsadene));
    EXPECT_GE(wcag::Ratio(K.Obsadene, K.Volne), 3.0) << "occupied against free";
    EXPECT_GE(wcag::Ratio(K.Text, K.Obsadene), 4.5) << "keys on occupied slots";
    EXPECT_EQ(K.Volne, B.Volne);
    EXPECT_EQ(K.Text, B.Text);
    EXPECT_EQ(K.Ciara, B.Ciara);
    for (std::size_t I = 0; I < K.Ramy.size(); ++I) {
        EXPECT_LT(wcag::Luminance(K.Ramy[I]), wcag::Luminance(B.Ramy[I])) << Styly[I];
        EXPECT_GE(wcag::Ratio(K.Ramy[I], K.Obsadene), 3.0) << Styly[I] << " on occupied";
        EXPECT_GE(wcag::Ratio(K.Ramy[I], K.Volne), 3.0) << Styly[I] << " on free";
    }
    // The usual earlier step is paler than the current one, as its name says.
    EXPECT_GT(wcag::Luminance(B.Ram(TStylRamu::Predosly)),
              wcag::Luminance(B.Ram(TStylRamu::Aktualny)));
    EXPECT_GT(wcag::Luminance(K.Ram(TStylRamu::Predosly)),
              wcag::Luminance(K.Ram(TStylRamu::Aktualny)));
}

// The removed slots' cross: 5.2 : 1 on a free slot's white, with the option or without.
TEST(OdvodeneFarby, RemovedSlotsMarkHoldsItsRatio) {
    EXPECT_GE(wcag::Ratio(FarbaZnackyZmazaneho, PaletaObrazka(false).Volne), 5.15);
    EXPECT_GE(wcag::Ratio(FarbaZnackyZmazaneho, PaletaObrazka(true).Volne), 5.15);
}

// The program's own ratio agrees with the one worked out here, for the colours it
// checks its palettes with.
TEST(OdvodeneFarby, ProgramsRatioAgrees) {
    for (TColor C : {clBlack, clWhite, clSvetloSiva, 0x8C8C8Cu, 0x0072B2u, 0xE69F00u, 0x3B82B5u,
                     0xA86E00u, 0x123456u, 0xFEDCBAu})
        for (TColor D : {clWhite, clBlack, 0x8C8C8Cu})
            EXPECT_NEAR(KontrastnyPomer(C, D), wcag::Ratio(C, D), 1e-9)
                << std::hex << C << " " << D;
}
