/*
 * Turns the lab workload results into chart descriptions (TGraf) for the experiment window. Each
 * builder takes a result pointer that may be null and adds one line series per measured quantity.
 * It adds a flat reference line where a formula or bound is finite and tracks the largest X and Y
 * values it plots. The axes are set after the data in all four builders, so a null result still
 * gives a chart with axes from 0 to 1. Series come from the local Rad helper, which fixes the
 * series kind to a line.
 */
#include "experiment/GrafyLab.h"

#include <algorithm>
#include <cmath>

namespace {

// Indexed by the numeric value of TDruhOdstranovania, so the entries must stay in the enum's
// order.
constexpr TFarba FarbaDruhu[DruhovOdstranovania] = {
    {214, 39, 40},  // removed slots: red
    {31, 119, 180}, // backward shift: blue
    {44, 140, 60},  // cleanup: green
};
// Parallel to FarbaDruhu: one style per removal kind, in the same enum order.
constexpr TStylCiary StylDruhu[DruhovOdstranovania] = {TStylCiary::Plna, TStylCiary::Ciarkovana,
                                                       TStylCiary::Bodkovana};
// Every reference line (formula, amortised bound, 1/m) uses this grey, so reference lines look
// alike across charts.
constexpr TFarba FarbaVzorca{60, 60, 60};
constexpr TFarba FarbaCeny{31, 119, 180};
constexpr TFarba FarbaAmortizovanej{214, 39, 40};

// Returns a line series with no points; callers fill Body afterwards. Markers are turned on only
// for the removal series and the collision share.
TRadGrafu Rad(std::string Nazov, TStylCiary Styl, TFarba Farba, bool Znacky = false) {
    TRadGrafu R;
    R.Nazov = std::move(Nazov);
    R.Druh = TDruhRadu::Ciara;
    R.Styl = Styl;
    R.Farba = Farba;
    R.Znacky = Znacky;
    return R;
}

} // namespace

std::string CisloGrafu(double X, int Miesta) {
    return PopisDielika(X, Miesta);
}

// MaxX and MaxY start at 1, so a null result or all-zero costs still give axes with a nonzero
// span.
TGraf GrafOdstranovania(const TVysledokOdstranovania* V, bool Neuspesne) {
    TGraf G;
    double MaxY = 1, MaxX = 1;
    if (V) {
        const TNastaveniaOdstranovania& N = V->Nastavenia;
        // α comes from the rounded n actually stored, not from the requested fill: m = 101 with
        // Naplnenie 0.5 gives n = 51 and α ≈ 0.505.
        const double Alfa = static_cast<double>(V->Pocet) / N.Velkost;
        const std::string Co = Neuspesne ? "Neúspešné" : "Úspešné";
        for (std::size_t D = 0; D < DruhovOdstranovania; ++D) {
            const auto Druh = static_cast<TDruhOdstranovania>(D);
            // A kind that was not measured holds NaN in every point, so it gets no series at all.
            if (!DruhPlati(N, Druh))
                continue;
            std::string Nazov = Co + ": " + NazovDruhu(Druh);
            if (Druh == TDruhOdstranovania::Cistenie)
                Nazov += " pri (n + d) / m > " + TextZlomku(N.Cistenie);
            TRadGrafu R = Rad(std::move(Nazov), StylDruhu[D], FarbaDruhu[D], true);
            for (const TBodOdstranovania& B : V->Body) {
                // D indexes the per-kind arrays of each point, which are in enum order.
                const double Y = Neuspesne ? B.Neuspesne[D] : B.Uspesne[D];
                R.Body.push_back({static_cast<double>(B.Kolo), Y});
                MaxY = std::max(MaxY, Y);
            }
            G.Rady.push_back(std::move(R));
        }
        const TModel Model = ModelMetody(false, N.Kolizie);
        const double Vzorec =
            Neuspesne ? AsymptotickyNeuspesne(Model, Alfa) : AsymptotickyUspesne(Model, Alfa);
        // Only a finite formula value draws a line and enters MaxY, so NaN or infinity cannot
        // stretch the Y axis.
        if (std::isfinite(Vzorec)) {
            TRadGrafu R = Rad(Co + ": vzorec pri α = " + CisloGrafu(Alfa, 2) + " (veľké m)",
                              TStylCiary::CiarkaBodka, FarbaVzorca);
            // A flat line from round 0 to the last round, across the whole X range.
            R.Body = {{0, Vzorec}, {static_cast<double>(N.Kola), Vzorec}};
            MaxY = std::max(MaxY, Vzorec);
            G.Rady.push_back(std::move(R));
        }
        MaxX = std::max(1, N.Kola);
        G.Titul = Co + " hľadanie: " + NazovModelu(Model) + ", m = " + std::to_string(N.Velkost) +
                  ", n = " + std::to_string(V->Pocet);
    }
    G.X = PeknaOs("Kolá (odstránenie a vloženie)", 0, MaxX, 0);
    // Ten percent of headroom, rounded up to a whole number: a peak of 3.2 gives an axis to
    // ceil(3.52) = 4.
    G.Y = PeknaOs("Priemerný počet prezretých miest", 0, std::ceil(MaxY * 1.1), 1);
    return G;
}

