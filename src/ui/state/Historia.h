// Undo and redo of the changes made to the current table (ui/state/StavTabulky.h).
//
// Every Pridať, Odstrániť or Vyprázdniť pole that changed the table is one step on a
// QUndoStack; a refused request and Nájsť are no steps. Undo and redo move the table
// to that step by what each step did to it (THistoriaZmien), never by replaying from
// the first change: the table stays the same object and keeps its hash function (a
// drawn one included). The picture, the status bar and the trace window follow the
// state's signals.
//
// Ending hashing is one more entry: the ended table waits in it, so Späť right after
// "Ukončiť hešovanie" brings that very table back with its whole history, and Znova
// ends it again. A new table or an opened session starts a new history.
#pragma once

#include "session/HistoriaZmien.h"
#include "session/Relacia.h"

#include <QObject>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QUndoStack;
class TStavTabulky;

class THistoria : public QObject {
    Q_OBJECT
public:
    // Steps are taken from Stav's recorded changes; undo and redo rebuild its table.
    explicit THistoria(TStavTabulky& Stav, QObject* Parent = nullptr);
    ~THistoria() override;

    QUndoStack* Zasobnik() const { return Zasobnik_; }

    // A new table, created with this function choice: no steps yet.
    void Zacni(int32_t VolbaFunkcie);
    // No table any more, and no history.
    void Zabudni();
    // Hashing has just ended (TStavTabulky::Ukoncene): the ended table is kept as the
    // history's last entry.
    void PoUkonceni();
    // Of that entry: ends hashing again and hands back the table; brings the table
    // back as the current one.
    std::unique_ptr<THesovanie> UkonciZnova();
    void VratTabulku(std::unique_ptr<THesovanie> Tabulka);
    // The table that Späť would bring back, while hashing is ended; else nullptr.
    const THesovanie* UkoncenaTabulka() const;
    // Zmena has just been carried out on the table; ZadanyText is the number as typed.
    void Zaznamenaj(const TZmena& Zmena, const std::string& ZadanyText);
    // The steps of an opened session, all carried out already, from the session's
    // starting content (a fresh table when it is null): Späť goes back to it, no further.
    void Nacitaj(const std::vector<TZmena>& Zmeny, const TObsah* Zaciatok = nullptr);

    // The steps up to the current one: what the table holds now (or the ended table
    // held).
    std::vector<TZmena> Zmeny() const;
    // Tabulka (the current or the ended table) as a session that can be saved: its
    // configuration, the content this history started at, and the steps up to the
    // current one; of a history longer than a session holds, the oldest steps are
    // folded into the starting content. Zlozene, when given, gets how many were.
    TRelacia Relacia(const THesovanie& Tabulka, std::size_t* Zlozene = nullptr) const;
    int32_t VolbaFunkcie() const { return VolbaFunkcie_; }

    // Rebuilds the table as it was after the first Pocet steps and shows it.
    void Ukaz(std::size_t Pocet);
    // Shows the table, which is at step Pocet; Posledny is the trace of that step when
    // it was an insertion or a removal.
    void UkazStav(std::size_t Pocet, const TPriebeh* Posledny);

signals:
    // A table was started (true) or hashing ended (false).
    void Spustene(bool Tabulka);
    // Späť brought the ended table back.
    void Vratena();

private:
    TStavTabulky& Stav_;
    QUndoStack* Zasobnik_;
    THistoriaZmien Kroky_; // what each step did to the table
    int32_t VolbaFunkcie_ = 0;
    bool Vracia_ = false; // an entry of ending is starting or ending the table itself
    std::unique_ptr<THesovanie> Ukoncena_; // what Znova's end hands to its entry
};
