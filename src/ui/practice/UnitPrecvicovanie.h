// The practice window "Precvičovanie": the student predicts every step of an operation
// on the main window's table (the home slot, each probe, the place in a chain, what
// happens to a refused request) and is told at once whether it was right. Answers are
// typed (a number and Enter) or given by clicking a slot box in the main window's
// picture. When a task is done its operation is carried out through the main window's
// commands (ui/state/StavTabulky.h), so the table, the status bar, the trace window and any warning
// are what typing the number and pressing the button would have given.
//
// The logic is TCvicenie (practice/Precvicovanie.h), with the reading of answers and the
// frames on the table in practice/OdpovedUlohy.h; this window only shows it. It is
// modeless, created the first time it is needed and only ever hidden and shown again.
#pragma once

#include "practice/Precvicovanie.h"

#include <QWidget>
#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TImageView;
class TStavTabulky;
struct TOdpoved;

class TFormPrecvicovanie : public QWidget {
    Q_OBJECT
public:
    // Tasks are set on Stav's table and carried out through it; Obraz is the picture of
    // that table, answered by clicks and highlighted.
    TFormPrecvicovanie(TStavTabulky& Stav, TImageView& Obraz, QWidget* Parent = nullptr);
    ~TFormPrecvicovanie() override;

    QLabel* LabelUloha;         // "Úloha č. 4, kód 8137"
    QLabel* LabelZadanie;       // the operation and the key
    QLabel* LabelPoznamkaUlohy; // why a step is given or not asked
    QListWidget* ListOdpovede;  // the answered steps
    QLabel* LabelOtazka;        // the question being asked
    QLineEdit* EditOdpoved;     // a slot number (or choice) and Enter
    QPushButton* ButtonOdpovedat;
    QPushButton* ButtonNieJe;                  // open hashing: the key is not in the chain
    std::array<QPushButton*, 4> ButtonMoznost; // the choices of "Čo sa stane?"
    QLabel* LabelPoznamka;                     // right / wrong, or why an input was not taken
    QLabel* LabelVysledok;                     // how the operation ended
    QLabel* LabelSkore;
    QPushButton* ButtonNovaUloha;
    QLineEdit* EditKod;
    QPushButton* ButtonKod;
    QComboBox* ComboBoxOperacia; // a task of one's own: the operation ...
    QLineEdit* EditVlastneCislo; // ... and the key
    QPushButton* ButtonVlastna;
    QPushButton* ButtonZavriet;

    // Brings the window up (or to the front) without moving it once it has a place.
    void Ukaz();
    // A table was started or ended: any task is dropped and the code's sequence
    // starts again, so a class that starts the same table with the same code gets
    // the same tasks.
    void Vycisti();
    // The main window changed the table. A task whose answers would now differ is
    // dropped; the practice's own operation is not such a change.
    void PoZmeneTabulky();
    // A left click at X, Y of the main window's picture: the slot or node there is
    // the answer to the current question.
    void KliknutieNaObrazok(int X, int Y);

    // The answer as typed (what Enter in EditOdpoved sends).
    void Odpovedz(const QString& Text);

    const TCvicenie& Cvicenie() const { return Cvicenie_; }

protected:
    void hideEvent(QHideEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void NovaUloha();
    void PouziKod();
    void VlastnaUloha();
    void Zacni();
    void Potvrd(int32_t Hodnota);
    // An answer read by practice: checked when it is one, else its note is shown.
    void Prijmi(const TOdpoved& Odpoved);
    void Dokonci();
    void Zobraz();
    void Poznamka(const QString& Text);
    void ObnovVrstvu();
    void ZrusVrstvu();
    TStavTabulky& Stav_;
    TImageView& Obraz_;
    TCvicenie Cvicenie_;
    bool Vlastna_ = false;          // the current task is the student's own
    bool Vykonava_ = false;         // carrying out the task's operation right now
    bool MaVrstvu_ = false;         // the highlight on the main window is ours ...
    std::uint64_t CisloVrstvy_ = 0; // ... under this number
    bool Umiestnene_ = false;
};
