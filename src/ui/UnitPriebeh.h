// The trace window "Priebeh operácie": every step of the last Pridať, Odstrániť or
// Nájsť on the main window's table, so students see which slots a probe sequence
// visited and why it ended where it did.
//
// The window is modeless, created hidden with the main window and only ever hidden
// and shown again, so it keeps its place and size. The main window feeds it after
// every command whether it is visible or not, so it is current whenever it appears.
#pragma once

#include "ui/PriebehText.h"

#include <QWidget>

class QLabel;
class QTreeWidget;

class TFormPriebeh : public QWidget {
    Q_OBJECT
public:
    explicit TFormPriebeh(QWidget* Parent = nullptr);
    ~TFormPriebeh() override;

    QLabel* LabelNadpis;    // the operation and the number as typed
    QLabel* LabelUvod;      // the home slot with its computation
    QTreeWidget* ListKroky; // one row per probe or chain node
    QLabel* LabelVysledok;  // the outcome
    QLabel* LabelNaplnenie; // the load factor

    // Shows the trace of one operation.
    void Zobraz(const TPopisPriebehu& Popis);
    // Empties the window and shows Oznam (may be empty) as its only text.
    void Vycisti(const std::string& Oznam = {});

    // Brings the window up (or to the front) without moving it once it has a place.
    void Ukaz();

private:
    bool Umiestnene_ = false;
};

extern TFormPriebeh* FormPriebeh;
