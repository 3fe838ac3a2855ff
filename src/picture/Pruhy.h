// The lanes of the layer: where, beside each column of the table, the marks of the
// analysis views and the step label go, so that no mark ever covers a slot's number,
// its key or another mark.
//
// Offsets from the left edge x of a slot's column (TRozlozenie::X); the drawing puts
// the slot number at x + 26 and the box at x + 50 .. x + 140:
//
//   left of the numbers   x + 0 .. x + 25   Zhluky: the run's band and its length
//   right of the boxes    x + 143 ..        the step label (when one is shown), then
//                                           Dosah, Posun and Dopad, each in a lane
//                                           of its own, present only while it is on
//
// Open hashing has no lanes right of the box: the chain is there. Its marks follow
// each chain in its own row: the chain's length (Zhluky) right after the last node,
// then the step label in the row of the slot it belongs to. A column's content ends
// where the last of these ends (KoniecRiadku); the next column must begin after it.
#pragma once

#include "analysis/Analyza.h"
#include "hashing/Rozlozenie.h"

#include <cstdint>
#include <string>
#include <vector>

// Characters, not bytes, of a UTF-8 text.
int ZnakyTextu(const std::string& Text);
// Room for a text in the 8-point type of the marks: 9 pixels a character.
int SirkaTextuZnaciek(const std::string& Text);
// The chain length that Zhluky writes after an open chain.
std::string TextDlzkyRetazca(int32_t Dlzka, bool Najdlhsi);

struct TPruhy {
    bool Otvorene = false;
    bool Zhluky = false, Dosah = false, Posun = false, Dopad = false;
    // The step label's lane in characters (0: no label). A lane holds any label up
    // to this width, so the marks beside it stay put while the steps change.
    int32_t ZnakyStitku = 0;
    // Open hashing: the slot whose row carries the step label (-1: none).
    int32_t RiadokStitku = -1;

    // The lanes for these views and this label on a table of this form. A label
    // goes in the row of Pozicia, its lane at least NajmenejZnakovStitku wide.
    static TPruhy Pre(bool Otvorene, const TPohladyAnalyzy& Pohlady, const std::string& Stitok = {},
                      int32_t Pozicia = -1);
    static constexpr int32_t NajmenejZnakovStitku = 8; // " i = 12 "

    // Closed hashing, from the column's left edge: the step label's lane and where
    // the views' lanes begin.
    static constexpr int32_t ZaciatokPruhov = 143;
    int32_t SirkaStitku() const { return ZnakyStitku > 0 ? 9 * ZnakyStitku + 2 : 0; }
    int32_t ZaciatokZnaciek() const {
        return ZaciatokPruhov + (ZnakyStitku > 0 ? SirkaStitku() + 2 : 0);
    }
    int32_t Dosah0() const { return ZaciatokZnaciek(); }       // 26 wide
    int32_t Posun0() const { return ZaciatokZnaciek() + 28; }  // 71 wide
    int32_t Dopad0() const { return ZaciatokZnaciek() + 101; } // 71 wide, its bar the last 24

    // Where the content of every slot's row ends, from its column's left edge: its
    // box (with a frame's ring), its chain and whatever lanes are on. The pixel at
    // the offset given is free. Zaklad: without what may scroll off to the right, in
    // open hashing only the slot's box and the first node (or an empty chain's mark).
    std::vector<int32_t> KonceRiadkov(const THesovanie& T, bool Zaklad = false) const;
    bool operator==(const TPruhy&) const = default;
};

// The free pixels the next column keeps from the content of the one before.
constexpr int32_t MedzeraStlpcov = 6;
