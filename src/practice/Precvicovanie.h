// Practice: the student predicts, step by step, what an operation on the current table
// will do, and every answer is checked at once.
//
// A task (TUloha) is an operation and a key. Its questions are read off the probe trace
// (ZistiPriebeh), so the expected answers are exactly what the table is about to do:
//   closed hashing  - the home slot, for double hashing the step h2, then the slot of
//                     every further probe up to the one where the key is stored or
//                     found or the search stops;
//   open hashing    - the home slot, then the key's place in that slot's chain (the
//                     place it is appended at, the node that holds it, or "not there").
// An operation that the table refuses ends with the question what happens, answered
// by picking one of the outcomes that operation can have. With universal hashing the
// drawn function is not known to anyone, so the home slot is given, not asked.
//
// TCvicenie keeps the session: the code that seeds the drawn tasks, the task being
// answered and the score. A wrong answer counts as a mistake and the task goes on from
// the right answer, so every task ends where the table's operation ends.
//
// Standard C++ only; the window shows what this unit decides.
#pragma once

#include "hashing/Priebeh.h"

#include <cstdint>
#include <vector>

enum class TDruhOtazky {
    Policko,   // a slot index: the home slot or the slot of probe Skuska
    Krok2,     // double hashing: the step h2
    Poradie,   // open hashing: place in the chain, counted from 1; 0 = the key is not there
    CoSaStane, // the outcome of a refused operation, one of TUloha::Moznosti
};

struct TOtazka {
    TDruhOtazky Druh;
    int32_t Odpoved;   // the right answer (for CoSaStane the TVysledok as a number)
    int32_t Krok = -1; // index of the trace step the answer comes from, -1 if none
    bool Dana = false; // given to the student, not asked (universal hashing's home slot)
};

struct TUloha {
    TOperacia Operacia;
    int32_t Cislo;
    TPriebeh Priebeh;                // the trace the answers come from
    std::vector<TOtazka> Otazky;     // in the order they are asked
    std::vector<TVysledok> Moznosti; // the outcomes offered by a CoSaStane question
    bool Skratene = false;           // a search that runs out: the probes after the last new slot
                                     // only revisit slots already answered, so they are not asked
};

// The questions of one operation on the table as it is now. Univerzalne: the table's
// function was drawn by universal hashing, so the home slot is given.
TUloha VytvorUlohu(const THesovanie& Tabulka, TOperacia Operacia, int32_t Cislo, bool Univerzalne);

// True when the task's operation is refused (or, for Nájsť, finds nothing).
bool Odmietnuta(const TUloha& Uloha);

// A drawn task: which operation and which key.
struct TZadanie {
    TOperacia Operacia;
    int32_t Cislo;
};

// Task number Poradie (from 1) of the sequence that Kod seeds, for the table as it is
// now. The same code, number and table always give the same task. Keys are chosen to
// teach: keys that collide with stored ones, keys whose probes pass removed slots,
// stored keys (duplicates, finds and removals), absent keys and fresh ones; Pridať is
// drawn most often.
TZadanie VylosujZadanie(const THesovanie& Tabulka, int32_t Kod, int32_t Poradie);

// Codes are four-digit numbers, so they are easy to dictate to a class.
constexpr int32_t NajmensiKod = 1000, NajvacsiKod = 9999;
// A code from any seed (the window passes the clock), inside the range above.
int32_t KodZCisla(uint64_t Cislo);

struct TSkore {
    int32_t SpravneKroky = 0, Kroky = 0;
    int32_t UlohyBezChyby = 0, Ulohy = 0;
};

// The outcome of one answer.
struct THodnotenie {
    bool Prijate = false; // false: no question is open; nothing was counted
    bool Spravne = false;
    int32_t Otazka = -1; // index of the question answered
    int32_t Spravna = 0; // the right answer
};

class TCvicenie {
public:
    explicit TCvicenie(int32_t Kod) : Kod_(Kod) {}

    int32_t Kod() const { return Kod_; }
    // A new code starts its sequence from task 1 again; the score stays.
    void NastavKod(int32_t Kod);
    // Number of the last drawn task, 0 before the first.
    int32_t Poradie() const { return Poradie_; }

    // Draws the next task of the code's sequence for the table and starts it.
    const TUloha& NovaUloha(const THesovanie& Tabulka, bool Univerzalne);
    // Starts a task the student made up. It is not part of the code's sequence.
    const TUloha& VlastnaUloha(const THesovanie& Tabulka, TOperacia Operacia, int32_t Cislo,
                               bool Univerzalne);
    // Drops the current task unfinished (the table changed under it); it is not scored.
    void Zrus();

    bool MaUlohu() const { return MaUlohu_; }
    const TUloha& Uloha() const { return Uloha_; }
    // Index of the question being asked; Otazky.size() once the task is done.
    std::size_t Aktualna() const { return Aktualna_; }
    bool Hotova() const { return MaUlohu_ && Aktualna_ >= Uloha_.Otazky.size(); }
    // What was answered to each question so far (given questions hold their answer).
    const std::vector<int32_t>& Odpovede() const { return Odpovede_; }
    int32_t ChybyUlohy() const { return Chyby_; }

    // Checks an answer to the current question and moves on to the next one.
    THodnotenie Odpovedz(int32_t Hodnota);

    const TSkore& Skore() const { return Skore_; }

private:
    const TUloha& Zacni(TUloha Uloha);
    void PreskocDane();

    int32_t Kod_;
    int32_t Poradie_ = 0;
    bool MaUlohu_ = false;
    TUloha Uloha_{};
    std::size_t Aktualna_ = 0;
    std::vector<int32_t> Odpovede_;
    int32_t Chyby_ = 0;
    TSkore Skore_;
};
