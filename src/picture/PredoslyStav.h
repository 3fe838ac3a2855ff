// The slot a command changed, as it was before the command: what the layer paints over
// the table's bitmap while a step other than the last is shown, so stepping through an
// insertion does not show the new key before the probe that stores it, and stepping
// through a removal still shows the key that is going to go.
//
// The bitmap always shows the table after the command. Only the command's own slot
// differs from before, so the before-state is one area of the layout:
//
//   closed, stored at p    slot p's box as a free one (white, no key)
//   closed, removed at p   slot p's box occupied (grey) with its key
//   open, appended node n  the chain without node n: its arrow and box wiped; for n = 1
//                          the slot's box white again and the chain's nil mark
//   open, removed node k   the chain with node k: nodes k .. of the chain drawn again
//                          one place further right, the removed key at place k
//
// What is painted there is the drawing of the table as it was before the command (the
// same Vykresli on a table rebuilt from the one shown, with that one slot put back),
// clipped to that area, so at any zoom its pixels are exactly those the table had before
// the command. Commands that change nothing (Nájsť, a duplicate, a refusal, a key not
// found) have no before-state.
#pragma once

#include "hashing/Priebeh.h"
#include "hashing/Rozlozenie.h"
#include "platform/Graphics.h"

#include <cstdint>
#include <memory>

struct TPredoslyStav {
    enum class TZmena { Ziadna, Pridanie, Odstranenie };
    TZmena Zmena = TZmena::Ziadna;
    bool Otvorene = false;
    int32_t Pozicia = -1;    // the slot changed
    int32_t Uzol = 0;        // open: the place (from 1) of the node added or removed
    int32_t Cislo = 0;       // the key stored or removed
    int32_t Skuska = 0;      // closed: the slot's probe number, which the engine counts
                             // as the key's collisions
    int32_t Obsah = Prazdne; // closed, stored: what the slot held (Prazdne or Zmazane)
    bool Ziadny() const { return Zmena == TZmena::Ziadna; }
    bool operator==(const TPredoslyStav&) const = default;
};

// What the command of this trace changed, or nothing.
TPredoslyStav PredoslyStav(const TPriebeh& Priebeh, bool Otvorene);

// Whether Po (the table shown) is still the table right after that command, as far as
// the slot goes: a stale trace (after undo, emptying or a new table) paints nothing.
bool PlatiPre(const TPredoslyStav& Stav, const THesovanie& Po);

// The area of the layout the before-state paints, clipped to the image; empty when it
// paints nothing.
TRect OblastPredoslehoStavu(const TPredoslyStav& Stav, const THesovanie& Po, const TRozlozenie& L);

// The table as it was before the command, rebuilt from Po (the configuration, every
// other slot, and the counters the caption shows); nullptr when the before-state does
// not apply to Po.
std::unique_ptr<THesovanie> TabulkaPred(const TPredoslyStav& Stav, const THesovanie& Po);
