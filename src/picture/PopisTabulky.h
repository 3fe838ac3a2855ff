// The table in words, as a screen reader reads the picture: one row per slot, the
// columns "Pozícia" and "Obsah", and in open hashing "Reťazec" with the chain's keys
// in order. The picture's accessible table only hands these words on.
#pragma once

#include "hashing/Rozlozenie.h"
#include "hashing/UnitHash.h"
#include "picture/PopisPriebehu.h"
#include "platform/Sklonovanie.h"

#include <cstddef>
#include <cstdint>
#include <string>

// "Zatvorené hešovanie, 13 miest, 7 kľúčov".
std::string NazovTabulky(const THesovanie& Tabulka);
// 2 in closed hashing, 3 in open hashing.
int32_t PocetStlpcov(const THesovanie& Tabulka);
std::string NazovStlpca(const THesovanie& Tabulka, int32_t Stlpec);
// The words of one cell: the slot number; the key, "prázdne" or "zmazané" (open
// hashing: how many keys the chain holds, or "prázdne"); the chain "18 → 31 → 44" or
// "prázdny". Empty for a cell outside the table.
std::string TextBunky(const THesovanie& Tabulka, int32_t Riadok, int32_t Stlpec);
// Open hashing: the key of node Uzol (from 1) of slot Pozicia's chain, or "prázdny"
// beyond its end; closed hashing or a node 0: the slot's content.
std::string TextMiesta(const THesovanie& Tabulka, int32_t Pozicia, int32_t Uzol);
// Where the drawing puts what cell (Riadok, Stlpec) reads, in the layout's pixels, a
// row high: the slot number, the slot's box, the chain from its first node to its
// last, or an empty chain's nil mark. Empty for a cell outside the table.
TRect MiestoBunky(const THesovanie& Tabulka, const TRozlozenie& L, int32_t Riadok, int32_t Stlpec);

// One step of a trace as a sentence for the cell it points at: each column's title
// with its text, "Skúška: 1; Výpočet: …; Obsah: 12; Akcia: …" (empty columns left out).
std::string SlovaKroku(const TPopisPriebehu& Popis, std::size_t Krok);

// A count with the Slovak noun form it takes ("1 kľúč", "3 kľúče", "7 kľúčov"):
// PocetSlovom of platform/Sklonovanie.h.
