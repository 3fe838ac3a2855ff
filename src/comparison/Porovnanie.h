// The comparison: one ordered list of changes played into two to four tables at once,
// step by step, with what each table's searches cost beside the textbook values.
//
// How the pieces meet (the window "Porovnanie" is a thin layer over this):
//
//   TPorovnanie                the whole comparison; it owns the lanes and the list.
//     Stlpec(i)                lane i: its configuration (TNastavenieStlpca), its real
//                              THesovanie (Tabulka()), and where the current step went.
//     Kroky()                  the shared list of TKrok (add, remove, find, empty).
//     Pozicia() in 0 .. Koniec()   how many of the steps have been played.
//     ChodNa(p), Dopredu(), Dozadu(), NaZaciatok(), NaKoniec()
//                              move every lane; any position gives the same lanes as
//                              playing from the start.
//     TabulkaCisel()           the numbers, a row per figure and a column per lane.
//
// Building the list: RozoberZoznam(text) reads typed text ("5 18 31", "+5 -18 ?31", "!"
// empties) and returns the steps with a note for each of the first NajviacPoznamok
// tokens it could not read (the token, its order and its place in the text, in
// characters) and the count of the others; KrokyZHistorie takes the
// changes of the main window's table; NahodnyZoznam draws one from a seed. Whatever the
// list, NastavKroky(list) puts it in and goes back to position 0. TextZoznamu writes a
// list back as text that RozoberZoznam reads again.
//
// Each lane asks first whether its table would take a step (ZmeniTabulku, by the
// engine's own rules) and has it carried out only then. So a lane's table never shows
// a warning, a refused step only counts as refused, and every lane goes on. What each
// step did is recorded as the main window's undo records it (session/HistoriaZmien.h),
// so a move back or forth costs the steps between, never a replay of the list, and the
// probe trace (ZistiPriebeh) is made only for the step shown. After a move, Stlpec(i).Priebeh() is
// the trace of the step just played (none at position 0 or after emptying) and Odmietnuta() tells
// whether the table refused it. The window words it and highlights it with the trace window's own
// code:
//
//   TPopisPriebehu D = PopisPriebehu(*S.Priebeh(), S.Tabulka(), S.Nastavenie().Funkcia,
//                                    TextCisla(krok));
//   D.Vysledok                                   the outcome in the trace's words, e.g.
//                                                "Odmietnuté: postupnosť 14 skúšok (m + 1)
//                                                nenašla voľné miesto, ..."
//   ZvyraznenieKroku(D, D.PocetRiadkov() - 1)   the whole probe sequence, the outcome last
//
// and draws the table with S.Tabulka().Vykresli(image) under that highlight.
//
// Lanes: 2 to 4 (PridajStlpec copies the last lane, OdoberStlpec, NastavStlpec). A lane
// uses the shared size Velkost() unless its configuration gives its own; RozneVelkosti()
// says when the lanes' load factors are not comparable. A lane with universal hashing
// draws its function once, when it is created, from the comparison's seed, and
// Univerzalna() / Nazov() tell which of the four it drew; a new size keeps the draw.
// Changing a lane (or the shared size) rebuilds it at the current position.
//
// The numbers share the experiment's counting definitions and formulas
// (experiment/Experiment.h): successful search is PriemerUspesnehoHladania, the
// longest run NajdlhsiUsek, the cost of one Nájsť PreskumaneHladanim, the textbook
// values AsymptotickyUspesne / AsymptotickyNeuspesne of ModelMetody. The unsuccessful
// search is the mean over the m home slots (linear and quadratic probing) or over the
// keys 0 .. 9 999 with the table's two functions (double hashing) of the slots examined
// up to and including the first never-used slot, m + 1 when the probes find none;
// chaining examines the whole chain of the home slot, n / m on average. TextTabulky
// gives the table as tab-separated text, CsvTabulky as CSV.
//
// Lab lanes: a lane whose configuration names a scheme other than TSchema::Povodna
// (JeLab) is played through the lab's tables (lab/Laboratorium.h) with the lane's
// growth, cleanup, deletion, quadratic constants, the family's a and b (drawn from the
// comparison's seed when the lane is made, NoveAB draws anew) and words as keys. Such a
// lane has Lab() and PriebehLab() (the step's trace, with the table before it, so each
// swap, eviction, move back and re-insertion can be shown by StavPoKroku), Ceny() and
// Prehesovania() for the cost chart, and PopisLab gives the step in words. It moves
// forward by the steps between and back from the nearest checkpoint (a copy of its
// table every 256 steps or more), never by replaying the list from the start.
// ChybaStlpca names a configuration that cannot be (the lane then has no table, says
// the sentence and shows "—"); Povodny() is true only for the program's own lanes,
// which work exactly as described above. A word step (TKrok::Slovo) is refused by a
// lane of numbers and counted as refused; a word lane takes a number as the word of
// its digits.
//
// Standard C++ only, and single-threaded: a lane keeps caches that its const numbers
// fill in.
#pragma once

