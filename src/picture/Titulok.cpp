/*
 * Builds the caption lines from a trace description: the heading with its outcome, then the shown
 * step's row, then a summary of the table. While stepping, the summary is computed on a rebuilt
 * copy of the table as it was before the command, so no line gives away the ending early.
 */
#include "picture/Titulok.h"

#include "picture/PredoslyStav.h"
#include "platform/SysUtils.h"

std::vector<std::string> RiadkyTitulku(const TPopisPriebehu& Popis, int Krok,
                                       const THesovanie* Tabulka) {
    const std::size_t Pocet = Popis.PocetRiadkov();
    // A step before the last is shown: the class is still to find out how it ends.
    const bool Krokuje = Krok >= 0 && static_cast<std::size_t>(Krok) + 1 < Pocet;
    std::vector<std::string> Riadky;
    // With Pocet 4, Krok 2 hides the outcome, while Krok 3 (the last row) or Krok -1 shows it.
    const std::string Vysledok = Krokuje ? std::string() : Popis.Vysledok;
    if (!Popis.Nadpis.empty())
        Riadky.push_back(Popis.Nadpis + (Vysledok.empty() ? "" : ": " + Vysledok));
    else if (!Vysledok.empty())
        Riadky.push_back(Vysledok);
    if (Krok >= 0 && static_cast<std::size_t>(Krok) < Pocet) {
        const TRiadokPriebehu R = Popis.Riadok(static_cast<std::size_t>(Krok));
        std::string Text;
        // Open hashing rows name the chain node; a row with an empty Krok shows only its action.
        if (Popis.Otvorene)
            Text = R.Krok.empty() ? R.Akcia : R.Krok + ". uzol: " + R.Obsah + " — " + R.Akcia;
        else
            Text = "i = " + R.Krok + ": " + R.Vypocet + " — " + R.Obsah + ", " + R.Akcia;
        Riadky.push_back(std::move(Text));
    }
    // While stepping, the values of the table as it was before the command.
    std::unique_ptr<THesovanie> Pred;
    if (Krokuje && Tabulka)
        Pred = TabulkaPred(PredoslyStav(Popis.Priebeh, Popis.Otvorene), *Tabulka);
    // If no earlier table can be rebuilt, the current one is summarised instead.
    if (Pred)
        Tabulka = Pred.get();
    // A Velkost of 0 is skipped, so the load factor never divides by zero.
    if (Tabulka && Tabulka->Velkost > 0) {
        const TStatistika S = Tabulka->DajStatistiku();
        const std::string Alfa =
            DesatinneCislo(static_cast<double>(Tabulka->Pocet) / Tabulka->Velkost, 2);
        Riadky.push_back(std::string(Tabulka->Otvorene ? "Otvorené" : "Zatvorené") +
                         " hešovanie · veľkosť " + IntToStr(Tabulka->Velkost) + " · počet " +
                         IntToStr(Tabulka->Pocet) + " · " + S.Nazov + " " + IntToStr(S.Hodnota) +
                         " · α = " + Alfa);
    }
    return Riadky;
}
