// The experiment's workloads over time, on the lab's tables (lab/Laboratorium.h) rather
// than the program's own, so that removal without marks, cleanup, growth and the
// universal family can be measured:
//
//   pridávanie a odstraňovanie  fill m slots to α, then rounds of (remove a random stored
//                       key, insert a fresh one), the search costs measured after every
//                       block of rounds, for three ways of removing: removed slots,
//                       backward shift (linear probing only) and cleanup of removed
//                       slots at a threshold of (n + d) / m. The three see the very same
//                       keys in the same order (the table's seed alone decides them).
//   rastúca tabuľka     N insertions into a table that grows by a preset, the cost of
//                       every insertion (its re-insertions included) and the running
//                       amortised cost, with the textbook bound for linear probing.
//   pravdepodobnosť kolízie  the share of draws of (a, b) of the universal family under
//                       which two keys share a slot, against the exact share and 1/m.
//
// Costs are the lab trace's own counts (slots or nodes a search or an insertion
// touched), so they are those the comparison's lanes show. Standard C++ only; the work
// runs on the calling thread and more (Vlakna.h), each table from a seed of its own.
#pragma once

#include "experiment/Experiment.h"
#include "lab/Nastavenie.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The experiment's function choice (0 division, 1 multiplication, 2 universal hashing,
// 3 the universal family) on a lab table, drawn from Nahoda where it is random.
void NastavFunkciuLab(TNastavenieLab& N, int32_t Volba, uint64_t Nahoda);

// ---- pridávanie a odstraňovanie ------------------------------------------------

enum class TDruhOdstranovania { ZmazaneMiesta, PosunSpat, Cistenie };
constexpr std::size_t DruhovOdstranovania = 3;
// "zmazané miesta", "posun späť", "čistenie".
std::string NazovDruhu(TDruhOdstranovania Druh);

struct TNastaveniaOdstranovania {
    int32_t Funkcia = 0; // as TNastaveniaExperimentu::Funkcia, 3 the universal family
    int32_t Kolizie = 0; // 0 linear, 1 quadratic, 2 double hashing
    int32_t Velkost = 101;
    double Naplnenie = 0.5;  // α the table is filled to
    int32_t Kola = 2000;     // rounds of one removal and one insertion
    int32_t Blok = 100;      // rounds between two measurements
    TZlomok Cistenie{7, 10}; // cleanup when (n + d) / m exceeds this
    int32_t Tabulky = 100;
    uint64_t Zrno = 1;
};

// n = α · m rounded, at least 1 and at most m − 1 (a search needs a free slot to stop).
int32_t PocetOdstranovania(const TNastaveniaOdstranovania& N);
// The kinds measured: backward shift only with linear probing.
bool DruhPlati(const TNastaveniaOdstranovania& N, TDruhOdstranovania Druh);
// What is wrong with the settings, in one sentence, or nothing.
std::optional<std::string> ChybaOdstranovania(const TNastaveniaOdstranovania& N);

struct TBodOdstranovania {
    int32_t Kolo = 0;
    // Means over the tables, per kind (NaN for a kind not measured).
    std::array<double, DruhovOdstranovania> Uspesne{}, Neuspesne{}, Zmazane{}, Cistenia{};
};

struct TVysledokOdstranovania {
    TNastaveniaOdstranovania Nastavenia;
    int32_t Pocet = 0; // n
    std::vector<TBodOdstranovania> Body;
};

std::optional<TVysledokOdstranovania>
VykonajOdstranovanie(const TNastaveniaOdstranovania& N, const TRiadenieExperimentu& Riadenie = {});

// ---- rastúca tabuľka ------------------------------------------------------------

struct TNastaveniaRastu {
    bool Otvorene = false;
    int32_t Funkcia = 0;
    int32_t Kolizie = 0;
    int32_t Velkost = 11; // starting size
    TPredvolbaRastu Predvolba = TPredvolbaRastu::Java;
    TNovaVelkost NovaVelkost = TNovaVelkost::Prvocislo;
    int32_t Pocet = 1000; // insertions
    int32_t Tabulky = 20;
    uint64_t Zrno = 1;
};

// The presets a form offers: closed hashing cannot pass α = 1.
std::vector<TPredvolbaRastu> PredvolbyFormy(bool Otvorene);
std::optional<std::string> ChybaRastu(const TNastaveniaRastu& N);

struct TBodRastu {
    int32_t Vlozenie = 0;    // 1 … N
    double Cena = 0;         // of this insertion, mean over the tables
    double Amortizovana = 0; // of insertions 1 … Vlozenie, mean over the tables
    double Velkost = 0;      // m after it, mean over the tables
};

struct TVysledokRastu {
    TNastaveniaRastu Nastavenia;
    std::vector<TBodRastu> Body;
    double Prehesovania = 0; // rebuilds per table
    double Odmietnute = 0;   // insertions refused per table
};

std::optional<TVysledokRastu> VykonajRast(const TNastaveniaRastu& N,
                                          const TRiadenieExperimentu& Riadenie = {});

// Linear probing growing at α > a to at least twice its size: the expected amortised
// cost of an insertion is at most U(a) + 2·U(a / 2), U(α) = ½(1 + 1/(1 − α)²) the
// cost of an insertion at load α (Knuth), 2 the re-insertions per insertion a doubling
// table pays for (CLRS, dynamic tables). NaN for other schemes, which have no such bound
// here.
double HranicaAmortizovanej(const TNastaveniaRastu& N);

// ---- pravdepodobnosť kolízie ----------------------------------------------------

struct TVysledokKolizie {
    int64_t Kluc1 = 0, Kluc2 = 0;
    int32_t Velkost = 0;
    int64_t Pokusy = 0, Kolizie = 0;
    double Podiel = 0;  // Kolizie / Pokusy
    double Presne = 0;  // the exact share over every (a, b)
    double Hranica = 0; // 1 / m
    // The share after every hundredth of the draws: (draws so far, share).
    std::vector<std::pair<int64_t, double>> Priebeh;
};

// Pokusy draws of a in 1 … p − 1 and b in 0 … p − 1 (lab/Rodina.h), from Zrno.
TVysledokKolizie ZmerajKolizie(int64_t Kluc1, int64_t Kluc2, int32_t Velkost, int64_t Pokusy,
                               uint64_t Zrno);
// The exact share: keys equal modulo p always collide; for others (a, b) ↦ (a·k₁ + b,
// a·k₂ + b) mod p is one-to-one onto the pairs r ≠ s, so the share is the number of such
// pairs with r ≡ s (mod m) over p(p − 1).
double PresnaPravdepodobnostKolizie(int64_t Kluc1, int64_t Kluc2, int32_t Velkost);

// ---- Data files (platform/Csv.h) -------------------------------------------------

std::string CsvOdstranovania(const TVysledokOdstranovania& V);
std::string CsvRastu(const TVysledokRastu& V);
std::string CsvKolizie(const TVysledokKolizie& V);
