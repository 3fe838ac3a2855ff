// The folder lab/ holds the tables beyond the program's own: the tables a comparison
// lane or the experiment configures (TNastavenieLab, Nastavenie.h) behind one
// interface, TTabulkaLab, whatever the scheme:
//
//   VytvorTabulku(N)          (NovaTabulka.h) makes a lane's table (ChybaNastavenia(N) says why
//   not). Pridaj / Odstran / Najdi  carry out one operation and return its trace
//                             (TPriebehLab, PriebehLab.h); a refused one changes nothing
//                             and never shows a message.
//   Obsah()                   the plain content (slots, T₂ for cuckoo, chains) that the
//                             picture, the views and the accessible table read.
//   Cisla()                   the lane's numbers: m, n, removed slots, rebuilds, the last
//                             operation's cost and the amortised cost, displacement,
//                             cuckoo's evictions.
//
// The schemes: the program's THesovanie behind an adapter (TSchema::Povodna: its own
// rules, its own trace turned into a lane's), closed hashing with chosen quadratic
// constants, backward-shift deletion, cleanup of removed slots and growth, Robin Hood,
// chains that grow, and cuckoo hashing. Keys are numbers or words (Slova.h); the hash
// functions are the program's, or the universal family (Rodina.h); probe offsets come
// from Skusanie.h, which agrees with the program's PoziciaSkusky for its constants.
//
// Below: hashing/ (the engine, its functions and its trace) and nothing else; above:
// the comparison, the experiment and their windows. Standard C++ only; a table is used
// from one thread at a time.
#pragma once

#include "lab/Nastavenie.h"
#include "lab/PriebehLab.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class THesovanie;

struct TCislaLab {
    int32_t Velkost = 0;              // m (cuckoo: of each table)
    int32_t Pocet = 0;                // n
    int32_t Zmazane = 0;              // d, removed slots
    int32_t Prehesovania = 0;         // rebuilds so far (growth, shrinking, cleanup, cycles)
    int64_t CenaPoslednej = 0;        // slots or nodes touched by the last operation
    int64_t SucetCien = 0;            // of every operation asked for, re-insertions included
    int64_t Operacie = 0;             // operations asked for (refused ones too)
    int64_t Vyhodenia = 0;            // cuckoo: evictions so far
    int32_t PocetT1 = 0, PocetT2 = 0; // cuckoo: keys in each table
    double PriemernyPosun = 0;        // mean displacement of the stored keys
    double RozptylPosunu = 0;         // its variance (population)
    int32_t NajvacsiPosun = 0;
    double Amortizovana() const {
        return Operacie == 0 ? 0.0 : static_cast<double>(SucetCien) / static_cast<double>(Operacie);
    }
};

class TTabulkaLab {
public:
    virtual ~TTabulkaLab() = default;
    TTabulkaLab& operator=(const TTabulkaLab&) = delete;

    // An independent copy of the table as it is, its numbers and words included, so a
    // lane can keep checkpoints and move back without replaying from the start;
    // nullptr for the program's table behind the adapter, which cannot be copied.
    virtual std::unique_ptr<TTabulkaLab> Kopia() const { return nullptr; }
    // Keep the table before each operation in its trace (Pred): a lane replaying
    // steps it will not show turns it off for them.
    void NastavKrokovanie(bool Zapnut) { Nastavenie_.Krokovanie = Zapnut; }

    const TNastavenieLab& Nastavenie() const { return Nastavenie_; }

    // Keys are numbers >= 0; a word lane takes the words' keys from KlucSlova.
    TPriebehLab Pridaj(int32_t Kluc);
    TPriebehLab Odstran(int32_t Kluc);
    TPriebehLab Najdi(int32_t Kluc);
    void Vyprazdni(); // the table back to its starting size, empty; numbers reset

    virtual TObsahLab Obsah() const = 0;
    TCislaLab Cisla() const;
    // m now (cuckoo: of each table), without copying the content.
    virtual int32_t Velkost() const = 0;

    // The integer the function hashes: the number, or the word's code.
    int32_t Kod(int32_t Kluc) const { return Nastavenie_.Slova ? Slovnik_.Kod(Kluc) : Kluc; }
    // The key's home slot in the table as it is now (cuckoo: in T₁).
    virtual int32_t Domov(int32_t Kluc) const = 0;
    // "18", or the word.
    std::string TextKluca(int32_t Kluc) const;
    // A word lane: the word's key (new words get the next number), -1 when not a word.
    int32_t KlucSlova(const std::string& Slovo) { return Slovnik_.Kluc(Slovo); }
    const TSlovnik& Slovnik() const { return Slovnik_; }

    // The program's table behind an adapter lane, else nullptr.
    virtual const THesovanie* Hesovanie() const { return nullptr; }

protected:
    TTabulkaLab(const TTabulkaLab&) = default; // for Kopia only
    explicit TTabulkaLab(const TNastavenieLab& N) : Nastavenie_(N), Slovnik_(N.KodSlova) {}
    virtual TPriebehLab PridajKluc(int32_t Kluc) = 0;
    virtual TPriebehLab OdstranKluc(int32_t Kluc) = 0;
    virtual TPriebehLab NajdiKluc(int32_t Kluc) = 0;
    virtual void VyprazdniTabulku() = 0;
    // The scheme's own part of the numbers (m, n, d, displacement, cuckoo's counts).
    virtual void DoplnCisla(TCislaLab& C) const = 0;

    TNastavenieLab Nastavenie_;
    int32_t Prehesovania_ = 0;
    int64_t Vyhodenia_ = 0;

private:
    TPriebehLab Zapocitaj(TPriebehLab P);
    TSlovnik Slovnik_;
    int64_t CenaPoslednej_ = 0, SucetCien_ = 0, Operacie_ = 0;
};

// The mean, the variance and the largest of the stored keys' displacements, into C.
void PosunyDoCisel(const std::vector<int32_t>& Posuny, TCislaLab& C);
