// The probe trace in words: the rows that the trace window shows for one operation,
// built from ZistiPriebeh (hashing/Priebeh.h). Standard C++ only, so it is tested
// without a window.
#pragma once

#include "hashing/Priebeh.h"

#include <string>
#include <vector>

struct TRiadokPriebehu {
    std::string Krok;    // probe number i, or the node's place in its chain
    std::string Vypocet; // closed: the slot formula with the actual numbers
    std::string Obsah;   // what the slot or node held
    std::string Akcia;   // what the operation did there
};

struct TPopisPriebehu {
    std::string Nadpis;              // the operation and the number as typed
    std::vector<std::string> Uvod;   // the home slot with its computation
    std::vector<std::string> Stlpce; // column titles of the rows
    std::vector<TRiadokPriebehu> Riadky;
    std::string Vysledok;  // the outcome in one line
    std::string Naplnenie; // the load factor after the operation
};

// TabulkaPo is the table after the operation was carried out; VolbaFunkcie is the
// function choice the table was created with (universal hashing shows only the slot).
TPopisPriebehu PopisPriebehu(const TPriebeh& Priebeh, const THesovanie& TabulkaPo,
                             int32_t VolbaFunkcie, const std::string& ZadanyText);

// The operation refused before reaching the table: the text is not a number >= 0.
TPopisPriebehu PopisNeplatnehoCisla(TOperacia Operacia, const std::string& ZadanyText);

// One line naming a new table's configuration.
std::string PopisKonfiguracie(bool Otvorene, int32_t Velkost, int32_t VolbaFunkcie,
                              int32_t Kolizie);

// Slovak decimal notation with exactly Miesta decimals, e.g. 0,30.
std::string DesatinneCislo(double Hodnota, int Miesta);
