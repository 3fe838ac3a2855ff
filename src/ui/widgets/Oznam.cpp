#include "ui/widgets/Oznam.h"

#include <QAccessible>
#include <QLabel>
#include <QString>

void OznamZmenu(QWidget* Widget) {
    QAccessibleEvent Udalost(Widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&Udalost);
}

void OznamText(QLabel* Label, const QString& Text) {
    // QLabel announces a new text itself, but only when it has none fixed and the
    // text really differs.
    const bool Sam = Label->text() != Text && Label->accessibleName().isEmpty();
    Label->setText(Text);
    if (!Sam)
        OznamZmenu(Label);
}
