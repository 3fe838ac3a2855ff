// The one owner of the current table.
//
// The global Hesovanie is where the table lives; this object is the only code that
// writes it: starting and ending hashing, the number commands, emptying, and the
// rebuilds of undo, redo and opening a session. Everyone else reads the table and
// learns of its changes from the signals below, so a window can be built, shown or
// tested without the main window, and a tool window that does not exist yet misses
// nothing: the state keeps what such a window needs when it appears (the last trace,
// the function choice the table was made with).
//
// Signals are sent synchronously, in the order the receivers were connected; the main
// window connects them in the order the steps must happen.
#pragma once

#include "hashing/Priebeh.h"
#include "hashing/UnitHash.h"
#include "picture/PopisPriebehu.h"
#include "session/Zmeny.h"

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The current table, empty while hashing is not started. Written only by TStavTabulky.
extern std::unique_ptr<THesovanie> Hesovanie;

class TStavTabulky : public QObject {
    Q_OBJECT
public:
    explicit TStavTabulky(QObject* Parent = nullptr);
    ~TStavTabulky() override;

    const THesovanie* Tabulka() const { return Hesovanie.get(); }
    // The function choice the current table was created with (2: universal hashing).
    int32_t VolbaFunkcie() const { return VolbaFunkcie_; }

    // A new current table, made with the function choice Funkcia (any table before it
    // is gone): Spustene, then the trace window shows the configuration.
    void Spusti(std::unique_ptr<THesovanie> Tabulka, int32_t Funkcia);
    // No table any more: Ukoncene, then an empty trace.
    void Ukonci();
    // While Ukoncene is told: the table just ended, which a receiver may take over (it
    // is freed afterwards otherwise). Empty at any other time.
    std::unique_ptr<THesovanie> VezmiUkoncenu();
    // Frees the table without telling anyone: the program is closing.
    void Uvolni();

    // The user's Pridať, Odstrániť or Nájsť of Cislo >= 0, read by the caller from
    // Zadane, its text as typed (which the messages and the trace quote). The table acts
    // (with its own warnings), the change is told and recorded, Nájsť reports what it
    // found, and the trace of the operation follows.
    void VykonajZadanuOperaciu(TOperacia Operacia, int32_t Cislo, const std::string& Zadane);
    // A command whose number field held no number >= 0: only its trace says so.
    void OdmietniCislo(TOperacia Operacia, const std::string& Zadane);
    // Vyprázdniť pole: recorded when it changes anything, told, the trace emptied.
    void Vyprazdni();

    // Undo, redo and opening rebuild the table in place through Prestavba, then tell
    // it: Zmenene, and the trace as the last rebuilt change left it.
    void Prestav(const std::function<void(THesovanie&)>& Prestavba);
    void OznamPrestavbu();

    // The trace window's contents, kept while the window may not exist.
    void ZobrazPriebeh(TPopisPriebehu Popis);
    void VycistiPriebeh(const std::string& Oznam = {});
    const TPopisPriebehu& Priebeh() const { return Priebeh_; }
    // True when the trace was emptied (its Nadpis is then the only text shown).
    bool PriebehPrazdny() const { return PriebehPrazdny_; }

signals:
    void Spustene();
    void Ukoncene();
    // The table's contents changed (the number commands, emptying, a rebuild).
    void Zmenene();
    // A change was carried out that undo can take back; ZadanyText is the number as typed.
    void ZmenaZaznamenana(const TZmena& Zmena, const std::string& ZadanyText);
    void NovyPriebeh(const TPopisPriebehu& Popis);
    void PriebehVycisteny(const std::string& Oznam);

private:
    int32_t VolbaFunkcie_ = 0;
    std::unique_ptr<THesovanie> Ukoncena_;
    TPopisPriebehu Priebeh_;
    bool PriebehPrazdny_ = true;
};
