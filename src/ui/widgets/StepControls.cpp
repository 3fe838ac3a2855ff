/*
 * TStepControls builds the stepping row's buttons, speed box and timer as children of the window.
 * Its button clicks and timer ticks move the position only through the TPosition callbacks. Start
 * and Stop run the timer. Only Start and Stop call Update, so after any other move the buttons
 * keep their old enabled states until Update is called. Key lets the window pass keystrokes to the
 * same actions.
 */
#include "ui/widgets/StepControls.h"

#include "ui/widgets/NoveTlacidlo.h"

#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <initializer_list>
#include <utility>

namespace {

// A media symbol as text where the window's font has it, otherwise the style's icon.
QPushButton* Symbol(QPushButton* B, char32_t Znak, QStyle::StandardPixmap Ikona) {
    // The text is a single code point, and it is used only when the current font has a glyph for
    // it, so no empty box is shown.
    if (QFontMetrics(B->font()).inFontUcs4(static_cast<uint>(Znak))) {
        B->setText(QString::fromUcs4(&Znak, 1));
    } else {
        B->setText({});
        B->setIcon(B->style()->standardIcon(Ikona));
    }
    return B;
}

int Milisekundy(double Sekundy) {
    // Rounds to the nearest millisecond: 0.25 s gives 250 and 0.0015 s gives 2.
    return static_cast<int>(Sekundy * 1000 + 0.5);
}

} // namespace

TStepControls::TStepControls(QWidget* Window, const TTexts& Texts, const TSpeed& Rychlost,
                             TPosition Position)
    : QObject(Window), Position_(std::move(Position)) {
    ButtonPrvy = Symbol(NoveTlacidlo(Window, "ButtonPrvy", {}, Texts.FirstName, Texts.FirstTip),
                        U'\u23EE', QStyle::SP_MediaSkipBackward);
    ButtonPredosly =
        Symbol(NoveTlacidlo(Window, "ButtonPredosly", {}, Texts.PreviousName, Texts.PreviousTip),
               U'\u25C0', QStyle::SP_MediaSeekBackward);
    ButtonDalsi = Symbol(NoveTlacidlo(Window, "ButtonDalsi", {}, Texts.NextName, Texts.NextTip),
                         U'\u25B6', QStyle::SP_MediaSeekForward);
    ButtonPosledny =
        Symbol(NoveTlacidlo(Window, "ButtonPosledny", {}, Texts.LastName, Texts.LastTip), U'\u23ED',
               QStyle::SP_MediaSkipForward);
    ButtonPrehrat = NoveTlacidlo(Window, "ButtonPrehrat", QStringLiteral("Prehrať"), Texts.PlayName,
                                 Texts.PlayTip);
    // The four step buttons alike, whether they show a symbol or an icon.
    for (QPushButton* B : {ButtonPrvy, ButtonPredosly, ButtonDalsi, ButtonPosledny})
        B->setFixedWidth(B->fontMetrics().height() * 3);

    LabelRychlost_ = new QLabel(QStringLiteral("&Rýchlosť:"), Window);
    LabelRychlost_->setObjectName("LabelRychlost");
    SpinBoxRychlost = new QDoubleSpinBox(Window);
    SpinBoxRychlost->setObjectName("SpinBoxRychlost");
    // With the Slovak locale the value is typed and shown with a decimal comma, for example "0,50
    // s".
    SpinBoxRychlost->setLocale(QLocale(QLocale::Slovak, QLocale::Slovakia));
    SpinBoxRychlost->setRange(Rychlost.Minimum, Rychlost.Maximum);
    SpinBoxRychlost->setSingleStep(Rychlost.Step);
    SpinBoxRychlost->setDecimals(2);
    SpinBoxRychlost->setSuffix(QStringLiteral(" s"));
    SpinBoxRychlost->setValue(Rychlost.Seconds);
    SpinBoxRychlost->setAccessibleName(QStringLiteral("Čas jedného kroku pri prehrávaní"));
    SpinBoxRychlost->setToolTip(QStringLiteral("Koľko sekúnd trvá jeden krok pri prehrávaní"));
    LabelRychlost_->setBuddy(SpinBoxRychlost);

    TimerPrehravanie = new QTimer(Window);
    TimerPrehravanie->setObjectName("TimerPrehravanie");
    TimerPrehravanie->setInterval(Milisekundy(Rychlost.Seconds));
    connect(TimerPrehravanie, &QTimer::timeout, this, [this] { Tick(); });
    // The timer's interval follows every change of the box, even while playing.
    connect(SpinBoxRychlost, &QDoubleSpinBox::valueChanged, this,
            [this](double Sekundy) { TimerPrehravanie->setInterval(Milisekundy(Sekundy)); });

    connect(ButtonPrvy, &QPushButton::clicked, this, [this] { Position_.GoTo(0); });
    connect(ButtonPredosly, &QPushButton::clicked, this,
            [this] { Position_.GoTo(Position_.Current() - 1); });
    connect(ButtonDalsi, &QPushButton::clicked, this,
            [this] { Position_.GoTo(Position_.Current() + 1); });
    connect(ButtonPosledny, &QPushButton::clicked, this,
            [this] { Position_.GoTo(Position_.Last()); });
    connect(ButtonPrehrat, &QPushButton::clicked, this, [this] {
        if (Playing())
            Stop();
        else
            Start();
    });
}

