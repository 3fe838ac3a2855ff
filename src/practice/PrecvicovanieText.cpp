/*
 * Builds the Slovak wording of the practice window from a task: its number and assignment, each
 * question, the choices of the outcome question, notes on unasked steps, each answered step with
 * its mark, the outcome and the score. Corrections and the outcome are not worded here. Popis
 * rebuilds the trace description with PopisPriebehu on every call, and Vypocet picks the line that
 * fits the question's kind. Hodnota turns a stored integer answer back into the text the student
 * picked, so the same number can read as a slot, a node position or an outcome.
 */
#include "practice/PrecvicovanieText.h"

#include "picture/PopisPriebehu.h"
#include "platform/Sklonovanie.h"

namespace {

std::string S(int64_t N) {
    return std::to_string(N);
}

std::string NazovOperacie(TOperacia O) {
    switch (O) {
    case TOperacia::Pridanie:
        return "Pridať";
    case TOperacia::Odstranenie:
        return "Odstrániť";
    default:
        return "Nájsť";
    }
}

// Rebuilt from the stored trace on each call, so a correction reads as the trace window does for
// the same table and Volba.
TPopisPriebehu Popis(const TUloha& U, const THesovanie& T, int32_t Volba) {
    return PopisPriebehu(U.Priebeh, T, Volba, S(U.Cislo));
}

// The trace's introduction line that starts with Zaciatok (the home slot "h = ...",
// the step "krok dvojitého ..."), or empty.
std::string RiadokUvodu(const TPopisPriebehu& D, const std::string& Zaciatok) {
    // The loop never stops early, so the last line with the prefix wins; rfind at position 0 is a
    // prefix test.
    std::string Najdeny;
    for (const std::string& R : D.Uvod)
        if (R.rfind(Zaciatok, 0) == 0)
            Najdeny = R;
    return Najdeny;
}

std::string TextPoradia(int32_t Poradie) {
    // Answer 0 of a position question means no node holds the key: 0 gives "nie je", 3 gives "3.
    // uzol".
    return Poradie == 0 ? "nie je" : S(Poradie) + ". uzol";
}

// "1 uzol", "3 uzly", "5 uzlov".
std::string Uzly(std::size_t N) {
    return PocetSlovom(static_cast<int64_t>(N), "uzol", "uzly", "uzlov");
}

// A home-slot question (Krok 0 or negative) takes the trace's "h = " line, and a later probe takes
// that row's computation. For a position question, answer 0 means the key is absent, a negative
// Krok means it is appended, and otherwise it sits in that node. For example, key 25 appended to
// the 2-node chain of slot 3 with answer 3 reads "zoznam pozície 3 má 2 uzly, 25 bude 3. uzol".
std::string Vypocet(const TUloha& U, const THesovanie& T, int32_t Volba, const TOtazka& O) {
    const TPopisPriebehu D = Popis(U, T, Volba);
    // Open hashing: a key that is appended or absent was compared with every node.
    const std::size_t Dlzka = U.Priebeh.Kroky.size();
    const std::string Zoznam = "zoznam pozície " + S(U.Priebeh.Domov);
    switch (O.Druh) {
    case TDruhOtazky::Policko:
        if (O.Krok > 0)
            return D.Riadok(static_cast<std::size_t>(O.Krok)).Vypocet;
        return RiadokUvodu(D, "h = ");
    case TDruhOtazky::Krok2:
        return RiadokUvodu(D, "krok dvojitého");
    case TDruhOtazky::Poradie:
        if (O.Odpoved == 0)
            return Dlzka == 0
                       ? Zoznam + " je prázdny"
                       : Zoznam + " (" + Uzly(Dlzka) + ") číslo " + S(U.Cislo) + " neobsahuje";
        if (O.Krok < 0)
            return (Dlzka == 0 ? Zoznam + " je prázdny" : Zoznam + " má " + Uzly(Dlzka)) + ", " +
                   S(U.Cislo) + " bude " + S(O.Odpoved) + ". uzol";
        return S(O.Odpoved) + ". uzol zoznamu pozície " + S(U.Priebeh.Domov) + " je " + S(U.Cislo);
    case TDruhOtazky::CoSaStane:
        return D.Vysledok;
    }
    return {};
}

std::string Hodnota(const TOtazka& O, int32_t Odpoved) {
    switch (O.Druh) {
    case TDruhOtazky::Poradie:
        return TextPoradia(Odpoved);
    case TDruhOtazky::CoSaStane:
        // The outcome question stores a TVysledok as its integer, so the cast reads it back.
        return TextMoznosti(static_cast<TVysledok>(Odpoved));
    default:
        return S(Odpoved);
    }
}

// The name of the step in the list: "i = 2", "h₂", "zoznam".
std::string NazovKroku(const TUloha& U, const TOtazka& O) {
    switch (O.Druh) {
    case TDruhOtazky::Policko:
        // A Krok of 0 or more indexes the trace's steps to show that probe's i; a negative Krok
        // names the slot alone.
        return O.Krok >= 0 ? "i = " + S(U.Priebeh.Kroky[static_cast<std::size_t>(O.Krok)].Skuska) +
                                 ", pozícia"
                           : "pozícia";
    case TDruhOtazky::Krok2:
        return "krok h₂";
    case TDruhOtazky::Poradie:
        return "miesto v zozname";
    default:
        return "Čo sa stane?";
    }
}

} // namespace

