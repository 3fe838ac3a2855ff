#include "ui/state/StavTabulky.h"

#include "platform/Dialogs.h"
#include "platform/SysUtils.h"

#include <utility>

std::unique_ptr<THesovanie> Hesovanie;

TStavTabulky::TStavTabulky(QObject* Parent) : QObject(Parent) {
    setObjectName(QStringLiteral("StavTabulky"));
}

TStavTabulky::~TStavTabulky() = default;

void TStavTabulky::Spusti(std::unique_ptr<THesovanie> Tabulka, int32_t Funkcia) {
    Hesovanie = std::move(Tabulka);
    VolbaFunkcie_ = Funkcia;
    emit Spustene();
}

void TStavTabulky::Ukonci() {
    // Held while Ukoncene is told: the history may keep it for Späť.
    Ukoncena_ = std::move(Hesovanie);
    emit Ukoncene();
    Ukoncena_.reset();
}

std::unique_ptr<THesovanie> TStavTabulky::VezmiUkoncenu() {
    return std::move(Ukoncena_);
}

void TStavTabulky::Uvolni() {
    Hesovanie.reset();
}

void TStavTabulky::VykonajZadanuOperaciu(TOperacia Operacia, int32_t Cislo,
                                         const std::string& Zadane) {
    if (!Hesovanie)
        return;
    // Traced before the table acts, from the same rules, so it tells what happens.
    TPriebeh Stopa = ZistiPriebeh(*Hesovanie, Operacia, Cislo);
    switch (Operacia) {
    case TOperacia::Pridanie:
        Hesovanie->Pridaj(Cislo);
        emit Zmenene();
        if (Stopa.Vysledok == TVysledok::Ulozene)
            emit ZmenaZaznamenana({TDruhZmeny::Pridanie, Cislo}, Zadane);
        break;
    case TOperacia::Odstranenie:
        Hesovanie->Odstran(Cislo);
        emit Zmenene();
        if (Stopa.Vysledok == TVysledok::Odstranene)
            emit ZmenaZaznamenana({TDruhZmeny::Odstranenie, Cislo}, Zadane);
        break;
    case TOperacia::Hladanie: {
        // Finding changes nothing, so nothing is redrawn. The message quotes the
        // number as it was typed.
        const int32_t Pozicia = Hesovanie->Najdi(Cislo);
        if (Pozicia < 0)
            MessageDlg("Hľadané číslo nebolo nájdené!", mtInformation, {mbOK}, 0);
        else
            MessageDlg("Číslo " + Zadane + " nájdené na pozícii " + IntToStr(Pozicia) + ".",
                       mtInformation, {mbOK}, 0);
        break;
    }
    }
    // A warning box of the table may have ended hashing meanwhile.
    if (Hesovanie)
        ZobrazPriebeh(PopisPriebehu(std::move(Stopa), *Hesovanie, VolbaFunkcie_, Zadane));
}

void TStavTabulky::OdmietniCislo(TOperacia Operacia, const std::string& Zadane) {
    ZobrazPriebeh(PopisNeplatnehoCisla(Operacia, Zadane));
}

void TStavTabulky::Vyprazdni() {
    if (!Hesovanie)
        return;
    // Emptying needs no number: whatever the field holds is not looked at.
    const TZmena Zmena{TDruhZmeny::Vyprazdnenie, 0};
    const bool Zmeni = ZmeniTabulku(*Hesovanie, Zmena);
    Hesovanie->Vyprazdni();
    if (Zmeni)
        emit ZmenaZaznamenana(Zmena, {});
    emit Zmenene();
    VycistiPriebeh();
}

void TStavTabulky::Prestav(const std::function<void(THesovanie&)>& Prestavba) {
    if (Hesovanie)
        Prestavba(*Hesovanie);
}

void TStavTabulky::OznamPrestavbu() {
    if (Hesovanie)
        emit Zmenene();
}

void TStavTabulky::ZobrazPriebeh(TPopisPriebehu Popis) {
    Priebeh_ = std::move(Popis);
    PriebehPrazdny_ = false;
    emit NovyPriebeh(Priebeh_);
}

void TStavTabulky::VycistiPriebeh(const std::string& Oznam) {
    Priebeh_ = TPopisPriebehu{};
    Priebeh_.Nadpis = Oznam;
    PriebehPrazdny_ = true;
    emit PriebehVycisteny(Oznam);
}
