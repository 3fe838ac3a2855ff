// Undo and redo of the changes made to the current table (ui/state/StavTabulky.h).
//
// Every Pridať, Odstrániť or Vyprázdniť pole that changed the table is one step on a
// QUndoStack; a refused request and Nájsť are no steps. Undo and redo move the table
// to that step by what each step did to it (THistoriaZmien), never by replaying from
// the first change: the table stays the same object and keeps its hash function (a
// drawn one included). The picture, the status bar and the trace window follow the
// state's signals.
#pragma once

#include "session/HistoriaZmien.h"
#include "session/Relacia.h"

#include <QObject>
#include <cstdint>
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
    // No table any more.
    void Zabudni();
    // Zmena has just been carried out on the table; ZadanyText is the number as typed.
    void Zaznamenaj(const TZmena& Zmena, const std::string& ZadanyText);
    // The steps of an opened session, all carried out already.
    void Nacitaj(const std::vector<TZmena>& Zmeny);

    // The steps up to the current one: what the table holds now.
    std::vector<TZmena> Zmeny() const;
    int32_t VolbaFunkcie() const { return VolbaFunkcie_; }

    // Rebuilds the table as it was after the first Pocet steps and shows it.
    void Ukaz(std::size_t Pocet);
    // Shows the table, which is at step Pocet; Posledny is the trace of that step when
    // it was an insertion or a removal.
    void UkazStav(std::size_t Pocet, const TPriebeh* Posledny);

signals:
    // A table was started (true) or hashing ended (false).
    void Spustene(bool Tabulka);

private:
    TStavTabulky& Stav_;
    QUndoStack* Zasobnik_;
    THistoriaZmien Kroky_; // what each step did to the table
    int32_t VolbaFunkcie_ = 0;
};
