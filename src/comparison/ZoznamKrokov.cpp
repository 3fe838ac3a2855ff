/*
 * Turns a text list of table steps into TKrok values, writes steps back as text, and builds step
 * lists from a change history or from a seeded generator. RozoberZoznam splits the text at
 * separators and passes each token to Krok, which returns either a step or a reason that becomes a
 * note. Steps are kept up to NajviacKrokov and notes up to NajviacPoznamok; further notes are only
 * counted. Note positions are counted in UTF-8 characters and carried forward as the scan moves,
 * so a long text is read once. TextZoznamu writes steps in the same notation, one space apart.
 */
#include "comparison/Porovnanie.h"
#include "experiment/Nahoda.h"
#include "lab/Slova.h"
#include "platform/SysUtils.h"

#include <algorithm>
#include <optional>

namespace {

// Any run of these bytes separates two tokens, so "1,, 2" is two steps.
bool JeOddelovac(char C) {
    return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == ',' || C == ';';
}

// Characters, not bytes: the window selects a token by its place in the text it shows.
std::size_t Znaky(const std::string& Text, std::size_t Od, std::size_t Do) {
    // Counts every byte that is not a UTF-8 continuation byte. "č" is two bytes and adds 1, so
    // Znaky over "ač" is 2.
    std::size_t N = 0;
    for (std::size_t I = Od; I < Do; ++I)
        if ((static_cast<unsigned char>(Text[I]) & 0xC0) != 0x80)
            ++N;
    return N;
}

// At most 40 characters of a token, whole characters, "…" where it was cut.
std::string Ukazka(const std::string& Polozka) {
    constexpr std::size_t Najviac = 40;
    std::size_t Znakov = 0;
    // Znakov++ == Najviac first holds at the lead byte of the 41st character, so substr(0, I)
    // keeps exactly 40 whole characters. A token of exactly 40 characters comes back whole,
    // without "…".
    for (std::size_t I = 0; I < Polozka.size(); ++I)
        if ((static_cast<unsigned char>(Polozka[I]) & 0xC0) != 0x80 && Znakov++ == Najviac)
            return Polozka.substr(0, I) + "…";
    return Polozka;
}

// Zaciatok counts from 0 and is shown from 1, so a token at the very start reads "od znaku 1".
std::string Uvod(std::size_t Poradie, const std::string& Polozka, std::size_t Zaciatok) {
    return "Položka č. " + std::to_string(Poradie) + " „" + Ukazka(Polozka) + "“ (od znaku " +
           std::to_string(Zaciatok + 1) + ")";
}

// The step a token spells, or the reason it spells none.
std::optional<TKrok> Krok(const std::string& Polozka, std::string& Dovod) {
    // Polozka is never empty here, because RozoberZoznam passes only runs of at least one
    // non-separator byte, so front() has a character to read.
    if (Polozka == "!")
        return TKrok{TDruhKroku::Vyprazdnenie, 0};
    TDruhKroku Druh = TDruhKroku::Pridanie;
    std::string Cislo = Polozka;
    switch (Polozka.front()) {
    case '+':
        Cislo.erase(0, 1);
        break;
    case '-':
        Druh = TDruhKroku::Odstranenie;
        Cislo.erase(0, 1);
        break;
    case '?':
        Druh = TDruhKroku::Hladanie;
        Cislo.erase(0, 1);
        break;
    default:
        break;
    }
    // A lone sign such as "-" or "?" leaves nothing after it, and the note quotes that sign.
    if (Cislo.empty()) {
        Dovod = ": za znakom „" + Polozka.substr(0, 1) + "“ chýba číslo.";
        return std::nullopt;
    }
    // The sign is the operation: a second one ("+-5") is no key.
    const int32_t Hodnota =
        Cislo.front() == '+' || Cislo.front() == '-' ? -1 : StrToIntDef(Cislo, -1);
    // StrToIntDef gives -1 on failure, so only non-negative numbers pass. "-17" becomes a removal
    // of 17, and "-0" a removal of 0.
    if (Hodnota >= 0)
        return TKrok{Druh, Hodnota};
    // Not a number: a word for the lanes of words when it is one, letters and digits.
    const bool LenCifry =
        std::all_of(Cislo.begin(), Cislo.end(), [](char C) { return C >= '0' && C <= '9'; });
    if (!LenCifry && JeSlovo(Cislo))
        return TKrok{Druh, 0, Cislo};
    std::vector<char32_t> Body;
    // A token that is not a word but decodes to more than NajdlhsieSlovo code points gets the
    // length reason in place of the general one. If decoding fails, the general reason is used.
    if (!LenCifry && KodoveBody(Cislo, Body) && Body.size() > NajdlhsieSlovo) {
        Dovod = " je dlhšia ako " + std::to_string(NajdlhsieSlovo) + " znakov.";
        return std::nullopt;
    }
    // Each reason begins with ":" or a space, because Poznamenaj appends it straight after Uvod's
    // text.
    Dovod = LenCifry ? " má číslo väčšie ako 2 147 483 647."
                     : " nie je nezáporné celé číslo ani slovo z písmen a číslic.";
    return std::nullopt;
}

} // namespace

