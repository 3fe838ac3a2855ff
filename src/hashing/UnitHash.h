// The folder hashing/ is the engine: the table (this header), its hash functions and
// probe rules, the read-only probe trace (Priebeh.h), the engine's messages
// (Hlasenia.h), and the table's own drawing with the layout it uses (Rozlozenie.h).
// It includes nothing above itself but platform/; everything else builds on it.
//
// The hashing engine and the table drawing.
//
// A THesovanie is one hash table of non-negative 32-bit keys, in one of two forms
// fixed at creation: closed hashing (every key in a slot of Pole, collisions resolved
// by linear, quadratic or double-hashing probes) or open hashing (every slot of
// Zoznamy heads a chain of TZoznam nodes in insertion order). The four dispatchers
// Najdi, Pridaj, Odstran and Vyprazdni hand each request to the operation of the
// table's form. A refused request is explained to the user at once through
// MessageDlg (platform/Dialogs.h) and leaves the table and its counters untouched.
//
// The hash functions map (key, size) to a slot; the two multiplicative ones form
// their product in 80-bit extended precision before rounding it to double, and the
// slots they give for large keys depend on exactly that.
//
// Vykresli renders the whole table onto a TImage (platform/Graphics.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TImage;

// Slot markers of closed hashing; keys are never negative, so neither is a key.
constexpr int32_t Prazdne = -2; // never used since creation or the last emptying
constexpr int32_t Zmazane = -1; // held a key that was removed

using THesovaciaFunkcia = int32_t (*)(int32_t Cislo, int32_t Velkost);

// The probe rule of closed hashing, the one place it is written: the slot of probe
// number Skuska (0 is the home slot Domov) under collision choice Kolizie (0 linear,
// 1 quadratic, 2 double hashing with step Krok2, the key's second hash; the other
// choices ignore it). The table's own probes and every analysis of them use it.
// Expects 0 <= Domov, Krok2 < Velkost <= 150 and 0 <= Skuska <= 2 * Velkost + 2.
int32_t PoziciaSkusky(int32_t Kolizie, int32_t Velkost, int32_t Domov, int32_t Krok2,
                      int32_t Skuska);

int32_t MetodaDelenia(int32_t Cislo, int32_t Velkost);
int32_t NasobokSiedmich(int32_t Cislo, int32_t Velkost);
int32_t MetodaNasobenia(int32_t Cislo, int32_t Velkost);
int32_t SekundarnaFunkcia(int32_t Cislo, int32_t Velkost);

// The steps of a multiplicative function for one key: the product rounded to double,
// its fractional part, and r, the rounded scaled fraction before the reduction mod
// Velkost.
struct TRozkladNasobenia {
    double Sucin;
    double Zlomok;
    int64_t R;
};
TRozkladNasobenia RozlozMetoduNasobenia(int32_t Cislo);
TRozkladNasobenia RozlozSekundarnuFunkciu(int32_t Cislo);

// The value r of the two multiplicative functions before the reduction mod Velkost.
int64_t MetodaNasobeniaR(int32_t Cislo);
int64_t SekundarnaFunkciaR(int32_t Cislo);

// Draws one of the four functions at random, reseeding from the clock on every call.
THesovaciaFunkcia UniverzalnaFunkcia();
// The four functions universal hashing draws from, by their index in its draw:
// 0 division, 1 multiplication, 2 the secondary function, 3 seven times the key;
// nullptr for any other index.
THesovaciaFunkcia UniverzalnaPodla(int32_t Index);

// Function choice: 0 division, 1 multiplication, 2 universal hashing (a fresh draw).
THesovaciaFunkcia VyberFunkciu(int32_t Volba);

// Status-bar names of the function choice and the collision choice; "N/A" otherwise.
std::string NazovFunkcie(int32_t Volba);
std::string NazovRieseniaKolizii(int32_t Volba);

struct TStatistika {
    std::string Nazov;
    int32_t Hodnota;
};

struct TZoznam {
    explicit TZoznam(int32_t Cislo) : Hodnota(Cislo), Dalsi(nullptr) {}
    int32_t Hodnota;
    TZoznam* Dalsi;
};

// Everything a table holds besides its configuration, as plain values: what undo and
// redo save and put back. Only a table of the same form and size takes it back.
struct TObsah {
    std::vector<int32_t> Pole;                 // closed hashing: the slots
    std::vector<std::vector<int32_t>> Zoznamy; // open hashing: each chain's keys, head first
    int32_t Pocet = 0;
    int32_t PocetKolizii = 0;
    int32_t NajdlhsiZoznam = 0;
    bool operator==(const TObsah&) const = default;
};

class THesovanie {
public:
    // Kolizie: 0 linear, 1 quadratic, 2 double hashing. The caller guarantees
    // 1 <= Velkost <= 150 and a valid Funkcia.
    THesovanie(bool Otvorene, int32_t Velkost, THesovaciaFunkcia Funkcia, int32_t Kolizie);
    ~THesovanie();
    THesovanie(const THesovanie&) = delete;
    THesovanie& operator=(const THesovanie&) = delete;

    // Read directly by the window and the drawing; written only by the table itself.
    std::vector<int32_t> Pole;     // closed hashing: Velkost slots
    std::vector<TZoznam*> Zoznamy; // open hashing: Velkost chain heads
    int32_t Velkost;
    bool Otvorene;
    THesovaciaFunkcia Funkcia;
    THesovaciaFunkcia Funkcia2; // always SekundarnaFunkcia
    int32_t Kolizie;
    int32_t Pocet;
    int32_t PocetKolizii;   // closed: sum of the probe numbers of the stored keys
    int32_t NajdlhsiZoznam; // open: length of the longest chain

    // The slot that holds Cislo (open: whose chain holds it), or -1.
    int32_t Najdi(int32_t Cislo) const;
    void Pridaj(int32_t Cislo);
    void Odstran(int32_t Cislo);
    void Vyprazdni();
    TStatistika DajStatistiku() const;
    void Vykresli(TImage& Image) const;

    // The table's content, and putting back one taken from a table of the same form and
    // size (the configuration and the hash function stay; no warning is shown).
    TObsah Obsah() const;
    void NastavObsah(const TObsah& Obsah);

    // Slot of probe number Skuska (0 is the home slot) of Cislo in closed hashing.
    int32_t DalsiaPozicia(int32_t Cislo, int32_t Skuska) const;

private:
    // Closed hashing: probes 0..Velkost until a slot holds Cislo or Prazdne. Returns
    // that slot and its probe number, or -1 when the probes run out.
    int32_t HladajZatvorene(int32_t Cislo, int32_t& Skuska) const;
    int32_t NajdiZatvorene(int32_t Cislo) const;
    void PridajZatvorene(int32_t Cislo);
    void OdstranZatvorene(int32_t Cislo);
    void VyprazdniZatvorene();

    int32_t NajdiOtvorene(int32_t Cislo) const;
    void PridajOtvorene(int32_t Cislo);
    void OdstranOtvorene(int32_t Cislo);
    void VyprazdniOtvorene();
    void PrepocitajNajdlhsi();
};
