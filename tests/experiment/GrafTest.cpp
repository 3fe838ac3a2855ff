// What the experiment's charts show: round axes whose labels never repeat, the Slovak
// decimal comma, and a scale that leaves nothing measured or exactly expected cut off.
#include "experiment/Graf.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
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
