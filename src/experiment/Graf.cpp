/*
 * Builds the search-cost chart and the longest-cluster chart from one experiment result as plain
 * data. GrafNakladov and GrafZhlukov fill a TGraf with series and axes, and take the theoretical
 * curves from ModelMetody and the Asymptoticky/Presne formulas. KrivkyHladania adds the series of
 * one kind of search and raises a shared MaxY, which becomes the Y axis only after both searches
 * are in. PeknaOs rounds an axis out to 1-2-5 steps through PekneCislo, and Dieliky and
 * PopisDielika turn an axis back into tick values and comma-decimal labels. With a null result
 * both charts get axes over default ranges, with no series and no title.
 */
#include "experiment/Graf.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

constexpr TFarba FarbaUspesne{31, 119, 180};  // blue
constexpr TFarba FarbaNeuspesne{214, 39, 40}; // red
constexpr TFarba FarbaZhluky{44, 140, 60};    // green
constexpr TFarba FarbaOdmietnute{120, 60, 160};

// The same hue, its brightness divided by Percent / 100.
TFarba Tmavsia(TFarba F, int Percent) {
    // Any Percent above 100 darkens the colour: at 130, a component of 180 becomes 180 * 100 / 130
    // = 138.
    const auto Zlozka = [Percent](uint8_t C) { return static_cast<uint8_t>(C * 100 / Percent); };
    return {Zlozka(F.R), Zlozka(F.G), Zlozka(F.B)};
}

// Sets only how a series looks; the caller adds its points.
TRadGrafu Rad(std::string Nazov, TDruhRadu Druh, TStylCiary Styl, TFarba Farba,
              bool Znacky = false) {
    TRadGrafu R;
    R.Nazov = std::move(Nazov);
    R.Druh = Druh;
    R.Styl = Styl;
    R.Farba = Farba;
    R.Znacky = Znacky;
    return R;
}

// 1, 2, 5 or 10 times the power of ten below X: the nearest (Zaokruhlit) or the
// next above.
double PekneCislo(double X, bool Zaokruhlit) {
    // Example: X = 0.37 gives Mocnina 0.1 and Q 3.7, so 0.5 either way; X = 1.2 gives 1 when
    // rounding and 2 when going up. Callers here pass only positive widths, which log10 needs.
    const double Mocnina = std::pow(10.0, std::floor(std::log10(X)));
    const double Q = X / Mocnina;
    double P;
    if (Zaokruhlit)
        P = Q < 1.5 ? 1 : Q < 3 ? 2 : Q < 7 ? 5 : 10;
    else
        P = Q <= 1 ? 1 : Q <= 2 ? 2 : Q <= 5 ? 5 : 10;
    return P * Mocnina;
}

double HornaHranicaX(const TVysledokExperimentu& V) {
    // Open hashing runs past alpha = 1, so its axis ends at the last load factor rounded up to a
    // quarter: 2.1 gives ceil(8.4) / 4 = 2.25. The 1e-9 keeps a value a hair above 2.0 at 2.0.
    // Closed hashing ends at 1.
    const double Posledne = V.Body.empty() ? 1.0 : V.Body.back().Naplnenie;
    return V.Nastavenia.Otvorene ? std::ceil(Posledne * 4 - 1e-9) / 4 : 1.0;
}