#include "experiment/Experiment.h"
#include "hashing/Priebeh.h"
#include "hashing/UnitHash.h"
#include "lab/Laboratorium.h"
#include "session/HistoriaZmien.h"
#include "session/Relacia.h"
#include "session/Zmeny.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// ---- The list of steps -----------------------------------------------------------

enum class TDruhKroku { Pridanie, Odstranenie, Hladanie, Vyprazdnenie };

struct TKrok {
    TDruhKroku Druh = TDruhKroku::Pridanie;
    int32_t Cislo = 0; // unused for emptying and for a word
    // A word step: the word (letters and digits, not a number). A lane of numbers
    // refuses it; a lane of words takes it, and takes a number step as the word of its
    // digits. Empty for a number step.
    std::string Slovo = {};
    bool operator==(const TKrok&) const = default;
};

// The longest list the comparison takes, as long as the longest session.
constexpr std::size_t NajviacKrokov = 100000;

// A token of typed text that is not a step.
struct TPoznamka {
    std::size_t Poradie;  // the token's order among all tokens, from 1
    std::size_t Zaciatok; // where it starts in the text, in characters from 0
    std::size_t Dlzka;    // its length in characters
    std::string Polozka;  // the token itself
    std::string Text;     // the note, in Slovak, naming the token and its order
    bool operator==(const TPoznamka&) const = default;
};

// The notes a list keeps: a window shows a few, and a text of a million bad tokens
// must not cost a note each.
constexpr std::size_t NajviacPoznamok = 100;

struct TRozborZoznamu {
    std::vector<TKrok> Kroky;
    std::vector<TPoznamka> Poznamky; // the first NajviacPoznamok; empty when all were steps
    std::size_t DalsiePoznamky = 0;  // the notes left out after those
    bool Zrusene = false;            // Postup stopped the reading: nothing else is valid
};

// Tokens are separated by blanks, commas or semicolons. A token is a key (add it), or a
// key after "+" (add), "-" (remove) or "?" (find), or "!" (empty the table). A key is a
// number >= 0 read by the program's rule for numbers (platform/SysUtils.h), or a word
// of letters and digits (lab/Slova.h: Slovak letters too, at most NajdlhsieSlovo
// characters) that is not a number. A token that is none of these is left out and
// noted; tokens past NajviacKrokov steps too.
// A note quotes at most 40 characters of its token.
//
// Postup, when given, is told (bytes read, bytes) now and then; when it returns false
// the reading stops with Zrusene set.
TRozborZoznamu RozoberZoznam(const std::string& Text, const TPostup& Postup = {});

// "5", "-18", "?31", "!", "-hešovanie": what RozoberZoznam reads back as the same step.
std::string TextKroku(const TKrok& Krok);
// The steps separated by single spaces.
std::string TextZoznamu(const std::vector<TKrok>& Kroky);
// The key of a step as a number or the word, for the trace's heading ("" for emptying).
std::string TextCisla(const TKrok& Krok);

// The changes of a table's history, in order, as steps.
std::vector<TKrok> KrokyZHistorie(const std::vector<TZmena>& Zmeny);

struct TNastavenieNahody {
    int32_t Pocet = 10; // steps, at most NajviacKrokov
    int32_t Od = 0;     // keys from Od to Do, both included; none negative
    int32_t Do = 99;
    int32_t Odstranenia = 0; // percent of the steps that remove a key added before
    uint64_t Zrno = 1;
};

