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
    Ulozene,    // closed: the key is stored in this slot (open hashing appends a node
                //   without a step of its own: see TVysledok::Ulozene)
    Najdene,    // the key is here
    Zastavene,  // a never-used slot ends the search: the key is not in the table
};

struct TKrokPriebehu {
    int32_t Skuska;  // closed: probe number i; open: the node's place in its chain, from 0
    int32_t Pozicia; // slot index (open: the chain's slot)
    int32_t Obsah;   // closed: a key, Prazdne or Zmazane; open: the node's key
    TAkcia Akcia;
};

enum class TVysledok {
    Ulozene,    // closed: stored at Pozicia, probe number Skusky; open: appended to
                //   the chain of Pozicia as node Skusky + 1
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
    int32_t Pozicia; // the final slot, or -1
    // Closed: probe number of the final slot, or of the last probe made (0 when none).
    // Open: the nodes compared, which for a match is its place in the chain from 1.
    int32_t Skusky;
    int32_t VolneMiesta; // closed: slots without a key before the operation; open: 0
    // Closed: all m + 1 probes were made without reaching what ends them (Prazdne for
    // a search, a free slot for an insertion). Open: always false, a chain has an end.
    bool Dobehlo;
};

TPriebeh ZistiPriebeh(const THesovanie& Tabulka, TOperacia Operacia, int32_t Cislo);
