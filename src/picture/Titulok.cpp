#include "picture/Titulok.h"

#include "platform/SysUtils.h"

std::vector<std::string> RiadkyTitulku(const TPopisPriebehu& Popis, int Krok,
                                       const THesovanie* Tabulka) {
    std::vector<std::string> Riadky;
    if (!Popis.Nadpis.empty())
        Riadky.push_back(Popis.Nadpis + (Popis.Vysledok.empty() ? "" : ": " + Popis.Vysledok));
    else if (!Popis.Vysledok.empty())
        Riadky.push_back(Popis.Vysledok);
    if (Krok >= 0 && static_cast<std::size_t>(Krok) < Popis.PocetRiadkov()) {
        const TRiadokPriebehu R = Popis.Riadok(static_cast<std::size_t>(Krok));
        std::string Text;
        if (Popis.Otvorene)
            Text = R.Krok.empty() ? R.Akcia : R.Krok + ". uzol: " + R.Obsah + " — " + R.Akcia;
        else
            Text = "i = " + R.Krok + ": " + R.Vypocet + " — " + R.Obsah + ", " + R.Akcia;
        Riadky.push_back(std::move(Text));
    }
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
