// Undo and redo of a table's changes without replaying them from the first.
//
// Every change that changed the table is one step, and a step keeps what it did to the
// table's content, read off the table when the step was made: in closed hashing the one
// slot it wrote (its content before and after), in open hashing the chain and the place
// of the node it appended or unlinked, and in both the counters before and after.
// Emptying keeps the content it threw away, compactly: the used slots only, or the keys
// of the chains that were not empty. THistoriaZmien also keeps a plain copy of the
// content at the current step, so going back or forth any number of steps edits that
// copy step by step (each edit touches one slot or one chain) and then puts it into the
// table once. Nothing is ever replayed from the first change, and the table object stays
// the same, so its hash function, a drawn one included, stays too.
//
// In open hashing the history also keeps the set of keys the copy holds, so recording
// an insertion or a refused change costs the same whatever the chains' lengths (a
// one-slot table holds every key in one chain); only a removal looks along its chain.
//
// Memory: the copy of the content and its keys, the content it started at (empty for a
// fresh table), about 50 bytes a step, and the keys emptying threw away, at most one for
// each insertion before it.
#pragma once

#include "hashing/Priebeh.h"
#include "hashing/UnitHash.h"
#include "session/Zmeny.h"

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

// Carries out Zmena on the content of an open table with the hash function Funkcia
// over Velkost chains, by the table's own rules (an insertion appends its node at the
// chain's end, a removal unlinks it, emptying forgets every chain), counters included.
// Returns the node's place in its chain, or -1 when the table would refuse Zmena
// (a key already there, or a key to remove that is not), leaving Obsah as it was.
int32_t ZmenOtvoreny(TObsah& Obsah, const TZmena& Zmena, THesovaciaFunkcia Funkcia,
                     int32_t Velkost);
// The same with Kluce, the set of the keys Obsah holds, kept along: an insertion or a
// refusal then costs the same whatever the chain's length, and only a removal looks
// along its chain (from its end, where a key added lately is).
int32_t ZmenOtvoreny(TObsah& Obsah, const TZmena& Zmena, THesovaciaFunkcia Funkcia, int32_t Velkost,
                     std::unordered_set<int32_t>& Kluce);

class THistoriaZmien {
public:
    // A history that starts at the content T holds now, with no steps.
    void Zacni(const THesovanie& T);
    // No table: no steps.
    void Vycisti();

    // Zmena has just changed T (T is as it left it). The steps that could have been
    // redone are dropped, as every new change drops them.
    void Zaznamenaj(const THesovanie& T, const TZmena& Zmena);
    // Records Zmena as if carried out on the table this history was started on, which
    // open hashing does not need to see: its content is computed here, and Ukaz puts it
    // into the table when it is shown. Returns false, recording nothing, when the
    // table would refuse Zmena (emptying is always recorded). Closed hashing needs the
    // table after the change: use Zaznamenaj there.
    bool ZaznamenajOtvorene(const TZmena& Zmena);
    // Whether the content at the current step holds Cislo (open hashing only).
    bool Obsahuje(int32_t Cislo) const { return Kluce_.count(Cislo) > 0; }

    // The steps of an opened session: Zmeny changed, in that order, a table of T's
    // configuration that held Zaciatok (a fresh one when it is null) into what T holds
    // now. All of them count as carried out; going back stops at Zaciatok.
    void Nacitaj(const THesovanie& T, const std::vector<TZmena>& Zmeny,
                 const TObsah* Zaciatok = nullptr);

    // The content this history started at: no step goes back beyond it.
    const TObsah& Zaciatok() const { return Zaciatok_; }
    // The content after the first Pocet steps (Pocet <= Dlzka()), computed on the side:
    // the history and every table stay as they are.
    TObsah ObsahPo(std::size_t Pocet) const;

    std::size_t Poloha() const { return Poloha_; }      // the steps carried out
    std::size_t Dlzka() const { return Kroky_.size(); } // with those that can be redone
    const TZmena& Zmena(std::size_t I) const { return Kroky_[I].Zmena; }

    // Brings T, the table this history was recorded on, to what it held after the
    // first Pocet steps (Pocet <= Dlzka()). When Posledny is given and step Pocet was an
    // insertion or a removal, its trace as that step met the table goes there; the
    // result says whether it did.
    bool Ukaz(THesovanie& T, std::size_t Pocet, TPriebeh* Posledny);

    // Moves the history's own copy of the content to after the first Pocet steps,
    // leaving every table alone (Ukaz puts the copy into one). Recording a new step on
    // top of all of them wants Posun(Dlzka()) first.
    void Posun(std::size_t Pocet);

    // About how many bytes the history holds.
    std::size_t Pamat() const;

private:
    struct TKrok {
        TZmena Zmena;
        int32_t Miesto = -1;  // the slot written, or the chain
        int32_t Poradie = 0;  // open: the node's place in its chain
        int32_t Predtym = 0;  // closed: the slot's content before
        int32_t Potom = 0;    // closed: the slot's content after
        int32_t Pocet[2]{};   // the counters before and after
        int32_t Kolizie[2]{}; // PocetKolizii
        int32_t Najdlhsi[2]{};
        uint32_t Snimka = 0; // emptying: what it threw away, in Snimky_
    };
    // Closed: the used slots and their contents; open: chain and length of each chain
    // that was not empty, and their keys one chain after another.
    struct TSnimka {
        std::vector<int32_t> Miesta;
        std::vector<int32_t> Hodnoty;
    };

    // Drops the steps after Poloha_, which a new change can no longer let be redone.
    void ZahodOpakovatelne();
    void ZaznamenajZatvorene(const THesovanie& Po, const TZmena& Zmena);
    // A step's counters before the change (and what emptying throws away), and after.
    TKrok ZacniKrok(const TZmena& Zmena);
    void DokonciKrok(TKrok& K);
    TSnimka Odfot() const;
    // A step carried out or undone on Stav, and on Kluce (its keys) when given.
    void Dopredu(const TKrok& K, TObsah& Stav, std::unordered_set<int32_t>* Kluce) const;
    void Dozadu(const TKrok& K, TObsah& Stav, std::unordered_set<int32_t>* Kluce) const;

    std::vector<TKrok> Kroky_;
    std::vector<TSnimka> Snimky_;
    TObsah Zaciatok_;                   // the content before the first step
    TObsah Stav_;                       // the content after the first Poloha_ steps
    std::unordered_set<int32_t> Kluce_; // open hashing: the keys Stav_ holds
    std::size_t Poloha_ = 0;
    bool Otvorene_ = false;
    int32_t Velkost_ = 0;
    THesovaciaFunkcia Funkcia_ = nullptr;
};
