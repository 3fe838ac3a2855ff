// What the experiment's charts show: round axes whose labels never repeat, the Slovak
// decimal comma, and a scale that leaves nothing measured or exactly expected cut off.
#include "experiment/Graf.h"

#include "support/Wcag.h"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <ios>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct TOsPripad {
    const char* Nazov;
    double Od, Do;
    int Miesta;
    double Krok, CakaneOd, CakaneDo;
};

const TOsPripad OsPripady[] = {
    {"closed load factors", 0, 1, 2, 0.2, 0, 1},
    {"open load factors up to three", 0, 3, 2, 1, 0, 3},
    {"costs widened to a round end", 0, 13, 1, 5, 0, 15},
    {"ten percent", 0, 10, 1, 2, 0, 10},
    // 0.5 would be the round step, but "%.0f" would print 0, 0, 1, 2, 2.
    {"whole numbers never get half steps", 0, 2, 0, 1, 0, 2},
    {"an empty range becomes one unit", 4, 4, 1, 0.2, 4, 5},
    {"a reversed range is turned round", 3, 0, 2, 1, 0, 3},
};

class PeknaOsTest : public ::testing::TestWithParam<TOsPripad> {};

TEST_P(PeknaOsTest, RoundTicksWithDistinctLabels) {
    const TOsPripad& P = GetParam();
    const TOsGrafu Os = PeknaOs("os", P.Od, P.Do, P.Miesta);
    EXPECT_DOUBLE_EQ(Os.Krok, P.Krok);
    EXPECT_DOUBLE_EQ(Os.Od, P.CakaneOd);
    EXPECT_DOUBLE_EQ(Os.Do, P.CakaneDo);
    const std::vector<double> D = Dieliky(Os);
    ASSERT_GE(D.size(), 2u);
    EXPECT_NEAR(D.back(), Os.Do, 1e-9);
    std::set<std::string> Popisy;
    for (double X : D) {
        const std::string S = PopisDielika(X, Os.Miesta);
        EXPECT_EQ(S.find('.'), std::string::npos) << S;
        EXPECT_TRUE(Popisy.insert(S).second) << "twice: " << S;
    }
}

INSTANTIATE_TEST_SUITE_P(Axes, PeknaOsTest, ::testing::ValuesIn(OsPripady), [](const auto& Info) {
    std::string N = Info.param.Nazov;
    for (char& C : N)
        if (C == ' ')
            C = '_';
    return N;
});

TEST(PopisDielika, SlovakCommaAndNoNegativeZero) {
    EXPECT_EQ(PopisDielika(0.25, 2), "0,25");
    EXPECT_EQ(PopisDielika(12, 1), "12,0");
    EXPECT_EQ(PopisDielika(40, 0), "40");
    EXPECT_EQ(PopisDielika(-0.01, 1), "0,0");
    EXPECT_EQ(PopisDielika(-1.5, 1), "-1,5");
}

TEST(Graf, WithoutAResultOnlyTheAxes) {
    const TGraf N = GrafNakladov(nullptr);
    EXPECT_TRUE(N.Rady.empty());
    EXPECT_TRUE(N.Titul.empty());
    EXPECT_FALSE(N.MaPravuOs);
    EXPECT_EQ(N.X.Titul, "Naplnenie α = n / m");
    const TGraf Z = GrafZhlukov(nullptr);
    EXPECT_TRUE(Z.Rady.empty());
    EXPECT_TRUE(Z.MaPravuOs);
    EXPECT_DOUBLE_EQ(Z.Y2.Do, 10);
}

struct TMetoda {
    const char* Nazov;
    bool Otvorene;
    int32_t Kolizie;
    const char* Titul;
};

class GrafMetodyTest : public ::testing::TestWithParam<TMetoda> {};