// One search (successful or not): the band and the measured means, the large-table
// formula over a fine grid, and the exact values at every n where the method has them.
void KrivkyHladania(TGraf& G, const TVysledokExperimentu& V, bool Uspesne, double& MaxY) {
    const TNastaveniaExperimentu& N = V.Nastavenia;
    const TModel Model = ModelMetody(N.Otvorene, N.Kolizie);
    const std::string Co = Uspesne ? "Úspešné" : "Neúspešné";
    const TFarba Farba = Uspesne ? FarbaUspesne : FarbaNeuspesne;
    TRadGrafu Pas = Rad(Co + ": 10. – 90. percentil", TDruhRadu::Pas, TStylCiary::Plna, Farba);
    TRadGrafu Namerane = Rad(Co + ": namerané", TDruhRadu::Body, TStylCiary::Plna, Farba);
    for (const TBodExperimentu& B : V.Body) {
        const TRozpatie& R = Uspesne ? B.Uspesne : B.Neuspesne;
        Namerane.Body.push_back({B.Naplnenie, R.Priemer});
        Pas.Body.push_back({B.Naplnenie, R.Horny});
        Pas.Dolne.push_back({B.Naplnenie, R.Dolny});
        // MaxY grows with the 90th percentile here and with the exact values below, never with the
        // large-table formula.
        MaxY = std::max(MaxY, R.Horny);
    }
    // The formula from next to nothing up to the last point, short of alpha = 1.
    TRadGrafu Vzorec = Rad(Co + ": vzorec pre veľké m", TDruhRadu::Ciara, TStylCiary::Ciarkovana,
                           Tmavsia(Farba, 130));
    // Closed hashing stops at the last measured alpha but at most 0.99, where every formula is
    // still finite; 0.95 when nothing was measured.
    const double Koniec = N.Otvorene
                              ? HornaHranicaX(V)
                              : std::min(V.Body.empty() ? 0.95 : V.Body.back().Naplnenie, 0.99);
    constexpr int Kroky = 200;
    for (int I = 0; I <= Kroky; ++I) {
        const double A = Koniec * I / Kroky;
        const double Y = Uspesne ? AsymptotickyUspesne(Model, A) : AsymptotickyNeuspesne(Model, A);
        // NaN marks alphas where a model has no formula, e.g. cuckoo's successful search; such a
        // series stays empty but is still added to the legend.
        if (std::isfinite(Y))
            Vzorec.Body.push_back({A, Y});
    }
    G.Rady.push_back(std::move(Pas));
    G.Rady.push_back(std::move(Namerane));
    G.Rady.push_back(std::move(Vzorec));
    // A trial at n = 1 tells whether the model has an exact formula at all; quadratic probing,
    // Robin Hood's unsuccessful search and cuckoo's successful search do not, and get no exact
    // series.
    if (!std::isfinite(Uspesne ? PresneUspesne(Model, N.Velkost, 1)
                               : PresneNeuspesne(Model, N.Velkost, 1)))
        return;
    TRadGrafu Presne = Rad(Co + ": presne pre m = " + std::to_string(N.Velkost), TDruhRadu::Ciara,
                           TStylCiary::Bodkovana, Tmavsia(Farba, 170));
    const int32_t NMax = V.Body.empty() ? 0 : V.Body.back().Pocet;
    // A successful search needs at least one key, so it starts at n = 1; an unsuccessful one
    // starts at the empty table. Values a model lacks, such as n > m for linear probing, come back
    // NaN and are skipped.
    for (int32_t Pocet = Uspesne ? 1 : 0; Pocet <= NMax; ++Pocet) {
        const double Y = Uspesne ? PresneUspesne(Model, N.Velkost, Pocet)
                                 : PresneNeuspesne(Model, N.Velkost, Pocet);
        if (std::isfinite(Y)) {
            // X is n / m: n = 50 in m = 100 lands at alpha 0.5.
            Presne.Body.push_back({static_cast<double>(Pocet) / N.Velkost, Y});
            MaxY = std::max(MaxY, Y);
        }
    }
    G.Rady.push_back(std::move(Presne));
}

} // namespace

std::vector<double> Dieliky(const TOsGrafu& Os) {
    std::vector<double> D;
    // Empty for a non-positive or NaN step or a reversed range.
    if (!(Os.Krok > 0) || !(Os.Do >= Os.Od))
        return D;
    // The count of steps is rounded, instead of the step being added up, so float error cannot
    // drop or add the last tick: 0 to 1 by 0.2 gives 5 steps, six ticks.
    const auto Pocet = static_cast<int>(std::llround((Os.Do - Os.Od) / Os.Krok));
    for (int I = 0; I <= Pocet; ++I)
        D.push_back(Os.Od + I * Os.Krok);
    return D;
}

std::string PopisDielika(double Hodnota, int Miesta) {
    char Text[64];
    // Decimals are clamped to 0..9.
    std::snprintf(Text, sizeof Text, "%.*f", std::clamp(Miesta, 0, 9), Hodnota);
    std::string S = Text;
    // A value that rounds to zero reads "0,0", never "-0,0".
    if (S[0] == '-' && S.find_first_not_of("-0.") == std::string::npos)
        S.erase(0, 1);
    // The comma replaces the point only after the check above, which looks for '.'.
    std::replace(S.begin(), S.end(), '.', ',');
    return S;
}

TOsGrafu PeknaOs(std::string Titul, double Od, double Do, int Miesta) {
    TOsGrafu Os;
    Os.Titul = std::move(Titul);
    Os.Miesta = Miesta;
    // A non-finite end falls back to 0..1, a reversed range is swapped and an empty one gets width
    // 1, so the step and later pixel mappings never divide by zero.
    if (!std::isfinite(Od) || !std::isfinite(Do))
        Od = 0, Do = 1;
    if (Do < Od)
        std::swap(Od, Do);
    if (Do - Od < 1e-12)
        Do = Od + 1;
    constexpr int Dielikov = 5;
    // Example: Od 0, Do 1, two decimals: Rozsah 1, step PekneCislo(0.25) = 0.2, ticks 0 to 1. With
    // no decimals and Do 2 the step would be 0.5, and the floor of 10^0 raises it to 1.
    const double Rozsah = PekneCislo(Do - Od, false);
    // A step finer than the labels' last decimal would give two ticks the same label.
    Os.Krok = std::max(PekneCislo(Rozsah / (Dielikov - 1), true),
                       std::pow(10.0, -std::clamp(Miesta, 0, 9)));
    // Both ends snap outwards to whole steps; the 1e-9 keeps an end already on a step from moving
    // out by one.
    Os.Od = std::floor(Od / Os.Krok + 1e-9) * Os.Krok;
    Os.Do = std::ceil(Do / Os.Krok - 1e-9) * Os.Krok;
    return Os;
}

