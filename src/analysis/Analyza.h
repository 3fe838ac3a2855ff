// The folder analysis/ holds the four analyses below and their Slovak wording. It
// reads a table of the engine (hashing/) and nothing above it; picture/ draws the
// analyses' marks and the windows in ui/ show their words.
//
// Five analyses of a table that show why it behaves as it does, computed from the
// table and the probe rule the table itself follows (PoziciaSkusky in UnitHash.h),
// never from rules of their own:
//
//   Zhluky   closed: the maximal cyclic runs of slots a search passes (keys and
//            removed slots) up to a never-used one; open: every chain's length.
//   Dosah    closed: the slots one key's probe sequence can ever visit, in the order
//            of their first visit, the ones it never reaches, and why, in numbers.
//   Posun    closed: every stored key's home slot and the probes it takes (i + 1),
//            the mean cost of a successful search; open: every node's place.
//   Dopad    closed: for every free slot, the share of starts whose probe sequence
//            would first stop there if a key were added now, and the refused share.
//   Zmazane  closed: the removed slots, which the bitmap draws like free ones though
//            a search passes them and an insertion takes them.
//
// How the pieces meet (a window turns views on and shows the text; nothing else):
//
//   TPohladyAnalyzy Pohlady;            // four booleans, all off at start
//   TAnaliza A = Analyzuj(Tabulka, Pohlady, TZdrojDosahu::ZKluca(12));
//   VykresliAnalyzu(A, TRozlozenie(Tabulka, W, H), Canvas); // on the layer, not the bitmap
//   std::vector<TRect> Oblasti = OblastiAnalyzy(A, Rozlozenie); // what to repaint
//   std::vector<std::string> Riadky = TextAnalyzy(A);           // for a label or list
//
// Analyzuj computes only the views that are on; TAnaliza owns its numbers and keeps
// no reference to the table, so it stays valid after the table changes (it is then
// merely out of date: compute it again after every command, undo, emptying or new
// table). The drawing lives in VrstvaAnalyzy.h.
#pragma once

#include "hashing/UnitHash.h"

#include <cstdint>
#include <string>
#include <vector>

struct TPohladyAnalyzy {
    bool Zhluky = false;  // "Zhluky"
    bool Dosah = false;   // "Dosah postupnosti"
    bool Posun = false;   // "Posun kľúčov"
    bool Dopad = false;   // "Kam padne ďalší kľúč"
    bool Zmazane = false; // "Zmazané miesta"
    bool Ziadny() const { return !Zhluky && !Dosah && !Posun && !Dopad && !Zmazane; }
    bool operator==(const TPohladyAnalyzy&) const = default;
};

// Whose probe sequence Dosah follows: the key in the number field, or, without a
// valid one, the slot last clicked taken as the home slot; or nothing.
struct TZdrojDosahu {
    int32_t Cislo = -1; // a key (>= 0), or -1
    int32_t Domov = -1; // used when Cislo < 0: a slot 0 .. Velkost - 1, or -1
    static TZdrojDosahu ZKluca(int32_t Cislo) { return {Cislo, -1}; }
    static TZdrojDosahu ZMiesta(int32_t Domov) { return {-1, Domov}; }
    bool operator==(const TZdrojDosahu&) const = default;
};

struct TZhluk {
    int32_t Zaciatok;  // first slot; a run may wrap past the last slot to slot 0
    int32_t Dlzka;     // slots, removed ones included
    int32_t Zmazanych; // removed slots inside it
    bool operator==(const TZhluk&) const = default;
};

struct TZhluky {
    // Closed: in the order of their first slots. A full table (no never-used slot)
    // is one run of Velkost slots from slot 0.
    std::vector<TZhluk> Zhluky;
    std::vector<bool> Zmazane;          // closed: per slot, whether it is Zmazane
    std::vector<int32_t> DlzkyZoznamov; // open: length of every slot's chain
    int32_t Najdlhsi = 0;               // length of the longest run or chain
    int32_t Zmazanych = 0;              // closed: removed slots in all runs
};

