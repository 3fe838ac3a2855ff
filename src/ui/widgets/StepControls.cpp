#include "ui/widgets/StepControls.h"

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

QPushButton* NoveTlacidlo(QWidget* Rodic, const char* Meno, const QString& Text,
                          const QString& Nazov, const QString& Tip) {
    auto* B = new QPushButton(Text, Rodic);
    B->setObjectName(Meno);
    B->setAccessibleName(Nazov);
    B->setToolTip(Tip);
    B->setAutoDefault(false);
    return B;
}

// A media symbol as text where the window's font has it, otherwise the style's icon.
QPushButton* Symbol(QPushButton* B, char32_t Znak, QStyle::StandardPixmap Ikona) {
    if (QFontMetrics(B->font()).inFontUcs4(static_cast<uint>(Znak))) {
        B->setText(QString::fromUcs4(&Znak, 1));
    } else {
        B->setText({});
        B->setIcon(B->style()->standardIcon(Ikona));
    }
    return B;
}

int Milisekundy(double Sekundy) {
    return static_cast<int>(Sekundy * 1000 + 0.5);
}

} // namespace

TStepControls::TStepControls(QWidget* Window, const TTexts& Texts, const TSpeed& Rychlost,
                             TPosition Position)
    : QObject(Window), Position_(std::move(Position)) {
    First = Symbol(NoveTlacidlo(Window, "ButtonPrvy", {}, Texts.FirstName, Texts.FirstTip),
                   U'\u23EE', QStyle::SP_MediaSkipBackward);
    Previous =
        Symbol(NoveTlacidlo(Window, "ButtonPredosly", {}, Texts.PreviousName, Texts.PreviousTip),
               U'\u25C0', QStyle::SP_MediaSeekBackward);
    Next = Symbol(NoveTlacidlo(Window, "ButtonDalsi", {}, Texts.NextName, Texts.NextTip), U'\u25B6',
                  QStyle::SP_MediaSeekForward);
    Last = Symbol(NoveTlacidlo(Window, "ButtonPosledny", {}, Texts.LastName, Texts.LastTip),
                  U'\u23ED', QStyle::SP_MediaSkipForward);
    Play = NoveTlacidlo(Window, "ButtonPrehrat", QStringLiteral("Prehrať"), Texts.PlayName,
                        Texts.PlayTip);
    // The four step buttons alike, whether they show a symbol or an icon.
    for (QPushButton* B : {First, Previous, Next, Last})
        B->setFixedWidth(B->fontMetrics().height() * 3);

    SpeedLabel = new QLabel(QStringLiteral("&Rýchlosť:"), Window);
    SpeedLabel->setObjectName("LabelRychlost");
    Speed = new QDoubleSpinBox(Window);
    Speed->setObjectName("SpinBoxRychlost");
    Speed->setLocale(QLocale(QLocale::Slovak, QLocale::Slovakia));
    Speed->setRange(Rychlost.Minimum, Rychlost.Maximum);
    Speed->setSingleStep(Rychlost.Step);
    Speed->setDecimals(2);
    Speed->setSuffix(QStringLiteral(" s"));
    Speed->setValue(Rychlost.Seconds);
    Speed->setAccessibleName(QStringLiteral("Čas jedného kroku pri prehrávaní"));
    Speed->setToolTip(QStringLiteral("Koľko sekúnd trvá jeden krok pri prehrávaní"));
    SpeedLabel->setBuddy(Speed);

    Timer = new QTimer(Window);
    Timer->setObjectName("TimerPrehravanie");
    Timer->setInterval(Milisekundy(Rychlost.Seconds));
    connect(Timer, &QTimer::timeout, this, [this] { Tick(); });
    connect(Speed, &QDoubleSpinBox::valueChanged, this,
            [this](double Sekundy) { Timer->setInterval(Milisekundy(Sekundy)); });

    connect(First, &QPushButton::clicked, this, [this] { Position_.GoTo(0); });
    connect(Previous, &QPushButton::clicked, this,
            [this] { Position_.GoTo(Position_.Current() - 1); });
    connect(Next, &QPushButton::clicked, this, [this] { Position_.GoTo(Position_.Current() + 1); });
    connect(Last, &QPushButton::clicked, this, [this] { Position_.GoTo(Position_.Last()); });
    connect(Play, &QPushButton::clicked, this, [this] {
        if (Playing())
            Stop();
        else
            Start();
    });
}

void TStepControls::AddTo(QHBoxLayout& Row) const {
    for (QWidget* W : std::initializer_list<QWidget*>{First, Previous, Next, Last, Play})
        Row.addWidget(W);
    Row.addSpacing(12);
    Row.addWidget(SpeedLabel);
    Row.addWidget(Speed);
}

void TStepControls::Start() {
    if (!Position_.Playable())
        return;
    // Played to its end, it starts again from the first position.
    if (Position_.Current() < 0 || Position_.Current() == Position_.Last())
        Position_.GoTo(0);
    Timer->start();
    Update();
}

void TStepControls::Stop() {
    Timer->stop();
    Update();
}

bool TStepControls::Playing() const {
    return Timer->isActive();
}

void TStepControls::Tick() {
    if (Position_.Current() >= Position_.Last()) {
        Stop();
        return;
    }
    Position_.GoTo(Position_.Current() + 1);
    if (Position_.Current() >= Position_.Last())
        Stop();
}

void TStepControls::Update() {
    const int Teraz = Position_.Current(), Posledna = Position_.Last();
    First->setEnabled(Teraz > 0);
    Previous->setEnabled(Teraz > 0);
    Next->setEnabled(Teraz >= 0 && Teraz < Posledna);
    Last->setEnabled(Teraz >= 0 && Teraz < Posledna);
    Play->setEnabled(Position_.Playable());
    Play->setText(Playing() ? QStringLiteral("Zastaviť") : QStringLiteral("Prehrať"));
}

bool TStepControls::Key(int Key) {
    switch (Key) {
    case Qt::Key_Space:
        Play->click();
        return true;
    case Qt::Key_Left:
        Previous->click();
        return true;
    case Qt::Key_Right:
        Next->click();
        return true;
    case Qt::Key_Home:
        Position_.GoTo(0);
        return true;
    case Qt::Key_End:
        Position_.GoTo(Position_.Last());
        return true;
    default:
        return false;
    }
}
