// Zoom levels, the fitted zoom checked against the drawing's own layout, and the
// rounding of layout pixels to device pixels at fractional scales.
#include "picture/Priblizenie.h"

#include "hashing/Rozlozenie.h"
#include "hashing/UnitHash.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

struct TStupen {
    const char* Nazov;
    int32_t Od;
    int Smer;
    int32_t Po;
};

TEST(Priblizenie, ZoomLevelsStepAndStayWithinLimits) {
    const TStupen Riadky[] = {
        {"up from 100", 100, +1, 125},   {"down from 125", 125, -1, 100},
        {"up from a fit", 137, +1, 150}, {"down from a fit", 137, -1, 125},
        {"up at the top", 400, +1, 400}, {"down at the bottom", 100, -1, 100},
        {"up to the top", 350, +1, 400}, {"out of range clamped", 900, 0, 400},
    };
    for (const TStupen& R : Riadky)
        EXPECT_EQ(DalsiStupen(R.Od, R.Smer), R.Po) << R.Nazov;
}

// Whether what the fitted zoom promises holds in the layout the drawing itself uses.
bool Citatelne(const THesovanie& T, int W, int H) {
    const TRozlozenie L(T, W, H);
    for (int32_t I = 0; I < T.Velkost; ++I) {
        const TRect B = T.Otvorene ? L.Uzol(I, 1) : L.Policko(I);
        if (L.X(I) < 0 || B.Right > W || B.Bottom > H)
            return false;
        // Nothing of this column reaches the next column's slot numbers.
        if (I + L.PocetRiadkov() < T.Velkost && B.Right > L.X(I + L.PocetRiadkov()) + 26)
            return false;
    }
    return true;
}

struct TPrisposobenie {
    const char* Nazov;
    bool Otvorene;
    int32_t Velkost;
    int W, H;
};

TEST(Priblizenie, FitIsTheLargestZoomAtWhichTheTableIsReadable) {
    const TPrisposobenie Riadky[] = {
        {"closed 1, window", false, 1, 886, 661},
        {"closed 10, window", false, 10, 886, 661},
        {"closed 13, window", false, 13, 886, 661},
        {"closed 51, window", false, 51, 886, 661},
        {"closed 52, window", false, 52, 886, 661},
        {"closed 150, window", false, 150, 886, 661},
        {"open 1, window", true, 1, 886, 661},
        {"open 10, window", true, 10, 886, 661},
        {"open 13, window", true, 13, 886, 661},
        {"open 51, window", true, 51, 886, 661},
        {"open 52, window", true, 52, 886, 661},
        {"open 150, window", true, 150, 886, 661},
        {"closed 1, full HD", false, 1, 1920, 1080},
        {"closed 10, full HD", false, 10, 1920, 1080},
        {"closed 13, full HD", false, 13, 1920, 1080},
        {"closed 51, full HD", false, 51, 1920, 1080},
        {"closed 52, full HD", false, 52, 1920, 1080},
        {"closed 150, full HD", false, 150, 1920, 1080},
        {"open 1, full HD", true, 1, 1920, 1080},
        {"open 10, full HD", true, 10, 1920, 1080},
        {"open 13, full HD", true, 13, 1920, 1080},
        {"open 51, full HD", true, 51, 1920, 1080},
        {"open 52, full HD", true, 52, 1920, 1080},
        {"open 150, full HD", true, 150, 1920, 1080},
    };
    for (const TPrisposobenie& R : Riadky) {
        SCOPED_TRACE(R.Nazov);
        const THesovanie T(R.Otvorene, R.Velkost, MetodaDelenia, 0);
        const int32_t P = PrisposobenePriblizenie(R.Otvorene, R.Velkost, R.W, R.H);
        ASSERT_GE(P, NajmensiePriblizenie);
        ASSERT_LE(P, NajvacsiePriblizenie);
        if (P > NajmensiePriblizenie) {
            EXPECT_TRUE(Citatelne(T, RozmerRozlozenia(R.W, P), RozmerRozlozenia(R.H, P)));
        }
        // Nothing larger would do.
        for (int32_t Q = P + 1; Q <= NajvacsiePriblizenie; ++Q)
            ASSERT_FALSE(Citatelne(T, RozmerRozlozenia(R.W, Q), RozmerRozlozenia(R.H, Q))) << Q;
    }
}

