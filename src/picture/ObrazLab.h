// A lane's table of any scheme drawn from its plain content (lab/PriebehLab.h): closed
// slots, chains, or cuckoo's T₁ and T₂ side by side; up to 1 000 slots; keys as numbers
// or words (TextKluca turns a key into what a box shows). The boxes look like the
// program's own drawing (slot number, box, key; chains to the right), so a lane of the
// program's rules and a lane of another scheme read alike.
//
// TRozlozenieLab gives every box a rectangle for a given picture size, so the step's
// highlight, clicks and the accessible table find the boxes the drawing made.
// VykresliKrokLab paints over it what one step of a trace did (the slot it is about,
// the key in hand, the slot a key moved from).
//
// Standard C++ and the canvas interface only.
#pragma once

#include "lab/PriebehLab.h"
#include "platform/Graphics.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using TTextKluca = std::function<std::string(int32_t Kluc)>;

class TRozlozenieLab {
public:
    TRozlozenieLab(const TObsahLab& Obsah, int Sirka, int Vyska);

    int Sirka() const { return Sirka_; }
    int Vyska() const { return Vyska_; }
    // The box of slot Pozicia of table Tabulka (0; cuckoo 0 for T₁, 1 for T₂).
    TRect Policko(int32_t Tabulka, int32_t Pozicia) const;
    // Open hashing: the box of node Poradie (from 1) of slot Pozicia's chain.
    TRect Uzol(int32_t Pozicia, int32_t Poradie) const;
    // The size the whole drawing needs (for scrolling and fitting).
    int PotrebnaSirka() const;
    int PotrebnaVyska() const;

private:
    const TObsahLab& Obsah_;
    int Sirka_, Vyska_;
    int32_t Riadky_ = 1;
};

void VykresliLab(const TObsahLab& Obsah, const TTextKluca& TextKluca, TCanvas& Canvas, int Sirka,
                 int Vyska);
void VykresliKrokLab(const TObsahLab& Obsah, const TKrokLab& Krok, TCanvas& Canvas, int Sirka,
                     int Vyska);

// What a screen reader reads of the lane: a row per slot (cuckoo: T₁'s rows, then
// T₂'s), each its cells' texts ("T₁", slot number, content).
std::vector<std::vector<std::string>> RiadkyLab(const TObsahLab& Obsah,
                                                const TTextKluca& TextKluca);