TGraf GrafRastu(const TVysledokRastu* V) {
    TGraf G;
    double MaxY = 1, MaxY2 = 1, MaxX = 1;
    // Computed outside the if because the Y-axis label is needed even when there is no result.
    const bool Otvorene = V && V->Nastavenia.Otvorene;
    if (V) {
        const TNastaveniaRastu& N = V->Nastavenia;
        TRadGrafu Cena = Rad("Cena vloženia (s preložením)", TStylCiary::Plna, FarbaCeny);
        TRadGrafu Amortizovana =
            Rad("Amortizovaná cena (pravá os)", TStylCiary::Ciarkovana, FarbaAmortizovanej);
        // The amortised cost is much smaller than the single-insertion spikes, so it uses its own
        // scale, tracked separately in MaxY2.
        Amortizovana.PravaOs = true;
        for (const TBodRastu& B : V->Body) {
            Cena.Body.push_back({static_cast<double>(B.Vlozenie), B.Cena});
            Amortizovana.Body.push_back({static_cast<double>(B.Vlozenie), B.Amortizovana});
            MaxY = std::max(MaxY, B.Cena);
            MaxY2 = std::max(MaxY2, B.Amortizovana);
        }
        G.Rady.push_back(std::move(Cena));
        G.Rady.push_back(std::move(Amortizovana));
        // NaN except for closed linear probing with a load threshold strictly between 0 and 1, so
        // other schemes get no bound line.
        const double Hranica = HranicaAmortizovanej(N);
        if (std::isfinite(Hranica)) {
            TRadGrafu R =
                Rad("Horná hranica amortizovanej (pravá os)", TStylCiary::CiarkaBodka, FarbaVzorca);
            R.PravaOs = true;
            R.Body = {{0, Hranica}, {static_cast<double>(N.Pocet), Hranica}};
            MaxY2 = std::max(MaxY2, Hranica);
            G.Rady.push_back(std::move(R));
        }
        MaxX = std::max(1, N.Pocet);
        G.Titul = "Rastúca tabuľka: " + NazovPredvolby(N.Predvolba) +
                  ", od m = " + std::to_string(N.Velkost);
    }
    G.X = PeknaOs("Vloženie č.", 0, MaxX, 0);
    const char* Co = Otvorene ? "Prezreté uzly" : "Prezreté miesta";
    G.Y = PeknaOs(Co, 0, std::ceil(MaxY * 1.05), 0);
    G.MaPravuOs = true;
    G.Y2 = PeknaOs("Amortizovaná cena", 0, std::ceil(MaxY2 * 1.1), 1);
    return G;
}

TGraf GrafVelkostiRastu(const TVysledokRastu* V) {
    TGraf G;
    double MaxY = 1, MaxX = 1;
    if (V) {
        TRadGrafu R = Rad("Veľkosť m", TStylCiary::Plna, FarbaCeny);
        for (const TBodRastu& B : V->Body) {
            R.Body.push_back({static_cast<double>(B.Vlozenie), B.Velkost});
            MaxY = std::max(MaxY, B.Velkost);
        }
        G.Rady.push_back(std::move(R));
        MaxX = std::max(1, V->Nastavenia.Pocet);
        G.Titul = "Veľkosť tabuľky pri raste: " + NazovPredvolby(V->Nastavenia.Predvolba);
    }
    G.X = PeknaOs("Vloženie č.", 0, MaxX, 0);
    G.Y = PeknaOs("Veľkosť poľa m", 0, std::ceil(MaxY * 1.05), 0);
    return G;
}

TGraf GrafKolizie(const TVysledokKolizie* V) {
    TGraf G;
    double MaxY = 1, MaxX = 1;
    // An empty Priebeh (for example Pokusy = 0 or m < 1) is treated like no result.
    if (V && !V->Priebeh.empty()) {
        TRadGrafu Podiel = Rad("Podiel kolízií (%)", TStylCiary::Plna, FarbaCeny, true);
        for (const auto& [Pokusy, P] : V->Priebeh) {
            // Shares are stored as fractions and plotted as percentages.
            Podiel.Body.push_back({static_cast<double>(Pokusy), 100 * P});
            MaxY = std::max(MaxY, 100 * P);
        }
        // The last Priebeh point sits at Pokusy, so the reference lines span the same X range as
        // the data.
        MaxX = static_cast<double>(V->Pokusy);
        TRadGrafu Presne =
            Rad("Presne cez všetky (a, b) (%)", TStylCiary::Ciarkovana, FarbaAmortizovanej);
        Presne.Body = {{0, 100 * V->Presne}, {MaxX, 100 * V->Presne}};
        TRadGrafu Hranica = Rad("Hranica 1/m (%)", TStylCiary::CiarkaBodka, FarbaVzorca);
        Hranica.Body = {{0, 100 * V->Hranica}, {MaxX, 100 * V->Hranica}};
        // The axis also covers the exact share and the bound, even when the sampled share stays
        // below them.
        MaxY = std::max({MaxY, 100 * V->Presne, 100 * V->Hranica});
        G.Rady = {std::move(Podiel), std::move(Presne), std::move(Hranica)};
        G.Titul = "Kolízia kľúčov " + std::to_string(V->Kluc1) + " a " + std::to_string(V->Kluc2) +
                  " v univerzálnej rodine, m = " + std::to_string(V->Velkost);
    }
    G.X = PeknaOs("Počet vyžrebovaných funkcií (a, b)", 0, MaxX, 0);
    // No rounding up here, because small percentages would be flattened; MaxY is at least 1, so
    // the axis reaches at least 1.2.
    G.Y = PeknaOs("Podiel kolízií (%)", 0, MaxY * 1.2, MaxY < 5 ? 2 : 1);
    return G;
}