std::string TextCislaUlohy(int32_t Poradie, int32_t Kod, bool Vlastna) {
    return (Vlastna ? std::string("Vlastná úloha") : "Úloha č. " + S(Poradie)) + ", kód " + S(Kod);
}

std::string TextZadania(const TUloha& U) {
    return NazovOperacie(U.Operacia) + " " + S(U.Cislo);
}

std::string TextOtazky(const TUloha& U, std::size_t Index) {
    const TOtazka& O = U.Otazky[Index];
    const std::string K = S(U.Cislo);
    switch (O.Druh) {
    case TDruhOtazky::Policko:
        // Krok above 0 asks for a later probe's slot; Krok 0 and a negative Krok both ask for the
        // home slot.
        if (O.Krok > 0)
            return "Skúška i = " + S(U.Priebeh.Kroky[static_cast<std::size_t>(O.Krok)].Skuska) +
                   ": ktorá pozícia príde na rad?";
        return "Domovská pozícia: h(" + K + ") = ?";
    case TDruhOtazky::Krok2:
        return "Krok dvojitého hešovania: h₂(" + K + ") = ?";
    case TDruhOtazky::Poradie:
        // An insertion may find the key already present, so its question allows both readings.
        if (U.Operacia == TOperacia::Pridanie)
            return "Koľkým uzlom zoznamu pozície " + S(U.Priebeh.Domov) + " bude " + K +
                   " (alebo koľký uzol ho už obsahuje)?";
        return "Koľký uzol zoznamu pozície " + S(U.Priebeh.Domov) + " obsahuje " + K +
               "? (Ak žiadny: 0 alebo „nie je“.)";
    case TDruhOtazky::CoSaStane:
        return "Čo sa stane?";
    }
    return {};
}

std::string TextMoznosti(TVysledok V) {
    switch (V) {
    case TVysledok::Ulozene:
        return "Číslo sa uloží.";
    case TVysledok::Duplikat:
        return "Odmietne sa: číslo už v tabuľke je.";
    case TVysledok::Plne:
        return "Odmietne sa: pole je celé zaplnené.";
    case TVysledok::BezMiesta:
        return "Odmietne sa: skúšky nenájdu voľné miesto.";
    case TVysledok::Odstranene:
        return "Číslo sa odstráni.";
    case TVysledok::Nenajdene:
        return "Odmietne sa: číslo v tabuľke nie je.";
    case TVysledok::Najdene:
        return "Číslo sa nájde.";
    }
    return {};
}

std::string TextPoznamkyUlohy(const TUloha& U) {
    std::string Text;
    // The first question is the home slot, and its Dana flag says whether that slot was handed to
    // the student.
    if (!U.Otazky.empty() && U.Otazky.front().Dana)
        Text = "Domovská pozícia je daná: univerzálne hešovanie vylosovalo jednu zo štyroch "
               "funkcií a program ju zámerne neprezrádza.";
    if (U.Skratene) {
        if (!Text.empty())
            Text += " ";
        Text += "Skúšky po poslednej pýtanej už len opakujú pozície, ktoré ste uviedli.";
    }
    return Text;
}

std::string TextSpravnej(const TUloha& U, const THesovanie& T, int32_t Volba, std::size_t I) {
    const TOtazka& O = U.Otazky[I];
    const std::string V = Vypocet(U, T, Volba, O);
    // Worded answers put the wording first and the computation in parentheses; numeric ones put
    // the number, then a colon.
    if (O.Druh == TDruhOtazky::CoSaStane || O.Druh == TDruhOtazky::Poradie)
        return Hodnota(O, O.Odpoved) + " (" + V + ")";
    return S(O.Odpoved) + ": " + V;
}

std::string TextOdpovede(const TUloha& U, const THesovanie& T, int32_t Volba, std::size_t I,
                         int32_t Zadana) {
    const TOtazka& O = U.Otazky[I];
    const std::string Zaciatok = NazovKroku(U, O) + ": ";
    // A given step is not graded: it shows the right value whatever Zadana holds.
    if (O.Dana)
        return Zaciatok + Hodnota(O, O.Odpoved) + " (daná)";
    if (Zadana == O.Odpoved)
        return Zaciatok + Hodnota(O, Zadana) + "  ✓ správne";
    return Zaciatok + Hodnota(O, Zadana) + "  ✗ chyba, správne je " + TextSpravnej(U, T, Volba, I);
}

std::string TextVysledku(const TUloha& U, const THesovanie& T, int32_t Volba) {
    return Popis(U, T, Volba).Vysledok;
}

std::string TextSkore(const TSkore& K) {
    return "Správne " + S(K.SpravneKroky) + " " + ZPoctu(K.Kroky, "kroku", "krokov") + ", úlohy " +
           S(K.UlohyBezChyby) + " z " + S(K.Ulohy) + " bez chyby";
}