// The same seed gives the same list on every machine. A removal takes one of the keys
// the list has added and not yet removed (an addition when there is none).
std::vector<TKrok> NahodnyZoznam(const TNastavenieNahody& Nastavenie);

// ---- The numbers -----------------------------------------------------------------

struct TCislaStlpca {
    int32_t Pocet = 0;      // n
    int32_t Velkost = 0;    // m
    double Alfa = 0;        // n / m
    TStatistika Statistika; // what the status bar shows: collisions, or the longest chain
    int32_t NajdlhsiUsek = 0;
    int32_t NajviacSkusok = 0; // the most slots (nodes) a Nájsť of a stored key examines
    int32_t Odmietnute = 0;    // steps refused up to the current position
    double Uspesne = 0;        // measured, 0 for an empty table
    double Neuspesne = 0;      // measured
    TModel Model = TModel::Linearne;
    double UspesneVzorec = 0;   // NaN where the formula has no value
    double NeuspesneVzorec = 0; // NaN where the formula has no value

    // What the lab's tables add. The rows of a lane where a figure does not apply
    // show "—": Lab for the lab's lanes, Zatvorene for closed hashing (removed slots),
    // Kukucka for cuckoo's two tables, Posuny where displacement is counted.
    bool Lab = false;
    bool Chybne = false; // the configuration is not valid: no table, every figure "—"
    bool Zatvorene = false;
    bool Kukucka = false;
    bool Posuny = false;
    bool Hladanie = true; // the search rows apply (not for an invalid lane)
    bool NeuspesneZnamo = true;
    TCislaLab Cisla{}; // m, d, rebuilds, costs, displacement, evictions, T₁/T₂
};

struct TBunkaCisel {
    double Hodnota = 0; // NaN: no value
    std::string Text;   // as the window shows it, with a decimal comma; "—" for no value
    std::string Popis;  // the tooltip: what this cell counts
};

struct TRiadokCisel {
    std::string Nazov;              // the row's name
    std::vector<TBunkaCisel> Bunky; // one per lane
};

struct TTabulkaCisel {
    std::vector<std::string> Hlavicky; // one per lane: its Nazov()
    std::vector<TRiadokCisel> Riadky;
};

// The rows in this order: n, α, the status bar's figure, the longest run or chain, the
// most probes, refused steps, successful search measured and by the formula,
// unsuccessful search measured and by the formula; then m, rebuilds, the last
// operation's cost, the amortised cost, d, (n + d) / m, the mean, variance and largest
// displacement, cuckoo's evictions and its keys in T₁ and in T₂.
TTabulkaCisel TabulkaCisel(const std::vector<TCislaStlpca>& Stlpce,
                           const std::vector<std::string>& Hlavicky);

// A title row ("Ukazovateľ" and the headings), then a row per figure. Tab-separated
// shows the cells' texts; CSV (platform/Csv.h) gives plain numbers with a decimal point,
// texts quoted where needed, a field left empty where there is no value.
std::string TextTabulky(const TTabulkaCisel& Tabulka);
std::string CsvTabulky(const TTabulkaCisel& Tabulka);

// The formula of a model in words, e.g. "½ (1 + 1 / (1 − α))".
std::string VzorecUspesne(TModel Model);
std::string VzorecNeuspesne(TModel Model);

// ---- One lane --------------------------------------------------------------------

// The function choice of the textbook family, after the program's three.
constexpr int32_t FunkciaRodina = 3;

struct TNastavenieStlpca {
    bool Otvorene = false; // the program's rules: open hashing
    int32_t Funkcia = 0;   // 0 division, 1 multiplication, 2 universal hashing, 3 the family
    int32_t Kolizie = 0;   // 0 linear, 1 quadratic, 2 double hashing (closed only)
    int32_t Velkost = 0;   // 1 .. 150 (lab lanes 1 .. 1 000), or 0 for the shared size

