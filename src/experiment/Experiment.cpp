/*
 * Runs the experiment. For each key count, TabuliekNaBod tables are measured in parallel and then
 * condensed into one TBodExperimentu. Workers claim batches of Davka table indices from a shared
 * atomic counter, and each writes only its table's element of six vectors that are reused for
 * every point. The calling thread works as well and is the only one that reports progress, in
 * thousandths. The summaries read the vectors in table order, so no result depends on how the
 * threads were scheduled.
 */
#include "experiment/Experiment.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace {

// Tables a worker takes at a time: small enough that the threads finish a point
// together and a cancellation is seen within a few tables.
constexpr int32_t Davka = 8;

double Percentil(const std::vector<double>& Zoradene, double P) {
    // Interpolates linearly at position P × (size − 1). With 5 values and P 0.9 the position is
    // 3.6, so the result lies 0.6 of the way from the 4th value to the 5th. A single value is
    // returned as it is.
    const double Miesto = P * static_cast<double>(Zoradene.size() - 1);
    const auto Dole = static_cast<std::size_t>(std::floor(Miesto));
    const std::size_t Hore = std::min(Dole + 1, Zoradene.size() - 1);
    const double Podiel = Miesto - static_cast<double>(Dole);
    return Zoradene[Dole] + (Zoradene[Hore] - Zoradene[Dole]) * Podiel;
}

// Summed in the tables' order, so the result does not depend on which thread did what;
// shifted by the first value, so equal values give their value and no spread at all.
TRozpatie Rozpatie(std::vector<double> Hodnoty) {
    TRozpatie R;
    const auto N = static_cast<double>(Hodnoty.size());
    // Tabulky is at least 1, so there is always a first value to shift by.
    const double Posun = Hodnoty.front();
    double Sucet = 0, Stvorce = 0;
    for (double H : Hodnoty) {
        Sucet += H - Posun;
        Stvorce += (H - Posun) * (H - Posun);
    }
    R.Priemer = Posun + Sucet / N;
    // The sample variance is taken from the shifted sums, and the max clips a rounding result
    // below zero.
    const double Rozptyl = std::max(0.0, (Stvorce - Sucet * Sucet / N) / (N - 1));
    R.Chyba = Hodnoty.size() > 1 ? std::sqrt(Rozptyl / N) : 0.0;
    // Sorting happens after the sums, on a copy, so the caller's vectors stay in table order for
    // Rozptyl.
    std::sort(Hodnoty.begin(), Hodnoty.end());
    R.Dolny = Percentil(Hodnoty, 0.10);
    R.Horny = Percentil(Hodnoty, 0.90);
    return R;
}

// The variance of one search over every search of every table (each table the same
// weight): the mean of the squares less the square of the mean.
double Rozptyl(const std::vector<double>& Priemery, const std::vector<double>& Stvorce) {
    double P = 0, S = 0;
    for (std::size_t I = 0; I < Priemery.size(); ++I) {
        P += Priemery[I];
        S += Stvorce[I];
    }
    const auto N = static_cast<double>(std::max<std::size_t>(Priemery.size(), 1));
    // Example: two tables with means 2 and 4 and mean squares 5 and 17 give 11 − 3² = 2. The max
    // with 1 above keeps an empty input from dividing by zero.
    return std::max(0.0, S / N - (P / N) * (P / N));
}

} // namespace

std::vector<double> PredvoleneNaplnenia(bool Otvorene) {
    std::vector<double> A;
    if (Otvorene)
        for (int I = 1; I <= 12; ++I)
            A.push_back(0.25 * I);
    else
        for (int I = 1; I <= 19; ++I)
            A.push_back(0.05 * I);
    return A;
}

std::vector<int32_t> PoctyKlucov(const TNastaveniaExperimentu& N) {
    std::vector<int32_t> Pocty;
    for (double A : N.Naplnenia) {
        auto Pocet = static_cast<int32_t>(std::lround(A * N.Velkost));
        Pocet = std::max(Pocet, 1);
        if (!N.Otvorene)
            Pocet = std::min(Pocet, N.Velkost);
        // Only a repeat of the previous count is dropped. With m = 13, the load factors 0.05 and
        // 0.10 both round to 1 and give one point.
        if (Pocty.empty() || Pocty.back() != Pocet)
            Pocty.push_back(Pocet);
    }
    return Pocty;
}

