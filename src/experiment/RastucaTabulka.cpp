/*
 * Runs the growing-table workload. Each lab table gets the chosen scheme, function and growth
 * preset, receives N.Pocet distinct random keys, and records the cost of each insertion and the
 * size after it. VykonajRast runs the tables in parallel and turns them into per-insertion means
 * of cost, running amortised cost and size. HranicaAmortizovanej supplies the reference bound for
 * linear probing. NastavFunkciuLab, also used by the removal workload, maps the form's function
 * choice onto a lab setting.
 */
#include "experiment/Nahoda.h"
#include "experiment/PokusyLab.h"
#include "experiment/Vlakna.h"
#include "lab/NovaTabulka.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Far above what N keys need at any preset's threshold (at least α > 1/2, so m < 4N + the
// start), yet a bound where rebuilds keep failing (quadratic probes in a power of two).
int32_t NajvacsiaRastucej(const TNastaveniaRastu& N) {
    // Pocet = 1000 from m = 11 gives max(16000, 44) + 1000 = 17000.
    return std::max(16 * N.Pocet, 4 * N.Velkost) + 1000;
}

struct TMeranieRastu {
    std::vector<int64_t> Ceny;
    std::vector<int32_t> Velkosti;
    int32_t Prehesovania = 0, Odmietnute = 0;
};

// Cancelled (Zrusit set) part-way, the measurement is incomplete and thrown away.
TMeranieRastu JednaTabulka(const TNastaveniaRastu& N, uint64_t Zrno,
                           const std::atomic<bool>* Zrusit) {
    TNahoda G(Zrno);
    TNastavenieLab L;
    L.Schema = N.Otvorene ? TSchema::Retazce : TSchema::Uzavreta;
    L.Velkost = N.Velkost;
    L.NajvacsiaVelkost = NajvacsiaRastucej(N);
    // The function is drawn before any key, so the key sequence depends on this draw coming first.
    NastavFunkciuLab(L, N.Funkcia, G());
    L.Skusanie = static_cast<TSkusanie>(std::clamp(N.Kolizie, 0, 2));
    L.Rast = RastPredvolby(N.Predvolba);
    L.Rast.NovaVelkost = N.NovaVelkost;
    L.Krokovanie = false;
    TMeranieRastu V;
    auto T = VytvorTabulku(L);
    if (!T)
        return V;
    V.Ceny.reserve(static_cast<std::size_t>(N.Pocet));
    V.Velkosti.reserve(static_cast<std::size_t>(N.Pocet));
    std::unordered_set<int32_t> Pouzite;
    for (int32_t I = 0; I < N.Pocet; ++I) {
        if (Zrusit && Zrusit->load(std::memory_order_relaxed))
            break;
        int32_t K = G.Kluc();
        // Pouzite keeps every key inserted, refused ones included, so each insertion gets a key
        // never tried before.
        while (!Pouzite.insert(K).second)
            K = G.Kluc(); // a key already used: the insertion would be a duplicate
        const TPriebehLab P = T->Pridaj(K);
        // Refused insertions still record their cost and the size, so every table has one entry
        // per insertion unless cancelled.
        if (P.Vysledok != TVysledok::Ulozene)
            ++V.Odmietnute;
        V.Ceny.push_back(P.Cena);
        V.Velkosti.push_back(T->Cisla().Velkost);
    }
    V.Prehesovania = T->Cisla().Prehesovania;
    return V;
}

double VkladanieLinearne(double A) {
    // At α = 0.75 this gives 0.5 · (1 + 16) = 8.5.
    return 0.5 * (1 + 1 / ((1 - A) * (1 - A)));
}

} // namespace

void NastavFunkciuLab(TNastavenieLab& N, int32_t Volba, uint64_t Nahoda) {
    switch (Volba) {
    case 1:
        N.Funkcia = TFunkciaLab::Nasobenie;
        break;
    case 2:
        // One of the program's four, drawn from the table's seed, as the experiment
        // draws it for the program's own tables.
        N.Funkcia = TFunkciaLab::Univerzalne;
        // The seed modulo 4 picks one of four variants, 0 … 3.
        N.Univerzalna = static_cast<int32_t>(Nahoda % 4);
        break;
    case 3:
        N.Funkcia = TFunkciaLab::Rodina;
        N.Rodina = NahodnaRodina(Nahoda);
        break;
    default:
        N.Funkcia = TFunkciaLab::Delenie;
        break;
    }
}