TGraf GrafNakladov(const TVysledokExperimentu* V) {
    TGraf G;
    const bool Otvorene = V && V->Nastavenia.Otvorene;
    // Starting at 1 makes the Y axis reach at least ceil(1.1) = 2.
    double MaxY = 1;
    if (V)
        for (bool Uspesne : {true, false})
            KrivkyHladania(G, *V, Uspesne, MaxY);
    G.X = PeknaOs("Naplnenie α = n / m", 0, V ? HornaHranicaX(*V) : 1, 2);
    // The large-table curves of closed hashing rise without bound near alpha = 1; the
    // scale follows what this table size measured and what is exactly expected.
    G.Y =
        PeknaOs(Otvorene ? "Priemerný počet prezretých uzlov" : "Priemerný počet prezretých miest",
                0, std::ceil(MaxY * 1.1), 1);
    if (V) {
        std::string Model = NazovModelu(ModelMetody(Otvorene, V->Nastavenia.Kolizie));
        // toupper changes a single byte, which is enough because each name NazovModelu returns
        // begins with an ASCII letter.
        if (!Model.empty())
            Model[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(Model[0])));
        G.Titul = Model + ": cena hľadania, m = " + std::to_string(V->Nastavenia.Velkost);
    }
    return G;
}

TGraf GrafZhlukov(const TVysledokExperimentu* V) {
    TGraf G;
    const bool Otvorene = V && V->Nastavenia.Otvorene;
    const std::string Co = Otvorene ? "Najdlhší zoznam" : "Najdlhší zhluk";
    double MaxY = 1, MaxOdmietnute = 0;
    if (V) {
        TRadGrafu Pas = Rad(Co + ": 10. – 90. percentil tabuliek", TDruhRadu::Pas, TStylCiary::Plna,
                            FarbaZhluky);
        TRadGrafu Priemer =
            Rad(Co + ": priemer", TDruhRadu::Ciara, TStylCiary::Plna, FarbaZhluky, true);
        TRadGrafu Odmietnute = Rad("Odmietnuté vloženia (%)", TDruhRadu::Ciara,
                                   TStylCiary::CiarkaBodka, FarbaOdmietnute, true);
        Odmietnute.PravaOs = true;
        for (const TBodExperimentu& B : V->Body) {
            Priemer.Body.push_back({B.Naplnenie, B.Najdlhsi.Priemer});
            Pas.Body.push_back({B.Naplnenie, B.Najdlhsi.Horny});
            Pas.Dolne.push_back({B.Naplnenie, B.Najdlhsi.Dolny});
            // The refused share is stored as a fraction and shown in percent.
            Odmietnute.Body.push_back({B.Naplnenie, 100 * B.Odmietnute.Priemer});
            MaxY = std::max(MaxY, B.Najdlhsi.Horny);
            MaxOdmietnute = std::max(MaxOdmietnute, 100 * B.Odmietnute.Priemer);
        }
        G.Rady = {std::move(Pas), std::move(Priemer), std::move(Odmietnute)};
        G.Titul = Co + " a odmietnuté vloženia, m = " + std::to_string(V->Nastavenia.Velkost);
    }
    G.X = PeknaOs("Naplnenie α = n / m", 0, V ? HornaHranicaX(*V) : 1, 2);
    G.Y = PeknaOs(Otvorene ? "Dĺžka (uzly)" : "Dĺžka (miesta)", 0, std::ceil(MaxY * 1.1), 0);
    // Set even with no result, so the empty chart keeps its right axis.
    G.MaPravuOs = true;
    // The right axis stops at 100 %, shows 0..10 when nothing was refused, and takes one decimal
    // below 10 %: a peak of 4.3 gives ceil(4.73) = 5, with labels 0,0 to 5,0.
    G.Y2 = PeknaOs("Odmietnuté vloženia (%)", 0,
                   MaxOdmietnute > 0 ? std::min(100.0, std::ceil(MaxOdmietnute * 1.1)) : 10,
                   MaxOdmietnute < 10 ? 1 : 0);
    return G;
}
