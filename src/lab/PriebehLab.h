// A lane's probe trace: what one operation did, step by step, including what the
// program's own trace has no words for (a swap, an eviction, a move back, a rebuild
// and its re-insertions). Its first four kinds of step and its outcome mean exactly
// what they mean in hashing/Priebeh.h, and NaPriebeh turns a trace of those into the
// program's TPriebeh, so the trace window's words and highlight serve a plain lane.
//
// Each step says what it wrote, so the table of any step is the table before the
// operation (Pred, kept while stepping is on) with the steps up to it applied:
// StavPoKroku. Where a key is "in hand" (the incoming key after a swap, the evicted
// key of cuckoo), Kluc names it.
#pragma once

#include "hashing/Priebeh.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class TAkciaLab {
    // As in the program's trace.
    Preskocene, // another key, or a removed slot, is passed over
    Ulozene,    // Kluc is stored here (open hashing: appended to the chain)
    Najdene,    // Kluc is here (a removal then writes Zapis: Zmazane or Prazdne)
    Zastavene,  // a never-used slot: Kluc is not in the table
    // Beyond it.
    ZastaveneVzdialenostou, // Robin Hood: the key here is nearer its home than the walk
    Vymena,                 // Robin Hood: Kluc takes the slot; Obsah walks on in hand
    Vyhodenie,              // cuckoo: Kluc takes the slot; Obsah is evicted to its other table
    PosunSpat,              // backward shift: Obsah moves from Odkial back into Pozicia
    Prehesovanie, // the table is rebuilt empty at Velkost (Pozicia -1, Skuska the old size)
    Preulozenie,  // a re-insertion stores Kluc here
};

struct TKrokLab {
    int32_t Skuska;  // probe number i (Robin Hood: the walk's distance; chains: the node's
                     // place; cuckoo: evictions so far)
    int32_t Tabulka; // 0; cuckoo: 0 for T₁, 1 for T₂
    int32_t Pozicia; // slot, or -1
    int32_t Obsah;   // what the slot held before the step (a key, Prazdne or Zmazane)
    int32_t Kluc;    // the key the step is about
    TAkciaLab Akcia;
    int32_t Zapis;   // what the step wrote into the slot, or BezZapisu
    int32_t Odkial;  // PosunSpat: the slot the key left (it becomes Prazdne); else -1
    int32_t Velkost; // the table's size at this step
    bool operator==(const TKrokLab&) const = default;
};

constexpr int32_t BezZapisu = -3;

// The plain content of a lane, what the picture and the accessible table show.
struct TObsahLab {
    bool Otvorene = false;
    int32_t Velkost = 0;
    std::vector<int32_t> Pole;                 // closed: the slots; cuckoo: T₁
    std::vector<int32_t> Pole2;                // cuckoo: T₂; otherwise empty
    std::vector<std::vector<int32_t>> Zoznamy; // open: each chain, head first
    int32_t Pocet = 0;
    bool operator==(const TObsahLab&) const = default;
};

// Keys, Prazdne and Zmazane as the engine's TObsah (PocetKolizii and NajdlhsiZoznam
// computed as the engine counts them need the lane's functions, so they are left 0,
// and NajdlhsiZoznam is the longest chain).
TObsah AkoObsah(const TObsahLab& Obsah);

struct TPriebehLab {
    TOperacia Operacia = TOperacia::Hladanie;
    bool Otvorene = false; // chains
    int32_t Kluc = 0;      // the key (a word lane: the word's number)
    int32_t Kod = 0;       // the integer the function hashes (the key itself, or the word's code)
    int32_t Domov = 0;     // home slot of the key in the table as it was
    int32_t Krok2 = 0;     // double hashing: the step; cuckoo: h₂
    std::vector<TKrokLab> Kroky;
    TVysledok Vysledok = TVysledok::Nenajdene;
    int32_t Pozicia = -1; // where the key ended or was found, in Tabulka
    int32_t Tabulka = 0;
    int32_t Skusky = 0; // as TPriebeh::Skusky for the operation's own walk
    int32_t VolneMiesta = 0;
    bool Dobehlo = false;
    // The rebuilds the operation caused, as (from, to) sizes, and the lane's sentences
    // about them ("Prehešovanie: m = 11 → 23", a restart at a larger size, a cap).
    std::vector<std::pair<int32_t, int32_t>> Prehesovania;
    std::vector<std::string> Poznamky;
    // Slots or nodes the operation touched, its re-insertions included.
    int64_t Cena = 0;
    std::optional<TObsahLab> Pred; // the table before, while stepping is on
};

// Applies one step to a content: what the picture of that step shows.
void UplatniKrok(TObsahLab& Obsah, const TKrokLab& Krok);
// The table after steps 0 … Krok of the trace (Krok < Kroky.size()); needs Pred.
TObsahLab StavPoKroku(const TPriebehLab& Priebeh, std::size_t Krok);

// The program's trace of the same operation, when the trace holds nothing beyond it
// (no step of the kinds after Zastavene); otherwise nothing.
std::optional<TPriebeh> NaPriebeh(const TPriebehLab& Priebeh);
// A program's trace as a lane's (Kluc = Kod = the number).
TPriebehLab ZPriebehu(const TPriebeh& Priebeh, bool Otvorene, int32_t Velkost);

// The sentence of one step beyond the program's kinds, e.g. "Výmena: 23 zaberá miesto 4,
// 15 pokračuje so vzdialenosťou 2", "Prehešovanie: m = 11 → 23".
std::string PopisKroku(const TKrokLab& Krok, const std::string& TextKluca,
                       const std::string& TextObsahu);

// "Prehešovanie: m = 11 → 23".
std::string VetaPrehesovania(int64_t Z, int64_t Na);
// 1 000 as "1 000", the Slovak way of grouping digits.
std::string STisickami(int64_t Cislo);
