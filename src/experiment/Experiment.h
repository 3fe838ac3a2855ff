// The experiment: fill many fresh tables of one configuration to a series of load
// factors and measure what searches cost in them, next to the textbook formulas.
//
// Every table is a real THesovanie with the program's own hash functions (Robin Hood and
// cuckoo hashing: the lab's table, lab/Laboratorium.h, searched through its own trace),
// filled in random order from a generator seeded for that table alone, so the same seed gives
// the same numbers whatever the number of threads. Insertions are predicted with the
// read-only probe trace (ZistiPriebeh) before they are made: one the table would
// refuse is skipped and counted, so no message box is ever asked for, and that makes
// the computation safe on worker threads. Searches are counted from the same trace,
// so the numbers are those the trace window shows for the same Nájsť.
//
// Per table, for n keys in m slots:
//   successful search   closed: 1 + PocetKolizii / Pocet (slots examined per stored
//                       key); open: the mean position of a stored key in its chain;
//   unsuccessful search the mean number of slots (open: nodes) that a search for a key
//                       not in the table examines, the ending empty slot included;
//   longest             closed: the longest run of occupied slots (round the end);
//                       open: the longest chain;
//   refused             the share of the n insertions the table refused.
// The point for n reports the mean of these over the tables, its standard error and
// the 10th and 90th percentile, and the variance of the cost of one search over every
// search of every table.
//
// The workloads over time (removal rounds, a growing table, collisions of the
// universal family) are in PokusyLab.h.
//
// Standard C++ only: the window runs VykonajExperiment on a thread of its own.
#pragma once

#include "hashing/UnitHash.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// ---- Settings ------------------------------------------------------------------

enum class TKluce {
    Nahodne,        // uniform over 0 .. 2147483647, distinct within a table
    PoSebeIduce,    // 1, 2, 3, ..., n
    NasobkyVelkosti // m, 2m, 3m, ..., nm: the division method's worst case
};

struct TNastaveniaExperimentu {
    bool Otvorene = false;
    int32_t Funkcia = 0; // 0 division, 1 multiplication, 2 universal hashing
    int32_t Kolizie = 0; // 0 linear, 1 quadratic, 2 double hashing; closed hashing on the
                         // lab's tables also 3 Robin Hood, 4 cuckoo hashing
    int32_t Velkost = 13;
    TKluce Kluce = TKluce::Nahodne;
    int32_t TabuliekNaBod = 1000;
    std::vector<double> Naplnenia; // the load factors asked for
    uint64_t Zrno = 1;             // master seed
};

// Closed: 0.05 to 0.95 by 0.05; open: 0.25 to 3.00 by 0.25.
std::vector<double> PredvoleneNaplnenia(bool Otvorene);

// The key counts measured: n = alpha * m rounded, at least 1, at most m when closed;
// a load factor that rounds to the count before it adds no point of its own.
std::vector<int32_t> PoctyKlucov(const TNastaveniaExperimentu& Nastavenia);

// ---- One table -----------------------------------------------------------------

struct TMeranieTabulky {
    double Uspesne;
    double Neuspesne;
    int32_t Najdlhsi;
    int32_t Odmietnute; // insertions refused, of Pocet attempted
    // The means of the squared costs, for the variance of one search.
    double UspesneStvorce = 0;
    double NeuspesneStvorce = 0;
};

// One table of the experiment: Pocet insertions into a fresh table, then one
// unsuccessful search per slot. Everything random comes from Zrno. Robin Hood and
// cuckoo hashing (Kolizie 3 and 4) are the lab's tables, searched through their own
// trace; the others the program's THesovanie.
class TPokusnaTabulka {
public:
    TPokusnaTabulka(const TNastaveniaExperimentu& Nastavenia, int32_t Pocet, uint64_t Zrno);

    // The program's table (not for Robin Hood and cuckoo hashing: Laboratorna()).
    const THesovanie& Tabulka() const { return *Tabulka_; }
    bool Laboratorna() const { return !Tabulka_; }
    int32_t Odmietnute() const { return Odmietnute_; }
    // Keys not in the table, one per slot, that the unsuccessful searches look for.
    const std::vector<int32_t>& Chybajuce() const { return Chybajuce_; }

    TMeranieTabulky Zmeraj() const;

private:
    std::unique_ptr<THesovanie> Tabulka_;
    int32_t Odmietnute_ = 0;
    std::vector<int32_t> Chybajuce_;
    int64_t Neuspesne_ = 0; // slots examined by the searches for Chybajuce_
    int64_t NeuspesneStvorce_ = 0;
    std::optional<TMeranieTabulky> MeranieLab_; // Robin Hood and cuckoo: measured at once
    void VyplnLaboratornu(const TNastaveniaExperimentu& N, int32_t Pocet, uint64_t Zrno);
};

