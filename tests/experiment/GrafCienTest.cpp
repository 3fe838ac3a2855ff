// The chart of a lane's operation costs: the running amortised cost against a lane
// grown by hand, the bars and the rebuilds' marks where the operations are, and the
// chart in words.
#include "experiment/GrafCien.h"

#include "lab/NovaTabulka.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

std::vector<std::size_t> IndexyPrehesovani(const std::vector<TPriebehLab>& P) {
    std::vector<std::size_t> I;
    for (std::size_t K = 0; K < P.size(); ++K)
        if (!P[K].Prehesovania.empty())
            I.push_back(K);
    return I;
}

} // namespace

// m = 5, Java (α > 0,75), keys 1 … 12 by division and linear probing: every key lands
// on its home. The 4th insertion makes n / m = 0,8 and rebuilds at 11 (the step and 4
// re-insertions), the 9th makes 9 / 11 > 0,75 and rebuilds at 23 (the step and 9).
TEST(GrafCien, JavaOdPatiNaKlucoch1Az12) {
    TNastavenieLab N;
    N.Schema = TSchema::Uzavreta;
    N.Velkost = 5;
    N.Rast = RastPredvolby(TPredvolbaRastu::Java);
    auto T = VytvorTabulku(N);
    ASSERT_TRUE(T);
    std::vector<TPriebehLab> P;
    std::vector<int64_t> Ceny;
    for (int32_t K = 1; K <= 12; ++K) {
        P.push_back(T->Pridaj(K));
        Ceny.push_back(P.back().Cena);
    }
    const std::vector<int64_t> Rucne{1, 1, 1, 5, 1, 1, 1, 1, 10, 1, 1, 1};
    ASSERT_EQ(Ceny, Rucne);
    const std::vector<std::size_t> Prehesovania = IndexyPrehesovani(P);
    ASSERT_EQ(Prehesovania, (std::vector<std::size_t>{3, 8}));

    const std::vector<double> A = AmortizovaneCeny(Ceny);
    const double Ocakavane[] = {1,        1,        1,        2,         9.0 / 5,   10.0 / 6,
                                11.0 / 7, 12.0 / 8, 22.0 / 9, 23.0 / 10, 24.0 / 11, 25.0 / 12};
    ASSERT_EQ(A.size(), 12u);
    for (std::size_t I = 0; I < A.size(); ++I)
        EXPECT_DOUBLE_EQ(A[I], Ocakavane[I]) << I;
    // What the lane's numbers say is the same amortised cost.
    EXPECT_DOUBLE_EQ(T->Cisla().Amortizovana(), A.back());

    EXPECT_EQ(PopisGrafuCien(Ceny, Prehesovania),
              "12 operácií, posledná stála 1, amortizovaná cena 2,08, 2 prehešovania "
              "(operácie 4 a 9)");

    const TGraf G = GrafCien(Ceny, Prehesovania);
    ASSERT_EQ(G.Rady.size(), 3u);
    const TRadGrafu& Stlpce = G.Rady[0];
    EXPECT_EQ(Stlpce.Nazov, "cena operácie");
    // Four corners a bar, each bar around its operation's number and as high as its cost.
    ASSERT_EQ(Stlpce.Body.size(), 4 * Ceny.size());
    for (std::size_t I = 0; I < Ceny.size(); ++I) {
        const double X = static_cast<double>(I + 1);
        EXPECT_LT(Stlpce.Body[4 * I].X, X);
        EXPECT_GT(Stlpce.Body[4 * I + 3].X, X);
        EXPECT_EQ(Stlpce.Body[4 * I].Y, 0);
        EXPECT_EQ(Stlpce.Body[4 * I + 1].Y, static_cast<double>(Ceny[I]));
        EXPECT_EQ(Stlpce.Body[4 * I + 2].Y, static_cast<double>(Ceny[I]));
        EXPECT_EQ(Stlpce.Body[4 * I + 3].Y, 0);
        // Neighbours' bars keep a gap.
        if (I > 0) {
            EXPECT_LT(Stlpce.Body[4 * I - 1].X, Stlpce.Body[4 * I].X);
        }
    }
    const TRadGrafu& Spicky = G.Rady[1];
    EXPECT_EQ(Spicky.Nazov, "prehešovanie");
    EXPECT_EQ(Spicky.Druh, TDruhRadu::Body);
    ASSERT_EQ(Spicky.Body.size(), 2u);
    EXPECT_EQ(Spicky.Body[0].X, 4);
    EXPECT_EQ(Spicky.Body[0].Y, 5);
    EXPECT_EQ(Spicky.Body[1].X, 9);
    EXPECT_EQ(Spicky.Body[1].Y, 10);
    const TRadGrafu& Amortizovana = G.Rady[2];
    EXPECT_EQ(Amortizovana.Nazov, "amortizovaná cena");
    // Told apart from the bars by its dashes, not by its colour alone.
    EXPECT_NE(Amortizovana.Styl, Stlpce.Styl);
    ASSERT_EQ(Amortizovana.Body.size(), 12u);
    EXPECT_DOUBLE_EQ(Amortizovana.Body[8].Y, 22.0 / 9);
    // The axes hold every bar and the whole line.
    EXPECT_EQ(G.X.Titul, "operácia");
    EXPECT_EQ(G.Y.Titul, "cena (preskúmané miesta)");
    EXPECT_LE(G.X.Od, 0);
    EXPECT_GE(G.X.Do, 13);
    EXPECT_EQ(G.Y.Od, 0);
    EXPECT_GE(G.Y.Do, 10);
}

