/*
 * Builds the views window: one check box per view action, mirroring the action both ways, a list
 * of the views' numbers as text, and a close button. The window holds no view state: every change
 * goes through the actions owned by TPohlady, and NastavRiadky only replaces the list's lines. The
 * button and Esc hide the window, so the object and its place survive for the next Ukaz.
 */
#include "ui/analysis/UnitPohlady.h"

#include "ui/widgets/ToolWindowPlace.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

TFormPohlady::TFormPohlady(const std::array<QAction*, 5>& Akcie, QWidget* Parent)
    : QWidget(Parent, Qt::Window) {
    setObjectName(QStringLiteral("FormPohlady"));
    setWindowTitle(QStringLiteral("Pohľady na tabuľku"));
    setAccessibleName(windowTitle());

    auto* Hlavny = new QVBoxLayout(this);
    auto* Volby = new QHBoxLayout;
    // Same order as the actions array passed in.
    static const char* const Mena[] = {"CheckBoxZhluky", "CheckBoxDosah", "CheckBoxPosun",
                                       "CheckBoxDopad", "CheckBoxZmazane"};
    for (std::size_t I = 0; I < Akcie.size(); ++I) {
        QAction* A = Akcie[I];
        auto* C = new QCheckBox(A->text(), this);
        C->setObjectName(QString::fromLatin1(Mena[I]));
        C->setAccessibleName(A->text());
        // The action's tooltip followed by its shortcut in parentheses, in the platform's
        // notation.
        C->setToolTip(A->toolTip() + QStringLiteral(" (") +
                      A->shortcut().toString(QKeySequence::NativeText) + QStringLiteral(")"));
        C->setAccessibleDescription(C->toolTip());
        C->setChecked(A->isChecked());
        C->setEnabled(A->isEnabled());
        // Both ways, so the menu, the shortcut and the box always show the same.
        connect(C, &QCheckBox::toggled, A, &QAction::setChecked);
        // No endless loop: setChecked with the state already set emits no toggled signal.
        connect(A, &QAction::toggled, C, &QCheckBox::setChecked);
        // changed fires on enabling too, so the box greys out with its action when hashing ends.
        connect(A, &QAction::changed, C, [C, A] { C->setEnabled(A->isEnabled()); });
        Volby->addWidget(C);
        CheckBoxPohlad[I] = C;
    }
    Volby->addStretch(1);
    // The shortcuts work here too.
    for (QAction* A : Akcie)
        addAction(A);
    Hlavny->addLayout(Volby);

    ListPohlady = new QListWidget(this);
    ListPohlady->setObjectName(QStringLiteral("ListPohlady"));
    ListPohlady->setAccessibleName(QStringLiteral("Čísla pohľadov"));
    ListPohlady->setAccessibleDescription(
        QStringLiteral("Čo zapnuté pohľady ukazujú na tabuľke, vypísané ako text"));
    ListPohlady->setWordWrap(true);
    ListPohlady->setSelectionMode(QAbstractItemView::SingleSelection);
    Hlavny->addWidget(ListPohlady, 1);

    ButtonZavriet = new QPushButton(QStringLiteral("Zavrieť"), this);
    ButtonZavriet->setObjectName(QStringLiteral("ButtonZavriet"));
    ButtonZavriet->setAccessibleName(QStringLiteral("Zavrieť"));
    ButtonZavriet->setToolTip(QStringLiteral("Skryje okno (Esc)"));
    ButtonZavriet->setAutoDefault(false);
    auto* Dole = new QHBoxLayout;
    Dole->addStretch(1);
    Dole->addWidget(ButtonZavriet);
    Hlavny->addLayout(Dole);
    // Hidden rather than closed: the window object and its place stay for the next Ukaz.
    connect(ButtonZavriet, &QPushButton::clicked, this, &QWidget::hide);

    resize(620, 360);
}

void TFormPohlady::Ukaz() {
    // First showing: beside the main window, lower than the trace window, where the
    // screen has room, else over its picture; later showings keep the user's place.
    if (parentWidget())
        PlaceBesideOnce(*this, *parentWidget(), 120, Umiestnene_);
    show();
    raise();
    activateWindow();
}

void TFormPohlady::NastavRiadky(const std::vector<std::string>& Riadky) {
    QStringList Texty;
    for (const std::string& R : Riadky)
        Texty << QString::fromStdString(R);
    QStringList Teraz;
    for (int I = 0; I < ListPohlady->count(); ++I)
        Teraz << ListPohlady->item(I)->text();
    // Same lines: the list, its selection and its scrolling stay untouched.
    if (Texty == Teraz)
        return;
    const int Riadok = ListPohlady->currentRow();
    ListPohlady->clear();
    ListPohlady->addItems(Texty);
    // The old row is kept, clamped to the new length: row 4 with three new lines becomes row 2,
    // and an empty list gives -1, no current row.
    if (Riadok >= 0)
        ListPohlady->setCurrentRow(std::min(Riadok, ListPohlady->count() - 1));
}

void TFormPohlady::keyPressEvent(QKeyEvent* Event) {
    // Only a bare Esc hides the window; every other key goes on to QWidget.
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        hide();
        return;
    }
    QWidget::keyPressEvent(Event);
}
