// The changes a user makes to a table, kept as data so that a table can be rebuilt.
//
// Pridať, Odstrániť and Vyprázdniť pole are the only commands that change a table;
// a request the table refuses changes nothing and is not a change. Because the hash
// functions are pure and a table's function never changes, applying the same changes
// in the same order to an empty table with the same function always gives the same
// table, counters included. Undo, redo and session files all rest on that.
#pragma once

#include "hashing/Priebeh.h"
#include "hashing/UnitHash.h"

#include <cstddef>
#include <cstdint>
#include <vector>

enum class TDruhZmeny { Pridanie, Odstranenie, Vyprazdnenie };

struct TZmena {
    TDruhZmeny Druh = TDruhZmeny::Pridanie;
    int32_t Cislo = 0; // unused for emptying
    bool operator==(const TZmena&) const = default;
};

// Whether Zmena would change Tabulka. A refused insertion or removal does not, nor
// does emptying a table that is already as fresh.
bool ZmeniTabulku(const THesovanie& Tabulka, const TZmena& Zmena);

// Why the table would refuse Zmena: Ulozene / Odstranene when it would not.
TVysledok Odmietnutie(const THesovanie& Tabulka, const TZmena& Zmena);

// Applies a recorded change to Tabulka, which the caller has checked with ZmeniTabulku,
// so the table shows no warning: no trace, nothing recorded or told. (A command the user
// types goes through TStavTabulky::VykonajZadanuOperaciu instead.)
void UplatniZmenu(THesovanie& Tabulka, const TZmena& Zmena);

// Carries out Zmeny[0..Pocet) in order, stopping before the first one that would not
// change the table. Returns how many were carried out: Pocet when all were.
std::size_t Prehraj(THesovanie& Tabulka, const TZmena* Zmeny, std::size_t Pocet);

// Empties Tabulka and carries out Zmeny[0..Pocet) again, which changed this table
// once in that order (so none is checked): the table as it was after those changes. Emptying keeps
// the table's hash function, including a drawn one. When the last change is an insertion or a
// removal and Posledny is given, its trace goes there; the result says whether it did.
bool Obnov(THesovanie& Tabulka, const TZmena* Zmeny, std::size_t Pocet, TPriebeh* Posledny);
