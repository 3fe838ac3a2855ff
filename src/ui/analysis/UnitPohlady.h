// The window "Pohľady na tabuľku": the five analysis views as check boxes (the same
// actions as the picture's "Zobraziť" submenu, so both always agree) and the numbers
// of the views that are on as a list of Slovak lines, one item each, which a screen
// reader reads as they are. Modeless, owned by the main window, created the first
// time it is shown, then only hidden; it keeps its place, and Esc hides it.
#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QListWidget;
class QPushButton;

class TFormPohlady : public QWidget {
    Q_OBJECT
public:
    // Akcie: Zhluky, Dosah, Posun, Dopad, Zmazane (TPohlady's actions).
    TFormPohlady(const std::array<QAction*, 5>& Akcie, QWidget* Parent);

    std::array<QCheckBox*, 5> CheckBoxPohlad; // in the order of the actions
    QListWidget* ListPohlady;                 // the views' numbers, a line per item
    QPushButton* ButtonZavriet;

    // Brings the window up (or to the front), beside the main window the first time.
    void Ukaz();
    void NastavRiadky(const std::vector<std::string>& Riadky);

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    bool Umiestnene_ = false;
};
