// A session: a table's configuration and the ordered changes made to it, as saved in
// a .hesovanie file, and the checks that a file must pass before it is opened.
//
// Opening never half-happens: CitajRelaciu checks every field of the file's JSON,
// PripravTabulku then builds the table on the side and replays every change, and only
// a session that passed both may replace the table on the screen. Each refusal names
// its problem in one Slovak sentence.
//
// A session holds at most NajviacZmien changes. A longer history is saved as the
// table's content at its oldest kept change (the member "zaciatok": the slots of a
// closed table, the chains of an open one) and the changes after it; opening such a
// session starts from that content, checked against the configuration, and replays the
// changes. A file with that member says "verzia": 2, so a program that does not know it
// refuses the file as newer instead of replaying the changes on an empty table.
#pragma once

#include "hashing/UnitHash.h"
#include "session/Json.h"
#include "session/Zmeny.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr int32_t VerziaRelacie = 2;     // the newest version read and written
constexpr int32_t VerziaBezZaciatku = 1; // written when a session has no "zaciatok"

constexpr std::size_t NajviacZmien = 100000;
constexpr long long NajvacsiSubor = 8LL * 1024 * 1024;
constexpr const char* PriponaRelacie = ".hesovanie";

struct TNastavenie {
    bool Otvorene = false;
    int32_t Velkost = 10;
    int32_t VolbaFunkcie = 0; // 0 division, 1 multiplication, 2 universal hashing
    int32_t Kolizie = 0;      // 0 linear, 1 quadratic, 2 double hashing
    int32_t Univerzalna = 0;  // universal hashing: which function was drawn, see below
    bool operator==(const TNastavenie&) const = default;
};

// A lesson: what a teacher's file says of itself and turns on as it opens. Every member
// is optional (a file without them opens as before, and a program that does not know
// them ignores them, as it ignores every unknown member); one of a wrong type is
// ignored too, and never refuses the file. Texts longer than their bound are cut at a
// character's edge and end with "…".
constexpr std::size_t NajdlhsiNazovLekcie = 200;  // bytes of UTF-8
constexpr std::size_t NajdlhsiPopisLekcie = 4000; // bytes of UTF-8
constexpr std::size_t NajviacPohladovLekcie = 16;
constexpr std::size_t NajdlhsiPohladLekcie = 32; // a longer name is no view's: ignored
// "priblizenie": a zoom in percent within these, or the text "prisposobit".
constexpr int32_t NajmensiePriblizenieLekcie = 25;
constexpr int32_t NajvacsiePriblizenieLekcie = 1600;

struct TLekcia {
    static constexpr int32_t Prisposobit = -1;
    std::string Nazov;                // "nazov"
    std::string Popis;                // "popis"
    std::vector<std::string> Pohlady; // "pohlady": names of the views to turn on, as written
    int32_t Priblizenie = 0;          // "priblizenie": percent, Prisposobit, or 0 for none
    bool Prazdna() const {
        return Nazov.empty() && Popis.empty() && Pohlady.empty() && Priblizenie == 0;
    }
    bool operator==(const TLekcia&) const = default;
};

struct TRelacia {
    TNastavenie Nastavenie;
    std::vector<TZmena> Zmeny;
    TLekcia Lekcia = {};
    // What the table held before the first of Zmeny, when that was not a fresh table:
    // Pole of a closed table or Zoznamy of an open one, with the counters that content
    // gives (read from a file, they are computed, never taken from it).
    std::optional<TObsah> Zaciatok = std::nullopt;
    bool operator==(const TRelacia&) const = default;
};

// Whether Obsah is what a fresh table holds: no key, no removed slot.
bool JeCerstvy(const TObsah& Obsah);

// Makes R fit in a session: when it has more than Najviac changes, the oldest ones go
// into its starting content, which becomes the content after them, and the last Najviac
// changes stay. ObsahPo(K) gives the table's content after R's first K changes (from
// R's own starting content); it is asked once. Returns how many changes were folded
// (0: R stays as it was). A starting content that is fresh is left out.
std::size_t ZlozStarsieZmeny(TRelacia& R, const std::function<TObsah(std::size_t)>& ObsahPo,
                             std::size_t Najviac = NajviacZmien);

// The index of a function in universal hashing's draw (see UniverzalnaPodla); -1 for
// others.
int32_t IndexUniverzalnej(THesovaciaFunkcia Funkcia);
// The primary function of a table with this configuration.
THesovaciaFunkcia FunkciaNastavenia(const TNastavenie& Nastavenie);
// The configuration of an existing table created with the given function choice.
TNastavenie NastavenieTabulky(const THesovanie& Tabulka, int32_t VolbaFunkcie);

enum class TChyba {
    Ziadna,
    NieJeRelacia,  // not JSON, or JSON that is no session
    NovsiaVerzia,  // written by a later version of the program
    ZlyTyp,        // a field of the wrong type, or missing
    Velkost,       // a size outside 1..150
    NeznamaVolba,  // a form, function, method or operation this program does not know
    NeplatneCislo, // a key that is negative, not whole, or too large
    Odmietnuta,    // a change that the table would refuse
    PrilisVelaZmien,
    Obsah,       // a starting content that does not fit the table's configuration
    PrilisVelky, // the file is over NajvacsiSubor
    Citanie,     // the file cannot be read at all
    Zrusene,     // the user cancelled opening (nothing to warn about)
};

struct TProblem {
    TChyba Chyba = TChyba::Ziadna;
    std::string Sprava; // one Slovak sentence naming the problem
    explicit operator bool() const { return Chyba != TChyba::Ziadna; }
};

TJson ZapisRelaciu(const TRelacia& Relacia);

// Reads a session from the file's JSON; on a problem, Relacia is left as it was.
TProblem CitajRelaciu(const TJson& Json, TRelacia& Relacia);

// Reads a session from the text of its file: the JSON is parsed keeping only the members
// a session has (unknown members, and changes beyond NajviacZmien + 1, are only checked
// as JSON), so reading holds a few times the text at most, then checked as above.
// Text that is not JSON is NieJeRelacia.
TProblem CitajTextRelacie(std::string_view Text, TRelacia& Relacia);

// How far opening got: Hotovo of Spolu changes replayed. Returning false cancels.
using TPostup = std::function<bool(std::size_t Hotovo, std::size_t Spolu)>;

// Builds the session's table from its starting content (a fresh one without) and
// replays its changes; shows nothing. On a problem
// (a change the table would refuse) Tabulka stays as it was. Kroky, when given, gets
// the changes that changed the table (emptying an empty table does not), and Posledny
// the trace of the last of them when that is an insertion or a removal (else Kroky is
// empty or ends with emptying, and Posledny is untouched).
//
// Postup, when given, is called on the calling thread with (0, n) first, then after
// every 4096 changes, and with (n, n) once all n are replayed, before the table is
// handed over; a window can keep itself responsive in it and show progress. When it
// returns false, opening stops at once with the problem TChyba::Zrusene (which asks for
// no warning) and Tabulka, Kroky and Posledny stay as they were.
//
// Each change is checked without a trace: an open table is replayed on its plain
// content (TObsah) and built once at the end, so opening costs O(changes × chain) of
// plain integer work, not a walk of the linked chain per check.
TProblem PripravTabulku(const TRelacia& Relacia, std::unique_ptr<THesovanie>& Tabulka,
                        std::vector<TZmena>* Kroky = nullptr, TPriebeh* Posledny = nullptr,
                        const TPostup& Postup = {});

// The problems found before the JSON is read.
TProblem ProblemSNeJson();
TProblem ProblemSVelkostou();
