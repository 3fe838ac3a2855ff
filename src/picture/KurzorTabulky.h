// The keyboard's slot cursor on the picture of a table: which slot (and, in open
// hashing, which node of its chain) the arrow keys have reached.
//
// Up and Down move by one slot, PageUp and PageDown by a page of slots (the rows of
// one drawn column), Home and End to the first and last slot; Right and Left walk the
// chain's nodes in open hashing, from the slot's box (node 0) to the last node and
// back. The cursor always stays inside the table it is given: a table that shrank or
// a chain that got shorter pulls it back.
#pragma once

#include "hashing/UnitHash.h"

#include <cstdint>

enum class TPohybKurzora { Hore, Dole, StranaHore, StranaDole, Zaciatok, Koniec, Vpravo, Vlavo };

struct TKurzorTabulky {
    int32_t Pozicia = 0;
    int32_t Uzol = 0; // 0: the slot's box; otherwise the node's place in its chain, from 1

    // Moves by one key; Strana is the number of slots a page key moves (at least 1).
    // Returns false when the cursor stays where it was.
    bool Pohni(TPohybKurzora Pohyb, const THesovanie& Tabulka, int32_t Strana);
    // Brings the cursor inside Tabulka.
    void Obmedz(const THesovanie& Tabulka);
    bool operator==(const TKurzorTabulky&) const = default;
};

// The number of nodes in slot Pozicia's chain (0 in closed hashing).
int32_t DlzkaRetazca(const THesovanie& Tabulka, int32_t Pozicia);