TRozborZoznamu RozoberZoznam(const std::string& Text, const TPostup& Postup) {
    TRozborZoznamu R;
    std::size_t Poradie = 0, I = 0, Ohlasene = 0;
    // Postup is asked once before any work. If it returns false, the result is marked cancelled
    // and holds no steps.
    if (Postup && !Postup(0, Text.size())) {
        R.Zrusene = true;
        return R;
    }
    // Characters before byte I, counted as I moves: the text may be long.
    std::size_t ZnakovPred = 0, Zratane = 0;
    bool Preplnene = false;
    while (I < Text.size()) {
        if (JeOddelovac(Text[I])) {
            ++I;
            continue;
        }
        // Progress is checked only at the start of a token, at most once per 65536 bytes advanced.
        if (Postup && I - Ohlasene >= 65536) {
            Ohlasene = I;
            if (!Postup(I, Text.size())) {
                R.Zrusene = true;
                return R;
            }
        }
        std::size_t Koniec = I;
        while (Koniec < Text.size() && !JeOddelovac(Text[Koniec]))
            ++Koniec;
        const std::string Polozka = Text.substr(I, Koniec - I);
        ++Poradie;
        // Only the bytes between the previous token's start and this one are counted, so over the
        // whole scan each byte is counted once.
        ZnakovPred += Znaky(Text, Zratane, I);
        Zratane = I;
        const std::size_t Zaciatok = ZnakovPred;
        // Past NajviacPoznamok notes only DalsiePoznamky grows. A note also records the token's
        // length in characters.
        const auto Poznamenaj = [&](const std::string& Dovod) {
            if (R.Poznamky.size() < NajviacPoznamok)
                R.Poznamky.push_back({Poradie, Zaciatok, Znaky(Text, I, Koniec), Polozka,
                                      Uvod(Poradie, Polozka, Zaciatok) + Dovod});
            else
                ++R.DalsiePoznamky;
        };
        std::string Dovod;
        const std::optional<TKrok> K = Krok(Polozka, Dovod);
        // Rejected tokens are still noted after the step limit has been reached.
        if (!K) {
            Poznamenaj(Dovod);
        } else if (R.Kroky.size() < NajviacKrokov) {
            R.Kroky.push_back(*K);
        } else if (!Preplnene) {
            // One note is enough: every further step is left out the same way.
            Preplnene = true;
            Poznamenaj(" a ďalšie sú vynechané: zoznam má najviac " +
                       std::to_string(NajviacKrokov) + " krokov.");
        }
        I = Koniec;
    }
    return R;
}