struct TDosah {
    // False for open hashing, without a key or slot, or for a slot under double
    // hashing that no key 0 .. 9 999 has as its home slot (the step needs a key).
    bool Platny = false;
    bool ZKluca = false;             // followed the key Cislo; otherwise the slot Domov
    int32_t Cislo = -1;              // the key followed (double hashing: also for a slot)
    int32_t Domov = -1;              // home slot
    int32_t Krok2 = 0;               // double hashing: the step h2(Cislo)
    int32_t Delitel = 0;             // double hashing: gcd(Krok2, Velkost), gcd(0, m) = m
    std::vector<int32_t> Poradie;    // slots in the order of their first visit
    std::vector<int32_t> PrvaSkuska; // per slot: probe number of its first visit, or -1
    std::vector<int32_t> Posuny;     // quadratic: offsets (32·i + 32·i²) mod m, distinct,
                                     // in the order they first occur
};

struct TPosunKluca {
    int32_t Pozicia; // slot
    int32_t Cislo;   // key
    int32_t Domov;   // closed: home slot
    int32_t Skusky;  // closed: probes a search takes, i + 1; open: place in the chain
};

struct TPosuny {
    std::vector<TPosunKluca> Kluce; // closed: by slot; open: by slot, then chain order
    int64_t SucetSkusok = 0;        // over all keys: probes (closed) or comparisons (open)
    // Closed: whether SucetSkusok == Pocet + PocetKolizii, i.e. the mean equals
    // 1 + PocetKolizii / Pocet.
    bool RovnaSaKoliziam = false;
    int32_t Pocet = 0;
    int32_t PocetKolizii = 0;
};

struct TDopad {
    // Per slot: how many of the counted starts would first stop there (0 for slots
    // holding a key); Odmietnute: starts whose probes meet no free slot, or all when
    // the table is full. Sum of Pocty and Odmietnute equals Celkom.
    std::vector<int32_t> Pocty;
    std::vector<bool> Volne; // per slot: free for a new key (never used or removed)
    int32_t Odmietnute = 0;
    int32_t Celkom = 0;       // Velkost home slots, or KlucovDopadu keys
    bool PodlaKlucov = false; // double hashing: counted over keys 0 .. KlucovDopadu - 1
    bool Plne = false;        // the table is full and refuses before any probe
};

// Double hashing's step depends on the key, not only on its home slot, so its landing
// is counted over these keys and its reach from a slot follows the smallest of them
// with that home slot.
constexpr int32_t KlucovDopadu = 10000;

struct TAnaliza {
    TPohladyAnalyzy Pohlady; // the views computed (open hashing: Dosah and Dopad
                             // only say why they do not apply)
    int32_t Velkost = 0;
    bool Otvorene = false;
    int32_t Kolizie = 0;
    bool MaZmazane = false; // closed: some slot is Zmazane
    TZhluky Zhluky;
    TDosah Dosah;
    TPosuny Posuny;
    TDopad Dopad;
    std::vector<int32_t> ZmazaneMiesta; // closed: the removed slots, in order
};

TAnaliza Analyzuj(const THesovanie& Tabulka, const TPohladyAnalyzy& Pohlady,
                  const TZdrojDosahu& Zdroj = {});

// The parts, each on its own (Analyzuj calls these).
TZhluky ZistiZhluky(const THesovanie& Tabulka);
TDosah ZistiDosah(const THesovanie& Tabulka, const TZdrojDosahu& Zdroj);
TPosuny ZistiPosuny(const THesovanie& Tabulka);
TDopad ZistiDopad(const THesovanie& Tabulka);

enum class TPohlad { Zhluky, Dosah, Posun, Dopad, Zmazane };

// One view's numbers as short Slovak lines, the first one a summary; empty when the
// view is off.
std::vector<std::string> TextPohladu(const TAnaliza& A, TPohlad Pohlad);
// The lines of every view that is on, in the order Zhluky, Dosah, Posun, Dopad, Zmazane.
std::vector<std::string> TextAnalyzy(const TAnaliza& A);

// "43,8 %": a share with one decimal and a decimal comma.
std::string Percenta(int64_t Cast, int64_t Celok);
