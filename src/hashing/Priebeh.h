// The probe trace: which slots or chain nodes an operation on a THesovanie visits,
// and how it ends, computed from the table without changing it or showing anything.
//
// ZistiPriebeh replays the same rules as Pridaj, Odstran and Najdi: called just before
// one of them, it tells exactly what that call is about to do.
#pragma once

#include "hashing/UnitHash.h"

#include <cstdint>
#include <vector>

enum class TOperacia { Pridanie, Odstranenie, Hladanie };

// What the operation did at one visited slot or node.
enum class TAkcia {
    Preskocene, // passed over: another key, or a removed slot during a search
    Ulozene,    // the key is stored here (closed) or appended after this node (open)
    Najdene,    // the key is here
    Zastavene,  // a never-used slot ends the search: the key is not in the table
};

struct TKrokPriebehu {
    int32_t Skuska;  // closed: probe number i; open: position of the node in its chain
    int32_t Pozicia; // slot index (open: the chain's slot)
    int32_t Obsah;   // closed: a key, Prazdne or Zmazane; open: the node's key
    TAkcia Akcia;
};

enum class TVysledok {
    Ulozene,    // stored at Pozicia after Skusky probes (closed) / appended (open)
    Duplikat,   // already stored at Pozicia
    Plne,       // closed table full: refused before any probe
    BezMiesta,  // closed: probes 0..m met no free slot although VolneMiesta are free
    Odstranene, // removed from Pozicia
    Najdene,    // found at Pozicia
    Nenajdene,  // not in the table (search stopped or ran out, or chain ended)
};

struct TPriebeh {
    TOperacia Operacia;
    int32_t Cislo;
    int32_t Domov; // home slot h = Funkcia(Cislo, Velkost)
    int32_t Krok2; // double hashing: h2 = Funkcia2(Cislo, Velkost); otherwise 0
    std::vector<TKrokPriebehu> Kroky;
    TVysledok Vysledok;
    int32_t Pozicia;     // the final slot, or -1
    int32_t Skusky;      // closed: probe number of the final slot, or the probes made
    int32_t VolneMiesta; // closed: slots without a key before the operation
    bool Dobehlo;        // closed search: all m + 1 probes used without reaching Prazdne
};

TPriebeh ZistiPriebeh(const THesovanie& Tabulka, TOperacia Operacia, int32_t Cislo);