void TStepControls::AddTo(QHBoxLayout& Row) const {
    // The explicit list type is needed because the braced list holds QPushButton pointers that are
    // added as QWidget pointers.
    for (QWidget* W : std::initializer_list<QWidget*>{ButtonPrvy, ButtonPredosly, ButtonDalsi,
                                                      ButtonPosledny, ButtonPrehrat})
        Row.addWidget(W);
    Row.addSpacing(12);
    Row.addWidget(LabelRychlost_);
    Row.addWidget(SpinBoxRychlost);
}

void TStepControls::Start() {
    if (!Position_.Playable())
        return;
    // Played to its end, it starts again from the first position.
    if (Position_.Current() < 0 || Position_.Current() == Position_.Last())
        Position_.GoTo(0);
    TimerPrehravanie->start();
    Update();
}

void TStepControls::Stop() {
    TimerPrehravanie->stop();
    Update();
}

bool TStepControls::Playing() const {
    return TimerPrehravanie->isActive();
}

void TStepControls::Tick() {
    // The position may have been moved to the end between ticks, so the check comes before the
    // step.
    if (Position_.Current() >= Position_.Last()) {
        Stop();
        return;
    }
    Position_.GoTo(Position_.Current() + 1);
    // Stopping right on reaching the last position resets the play button's text without waiting
    // for one more interval.
    if (Position_.Current() >= Position_.Last())
        Stop();
}

void TStepControls::Update() {
    const int Teraz = Position_.Current(), Posledna = Position_.Last();
    ButtonPrvy->setEnabled(Teraz > 0);
    ButtonPredosly->setEnabled(Teraz > 0);
    // Teraz >= 0 keeps these buttons disabled while no position is shown.
    ButtonDalsi->setEnabled(Teraz >= 0 && Teraz < Posledna);
    ButtonPosledny->setEnabled(Teraz >= 0 && Teraz < Posledna);
    ButtonPrehrat->setEnabled(Position_.Playable());
    ButtonPrehrat->setText(Playing() ? QStringLiteral("Zastaviť") : QStringLiteral("Prehrať"));
}

bool TStepControls::Key(int Key) {
    switch (Key) {
    case Qt::Key_Space:
        // click() does nothing on a disabled button, so Space, Left and Right follow the buttons'
        // states. The key still counts as handled.
        ButtonPrehrat->click();
        return true;
    case Qt::Key_Left:
        ButtonPredosly->click();
        return true;
    case Qt::Key_Right:
        ButtonDalsi->click();
        return true;
    case Qt::Key_Home:
        // Home and End call GoTo directly, so they work even when the First and Last buttons are
        // disabled.
        Position_.GoTo(0);
        return true;
    case Qt::Key_End:
        Position_.GoTo(Position_.Last());
        return true;
    default:
        return false;
    }
}
