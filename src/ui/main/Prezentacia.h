// Presentation mode of the main window, for a projector: F5 (or "Prezentácia" in the
// picture's menu) puts the window in full screen with the picture at "Prispôsobiť"
// and a caption band above the table in large type: the last command and its outcome,
// the trace step shown, and the table's values for the lesson (picture/Titulok.h).
// Esc or F5 again brings back the window's earlier place, size and zoom.
//
// The trace is stepped from the main window, without the trace window in front, by
// the keys a presentation clicker sends: Space, Right or PageDown the next step, Left
// or PageUp the previous, Home and End the first and the last. They go through the
// trace window's own stepping (ChodNaKrok), so both always agree, and never act while
// the focus is in a text field: typing a number stays typing. Outside presentation
// mode the same keys work while the picture has the focus.
#pragma once

#include <QObject>
#include <QRect>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QTimer;
class QWidget;
class TFormPriebeh;
class TImageView;
class TStavTabulky;

class TPrezentacia : public QObject {
    Q_OBJECT
public:
    struct TOkolie {
        QWidget& Okno; // the window put in full screen, and whose shortcuts step
        TImageView& Obraz;
        const TStavTabulky& Stav;
        std::function<TFormPriebeh*()> Priebeh; // the trace window, built when first asked
        std::function<const TFormPriebeh*()> PriebehAkJe; // or nullptr while never built
        const QWidget& PravyStlpec; // the caption stops short of this column of controls
    };

    // Adds its entry to Menu (the picture's context menu) and its keys to the window.
    TPrezentacia(TOkolie Okolie, QMenu* Menu);

    bool Zapnuta() const { return Zapnuta_; }
    void Prepni();
    void Zapni();
    void Vypni();
    // One of the stepping keys; true when it was one and acted.
    bool Klaves(int Key);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void ObnovTitulok();
    void ObnovCiary();
    // While the trace window is hidden, the step is shown on the picture from here.
    void ObnovZvyraznenie();

    TOkolie Okolie_;
    QObject* Obraz_ = nullptr; // the picture, whose keys step outside presentation mode
    QAction* Akcia_;
    QTimer* Sledovanie_; // the caption follows commands and steps while presenting
    bool Zapnuta_ = false;
    QRect Geometria_;
    bool Maximalizovane_ = false;
    std::int32_t Percenta_ = 100;
    bool Prisposobene_ = false;
    std::vector<std::string> Titulok_;
    std::uint64_t Vrstva_ = 0;
};
