// Which analysis views are on and whose probe sequence "Dosah postupnosti" follows:
// the one holder of that state, with the controls that change it.
//
// Five checkable actions, "Zhluky", "Dosah postupnosti", "Posun kľúčov", "Kam padne
// ďalší kľúč" and "Zmazané miesta" (Alt+1 to Alt+5 anywhere in the main window), sit
// in a "Zobraziť" submenu of the picture's context menu, with "Pohľady na tabuľku…",
// which opens the window of the same five check boxes and the views' numbers as text
// (TFormPohlady, created the first time it is shown). Nastav turns a view on or off
// from code as its action would (presentation mode turns "Zmazané miesta" on).
//
// All views are off at start and after ending hashing; any combination stays on
// through commands, undo, emptying, new tables and resizes, because the picture
// computes them again whenever the table is drawn (TImageView::TabulkaNakreslena).
// Dosah follows the key in the number field when it holds one, else the slot last
// clicked on the picture taken as the home slot. The numbers and their text are those
// of the table as the picture shows it: while a step before the last of a command is
// shown, the table before the command.
#pragma once

#include "analysis/Analyza.h"

#include <QObject>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QAction;
class QLineEdit;
class QMenu;
class TFormPohlady;
class TImageView;

class TPohlady : public QObject {
    Q_OBJECT
public:
    // Adds the submenu to Menu and the shortcuts to the picture's window; Pole is the
    // number field whose key Dosah follows.
    TPohlady(TImageView& Obrazok, QLineEdit& Pole, QMenu& Menu);

    const TPohladyAnalyzy& Zapnute() const { return Pohlady_; }
    TZdrojDosahu Zdroj() const;
    void Nastav(TPohlad Pohlad, bool Zapnut);

    QAction* Akcia(TPohlad Pohlad) const { return Akcie_[static_cast<std::size_t>(Pohlad)]; }
    QAction* AkciaOkna() const { return AkciaOkna_; }
    TFormPohlady* Okno() const { return Okno_; } // nullptr until first shown
    void UkazOkno();

    // The views' numbers as lines for the current table (or why there are none).
    std::vector<std::string> Riadky() const;

signals:
    // The views, their source or the table changed: the text is to be read again.
    void Zmenene();

private:
    void Obnov();
    void PoKresleni();
    void Kliknutie(int X, int Y);

    TImageView& Obrazok_;
    QLineEdit& Pole_;
    TPohladyAnalyzy Pohlady_;
    int32_t Kliknute_ = -1; // the slot last clicked, or -1
    std::array<QAction*, 5> Akcie_{};
    QAction* AkciaOkna_ = nullptr;
    TFormPohlady* Okno_ = nullptr;
};