    // The lab's options. Povodna is the program's own table, exactly as before; any
    // other scheme is a lab lane (lab/), and the options below apply to it.
    TSchema Schema = TSchema::Povodna;
    TPredvolbaRastu Rast = TPredvolbaRastu::BezRastu;
    TZlomok Horna{3, 4};                         // "vlastné": grow when n / m > Horna
    std::optional<TZlomok> Dolna = std::nullopt; // "vlastné": shrink when n / m < Dolna
    TNovaVelkost NovaVelkost = TNovaVelkost::Prvocislo;
    std::optional<TZlomok> Cistenie =
        std::nullopt; // rebuild at the same size when (n + d) / m > this
    TOdstranovanie Odstranovanie = TOdstranovanie::ZmazaneMiesta;
    TZlomok C1{32, 1}, C2{32, 1}; // quadratic probing
    bool Slova = false;
    TKodSlova KodSlova = TKodSlova::Horner31;
    // The family's a and b; none: drawn from the comparison's seed when the lane is made.
    std::optional<TRodina> Rodina = std::nullopt;
    bool operator==(const TNastavenieStlpca&) const = default;
};

// A lane of the lab's tables (any scheme but the program's own).
inline bool JeLab(const TNastavenieStlpca& N) {
    return N.Schema != TSchema::Povodna;
}
// The lab's configuration of a lane of size Velkost (Univerzalna: the drawn function
// of universal hashing).
TNastavenieLab NastavenieLab(const TNastavenieStlpca& N, int32_t Velkost, int32_t Univerzalna);
// What is wrong with a lane's configuration, in one Slovak sentence, or nothing.
std::optional<std::string> ChybaStlpca(const TNastavenieStlpca& N, int32_t Velkost);
// The largest size a lane of this kind takes: 150 for the program's rules, else 1 000.
int32_t NajvacsiaVelkost(const TNastavenieStlpca& N);

// The name of one of the four functions universal hashing draws from (0 .. 3).
std::string NazovUniverzalnej(int32_t Index);

class TStlpec {
public:
    // Univerzalna: the drawn function's index 0 .. 3, used when Funkcia is 2.
    TStlpec(const TNastavenieStlpca& Nastavenie, int32_t Velkost, int32_t Univerzalna);
    TStlpec(const TStlpec&) = delete;
    TStlpec& operator=(const TStlpec&) = delete;

    const TNastavenieStlpca& Nastavenie() const { return Nastavenie_; }
    // m now: a growing lab lane's size changes as it plays.
    int32_t Velkost() const;
    // The drawn function of universal hashing, 0 .. 3; -1 for the other choices.
    int32_t Univerzalna() const { return Nastavenie_.Funkcia == 2 ? Univerzalna_ : -1; }
    // "zatvorené · delenie · lineárne · m = 13"; universal hashing names its draw.
    std::string Nazov() const;

    // A lane of the program's rules with its THesovanie (Tabulka()); otherwise a lab
    // lane, whose table is Lab() (nullptr when Chyba() says what is wrong), and
    // Tabulka() is an empty stand-in never shown.
    bool Povodny() const { return !JeLab(Nastavenie_) && !Chyba_; }
    const THesovanie& Tabulka() const { return *Tabulka_; }
    const TTabulkaLab* Lab() const { return Lab_.get(); }
    const std::optional<std::string>& Chyba() const { return Chyba_; }
    // A lab lane: the trace of the step before Pozicia(), kept with the table before it
    // (Pred), so each of its steps can be shown; nullptr at 0, after emptying and when
    // the lane could not take the step's key (a word in a lane of numbers).
    const TPriebehLab* PriebehLab() const { return PriebehLab_ ? &*PriebehLab_ : nullptr; }
    // Whether the step before Pozicia() was a word that this lane of numbers refused.
    bool SlovoOdmietnute() const;
    // A lab lane: the cost of each operation played since the lane was last emptied, up
    // to Pozicia(), in order, and the indices among them of those that rebuilt.
    std::vector<int64_t> Ceny() const;
    std::vector<std::size_t> Prehesovania() const;
    std::size_t Pozicia() const { return Pozicia_; }
    // The trace of the step before Pozicia(); nullptr at 0 or when that step emptied.
    const TPriebeh* Priebeh() const { return Priebeh_ ? &*Priebeh_ : nullptr; }
    // Whether the table refused the step before Pozicia().
    bool Odmietnuta() const;
    // Steps refused among the first Pozicia().
    int32_t Odmietnute() const {
        return Pozicia_ < OdmietnutePred_.size() ? OdmietnutePred_[Pozicia_] : 0;
    }

