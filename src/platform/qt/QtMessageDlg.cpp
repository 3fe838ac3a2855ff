/*
 * Shows a message as an application-modal QMessageBox with Slovak button texts. Its signature
 * matches TMessageDlgHandler, and the help context is ignored. Buttons are added from one table in
 * its order, the first one added becomes the default, and the pressed button is mapped back to a
 * result through the same table.
 */
#include "platform/qt/QtMessageDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

namespace {

QMessageBox::Icon IconOf(TMsgDlgType Type) {
    switch (Type) {
    case mtWarning:
        return QMessageBox::Warning;
    case mtError:
        return QMessageBox::Critical;
    case mtInformation:
        return QMessageBox::Information;
    case mtConfirmation:
        return QMessageBox::Question;
    case mtCustom:
        break;
    }
    // mtCustom and any value outside the enum get no icon.
    return QMessageBox::NoIcon;
}

struct TTlacidlo {
    TMsgDlgBtn Btn;
    QMessageBox::StandardButton Standard;
    const char* Text; // UTF-8
    const char* Meno; // the object name
};

// In the order of preference for the default button (Enter): the answer that goes on.
constexpr TTlacidlo Tlacidla[] = {
    {mbSave, QMessageBox::Save, "Uložiť", "ButtonUlozit"},
    {mbYes, QMessageBox::Yes, "Áno", "ButtonAno"},
    {mbOK, QMessageBox::Ok, "OK", "ButtonOk"},
    {mbDiscard, QMessageBox::Discard, "Neuložiť", "ButtonNeulozit"},
    {mbNo, QMessageBox::No, "Nie", "ButtonNie"},
    {mbCancel, QMessageBox::Cancel, "Zrušiť", "ButtonZrusit"},
};

} // namespace

int QtMessageDlg(const std::string& Text, TMsgDlgType Type, const TMsgDlgButtons& Buttons,
                 int32_t) {
    QMessageBox Box(IconOf(Type), QStringLiteral("Hešovanie"), QString::fromStdString(Text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    Box.setWindowModality(Qt::ApplicationModal);
    // No buttons still shows OK, in line with what NeutralResult answers for an empty set.
    const TMsgDlgButtons Dane = Buttons.Empty() ? TMsgDlgButtons{mbOK} : Buttons;
    bool Predvolene = false;
    for (const TTlacidlo& T : Tlacidla) {
        if (!Dane.Contains(T.Btn))
            continue;
        QPushButton* B = Box.addButton(T.Standard);
        B->setText(QString::fromUtf8(T.Text));
        B->setObjectName(QString::fromLatin1(T.Meno));
        if (!Predvolene) {
            Box.setDefaultButton(B);
            Predvolene = true;
        }
    }
    Box.exec();
    // clickedButton can be null when the box closes without a button press. The loop then matches
    // nothing, and the neutral answer of the shown set is returned.
    QAbstractButton* Stlacene = Box.clickedButton();
    for (const TTlacidlo& T : Tlacidla)
        if (Stlacene && Stlacene == Box.button(T.Standard))
            return ResultOf(T.Btn);
    return NeutralResult(Dane);
}