std::vector<TPredvolbaRastu> PredvolbyFormy(bool Otvorene) {
    std::vector<TPredvolbaRastu> P{TPredvolbaRastu::Java, TPredvolbaRastu::CPython,
                                   TPredvolbaRastu::Rust, TPredvolbaRastu::SedgewickWayne};
    // The Cpp preset is offered only for chaining.
    if (Otvorene)
        P.push_back(TPredvolbaRastu::Cpp);
    return P;
}

std::optional<std::string> ChybaRastu(const TNastaveniaRastu& N) {
    if (N.Velkost < 1 || N.Velkost > 1000)
        return "Počiatočná veľkosť musí byť od 1 do 1 000.";
    if (N.Pocet < 1 || N.Pocet > 100000)
        return "Počet vložení musí byť od 1 do 100 000.";
    if (N.Tabulky < 1 || N.Tabulky > 10000)
        return "Počet tabuliek musí byť od 1 do 10 000.";
    const std::vector<TPredvolbaRastu> P = PredvolbyFormy(N.Otvorene);
    // A preset the chosen form does not offer is rejected, so VykonajRast never runs one.
    if (std::find(P.begin(), P.end(), N.Predvolba) == P.end())
        return "Táto predvoľba rastu sa pre zvolenú formu hešovania nedá použiť.";
    return std::nullopt;
}

double HranicaAmortizovanej(const TNastaveniaRastu& N) {
    // Only closed tables with linear probing have this bound.
    if (N.Otvorene || N.Kolizie != 0)
        return NaN;
    const TRast R = RastPredvolby(N.Predvolba);
    if (!R.Zapnuty)
        return NaN;
    // A is the preset's upper load threshold, which must lie strictly between 0 and 1.
    const double A = static_cast<double>(R.Horna.Citatel) / static_cast<double>(R.Horna.Menovatel);
    if (!(A > 0 && A < 1))
        return NaN;
    // A = 0.75 gives 8.5 + 2 · U(0.375) = 8.5 + 2 · 1.78 ≈ 12.06.
    return VkladanieLinearne(A) + 2 * VkladanieLinearne(A / 2);
}

std::optional<TVysledokRastu> VykonajRast(const TNastaveniaRastu& N,
                                          const TRiadenieExperimentu& R) {
    if (ChybaRastu(N))
        return std::nullopt;
    const auto Tabuliek = static_cast<std::size_t>(N.Tabulky);
    std::vector<TMeranieRastu> Merania(Tabuliek);
    if (!PreKazdy(Tabuliek, R.Vlakna, R.Zrusit, R.Postup, [&](std::size_t I) {
            Merania[I] = JednaTabulka(N, ZrnoTabulky(N.Zrno, 0, I), R.Zrusit);
        }))
        return std::nullopt;
    TVysledokRastu V{N, {}, 0, 0};
    const auto T = static_cast<double>(Tabuliek);
    // Running sum of each table's costs, so each table's own running mean can be taken before
    // averaging.
    std::vector<int64_t> Sucty(Tabuliek, 0);
    for (int32_t I = 0; I < N.Pocet; ++I) {
        TBodRastu B;
        B.Vlozenie = I + 1;
        for (std::size_t J = 0; J < Tabuliek; ++J) {
            const TMeranieRastu& M = Merania[J];
            // A table with fewer recorded insertions adds nothing from this insertion on.
            if (static_cast<std::size_t>(I) >= M.Ceny.size())
                continue;
            Sucty[J] += M.Ceny[static_cast<std::size_t>(I)];
            B.Cena += static_cast<double>(M.Ceny[static_cast<std::size_t>(I)]);
            // A table's amortised cost is its sum over insertions 1 … I + 1 divided by I + 1:
            // costs 1, 1, 4 give 2 at the third.
            B.Amortizovana += static_cast<double>(Sucty[J]) / (I + 1);
            B.Velkost += M.Velkosti[static_cast<std::size_t>(I)];
        }
        B.Cena /= T;
        B.Amortizovana /= T;
        B.Velkost /= T;
        V.Body.push_back(B);
    }
    for (const TMeranieRastu& M : Merania) {
        V.Prehesovania += M.Prehesovania / T;
        V.Odmietnute += M.Odmietnute / T;
    }
    return V;
}