// The slots (open: nodes) a Nájsť of Cislo examines, as the probe trace counts them.
int32_t PreskumaneHladanim(const THesovanie& Tabulka, int32_t Cislo);
// Mean cost of finding a stored key; 0 for an empty table.
double PriemerUspesnehoHladania(const THesovanie& Tabulka);
// Closed: the longest run of occupied slots, round the end; open: the longest chain.
int32_t NajdlhsiUsek(const THesovanie& Tabulka);
// The longest run of occupied slots (keys >= 0) of any closed table, round the end.
int32_t NajdlhsiBeh(const std::vector<int32_t>& Pole);

// The table function for a choice; universal hashing draws among the four functions
// with Nahoda in 0 .. 2^64 - 1 (as the program's universal choice does with the clock).
THesovaciaFunkcia FunkciaPokusu(int32_t Volba, uint64_t Nahoda);

// Seed of table Index at point Bod, derived from the master seed alone.
uint64_t ZrnoTabulky(uint64_t Zrno, std::size_t Bod, std::size_t Index);

// ---- The whole experiment ------------------------------------------------------

struct TRozpatie {
    double Priemer = 0;
    double Chyba = 0; // standard error of the mean
    double Dolny = 0; // 10th percentile
    double Horny = 0; // 90th percentile
};

struct TBodExperimentu {
    int32_t Pocet;    // n
    double Naplnenie; // n / m
    TRozpatie Uspesne, Neuspesne, Najdlhsi, Odmietnute;
    // The variance of the cost of one search, over every search of every table.
    double UspesneRozptyl = 0, NeuspesneRozptyl = 0;
};

struct TVysledokExperimentu {
    TNastaveniaExperimentu Nastavenia;
    std::vector<TBodExperimentu> Body;
};

struct TRiadenieExperimentu {
    unsigned Vlakna = 0; // 0: as many as the machine has cores
    const std::atomic<bool>* Zrusit = nullptr;
    // Tables done of all; called on the calling thread only, now and then.
    std::function<void(int64_t Hotove, int64_t Celkom)> Postup;
};

// Runs the experiment on the calling thread and Vlakna - 1 more. Empty when cancelled:
// then nothing of the partial work is kept.
std::optional<TVysledokExperimentu> VykonajExperiment(const TNastaveniaExperimentu& Nastavenia,
                                                      const TRiadenieExperimentu& Riadenie = {});

// ---- Formulas ------------------------------------------------------------------

enum class TModel {
    Linearne,    // linear probing
    Kvadraticke, // secondary clustering, the usual model of quadratic probing
    Rovnomerne,  // uniform hashing, the model of double hashing
    Zretazenie,  // separate chaining
    RobinHood,   // linear probing, the poorer key keeps the slot
    Kukucka,     // cuckoo hashing: two tables, a key in one of its two slots
};
TModel ModelMetody(bool Otvorene, int32_t Kolizie);
// "lineárne skúšanie" and so on, for legends.
std::string NazovModelu(TModel Model);

// The large-table formulas in the load factor; NaN where they do not apply (alpha >= 1
// in a closed table).
double AsymptotickyUspesne(TModel Model, double Alfa);
double AsymptotickyNeuspesne(TModel Model, double Alfa);

// The exact expectation for n random keys in m slots, where a closed form is known
// (not for quadratic probing, nor unsuccessfully in a full closed table); else NaN.
double PresneUspesne(TModel Model, int32_t M, int32_t N);
double PresneNeuspesne(TModel Model, int32_t M, int32_t N);

// The variance of the cost of one search for a large table, where a formula is known
// (linear probing's successful search, Knuth; the geometric count of uniform hashing's
// unsuccessful search; a chain's binomial length); else NaN.
double RozptylUspesne(TModel Model, double Alfa);
double RozptylNeuspesne(TModel Model, double Alfa);

// Knuth's Q_r(m, n) = sum over k of C(r + k, k) n (n - 1) ... (n - k + 1) / m^k.
double KnuthQ(int R, int32_t M, int32_t N);

// ---- Data file -----------------------------------------------------------------

// CSV (platform/Csv.h), one header row and one row per point: decimal point, a field
// left empty where a formula has no value.
std::string CsvVysledku(const TVysledokExperimentu& Vysledok);
