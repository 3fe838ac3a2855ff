// A comparison that is given a new list, a new size or a new lane keeps nothing of what
// the one before showed; and the lanes' universal draw reaches every function.
#include "comparison/Porovnanie.h"
#include "support/TableState.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Texty(const TPorovnanie& P) {
    std::vector<std::string> V;
    const TTabulkaCisel T = P.TabulkaCisel();
    for (const TRiadokCisel& R : T.Riadky)
        for (const TBunkaCisel& B : R.Bunky)
            V.push_back(R.Nazov + ": " + B.Text);
    for (std::size_t I = 0; I < P.PocetStlpcov(); ++I)
        V.push_back("odmietnuté " + std::to_string(P.Stlpec(I).Odmietnute()));
    return V;
}

void Stlpce(TPorovnanie& P) {
    P.NastavVelkost(7);
    P.NastavStlpec(0, {false, 0, 0, 0});
    P.NastavStlpec(1, {false, 0, 1, 0});
    P.NastavStlpec(2, {true, 0, 0, 0});
}

struct TNovyZoznam {
    const char* Nazov;
    const char* Pred; // played to its end first
    const char* Potom;
};

// The first list fills the table, refuses keys and finds some; the second is played in
// the same comparison and must show exactly what a new comparison with it shows.
const TNovyZoznam NoveZoznamy[] = {
    {"refusals_then_none", "0 7 14 21 28 35 42 49 56 63 70 ?5 ?0", "1 2 3"},
    {"removals_then_searches", "5 12 19 -12 -5 ?19 ?40", "?3 ?4"},
    {"then_an_empty_list", "1 8 15 22", ""},
    {"emptied_then_refused_duplicates", "3 3 3 ! 4", "9 9 16 23"},
};

class NovyZoznam : public ::testing::TestWithParam<TNovyZoznam> {};

TEST_P(NovyZoznam, NothingOfTheFirstListRemains) {
    const TNovyZoznam& R = GetParam();
    TPorovnanie Spolu(5), Nova(5);
    Stlpce(Spolu);
    Stlpce(Nova);
    Spolu.NastavKroky(RozoberZoznam(R.Pred).Kroky);
    Spolu.NaKoniec();
    Spolu.NastavKroky(RozoberZoznam(R.Potom).Kroky);
    Nova.NastavKroky(RozoberZoznam(R.Potom).Kroky);
    EXPECT_EQ(Spolu.Pozicia(), 0u);
    EXPECT_EQ(Texty(Spolu), Texty(Nova)) << "at the start";
    Spolu.NaKoniec();
    Nova.NaKoniec();
    EXPECT_EQ(Texty(Spolu), Texty(Nova)) << "at the end";
    for (std::size_t I = 0; I < Spolu.PocetStlpcov(); ++I)
        EXPECT_EQ(ObsahTabulky(Spolu.Stlpec(I).Tabulka()), ObsahTabulky(Nova.Stlpec(I).Tabulka()))
            << "lane " << I;
}

INSTANTIATE_TEST_SUITE_P(Riadky, NovyZoznam, ::testing::ValuesIn(NoveZoznamy),
                         [](const auto& I) { return std::string(I.param.Nazov); });

// A lane changed after a list was played is played anew: its refusals are its own.
TEST(NovyStlpec, RefusalsOfTheLaneBeforeAreNotKept) {
    TPorovnanie P(5), Vzor(5);
    Stlpce(P);
    Stlpce(Vzor);
    const std::vector<TKrok> Kroky = RozoberZoznam("0 7 14 21 28 35 42 49").Kroky;
    P.NastavKroky(Kroky);
    P.NaKoniec();
    ASSERT_GT(P.Stlpec(1).Odmietnute(), 0) << "quadratic probing refuses in 7 slots";
    P.NastavStlpec(1, {false, 0, 0, 0});
    Vzor.NastavStlpec(1, {false, 0, 0, 0});
    Vzor.NastavKroky(Kroky);
    Vzor.ChodNa(P.Pozicia());
    EXPECT_EQ(Texty(P), Texty(Vzor));
}

// Every lane of universal hashing draws one of four functions: over many seeds, each of
// them comes out (a draw of % 3, or one that skips an index, never shows the fourth).
TEST(UniverzalneLosovanie, EveryFunctionComesOutForSomeSeed) {
    std::set<int32_t> Videne;
    for (uint64_t Zrno = 1; Zrno <= 400 && Videne.size() < 4; ++Zrno) {
        TPorovnanie P(Zrno);
        for (std::size_t I = 0; I < P.PocetStlpcov(); ++I) {
            P.NastavStlpec(I, {false, 2, 0, 0});
            const int32_t U = P.Stlpec(I).Univerzalna();
            ASSERT_GE(U, 0);
            ASSERT_LE(U, 3);
            Videne.insert(U);
        }
    }
    EXPECT_EQ(Videne, (std::set<int32_t>{0, 1, 2, 3}));
}

} // namespace
