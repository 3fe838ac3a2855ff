/*
 * Runs the removal workload. Each of N.Tabulky tables gets its own seed, and for each applicable
 * removal kind JednaTabulka builds a fresh table from that same seed. It fills the table with
 * Pocet random keys, then alternates a random removal with a fresh insertion. Zmeraj records
 * search costs every Blok rounds and after the last round. VykonajOdstranovanie runs the tables in
 * parallel through PreKazdy and averages each measured round over the tables into one point. Since
 * the seed fixes the function, keys, removals and search keys, kinds differ in how the table
 * removes while the draws stay aligned.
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

// The table's largest size equals its starting size (at least 1). Kolizie is clamped to 0 … 2
// before it becomes the probing kind. Cleanup keeps removed-slot marks and only adds the (n + d) /
// m threshold.
TNastavenieLab TabulkaDruhu(const TNastaveniaOdstranovania& N, TDruhOdstranovania Druh,
                            uint64_t Nahoda) {
    TNastavenieLab L;
    L.Schema = TSchema::Uzavreta;
    L.Velkost = N.Velkost;
    L.NajvacsiaVelkost = std::max(N.Velkost, 1);
    NastavFunkciuLab(L, N.Funkcia, Nahoda);
    L.Skusanie = static_cast<TSkusanie>(std::clamp(N.Kolizie, 0, 2));
    L.Odstranovanie = Druh == TDruhOdstranovania::PosunSpat ? TOdstranovanie::PosunSpat
                                                            : TOdstranovanie::ZmazaneMiesta;
    if (Druh == TDruhOdstranovania::Cistenie)
        L.Cistenie = N.Cistenie;
    L.Krokovanie = false;
    return L;
}

// One table of one kind through the whole run: its measurements, a point per block.
struct TMeranieDruhu {
    // Each vector gets one entry per Zmeraj call, so index B is the B-th measured round.
    std::vector<double> Uspesne, Neuspesne, Zmazane, Cistenia;
};

// The keys stored, as a list (a random one is picked by its index) and a set.
struct TUlozene {
    std::vector<int32_t> Zoznam;
    std::unordered_set<int32_t> Mnozina;
    bool Obsahuje(int32_t K) const { return Mnozina.count(K) != 0; }
};

// Successful cost is the mean trace length over every stored key; unsuccessful cost is the mean
// over M searches for keys not stored.
void Zmeraj(TTabulkaLab& T, const TUlozene& Ulozene, uint64_t Zrno, int32_t M,
            TMeranieDruhu& Vysledok) {
    double Sucet = 0;
    for (const int32_t K : Ulozene.Zoznam)
        Sucet += static_cast<double>(T.Najdi(K).Kroky.size());
    Vysledok.Uspesne.push_back(Ulozene.Zoznam.empty() ? 0.0 : Sucet / Ulozene.Zoznam.size());
    // One search per slot for keys not stored, the same keys whatever the kind.
    TNahoda G(Zrno);
    Sucet = 0;
    // A stored key is skipped without advancing J, so exactly M misses are averaged; validation
    // guarantees M ≥ 2.
    for (int32_t J = 0; J < M;) {
        const int32_t K = G.Kluc();
        if (Ulozene.Obsahuje(K))
            continue;
        Sucet += static_cast<double>(T.Najdi(K).Kroky.size());
        ++J;
    }
    Vysledok.Neuspesne.push_back(Sucet / M);
    const TCislaLab C = T.Cisla();
    Vysledok.Zmazane.push_back(C.Zmazane);
    Vysledok.Cistenia.push_back(C.Prehesovania);
}

// Inserts a fresh random key; false when the table refuses every one of many tries.
bool VlozNovy(TTabulkaLab& T, TUlozene& Ulozene, TNahoda& G) {
    // Drawing a key that is already stored also uses up one of the 64 tries.
    for (int Pokus = 0; Pokus < 64; ++Pokus) {
        const int32_t K = G.Kluc();
        if (Ulozene.Obsahuje(K))
            continue;
        if (T.Pridaj(K).Vysledok == TVysledok::Ulozene) {
            Ulozene.Zoznam.push_back(K);
            Ulozene.Mnozina.insert(K);
            return true;
        }
    }
    return false;
}

// The run of one kind on table Index: the same seed, the same keys for every kind.
TMeranieDruhu JednaTabulka(const TNastaveniaOdstranovania& N, int32_t Pocet,
                           TDruhOdstranovania Druh, uint64_t Zrno,
                           const std::atomic<bool>* Zrusit) {
    TNahoda G(Zrno);
    // The function seed and the search seed are drawn before any key. Reordering these draws would
    // shift every later key.
    const uint64_t Funkcia = G();
    const uint64_t ZrnoHladania = G();
    auto T = VytvorTabulku(TabulkaDruhu(N, Druh, Funkcia));
    TMeranieDruhu V;
    // If no table can be created, no blocks are measured, and the averaging loop skips this table.
    if (!T)
        return V;
    TUlozene Ulozene;
    Ulozene.Zoznam.reserve(static_cast<std::size_t>(Pocet) + 1);
    // Filling stops early if an insertion fails 64 times, so fewer than Pocet keys may be stored.
    while (static_cast<int32_t>(Ulozene.Zoznam.size()) < Pocet)
        if (!VlozNovy(*T, Ulozene, G))
            break;
    const int32_t Blok = std::max(N.Blok, 1);
    for (int32_t Kolo = 0;; ++Kolo) {
        // Measurements are taken at rounds 0, Blok, 2·Blok, … and Kola. Kola = 250 with Blok = 100
        // gives 0, 100, 200 and 250, the same list VykonajOdstranovanie rebuilds.
        if (Kolo % Blok == 0 || Kolo == N.Kola)
            Zmeraj(*T, Ulozene, ZrnoHladania ^ static_cast<uint64_t>(Kolo), N.Velkost, V);
        if (Kolo == N.Kola)
            break;
        // Cancelled: the run is thrown away, so it may stop short.
        if (Zrusit && Kolo % 64 == 0 && Zrusit->load(std::memory_order_relaxed))
            break;
        if (!Ulozene.Zoznam.empty()) {
            // The last key is moved into the freed index, so removal is O(1). Order changes the
            // same way for every kind while their insertions succeed.
            const auto I = static_cast<std::size_t>(G.Pod(Ulozene.Zoznam.size()));
            const int32_t K = Ulozene.Zoznam[I];
            T->Odstran(K);
            Ulozene.Mnozina.erase(K);
            Ulozene.Zoznam[I] = Ulozene.Zoznam.back();
            Ulozene.Zoznam.pop_back();
        }
        // The result is ignored: a refused insertion leaves one key fewer until a later round.
        VlozNovy(*T, Ulozene, G);
    }
    return V;
}

} // namespace

std::string NazovDruhu(TDruhOdstranovania Druh) {
    switch (Druh) {
    case TDruhOdstranovania::ZmazaneMiesta:
        return "zmazané miesta";
    case TDruhOdstranovania::PosunSpat:
        return "posun späť";
    default:
        return "čistenie";
    }
}

int32_t PocetOdstranovania(const TNastaveniaOdstranovania& N) {
    // m = 101 and α = 0.5 give lround(50.5) = 51. A tiny α that rounds to 0 is raised to 1.
    const auto Pocet = static_cast<int32_t>(std::lround(N.Naplnenie * N.Velkost));
    return std::clamp(Pocet, 1, std::max(N.Velkost - 1, 1));
}

bool DruhPlati(const TNastaveniaOdstranovania& N, TDruhOdstranovania Druh) {
    // Backward shift applies only to linear probing (Kolizie 0); the other two kinds apply to
    // every probing method.
    return Druh != TDruhOdstranovania::PosunSpat || N.Kolizie == 0;
}

std::optional<std::string> ChybaOdstranovania(const TNastaveniaOdstranovania& N) {
    if (N.Velkost < 2 || N.Velkost > 10000)
        return "Veľkosť poľa musí byť od 2 do 10 000.";
    if (!(N.Naplnenie > 0 && N.Naplnenie < 1))
        return "Naplnenie α musí byť väčšie ako 0 a menšie ako 1.";
    if (N.Kola < 1 || N.Kola > 1000000)
        return "Počet kôl musí byť od 1 do 1 000 000.";
    if (N.Blok < 1 || N.Blok > N.Kola)
        return "Meranie po každých k kolách potrebuje k od 1 po počet kôl.";
    if (N.Cistenie.Menovatel < 1 || N.Cistenie.Citatel < 1 ||
        N.Cistenie.Citatel > N.Cistenie.Menovatel)
        return "Hranica čistenia (n + d) / m musí byť väčšia ako 0 a najviac 1.";
    if (N.Tabulky < 1 || N.Tabulky > 100000)
        return "Počet tabuliek musí byť od 1 do 100 000.";
    return std::nullopt;
}

std::optional<TVysledokOdstranovania> VykonajOdstranovanie(const TNastaveniaOdstranovania& N,
                                                           const TRiadenieExperimentu& R) {
    // Invalid settings give no result, the same as a cancelled run.
    if (ChybaOdstranovania(N))
        return std::nullopt;
    const int32_t Pocet = PocetOdstranovania(N);
    const auto Tabuliek = static_cast<std::size_t>(N.Tabulky);
    // Each table runs the three kinds one after another; element [table][kind].
    std::vector<std::array<TMeranieDruhu, DruhovOdstranovania>> Merania(Tabuliek);
    const bool Hotovo = PreKazdy(Tabuliek, R.Vlakna, R.Zrusit, R.Postup, [&](std::size_t I) {
        const uint64_t Zrno = ZrnoTabulky(N.Zrno, 0, I);
        for (std::size_t D = 0; D < DruhovOdstranovania; ++D) {
            const auto Druh = static_cast<TDruhOdstranovania>(D);
            if (DruhPlati(N, Druh))
                Merania[I][D] = JednaTabulka(N, Pocet, Druh, Zrno, R.Zrusit);
        }
    });
    // A false result from PreKazdy leaves partial measurements, so no result is returned.
    if (!Hotovo)
        return std::nullopt;

    TVysledokOdstranovania V{N, Pocet, {}};
    const int32_t Blok = std::max(N.Blok, 1);
    std::vector<int32_t> Kola;
    // Rebuilds the rounds JednaTabulka measures, so block B here matches index B in every
    // TMeranieDruhu.
    for (int32_t K = 0; K < N.Kola; K += Blok)
        Kola.push_back(K);
    Kola.push_back(N.Kola);
    for (std::size_t B = 0; B < Kola.size(); ++B) {
        TBodOdstranovania Bod;
        Bod.Kolo = Kola[B];
        for (std::size_t D = 0; D < DruhovOdstranovania; ++D) {
            if (!DruhPlati(N, static_cast<TDruhOdstranovania>(D))) {
                // Kinds not measured are marked NaN, which the chart uses to leave them out.
                Bod.Uspesne[D] = Bod.Neuspesne[D] = Bod.Zmazane[D] = Bod.Cistenia[D] = NaN;
                continue;
            }
            double U = 0, Ne = 0, Z = 0, C = 0;
            for (const auto& M : Merania) {
                const TMeranieDruhu& X = M[D];
                if (B >= X.Uspesne.size())
                    continue; // cannot happen: every table measures every block
                U += X.Uspesne[B];
                Ne += X.Neuspesne[B];
                Z += X.Zmazane[B];
                C += X.Cistenia[B];
            }
            // Sums are divided by the number of tables requested.
            const auto T = static_cast<double>(Tabuliek);
            Bod.Uspesne[D] = U / T;
            Bod.Neuspesne[D] = Ne / T;
            Bod.Zmazane[D] = Z / T;
            Bod.Cistenia[D] = C / T;
        }
        V.Body.push_back(Bod);
    }
    return V;
}