    TCislaStlpca Cisla() const;

    // The table after the first Pozicia steps of Kroky. The lane remembers what the
    // steps it has played did to its table, so it must be told with Zabudni when Kroky
    // change.
    void ChodNa(const std::vector<TKrok>& Kroky, std::size_t Pozicia);
    // Back to position 0 of a new list.
    void Zabudni();
    // The steps of the list played so far: moves up to here cost only the steps between.
    std::size_t Zahrane() const { return Zahrane_; }
    // Plays the steps up to Pozicia into the records without showing them, asking
    // Dalej(steps played by this call) every 4096 steps; false when it said stop (what
    // was played stays recorded). The shown position is as it was either way.
    bool Dohraj(const std::vector<TKrok>& Kroky, std::size_t Pozicia,
                const std::function<bool(std::size_t)>& Dalej);

    // About how many bytes the lane's records of its steps hold.
    std::size_t Pamat() const;

private:
    // Plays the steps from the last one played up to Pozicia into the records, the
    // table left wherever the steps took it.
    bool Zaznamenaj(const std::vector<TKrok>& Kroky, std::size_t Pozicia,
                    const std::function<bool(std::size_t)>& Dalej);
    // The table and the trace at Pozicia <= Zahrane().
    void UkazPoziciu(const std::vector<TKrok>& Kroky, std::size_t Pozicia);
    double NeuspesneZatvorene() const;
    // The lab lane's part of the above.
    bool ChodNaLab(const std::vector<TKrok>& Kroky, std::size_t Pozicia,
                   const std::function<bool(std::size_t)>& Dalej = {});
    void ZabudniLab();
    TCislaStlpca CislaLab() const;
    std::string NazovLab() const;

    TNastavenieStlpca Nastavenie_;
    int32_t Univerzalna_;
    std::unique_ptr<THesovanie> Tabulka_;
    std::size_t Pozicia_ = 0;
    std::optional<TPriebeh> Priebeh_;
    // What each step that changed the table did to it, as the main window's undo keeps
    // it: a move of any distance costs the steps between, and only the step shown gets
    // a trace. Open hashing records its steps without the table, which gets the content
    // once, when shown; closed hashing carries each step out on the table (150 slots
    // at most) and records what it wrote.
    THistoriaZmien Historia_;
    // Of the list since the last Zabudni, the steps played; before each position up
    // to there, the history's steps and the refused steps.
    std::size_t Zahrane_ = 0;
    std::vector<uint32_t> ZmienPred_{0};
    std::vector<int32_t> OdmietnutePred_{0};

    // The probe sequences an unsuccessful search follows, filled in as far as a count
    // needed them: one per home slot (linear, quadratic), or one per distinct pair of
    // home slot and step among the keys 0 .. 9 999 (double hashing), with how many of
    // those keys follow it.
    std::unique_ptr<THesovanie> Sonda_; // the lane's probe rule over home slots
    std::vector<int32_t> Zastupca_;
    std::vector<int32_t> Vaha_;
    int64_t VahaSpolu_ = 0;
    mutable std::vector<std::vector<uint8_t>> Postupnosti_;

    // A lab lane: its table at PoziciaLab_ (Pozicia_ once a move is done), copies of it
    // at checkpoints along the list (a move back starts from the nearest one before,
    // never from the start), and for each step played what it cost and whether it
    // rebuilt (-1: no operation reached the table).
    std::optional<std::string> Chyba_;
    TNastavenieLab NastavenieLab_{};
    std::unique_ptr<TTabulkaLab> Lab_;
    std::size_t PoziciaLab_ = 0;
    int32_t VelkostLab_ = 0;
    std::optional<TPriebehLab> PriebehLab_;
    std::vector<std::pair<std::size_t, std::unique_ptr<TTabulkaLab>>> Body_;
    std::vector<int64_t> CenaKroku_;
    std::vector<uint8_t> PrehesovalKrok_;
    std::vector<uint8_t> SlovoOdmietnuteKrok_;
};

