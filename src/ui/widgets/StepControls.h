// The stepping row of a window that walks through positions 0 .. Last: first, previous,
// next and last, play / stop, the time one step takes while playing, and the timer that
// plays.
//
// The window keeps its position; the row asks for it and moves it only through the
// functions it is given, so the window stays the one place that shows a position. Playing
// takes one step a tick and stops at the last position; played to the end, it starts
// again from position 0.
//
// The controls are children of the window, made in the order Tab reaches them; the
// window lays them out (AddTo) and, deriving from TStepWidgets too, takes the pointers
// to them as its own members.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTimer;
class QWidget;

// The row's controls by the names their objects have in every window that shows one.
struct TStepWidgets {
    QPushButton* ButtonPrvy = nullptr;
    QPushButton* ButtonPredosly = nullptr;
    QPushButton* ButtonDalsi = nullptr;
    QPushButton* ButtonPosledny = nullptr;
    QPushButton* ButtonPrehrat = nullptr;      // "Prehrať" / "Zastaviť"
    QDoubleSpinBox* SpinBoxRychlost = nullptr; // seconds per step while playing
    QTimer* TimerPrehravanie = nullptr;
};

class TStepControls : public QObject, public TStepWidgets {
    Q_OBJECT
public:
    // The accessible name and the tool tip of each button.
    struct TTexts {
        QString FirstName, FirstTip;
        QString PreviousName, PreviousTip;
        QString NextName, NextTip;
        QString LastName, LastTip;
        QString PlayName, PlayTip;
    };
    // Seconds per step while playing: the range, the step of the arrows, the start.
    struct TSpeed {
        double Minimum, Maximum, Step, Seconds;
    };
    struct TPosition {
        std::function<int()> Current;   // -1 when no position is shown
        std::function<int()> Last;      // the last position there is
        std::function<bool()> Playable; // whether there is anything to play
        std::function<void(int)> GoTo;  // moves there, clamped to 0 .. Last
    };

    TStepControls(QWidget* Window, const TTexts& Texts, const TSpeed& Speed, TPosition Position);

    // The buttons, a gap, then the speed with its caption.
    void AddTo(QHBoxLayout& Row) const;

    void Start(); // does nothing when there is nothing to play
    void Stop();
    bool Playing() const;
    // The buttons' states and the play button's text, for the position as it is now.
    void Update();
    // Space plays or stops, Left and Right step, Home and End go to either end; true
    // when the key was one of them.
    bool Key(int Key);

private:
    void Tick();

    QLabel* LabelRychlost_;
    TPosition Position_;
};