TEST(Priblizenie, FitOfKnownTables) {
    // 13 slots in one column: the height decides (17 rows leave 13 for slots).
    EXPECT_EQ(PrisposobenePriblizenie(false, 13, 886, 661), 324);
    // One slot: the box 140 wide and the rows for 5 lines cap it at the top level.
    EXPECT_EQ(PrisposobenePriblizenie(false, 1, 1920, 1080), 400);
    // 150 slots on the window's picture are readable only one to one.
    EXPECT_EQ(PrisposobenePriblizenie(true, 150, 886, 661), 100);
}

TEST(Priblizenie, LayoutSizeIsThePictureDividedByTheZoom) {
    EXPECT_EQ(RozmerRozlozenia(886, 100), 886);
    EXPECT_EQ(RozmerRozlozenia(886, 200), 443);
    EXPECT_EQ(RozmerRozlozenia(661, 300), 220);
    EXPECT_EQ(RozmerRozlozenia(1080, 324), 333);
}

struct TMierkaRiadok {
    const char* Nazov;
    int32_t Percenta;
    double Pomer;
    int32_t Hrubka;
};

TEST(Priblizenie, DevicePixelsCoverTheLayoutWithoutGapsOrOverlaps) {
    const TMierkaRiadok Riadky[] = {
        {"one to one", 100, 1.0, 1},    {"ratio 1.25", 100, 1.25, 1},
        {"ratio 1.5", 100, 1.5, 2},     {"ratio 2", 100, 2.0, 2},
        {"ratio 3", 100, 3.0, 3},       {"zoom 2", 200, 1.0, 2},
        {"zoom 3 at 1.5", 300, 1.5, 5}, {"zoom 1.75 at 1.25", 175, 1.25, 2},
    };
    for (const TMierkaRiadok& R : Riadky) {
        SCOPED_TRACE(R.Nazov);
        const TMierka M(R.Percenta, R.Pomer);
        EXPECT_EQ(M.HrubkaCiary(), R.Hrubka);
        EXPECT_EQ(M.JednaKuJednej(), R.Percenta == 100 && R.Pomer == 1.0);
        EXPECT_EQ(M.NaZariadenie(0), 0);
        for (int32_t V = 0; V < 2000; ++V) {
            // Every layout pixel gets at least one device pixel, and they follow on.
            const int32_t Od = M.NaZariadenie(V), Po = M.NaZariadenie(V + 1);
            ASSERT_GE(Po - Od, 1) << V;
            ASSERT_LE(Po - Od, static_cast<int32_t>(M.Hodnota()) + 1) << V;
            // Every device pixel maps back to the layout pixel that covers it.
            for (int32_t D = Od; D < Po; ++D)
                ASSERT_EQ(M.ZoZariadenia(D), V) << D;
        }
    }
}

TEST(Priblizenie, ClickInLogicalPixelsFindsTheLayoutPixelDrawnThere) {
    // Zoom 3 at ratio 1.5: a layout pixel is 4.5 device pixels, 3 logical pixels; the
    // second one begins at device pixel 5 (4.5 rounded), which is logical 3.33.
    const TMierka M(300, 1.5);
    EXPECT_EQ(M.ZWidgetu(0.0, 1.5), 0);
    EXPECT_EQ(M.ZWidgetu(3.0, 1.5), 0);
    EXPECT_EQ(M.ZWidgetu(3.4, 1.5), 1);
    EXPECT_EQ(M.ZWidgetu(150.0, 1.5), 50);
    EXPECT_EQ(M.ZWidgetu(151.0, 1.5), 50);
}

} // namespace

// Thicker lines asked for (presentation with the contrast colours) never thin a line
// that the scale already makes thicker, and a one-to-one scale with them is no longer
// one to one: the bitmap's thin lines would be shown.
TEST(Priblizenie, AMinimumLineThicknessWidensOnlyThinnerLines) {
    const struct {
        const char* Nazov;
        int32_t Percenta;
        double Pomer;
        int32_t Najmenej, Hrubka;
        bool JednaKuJednej;
    } Riadky[] = {
        {"one to one, no minimum", 100, 1.0, 1, 1, true},
        {"one to one, minimum 2", 100, 1.0, 2, 2, false},
        {"ratio 1.25, minimum 2", 100, 1.25, 2, 2, false},
        {"zoom 3 keeps its 3", 300, 1.0, 2, 3, false},
    };
    for (const auto& R : Riadky) {
        SCOPED_TRACE(R.Nazov);
        const TMierka M(R.Percenta, R.Pomer, R.Najmenej);
        EXPECT_EQ(M.HrubkaCiary(), R.Hrubka);
        EXPECT_EQ(M.JednaKuJednej(), R.JednaKuJednej);
    }
}
