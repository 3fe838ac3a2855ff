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
// The layout, from the left edge x of a column of slots (the program's offsets, with
// lanes of its own so that no mark ever lies over a number, a key or another mark):
//
//   x + 3 .. x + 18     the step's mark "from here" / "to here" (an arrow at the number)
//   x + 20 .. x + 46    the slot number (up to three digits, 10 points)
//   x + 50 .. x + 140   the box; a key at x + 65 (numbers, as the program writes them)
//                       or x + 54 (words, shortened with "…" to fit), 8 points; a
//                       removed slot its cross at x + 52 and the word "zmazané"
//   chains              node k at x + 140 + (k − 1)·115 + 25, 90 wide, with its arrow
//   the step's lane     right of the boxes (of the longest chain of the column): the
//                       step's label, LaneStitku pixels wide, in every column, so the
//                       layout does not move while the steps change
//
// A column has as many rows as the picture's height holds (at least one); the columns
// stand side by side, each after the one before, and whatever is wider or taller than
// the picture scrolls (PotrebnaSirka, PotrebnaVyska). Cuckoo draws T₁'s columns, then
// T₂'s, each under its heading, both with the same rows. Rectangles use the canvas's
// rule: right and bottom edges exclusive.
//
// Standard C++ and the canvas interface only.
#pragma once

#include "lab/PriebehLab.h"
#include "picture/StylRamu.h"
#include "platform/Graphics.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using TTextKluca = std::function<std::string(int32_t Kluc)>;

class TRozlozenieLab {
public:
    static constexpr int Riadok = 12;     // row pitch and box height
    static constexpr int SirkaBunky = 90; // slot and node boxes
    static constexpr int RozostupUzlov = 115;
    static constexpr int SirkaStitku = 124; // the step's lane
    static constexpr int MedzeraStlpcov = 6;
    static constexpr int MedzeraTabuliek = 20; // cuckoo: between T₁ and T₂
    static constexpr int PismoCisla = 10, PismoKluca = 8, PismoNadpisu = 10;

    // Keeps a reference to Obsah: use the layout while the content lives.
    TRozlozenieLab(const TObsahLab& Obsah, int Sirka, int Vyska);

    int Sirka() const { return Sirka_; }
    int Vyska() const { return Vyska_; }
    int32_t Tabulky() const { return Kukucka_ ? 2 : 1; }
    int32_t PocetRiadkov() const { return Riadky_; }
    // Slots of table Tabulka (0 or 1).
    int32_t Velkost(int32_t Tabulka) const;

    // The left edge of the column of slot Pozicia and the top of its row.
    int X(int32_t Tabulka, int32_t Pozicia) const;
    int Y(int32_t Pozicia) const { return Hore_ + (Pozicia % Riadky_) * Riadok; }

    // The box of slot Pozicia of table Tabulka (0; cuckoo 0 for T₁, 1 for T₂); an empty
    // rectangle for a slot outside the table.
    TRect Policko(int32_t Tabulka, int32_t Pozicia) const;
    // Open hashing: the box of node Poradie (from 1) of slot Pozicia's chain.
    TRect Uzol(int32_t Pozicia, int32_t Poradie) const;
    // Where the slot's number is written (room for three digits).
    TRect Cislo(int32_t Tabulka, int32_t Pozicia) const;
    // The step's lane in the slot's row, and its mark left of the number.
    TRect Stitok(int32_t Tabulka, int32_t Pozicia) const;
    TRect ZnackaPred(int32_t Tabulka, int32_t Pozicia) const;
    // Cuckoo: the heading "T₁" or "T₂" above the table's first column; else empty.
    TRect Nadpis(int32_t Tabulka) const;
    // Open hashing: how far right the chain of the slot reaches (its last node, or the
    // nil mark), from the column's left edge.
    int KoniecRetazca(int32_t Pozicia) const;

    // The slot whose box holds the point, in Tabulka; -1 when none.
    int32_t PolickoNaBode(int X, int Y, int32_t& Tabulka) const;

