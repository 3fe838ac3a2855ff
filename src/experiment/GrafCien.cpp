/*
 * Turns a lane's per-operation costs into a TGraf and a sentence for a screen reader.
 * AmortizovaneCeny gives the running mean that both use. Platne cleans the rebuild indices in one
 * way for the chart's dots and the sentence's list, so the two agree. GrafCien draws the bars as a
 * single outline series and the dots and the mean as further series, on an axis that counts
 * operations from 1.
 */
#include "experiment/GrafCien.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TFarba FarbaCeny{0, 114, 178};        // blue
constexpr TFarba FarbaPrehesovania{213, 94, 0}; // vermilion
constexpr TFarba FarbaAmortizovanej{40, 40, 40};

// Half a bar's width, in operations: bars of neighbours keep a gap between them.
constexpr double PolSirky = 0.35;

// Drops indices past the costs, then sorts and removes duplicates: {9, 3, 3, 20} over 12 costs
// gives {3, 9}.
std::vector<std::size_t> Platne(const std::vector<int64_t>& Ceny, std::vector<std::size_t> P) {
    P.erase(std::remove_if(P.begin(), P.end(), [&](std::size_t I) { return I >= Ceny.size(); }),
            P.end());
    std::sort(P.begin(), P.end());
    P.erase(std::unique(P.begin(), P.end()), P.end());
    return P;
}

// Slovak forms after a count: 1, 2 … 4, 0 and 5 on.
std::string Tvar(std::size_t N, const char* Jeden, const char* DvaAzStyri, const char* PatAViac) {
    // 0 takes the third form, as do 5 and above: "0 operácií", "3 operácie", "12 operácií".
    return N == 1 ? Jeden : N >= 2 && N <= 4 ? DvaAzStyri : PatAViac;
}

// "2,08": two decimals with the Slovak comma, trailing zeros dropped ("2", "2,4").
std::string Desatinne(double X) {
    std::string S = PopisDielika(X, 2);
    // Stripping stops at the comma, which then goes too: "2,50" gives "2,5" and "100,00" gives
    // "100".
    if (S.find(',') != std::string::npos) {
        while (S.back() == '0')
            S.pop_back();
        if (S.back() == ',')
            S.pop_back();
    }
    return S;
}

} // namespace

std::vector<double> AmortizovaneCeny(const std::vector<int64_t>& Ceny) {
    std::vector<double> A;
    A.reserve(Ceny.size());
    // The sum is kept in int64_t and divided at each step: costs {3, 1, 2} give 3, 2, 2.
    int64_t Sucet = 0;
    for (std::size_t I = 0; I < Ceny.size(); ++I) {
        Sucet += Ceny[I];
        A.push_back(static_cast<double>(Sucet) / static_cast<double>(I + 1));
    }
    return A;
}

TGraf GrafCien(const std::vector<int64_t>& Ceny, const std::vector<std::size_t>& Prehesovania,
               bool Kratky) {
    TGraf G;
    const auto N = static_cast<double>(Ceny.size());
    // Starting at 1 gives all-zero costs a Y axis of some height.
    double MaxY = 1;
    for (const int64_t C : Ceny)
        MaxY = std::max(MaxY, static_cast<double>(C));
    // Operations are counted from 1, as the lane's numbers count them.
    G.X = PeknaOs("operácia", 0, std::max(1.0, N + 1), 0);
    // Room above the highest bar for its rebuild dot.
    G.Y = PeknaOs(Kratky ? "cena" : "cena (preskúmané miesta)", 0, MaxY * 1.08, 0);
    // Empty costs return the axes alone, with no title even in the long form.
    if (Ceny.empty())
        return G;
    if (!Kratky)
        G.Titul = "Cena operácií";

    TRadGrafu Stlpce;
    Stlpce.Nazov = Kratky ? "cena" : "cena operácie";
    Stlpce.Druh = TDruhRadu::Ciara;
    Stlpce.Styl = TStylCiary::Plna;
    Stlpce.Farba = FarbaCeny;
    // The bars as one outline along the axis: up, across, down at every operation.
    for (std::size_t I = 0; I < Ceny.size(); ++I) {
        const double X = static_cast<double>(I + 1), Y = static_cast<double>(Ceny[I]);
        // Each bar adds four points, base-top-top-base, and the next bar starts at the base again,
        // so the line runs along the axis between bars.
        Stlpce.Body.push_back({X - PolSirky, 0});
        Stlpce.Body.push_back({X - PolSirky, Y});
        Stlpce.Body.push_back({X + PolSirky, Y});
        Stlpce.Body.push_back({X + PolSirky, 0});
    }

    TRadGrafu Prehesovanie;
    Prehesovanie.Nazov = "prehešovanie";
    Prehesovanie.Druh = TDruhRadu::Body;
    Prehesovanie.Farba = FarbaPrehesovania;
    // A dot sits on the top of its bar, at operation I + 1.
    for (const std::size_t I : Platne(Ceny, Prehesovania))
        Prehesovanie.Body.push_back({static_cast<double>(I + 1), static_cast<double>(Ceny[I])});

    TRadGrafu Amortizovana;
    Amortizovana.Nazov = Kratky ? "amortizovaná" : "amortizovaná cena";
    Amortizovana.Druh = TDruhRadu::Ciara;
    Amortizovana.Styl = TStylCiary::Ciarkovana;
    Amortizovana.Farba = FarbaAmortizovanej;
    const std::vector<double> A = AmortizovaneCeny(Ceny);
    for (std::size_t I = 0; I < A.size(); ++I)
        Amortizovana.Body.push_back({static_cast<double>(I + 1), A[I]});

    G.Rady.push_back(std::move(Stlpce));
    // The rebuild series stays out of the legend when no valid index remains.
    if (!Prehesovanie.Body.empty())
        G.Rady.push_back(std::move(Prehesovanie));
    G.Rady.push_back(std::move(Amortizovana));
    return G;
}

std::string PopisGrafuCien(const std::vector<int64_t>& Ceny,
                           const std::vector<std::size_t>& Prehesovania) {
    if (Ceny.empty())
        return "Zatiaľ žiadna operácia.";
    const std::size_t N = Ceny.size();
    std::string T = std::to_string(N) + " " + Tvar(N, "operácia", "operácie", "operácií") +
                    ", posledná stála " + std::to_string(Ceny.back()) + ", amortizovaná cena " +
                    Desatinne(AmortizovaneCeny(Ceny).back());
    const std::vector<std::size_t> P = Platne(Ceny, Prehesovania);
    if (P.empty())
        return T + ", bez prehešovania";
    T += ", " + std::to_string(P.size()) + " " +
         Tvar(P.size(), "prehešovanie", "prehešovania", "prehešovaní") + " (" +
         (P.size() == 1 ? "operácia " : "operácie ");
    // The first few by number; a long run is summed up.
    constexpr std::size_t Vypisat = 10;
    // Joins with commas and puts " a " before the last number only when the whole list is shown:
    // indices {3, 8} read "operácie 4 a 9".
    for (std::size_t I = 0; I < P.size() && I < Vypisat; ++I) {
        if (I > 0)
            T += I + 1 == P.size() ? " a " : ", ";
        T += std::to_string(P[I] + 1);
    }
    // With twelve rebuilds the first ten are listed with commas and " a 2 ďalšie" ends the list.
    if (P.size() > Vypisat)
        T += " a " + std::to_string(P.size() - Vypisat) + " " +
             Tvar(P.size() - Vypisat, "ďalšia", "ďalšie", "ďalších");
    return T + ")";
}