// A clear step has no number, so it prints as an empty string. A non-empty Slovo marks a word
// step, which prints the word in place of Cislo.
std::string TextCisla(const TKrok& K) {
    if (K.Druh == TDruhKroku::Vyprazdnenie)
        return {};
    return K.Slovo.empty() ? IntToStr(K.Cislo) : K.Slovo;
}

// An addition prints without '+', so "+5" and "5" both come back as "5".
std::string TextKroku(const TKrok& K) {
    switch (K.Druh) {
    case TDruhKroku::Odstranenie:
        return std::string(1, '-').append(TextCisla(K));
    case TDruhKroku::Hladanie:
        return std::string(1, '?').append(TextCisla(K));
    case TDruhKroku::Vyprazdnenie:
        return "!";
    case TDruhKroku::Pridanie:
        break;
    }
    return TextCisla(K);
}

std::string TextZoznamu(const std::vector<TKrok>& Kroky) {
    std::string Text;
    for (const TKrok& K : Kroky) {
        if (!Text.empty())
            Text += ' ';
        Text += TextKroku(K);
    }
    return Text;
}

// Each change maps to one step in the same order. The history has no searches, so no Hladanie step
// comes from it.
std::vector<TKrok> KrokyZHistorie(const std::vector<TZmena>& Zmeny) {
    std::vector<TKrok> Kroky;
    Kroky.reserve(Zmeny.size());
    for (const TZmena& Z : Zmeny) {
        switch (Z.Druh) {
        case TDruhZmeny::Pridanie:
            Kroky.push_back({TDruhKroku::Pridanie, Z.Cislo});
            break;
        case TDruhZmeny::Odstranenie:
            Kroky.push_back({TDruhKroku::Odstranenie, Z.Cislo});
            break;
        case TDruhZmeny::Vyprazdnenie:
            Kroky.push_back({TDruhKroku::Vyprazdnenie, 0});
            break;
        }
    }
    return Kroky;
}

std::vector<TKrok> NahodnyZoznam(const TNastavenieNahody& N) {
    TNahoda G(N.Zrno);
    // Keys are never negative, and a range given backwards is still that range.
    const int32_t Od = std::max(0, std::min(N.Od, N.Do)), Do = std::max({0, N.Od, N.Do});
    // The sum is done in uint64_t, so the widest range, 0 to 2147483647, gives 2^31 without
    // overflow. Example: Od 10 and Do 3 give 3 to 10, so Rozsah is 8.
    const uint64_t Rozsah = static_cast<uint64_t>(Do) - static_cast<uint64_t>(Od) + 1;
    // A negative count gives 0 steps, and the count is capped at NajviacKrokov.
    const std::size_t Pocet =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(N.Pocet, 0)), NajviacKrokov);
    std::vector<TKrok> Kroky;
    Kroky.reserve(Pocet);
    std::vector<int32_t> Pridane; // added by the list and not removed since
    while (Kroky.size() < Pocet) {
        // Odstranenia is a percent chance per step while some added key is still present, so 100
        // or more removes whenever it can. Only keys in Pridane are removed, and a key added twice
        // can be removed twice.
        if (!Pridane.empty() && G.Pod(100) < static_cast<uint64_t>(std::max(N.Odstranenia, 0))) {
            const std::size_t I = static_cast<std::size_t>(G.Pod(Pridane.size()));
            Kroky.push_back({TDruhKroku::Odstranenie, Pridane[I]});
            // The last element fills the removed one's place. The order of Pridane does not
            // matter, because the index is drawn at random.
            Pridane[I] = Pridane.back();
            Pridane.pop_back();
            continue;
        }
        // The sum stays within Od..Do, so the narrowing to int32_t keeps its value.
        const int32_t Kluc = static_cast<int32_t>(Od + static_cast<int64_t>(G.Pod(Rozsah)));
        Kroky.push_back({TDruhKroku::Pridanie, Kluc});
        Pridane.push_back(Kluc);
    }
    return Kroky;
}