    // The size the whole drawing needs (for scrolling and fitting).
    int PotrebnaSirka() const { return PotrebnaSirka_; }
    int PotrebnaVyska() const { return PotrebnaVyska_; }

private:
    const TObsahLab& Obsah_;
    int Sirka_, Vyska_;
    bool Kukucka_ = false;
    int Hore_ = 10;
    int32_t Riadky_ = 1;
    // Per table: the left edge of each column and where its step lane begins.
    std::vector<int> StlpceX_[2], StitokX_[2];
    int PotrebnaSirka_ = 0, PotrebnaVyska_ = 0;
};

// How wide a text is at a size, a little more than the drawing's face (DejaVu Sans)
// ever makes it, so that a text given this room never runs out of it.
int SirkaTextuLab(const std::string& Text, int Body);
// The text, or as much of it as fits Sirka pixels at the size followed by "…".
std::string SkratenyText(const std::string& Text, int Body, int Sirka);

// Where a key's text goes inside slot box B, and the same for a node; Slovo: the key
// shows as a word (anything but digits).
TRect MiestoKluca(const TRect& Box, bool Slovo);
TRect MiestoKlucaUzla(const TRect& Box);

void VykresliLab(const TObsahLab& Obsah, const TTextKluca& TextKluca, TCanvas& Canvas, int Sirka,
                 int Vyska);

// ---- The step's highlight ------------------------------------------------------------
//
// A step of a trace shown on the picture: the slot (or node) it is about framed; in its
// row's lane the key it is about, or the key in hand and where it goes ("50 → T₂",
// "v ruke 15", "18 z miesta 7"); a move back's source marked by an arrow out of its
// number; a cuckoo eviction's target, in the other table, framed paler with an arrow
// into its number. Every mark has a rectangle of its own; none overlaps another.

struct TZnackaLab {
    enum class TDruh { Ram, Stitok, Sipka } Druh;
    TStylRamu Styl = TStylRamu::Aktualny;
    TRect Box;            // Ram: the box framed; Sipka: its rectangle; Stitok: the lane
    TRect Oblast;         // everything the mark paints
    std::string Text;     // Stitok
    bool Dovnutra = true; // Sipka: into the slot (a target) or out of it (a source)
    bool operator==(const TZnackaLab&) const = default;
};

// Where a cuckoo eviction's key goes: its slot in the other table, for the key's code
// (the word's code in a word lane).
int32_t CielVyhodeniaLab(const TKrokLab& Krok, int32_t KodVyhodeneho);

// The marks of Krok on the content Obsah; CielVyhodenia: the evicted key's slot in the
// other table (CielVyhodeniaLab), -1 when unknown (the label still names the table).
std::vector<TZnackaLab> ZnackyKrokuLab(const TObsahLab& Obsah, const TKrokLab& Krok,
                                       const TTextKluca& TextKluca, int Sirka, int Vyska,
                                       int32_t CielVyhodenia = -1);
void VykresliKrokLab(const TObsahLab& Obsah, const TKrokLab& Krok, const TTextKluca& TextKluca,
                     TCanvas& Canvas, int Sirka, int Vyska, int32_t CielVyhodenia = -1);
// Keys as numbers; an eviction's target from the key itself.
void VykresliKrokLab(const TObsahLab& Obsah, const TKrokLab& Krok, TCanvas& Canvas, int Sirka,
                     int Vyska);

// ---- In words --------------------------------------------------------------------------

// What a screen reader reads of the lane: a row per slot (cuckoo: T₁'s rows, then
// T₂'s), each its cells' texts: closed "7", "18" (or "prázdne", "zmazané"); open "7",
// "2 kľúče", "18 → 31" (or "prázdne", "prázdny"); cuckoo "T₁", "7", "18". Words whole.
std::vector<std::vector<std::string>> RiadkyLab(const TObsahLab& Obsah,
                                                const TTextKluca& TextKluca);
// The columns' titles of those rows.
std::vector<std::string> StlpceLab(const TObsahLab& Obsah);
// The row of RiadkyLab that shows slot Pozicia of Tabulka; -1 when none.
int32_t RiadokLab(const TObsahLab& Obsah, int32_t Tabulka, int32_t Pozicia);
