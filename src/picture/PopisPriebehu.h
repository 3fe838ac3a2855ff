// The probe trace in words: what the trace window shows for one operation, built from
// ZistiPriebeh (hashing/Priebeh.h), and which boxes of the table each of its steps
// points at. Standard C++ only, so it is tested without a window.
//
// A trace may have a hundred thousand steps (a long chain), so the rows are not made
// up front: the description keeps the steps themselves and Riadok(i) words one row
// when it is shown.
#pragma once

#include "hashing/Priebeh.h"
#include "picture/Zvyraznenie.h"

#include <cstddef>
#include <string>
#include <vector>

struct TRiadokPriebehu {
    std::string Krok;    // probe number i, or the node's place in its chain
    std::string Vypocet; // closed: the slot formula with the actual numbers
    std::string Obsah;   // what the slot or node held
    std::string Akcia;   // what the operation did there
    bool operator==(const TRiadokPriebehu&) const = default;
};

struct TPopisPriebehu {
    std::string Nadpis;              // the operation and the number as typed
    std::vector<std::string> Uvod;   // the home slot with its computation
    std::vector<std::string> Stlpce; // column titles of the rows; empty: no rows
    std::string Vysledok;            // the outcome in one line
    std::string Naplnenie;           // the load factor after the operation

    // The steps behind the rows, and what of the table their texts need.
    TPriebeh Priebeh{};
    int32_t Velkost = 0;
    int32_t Kolizie = 0;
    bool Otvorene = false;

    // Closed hashing: one row per probe. Open hashing: the chain's home slot, one row
    // per node compared, and for a stored key its new node.
    std::size_t PocetRiadkov() const;
    TRiadokPriebehu Riadok(std::size_t Index) const;
};

// TabulkaPo is the table after the operation was carried out; VolbaFunkcie is the
// function choice the table was created with (universal hashing shows only the slot).
TPopisPriebehu PopisPriebehu(TPriebeh Priebeh, const THesovanie& TabulkaPo, int32_t VolbaFunkcie,
                             const std::string& ZadanyText);

// The operation refused before reaching the table: the text is not a number >= 0.
TPopisPriebehu PopisNeplatnehoCisla(TOperacia Operacia, const std::string& ZadanyText);

// One line naming a new table's configuration; the choices are list indices 0 to 2.
std::string PopisKonfiguracie(bool Otvorene, int32_t Velkost, int32_t VolbaFunkcie,
                              int32_t Kolizie);

// Slovak decimal notation with exactly Miesta decimals, e.g. 0,30.
std::string DesatinneCislo(double Hodnota, int Miesta);

// Frames of nodes further along a chain than this are left out of a highlight: no
// screen is wide enough to show them.
constexpr int32_t NajviacUzlovVZvyrazneni = 256;

// What the table shows at row Krok of the trace: the box of that step framed, the
// earlier steps' boxes framed paler, and a label with the probe number; the last row
// tells the outcome by its frame's colour and in the label's words. Every row before
// the last also carries the changed slot's before-state (Predtym), so the table does
// not show the outcome ahead of its step.
TZvyraznenie ZvyraznenieKroku(const TPopisPriebehu& Popis, std::size_t Krok);

// The whole trace as text: the heading, the home slot's lines, the column titles and
// every row, the outcome and the load factor, one line each. Columns are separated by
// tabs (Kopirovat) or written as comma-separated values (CSV, platform/Csv.h).
std::string TextPriebehu(const TPopisPriebehu& Popis);
std::string CsvPriebehu(const TPopisPriebehu& Popis);