// Every band, mark and exact value lies inside the scale; only the large-table formula
// of closed hashing, which rises without bound near alpha = 1, may leave it.
TEST_P(GrafMetodyTest, NothingMeasuredIsCutOff) {
    TNastaveniaExperimentu N;
    N.Otvorene = GetParam().Otvorene;
    N.Kolizie = GetParam().Kolizie;
    N.Velkost = 13;
    N.TabuliekNaBod = 30;
    N.Naplnenia = PredvoleneNaplnenia(N.Otvorene);
    const std::optional<TVysledokExperimentu> V = VykonajExperiment(N);
    ASSERT_TRUE(V);
    const TGraf G = GrafNakladov(&*V);
    EXPECT_EQ(G.Titul, GetParam().Titul);
    for (const TGraf& Graf : {G, GrafZhlukov(&*V)})
        for (const TRadGrafu& R : Graf.Rady) {
            if (R.Nazov.find("vzorec") != std::string::npos)
                continue;
            const TOsGrafu& Y = R.PravaOs ? Graf.Y2 : Graf.Y;
            ASSERT_EQ(R.Druh == TDruhRadu::Pas, R.Dolne.size() == R.Body.size()) << R.Nazov;
            for (const std::vector<TBodGrafu>* Okraj : {&R.Body, &R.Dolne})
                for (const TBodGrafu& B : *Okraj) {
                    EXPECT_GE(B.X, Graf.X.Od) << R.Nazov;
                    EXPECT_LE(B.X, Graf.X.Do) << R.Nazov;
                    EXPECT_GE(B.Y, Y.Od) << R.Nazov;
                    EXPECT_LE(B.Y, Y.Do) << R.Nazov;
                }
        }
}

INSTANTIATE_TEST_SUITE_P(
    Methods, GrafMetodyTest,
    ::testing::Values(TMetoda{"linear", false, 0, "Lineárne skúšanie: cena hľadania, m = 13"},
                      TMetoda{"double", false, 2, "Rovnomerné hešovanie: cena hľadania, m = 13"},
                      TMetoda{"chaining", true, 0, "Zreťazenie: cena hľadania, m = 13"}),
    [](const auto& Info) { return std::string(Info.param.Nazov); });

} // namespace

// ---- The chart's words: none overlaps another, at every zoom and size -------------

namespace {

// A rule for text: each character 0.62 of the type wide (a wide face's digits), a line
// 1.2 times the type high.
struct TMeranie : TMeranieTextu {
    double Sirka(const std::string& Text, double Pismo) const override {
        std::size_t Znaky = 0;
        for (unsigned char C : Text)
            Znaky += (C & 0xC0) != 0x80; // UTF-8: count the first byte of each character
        return 0.62 * Pismo * static_cast<double>(Znaky);
    }
    double Vyska(double Pismo) const override { return 1.2 * Pismo; }
};

struct TGrafPripad {
    const char* Nazov;
    bool Otvorene;
    bool Zhluky; // the second chart, with its right-hand axis
};

class PopisyGrafuTest : public ::testing::TestWithParam<TGrafPripad> {};

TEST_P(PopisyGrafuTest, NoTwoTextsOverlapAndTypeGrows) {
    TNastaveniaExperimentu N;
    N.Otvorene = GetParam().Otvorene;
    N.Velkost = 13;
    N.TabuliekNaBod = 10;
    N.Naplnenia = PredvoleneNaplnenia(N.Otvorene);
    const std::optional<TVysledokExperimentu> V = VykonajExperiment(N);
    ASSERT_TRUE(V);
    const TMeranie M;
    for (const TGraf& G : {GetParam().Zhluky ? GrafZhlukov(&*V) : GrafNakladov(&*V),
                           GetParam().Zhluky ? GrafZhlukov(nullptr) : GrafNakladov(nullptr)})
        for (int32_t Z : {100, 125, 150, 200, 300, 400})
            // The chart's own smallest and usual sizes at the zoom, and a wide window's.
            for (const auto& [W, H] : {std::pair{480.0, 360.0}, {640.0, 480.0}, {1100.0, 560.0}}) {
                const double Sirka = W * Z / 100, Vyska = H * Z / 100;
                const TRozlozenieGrafu R = RozlozGraf(G, {0, 0, Sirka, Vyska}, Z, M);
                const std::string Kde = G.Titul + " at " + std::to_string(Z) + " % in " +
                                        std::to_string(int(Sirka)) + " x " +
                                        std::to_string(int(Vyska));
                EXPECT_DOUBLE_EQ(R.Pisma.Dieliky, 12.0 * Z / 100) << Kde;
                EXPECT_DOUBLE_EQ(R.Pisma.Legenda, 12.0 * Z / 100) << Kde;
                std::vector<TMiestoGrafu> Vsetko{R.Plocha};
                for (const TPopisGrafu& P : R.Popisy)
                    Vsetko.push_back(P.Miesto);
                for (const TMiestoGrafu& S : R.Vzorky)
                    Vsetko.push_back(S);
                for (std::size_t I = 0; I < Vsetko.size(); ++I) {
                    const TMiestoGrafu& A = Vsetko[I];
                    EXPECT_TRUE(A.X >= 0 && A.Y >= 0 && A.Right() <= Sirka && A.Bottom() <= Vyska)
                        << Kde << ": "
                        << (I ? R.Popisy.size() >= I ? R.Popisy[I - 1].Text : "legend sample"
                              : "plot")
                        << " lies outside the chart";
                    for (std::size_t J = I + 1; J < Vsetko.size(); ++J) {
                        EXPECT_FALSE(Prekryvaju(A, Vsetko[J]))
                            << Kde << ": " << I << " and " << J
                            << " overlap: " << (I ? R.Popisy[I - 1].Text : "plot") << " / "
                            << (J <= R.Popisy.size() ? R.Popisy[J - 1].Text : "legend sample");
                    }
                }
                // Each axis labels its first tick, and at 100 % in the usual size every tick.
                std::size_t Dx = 0;
                for (const TPopisGrafu& P : R.Popisy)
                    Dx += P.Druh == TDruhPopisu::DielikX;
                EXPECT_GE(Dx, 1u) << Kde;
                if (Z == 100 && W == 640) {
                    EXPECT_EQ(Dx, R.DielikyX.size()) << Kde;
                }
            }
}

INSTANTIATE_TEST_SUITE_P(Charts, PopisyGrafuTest,
                         ::testing::Values(TGrafPripad{"closed_costs", false, false},
                                           TGrafPripad{"closed_clusters", false, true},
                                           TGrafPripad{"open_costs", true, false},
                                           TGrafPripad{"open_chains", true, true}),
                         [](const auto& Info) { return std::string(Info.param.Nazov); });

} // namespace

