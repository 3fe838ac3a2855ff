// What a lane is: its scheme, size, hash function, probing, deletion, growth and keys.
#pragma once

#include "lab/Rodina.h"
#include "lab/Slova.h"
#include "lab/Zlomok.h"

#include <cstdint>
#include <optional>
#include <string>

enum class TSchema {
    Povodna,   // the program's own THesovanie with its own rules (at most 150 slots)
    Uzavreta,  // closed hashing: linear, quadratic or double-hashing probes
    RobinHood, // closed hashing, linear probes, the poorer key keeps the slot
    Retazce,   // open hashing: a chain per slot
    Kukucka,   // cuckoo hashing: two tables, two functions
};

enum class TFunkciaLab {
    Delenie,     // k mod m
    Nasobenie,   // the program's multiplication method
    Univerzalne, // one of the program's four universal functions, fixed by its index
    Rodina,      // ((a·k + b) mod p) mod m
};

enum class TSkusanie { Linearne, Kvadraticke, Dvojite }; // the program's 0, 1, 2

enum class TOdstranovanie {
    ZmazaneMiesta, // the slot is marked removed
    PosunSpat,     // linear probing only: the following run moves back (no marks)
};

enum class TNovaVelkost {
    Prvocislo,   // the smallest prime >= 2m (shrinking: >= m / 2)
    Dvojnasobok, // exactly 2m (shrinking: m / 2 rounded up)
};

enum class TPredvolbaRastu { BezRastu, Java, CPython, Rust, SedgewickWayne, Cpp, Vlastne };

struct TRast {
    bool Zapnuty = false;
    TZlomok Horna{3, 4};          // grow after an insertion when n / m > Horna
    std::optional<TZlomok> Dolna; // shrink after a removal when n / m < Dolna
    TNovaVelkost NovaVelkost = TNovaVelkost::Prvocislo;
    bool operator==(const TRast&) const = default;
};

// The thresholds of a preset (Vlastne and BezRastu give the rule switched off: the
// caller types its own thresholds into it).
TRast RastPredvolby(TPredvolbaRastu Predvolba);
// "bez rastu", "Java (α > 0,75)", …, "vlastné".
std::string NazovPredvolby(TPredvolbaRastu Predvolba);

constexpr int32_t NajvacsiaVelkostStlpca = 1000;

struct TNastavenieLab {
    TSchema Schema = TSchema::Uzavreta;
    int32_t Velkost = 11;
    bool PovodnaOtvorena = false; // Povodna only: the program's open hashing

    TFunkciaLab Funkcia = TFunkciaLab::Delenie;
    int32_t Univerzalna =
        0;            // Univerzalne: 0 division, 1 multiplication, 2 secondary, 3 seven times
    TRodina Rodina{}; // Rodina: the drawn a and b

    TSkusanie Skusanie = TSkusanie::Linearne;
    TZlomok C1{32, 1}; // quadratic probing: offset c₁·i + c₂·i²
    TZlomok C2{32, 1};

    TOdstranovanie Odstranovanie = TOdstranovanie::ZmazaneMiesta;
    TRast Rast{};
    // Closed hashing: after a removal, rebuild at the same size when (n + d) / m > this.
    std::optional<TZlomok> Cistenie;
    // Growth never goes beyond this (a lane: 1 000; the experiment may allow more).
    int32_t NajvacsiaVelkost = NajvacsiaVelkostStlpca;

    bool Slova = false; // the keys are words
    TKodSlova KodSlova = TKodSlova::Horner31;

    // Keep the table before each operation in its trace, so each step can be shown.
    bool Krokovanie = true;
};

// What is wrong with a configuration, in one Slovak sentence, or nothing.
std::optional<std::string> ChybaNastavenia(const TNastavenieLab& N);
