// The window "Porovnanie": one list of changes played into two to four tables at once,
// step by step, each table drawn with the step's probe sequence on it and the costs of
// all of them side by side in one numbers table.
//
// The window is a thin layer over TPorovnanie (comparison/Porovnanie.h), which owns the
// lanes, the list and the position; every button and key here only asks it to move or
// to change a lane and then shows what it holds. Nothing here touches the main window's
// table: the one thing the window takes from it, the current history for "Z hlavného
// okna", comes through the function given to the constructor.
//
// The window is modeless, owned by the main window, created the first time it is shown
// and then only hidden (Esc or closing it), so it keeps its place, size and comparison.
#pragma once

#include "comparison/Porovnanie.h"
#include "session/Zmeny.h"
#include "ui/widgets/StepControls.h"

#include <QRect>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class TModelCisel;
class TPanelStlpca;
class TStalyPopis;

// The stepping row's buttons, speed and play timer are the members of TStepWidgets.
class TFormPorovnanie : public QWidget, public TStepWidgets {
    Q_OBJECT
public:
    using TZdrojZmien = std::function<std::vector<TZmena>()>;
    // ZmenyHlavneho gives the changes of the main window's table, in order, up to its
    // current state (empty when there is no table).
    explicit TFormPorovnanie(QWidget* Parent, TZdrojZmien ZmenyHlavneho);
    ~TFormPorovnanie() override;

    QSpinBox* SpinBoxVelkost; // the shared m
    QPushButton* ButtonPridatStlpec;
    QPushButton* ButtonMetody;  // Lineárne · kvadratické · dvojité
    QPushButton* ButtonFunkcie; // Delenie · násobenie · univerzálne
    TStalyPopis* LabelRozneM;   // shown while the lanes' sizes differ
    QLineEdit* EditKluce;
    QPushButton* ButtonPouzit;
    QPushButton* ButtonZHlavneho;
    QSpinBox* SpinBoxZrno;
    QSpinBox* SpinBoxPocet;
    QSpinBox* SpinBoxOd;
    QSpinBox* SpinBoxDo;
    QPushButton* ButtonNahodne;
    TStalyPopis* LabelPoznamky; // what of the typed text was left out, and why
    TStalyPopis* LabelPozicia;  // "Krok 3 z 10"
    TStalyPopis* LabelKroky;    // the list around the current step
    std::array<TPanelStlpca*, NajviacStlpcov> Panely;
    QTableView* TableCisla;
    QPushButton* ButtonKopirovat;
    QPushButton* ButtonUlozitUdaje;
    QPushButton* ButtonUlozitObrazok;

    const TPorovnanie& Porovnanie() const { return Porovnanie_; }
    const TModelCisel& ModelCisel() const { return *Model_; }

    // The list from typed text; tokens that are no steps are noted in the window.
    void PouziZoznam(const QString& Text);
    void ZHlavnehoOkna();
    void NahodnyZoznam();

    void ChodNa(std::size_t Pozicia); // clamped to 0 .. the list's end
    void Prehraj();
    void Zastav();
    bool Prehrava() const;

    void Kopiruj();
    // CSV (UTF-8); a file that cannot be written gets one warning and stays as it was.
    bool UlozUdaje(const QString& Cesta);
    // SVG when the name ends in .svg, otherwise PNG.
    bool UlozObrazok(const QString& Cesta);

    // Brings the window up (or to the front); it is placed only the first time.
    void Ukaz();

    // F5: the lanes alone, full screen, each with its name and the step's words in
    // large type, stepped by the same keys; F5 or Esc gives back the window as it was.
    void Prezentuj(bool Zapnut);
    bool Prezentuje() const { return Prezentacia_.Zapnuta; }
    // The lanes' zoom, all alike: the main picture's keys (Ctrl++, Ctrl+−, Ctrl+0,
    // Ctrl+9) and Ctrl + wheel over any lane.
    void ZvacsiStlpce();
    void ZmensiStlpce();
    void NastavPriblizenieStlpcov(int Percenta);
    void PrisposobStlpce();

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    void NastavKroky(std::vector<TKrok> Kroky);
    // Shows the lanes' configurations too (after a lane or the size changed).
    void ObnovVsetko();
    // Shows the current step: pictures, words, numbers, position.
    void ObnovKrok();
    QSize VelkostStlpcaObrazu() const;

    TPorovnanie Porovnanie_;
    TZdrojZmien ZmenyHlavneho_;
    TModelCisel* Model_;
    TStepControls* Krokovanie_;
    bool Umiestnene_ = false;
    bool ZoomSa_ = false; // a lane's zoom is being passed on to the others
    struct TPrezentacia {
        bool Zapnuta = false;
        QRect Miesto;
        Qt::WindowStates Stav;
        std::vector<QWidget*> Skryte; // what the presentation hid
        int Priblizenie = 100;
        bool Prisposobene = false;
    } Prezentacia_;
};