// ---- The series' colours ------------------------------------------------------------

namespace {

std::uint32_t Rgb(const TFarba& F) {
    return (std::uint32_t{F.R} << 16) | (std::uint32_t{F.G} << 8) | F.B;
}

const TRadGrafu* Rad(const TGraf& G, const std::string& Nazov) {
    for (const TRadGrafu& R : G.Rady)
        if (R.Nazov == Nazov)
            return &R;
    return nullptr;
}

} // namespace

// The formula and the exact curve are the measured colour darkened, the exact one
// most: each step down moves the luminance down, keeps the hue's order of channels,
// and every curve stands at least 3 : 1 on the chart's white (worked out in
// tests/support/Wcag.h, not by the program).
TEST(Graf, DerivedSeriesColoursAreDarkerAndStandOnWhite) {
    TNastaveniaExperimentu N;
    N.Velkost = 13;
    N.TabuliekNaBod = 5;
    N.Naplnenia = PredvoleneNaplnenia(false);
    const std::optional<TVysledokExperimentu> V = VykonajExperiment(N);
    ASSERT_TRUE(V);
    const TGraf G = GrafNakladov(&*V);
    for (const std::string Co : {"Úspešné", "Neúspešné"}) {
        SCOPED_TRACE(Co);
        const TRadGrafu* Namerane = Rad(G, Co + ": namerané");
        const TRadGrafu* Vzorec = Rad(G, Co + ": vzorec pre veľké m");
        const TRadGrafu* Presne = Rad(G, Co + ": presne pre m = 13");
        ASSERT_TRUE(Namerane && Vzorec && Presne);
        const std::uint32_t Z[] = {Rgb(Namerane->Farba), Rgb(Vzorec->Farba), Rgb(Presne->Farba)};
        for (int I = 0; I < 3; ++I) {
            EXPECT_GE(wcag::Ratio(Z[I], 0xFFFFFFu), 3.0) << std::hex << Z[I];
            if (I == 0)
                continue;
            EXPECT_LT(wcag::Luminance(Z[I]), wcag::Luminance(Z[I - 1])) << std::hex << Z[I];
            for (int P : {16, 8, 0}) {
                const int Pred = (Z[I - 1] >> P) & 0xFF, Teraz = (Z[I] >> P) & 0xFF;
                EXPECT_LE(Teraz, Pred) << "channel " << P << " of " << std::hex << Z[I];
                // Darkened, not wiped out: a channel keeps at least half of itself.
                EXPECT_GE(2 * Teraz, Pred - 1) << "channel " << P << " of " << std::hex << Z[I];
            }
        }
    }
}
