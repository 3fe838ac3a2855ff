// What the practice window does with what the student gives it, and what it shows on the
// table: an answer typed or clicked, read against the question being asked; a code typed;
// whether a task still holds after the table changed; and the frames of the answered
// steps on the highlight layer (picture/Zvyraznenie.h). The window only passes its texts
// and clicks in and shows what comes out. Standard C++ only.
#pragma once

#include "hashing/Rozlozenie.h"
#include "picture/Zvyraznenie.h"
#include "practice/Precvicovanie.h"

#include <cstdint>
#include <string>

// An answer as the student gave it: the value to check (TCvicenie::Odpovedz), or, when
// it is no answer to this question at all, a note (UTF-8) that says what is asked for;
// such an answer counts as neither right nor wrong.
struct TOdpoved {
    bool Platna = false;
    int32_t Hodnota = 0;
    std::string Poznamka; // when not Platna
};

// Text typed as the answer to C's current question, trimmed by the caller. A slot or the
// step h2 is a number 0 .. m - 1; a place in a chain is 0 .. its length + 1, 0, "nie je"
// or "-" meaning that the key is not there; a choice of "Čo sa stane?" is its number from
// 1. C has a question open.
TOdpoved OdpovedTextom(const TCvicenie& C, const THesovanie& Tabulka, const std::string& Text);

// A click at (X, Y) on the table's picture, laid out as Rozlozenie, as the answer to C's
// current question: a slot's box for a slot, a node of the home slot's chain for a place
// in it. C has a question open.
TOdpoved OdpovedKliknutim(const TCvicenie& C, const TRozlozenie& Rozlozenie, int32_t X, int32_t Y);

// A task's code typed by the student (trimmed by the caller); -1 when it is none.
int32_t KodZTextu(const std::string& Text);

// Whether Uloha still holds on Tabulka: its operation would make exactly the probes it
// was set from. A table changed elsewhere may leave it so; otherwise it is dropped.
bool UlohaPlati(const TUloha& Uloha, const THesovanie& Tabulka);

// The answered steps of C's task as frames: the right slots (and nodes), each wrong
// answer marked, the latest step or, once the task is done, the outcome last, with its
// label. No frame before the first answer.
TZvyraznenie VrstvaUlohy(const TCvicenie& C);