std::optional<TVysledokExperimentu> VykonajExperiment(const TNastaveniaExperimentu& N,
                                                      const TRiadenieExperimentu& R) {
    const std::vector<int32_t> Pocty = PoctyKlucov(N);
    const auto Tabulky = static_cast<std::size_t>(std::max(N.TabuliekNaBod, 1));
    const int64_t Celkom = static_cast<int64_t>(Pocty.size() * Tabulky);
    unsigned Vlakna = R.Vlakna ? R.Vlakna : std::max(1u, std::thread::hardware_concurrency());
    // There are never more threads than batches: 20 tables make 3 batches, so at most 3 threads
    // run.
    Vlakna = static_cast<unsigned>(std::min<std::size_t>(Vlakna, (Tabulky + Davka - 1) / Davka));
    // Cancellation only stops new batches from being claimed, and a batch already started runs to
    // its end.
    const auto Zrusene = [&] { return R.Zrusit && R.Zrusit->load(std::memory_order_relaxed); };

    TVysledokExperimentu V{N, {}};
    std::vector<double> Uspesne(Tabulky), Neuspesne(Tabulky), Najdlhsi(Tabulky),
        Odmietnute(Tabulky), UspesneStvorce(Tabulky), NeuspesneStvorce(Tabulky);
    std::atomic<int64_t> Hotove{0};
    int64_t Hlasene = -1; // the last progress reported, in thousandths

    for (std::size_t Bod = 0; Bod < Pocty.size(); ++Bod) {
        const int32_t Pocet = Pocty[Bod];
        std::atomic<std::size_t> Dalsia{0};
        // Each table writes only its own element, so the workers share nothing else.
        const auto Pracuj = [&](bool Volajuci) {
            while (!Zrusene()) {
                // Claims may run past Tabulky, and a claim that starts beyond the end simply ends
                // that worker.
                const std::size_t Od = Dalsia.fetch_add(Davka);
                if (Od >= Tabulky)
                    return;
                const std::size_t Do = std::min(Od + Davka, Tabulky);
                for (std::size_t I = Od; I < Do; ++I) {
                    const TMeranieTabulky M =
                        TPokusnaTabulka(N, Pocet, ZrnoTabulky(N.Zrno, Bod, I)).Zmeraj();
                    Uspesne[I] = M.Uspesne;
                    Neuspesne[I] = M.Neuspesne;
                    Najdlhsi[I] = M.Najdlhsi;
                    // The refused count is stored as a share of the attempted insertions.
                    Odmietnute[I] = static_cast<double>(M.Odmietnute) / Pocet;
                    UspesneStvorce[I] = M.UspesneStvorce;
                    NeuspesneStvorce[I] = M.NeuspesneStvorce;
                }
                const int64_t Spolu =
                    Hotove.fetch_add(static_cast<int64_t>(Do - Od)) + static_cast<int64_t>(Do - Od);
                // Only the calling thread reads or writes Hlasene, and it reports only when the
                // completed thousandth changes.
                if (Volajuci && R.Postup && Spolu * 1000 / Celkom != Hlasene) {
                    Hlasene = Spolu * 1000 / Celkom;
                    R.Postup(Spolu, Celkom);
                }
            }
        };
        std::vector<std::thread> Pomocnici;
        for (unsigned I = 1; I < Vlakna; ++I)
            Pomocnici.emplace_back(Pracuj, false);
        Pracuj(true);
        for (std::thread& P : Pomocnici)
            P.join();
        // Cancellation discards every point, including those already finished.
        if (Zrusene())
            return std::nullopt;
        // The load factor comes from the count actually measured, which may differ from the one
        // asked for after rounding.
        TBodExperimentu B{Pocet,
                          static_cast<double>(Pocet) / N.Velkost,
                          Rozpatie(Uspesne),
                          Rozpatie(Neuspesne),
                          Rozpatie(Najdlhsi),
                          Rozpatie(Odmietnute)};
        B.UspesneRozptyl = Rozptyl(Uspesne, UspesneStvorce);
        B.NeuspesneRozptyl = Rozptyl(Neuspesne, NeuspesneStvorce);
        V.Body.push_back(B);
    }
    // Makes sure the final call reports all tables done, even if the last batch finished on a
    // helper thread.
    if (R.Postup && Hlasene != 1000)
        R.Postup(Celkom, Celkom);
    return V;
}