// ---- The words of a lab lane's step ----------------------------------------------

struct TPopisLab {
    std::string Nadpis;             // "Pridať 31", "Nájsť hešovanie"; empty at 0
    std::string Kod;                // a word's code computed, the family's a, b, p and h
    std::vector<std::string> Kroky; // a sentence per step of the trace (PopisKroku)
    std::string Vysledok;           // the outcome, its cost and the lane's notes
    bool Odmietnuta = false;
    // All of it as the lane's trace text: the heading, the code, the numbered steps
    // (the one shown marked), the outcome.
    std::string Text(std::size_t Ukazany) const;
};

// Lane I's step before its position, in words (a lane of the program's rules: empty).
TPopisLab PopisLab(const TStlpec& Stlpec, const std::vector<TKrok>& Kroky);
// How a lab lane's picture reads a key: the number, or the word.
std::string TextKlucaLab(const TTabulkaLab& Tabulka, int32_t Kluc);

// ---- The comparison --------------------------------------------------------------

constexpr std::size_t NajmenejStlpcov = 2, NajviacStlpcov = 4;

class TPorovnanie {
public:
    // Three lanes over m = 13: closed division hashing, linear, quadratic and double.
    explicit TPorovnanie(uint64_t Zrno = 1);

    std::size_t PocetStlpcov() const { return Stlpce_.size(); }
    const TStlpec& Stlpec(std::size_t I) const { return *Stlpce_.at(I); }
    // A copy of the last lane; false when there are four already.
    bool PridajStlpec();
    bool PridajStlpec(const TNastavenieStlpca& Nastavenie);
    // False when only two are left.
    bool OdoberStlpec(std::size_t I);
    // A new lane in place of lane I (a new draw for universal hashing; the family's a
    // and b are kept when the configuration names them, else drawn).
    void NastavStlpec(std::size_t I, const TNastavenieStlpca& Nastavenie);
    // "Nové a, b": lane I with the family's a and b drawn afresh (the next draw of the
    // comparison's seed).
    void NoveAB(std::size_t I);

    int32_t Velkost() const { return Velkost_; }
    // The shared size, 1 .. 150; the lanes that use it are rebuilt.
    void NastavVelkost(int32_t Velkost);
    bool RozneVelkosti() const;

    // Three lanes of the shared size with the first lane's function: closed, linear,
    // quadratic and double hashing.
    void RychlaVolbaMetod();
    // Three lanes of the shared size with the first lane's form and method: division,
    // multiplication and universal hashing.
    void RychlaVolbaFunkcii();

    const std::vector<TKrok>& Kroky() const { return Kroky_; }
    // At most NajviacKrokov are kept. Back to position 0.
    void NastavKroky(std::vector<TKrok> Kroky);

    std::size_t Pozicia() const { return Pozicia_; }
    std::size_t Koniec() const { return Kroky_.size(); }
    // Clamped to 0 .. Koniec().
    void ChodNa(std::size_t Pozicia);
    // The same, telling Postup (steps played, steps to play) over all lanes as it goes;
    // when Postup returns false every lane stays at the position it had, and the
    // result is false.
    bool ChodNa(std::size_t Pozicia, const TPostup& Postup);
    void Dopredu() { ChodNa(Pozicia_ + 1); }
    void Dozadu() { ChodNa(Pozicia_ == 0 ? 0 : Pozicia_ - 1); }
    void NaZaciatok() { ChodNa(0); }
    void NaKoniec() { ChodNa(Koniec()); }

    TTabulkaCisel TabulkaCisel() const;

private:
    std::unique_ptr<TStlpec> NovyStlpec(const TNastavenieStlpca& Nastavenie,
                                        int32_t Univerzalna) const;
    int32_t Vylosuj();
    // The configuration with the family's a and b drawn, where it uses the family and
    // names none.
    TNastavenieStlpca SRodinou(TNastavenieStlpca Nastavenie);

    uint64_t Zrno_;
    uint64_t Losovania_ = 0;
    int32_t Velkost_ = 13;
    std::vector<std::unique_ptr<TStlpec>> Stlpce_;
    std::vector<TKrok> Kroky_;
    std::size_t Pozicia_ = 0;
};