TEST(GrafCien, HraniceAPopisSlovami) {
    struct {
        const char* Nazov;
        std::vector<int64_t> Ceny;
        std::vector<std::size_t> Prehesovania;
        std::string Popis;
        std::size_t Rady;
    } Pripady[] = {
        {"ziadna", {}, {}, "Zatiaľ žiadna operácia.", 0},
        // Indices past the operations (a stale list) are left out, duplicates once.
        {"jedna",
         {3},
         {0, 0, 5},
         "1 operácia, posledná stála 3, amortizovaná cena 3, "
         "1 prehešovanie (operácia 1)",
         3},
        {"dve_bez_prehesovania",
         {2, 3},
         {},
         "2 operácie, posledná stála 3, amortizovaná cena 2,5, "
         "bez prehešovania",
         2},
        {"nulove_ceny",
         {0, 0, 0, 0, 0},
         {},
         "5 operácií, posledná stála 0, amortizovaná cena 0, "
         "bez prehešovania",
         2},
        {"tretiny",
         {1, 0, 0},
         {},
         "3 operácie, posledná stála 0, amortizovaná cena 0,33, "
         "bez prehešovania",
         2},
        {"vela_prehesovani",
         std::vector<int64_t>(14, 7),
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         "14 operácií, posledná stála 7, amortizovaná cena 7, 13 prehešovaní (operácie 1, 2, 3, "
         "4, 5, 6, 7, 8, 9, 10 a 3 ďalšie)",
         3},
    };
    for (const auto& P : Pripady) {
        EXPECT_EQ(PopisGrafuCien(P.Ceny, P.Prehesovania), P.Popis) << P.Nazov;
        const TGraf G = GrafCien(P.Ceny, P.Prehesovania);
        EXPECT_EQ(G.Rady.size(), P.Rady) << P.Nazov;
        EXPECT_EQ(G.Titul.empty(), P.Ceny.empty()) << P.Nazov;
        EXPECT_LT(G.Y.Od, G.Y.Do) << P.Nazov;
        EXPECT_LT(G.X.Od, G.X.Do) << P.Nazov;
    }
}

namespace {

// DejaVu Sans's average advance, a little generous, and its line height.
struct TMeranie : TMeranieTextu {
    double Sirka(const std::string& Text, double Pismo) const override {
        std::size_t Znaky = 0;
        for (unsigned char C : Text)
            Znaky += (C & 0xC0) != 0x80;
        return 0.62 * Pismo * static_cast<double>(Znaky) + 1;
    }
    double Vyska(double Pismo) const override { return std::ceil(1.17 * Pismo); }
};

} // namespace

// A lane's strip (420 x 160 at 100 %): the short words keep the legend beside the plot
// and leave the plot its height; the full words would push the legend under it.
TEST(GrafCien, KratkeSlovaNechajuVPaseMiestoGrafu) {
    const std::vector<int64_t> Ceny{1, 1, 1, 5, 1, 1, 1, 1, 10, 1, 1, 1};
    const TMeranie M;
    const TMiestoGrafu Pas{0, 0, 420, 160};
    const TRozlozenieGrafu Kratky = RozlozGraf(GrafCien(Ceny, {3, 8}, true), Pas, 100, M);
    const TRozlozenieGrafu Plny = RozlozGraf(GrafCien(Ceny, {3, 8}), Pas, 100, M);
    EXPECT_GE(Kratky.Plocha.H, 60);
    ASSERT_FALSE(Kratky.Vzorky.empty());
    EXPECT_GT(Kratky.Vzorky.front().X, Kratky.Plocha.Right());
    EXPECT_LT(Plny.Plocha.H, Kratky.Plocha.H / 2);
    // The same series and points, only the words differ.
    const TGraf A = GrafCien(Ceny, {3, 8}, true), B = GrafCien(Ceny, {3, 8});
    ASSERT_EQ(A.Rady.size(), B.Rady.size());
    for (std::size_t I = 0; I < A.Rady.size(); ++I)
        EXPECT_EQ(A.Rady[I].Body.size(), B.Rady[I].Body.size());
    EXPECT_TRUE(A.Titul.empty());
    EXPECT_EQ(A.Y.Titul, "cena");
    // The highest bar's dot stays inside the plot.
    EXPECT_GT(A.Y.Do, 10);
}
