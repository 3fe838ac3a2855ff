// Where the drawing of a table puts its slot boxes and chain nodes on an image.
//
// Vykresli lays a table out from the image's size alone: slots run down in columns of
// PocetRiadkov() rows, the columns SirkaStlpca() apart. TRozlozenie holds those
// numbers, so anything painted over the drawing (a highlight, a click on a slot) finds
// the same boxes the drawing made. Rectangles use the canvas's rule: right and bottom
// edges exclusive.
#pragma once

#include "hashing/UnitHash.h"
#include "platform/Graphics.h"

#include <cstdint>

class TRozlozenie {
public:
    static constexpr int32_t VelkostPisma = 10;         // points of the slot numbers
    static constexpr int32_t Riadok = VelkostPisma + 2; // row pitch and box height
    static constexpr int32_t SirkaBunky = 90;           // slot and node boxes
    static constexpr int32_t RozostupUzlov = SirkaBunky + 25;
    // Right edges, from a column's left edge, of a slot box and of its chain's first node.
    static constexpr int32_t PolickoKoniec = 50 + SirkaBunky;
    static constexpr int32_t Uzol0Koniec = 140 + 25 + SirkaBunky;

    // Keeps a reference to Tabulka (for chain lengths): use it while the table lives.
    TRozlozenie(const THesovanie& Tabulka, int Width, int Height);

    const THesovanie& Tabulka() const { return Tabulka_; }
    int Sirka() const { return Width_; } // of the image laid out for
    int Vyska() const { return Height_; }
    int32_t PocetRiadkov() const { return PocetRiadkov_; }
    int32_t SirkaStlpca() const { return SirkaStlpca_; }

    // Left edge of the column of slot Pozicia and top of its row.
    int32_t X(int32_t Pozicia) const { return (Pozicia / PocetRiadkov_) * SirkaStlpca_; }
    int32_t Y(int32_t Pozicia) const { return (Pozicia % PocetRiadkov_) * Riadok + 10; }

    TRect Policko(int32_t Pozicia) const;
    // Open hashing: the box of node Poradie (counted from 1) of slot Pozicia's chain,
    // whether or not the chain is that long.
    TRect Uzol(int32_t Pozicia, int32_t Poradie) const;

    // The slot whose box holds the point, else -1.
    int32_t PolickoNaBode(int X, int Y) const;
    // Open hashing: the place (from 1) of the drawn node whose box holds the point and,
    // in Pozicia, its slot; else 0. A box drawn later (further right) wins, as on screen.
    int32_t UzolNaBode(int X, int Y, int32_t& Pozicia) const;

private:
    const THesovanie& Tabulka_;
    int Width_;
    int Height_;
    int32_t PocetRiadkov_;
    int32_t SirkaStlpca_;
};
