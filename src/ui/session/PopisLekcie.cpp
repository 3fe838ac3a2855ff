/*
 * The lesson bar shows the text that TextLekcie builds from the lesson's title and description,
 * set through Nastav. Its close button hides the bar and emits Zavreta, and Esc goes through that
 * same button. setVisible keeps the focus policy of the label and the button in step with the
 * bar's visibility.
 */
#include "ui/session/PopisLekcie.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

// Example: "A " and " B" give "A\nB"; an empty title gives the description alone, and both empty
// give an empty text, which makes Ma() false.
QString TextLekcie(const std::string& Nazov, const std::string& Popis) {
    const QString N = QString::fromStdString(Nazov).trimmed();
    const QString P = QString::fromStdString(Popis).trimmed();
    if (N.isEmpty())
        return P;
    return P.isEmpty() ? N : N + QLatin1Char('\n') + P;
}

TPopisLekcie::TPopisLekcie(QWidget* Parent)
    : QFrame(Parent), Popis_(new QLabel(this)), Zavriet_(new QToolButton(this)) {
    setObjectName(QStringLiteral("PopisLekcie"));
    setAccessibleDescription(QStringLiteral("Popis otvorenej lekcie"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette P = palette();
    // A fixed light background with black text keeps the bar readable whatever palette the window
    // has.
    P.setColor(QPalette::Window, QColor(0xff, 0xf8, 0xdc));
    P.setColor(QPalette::WindowText, Qt::black);
    setPalette(P);
    Popis_->setObjectName(QStringLiteral("PopisLekcieText"));
    Popis_->setWordWrap(true);
    Popis_->setTextFormat(Qt::PlainText);
    Popis_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Zavriet_->setObjectName(QStringLiteral("PopisLekcieZavriet"));
    Zavriet_->setText(QStringLiteral("×"));
    Zavriet_->setAccessibleName(QStringLiteral("Zavrieť popis lekcie"));
    Zavriet_->setToolTip(QStringLiteral("Skryje popis lekcie (Esc)"));
    Zavriet_->setAutoRaise(true);
    auto* L = new QHBoxLayout(this);
    L->setContentsMargins(8, 4, 8, 4);
    L->addWidget(Popis_, 1);
    L->addWidget(Zavriet_, 0, Qt::AlignTop);
    // The bar is hidden before Zavreta is emitted, so receivers already see it hidden.
    connect(Zavriet_, &QToolButton::clicked, this, [this] {
        hide();
        emit Zavreta();
    });
    hide();
}

void TPopisLekcie::Nastav(const std::string& Nazov, const std::string& Popis) {
    Text_ = TextLekcie(Nazov, Popis);
    Popis_->setText(Text_);
}

void TPopisLekcie::NastavOkrajVpravo(int Pixely) {
    // A negative width is taken as 0; the base right margin of 8 is always kept.
    layout()->setContentsMargins(8, 4, 8 + std::max(0, Pixely), 4);
}

void TPopisLekcie::setVisible(bool Visible) {
    QFrame::setVisible(Visible);
    Popis_->setFocusPolicy(Visible ? Qt::TabFocus : Qt::NoFocus);
    Zavriet_->setFocusPolicy(Visible ? Qt::TabFocus : Qt::NoFocus);
}

void TPopisLekcie::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        // click() sends Esc through the button's own path, so Zavreta is emitted here too.
        Zavriet_->click();
        return;
    }
    QFrame::keyPressEvent(Event);
}
