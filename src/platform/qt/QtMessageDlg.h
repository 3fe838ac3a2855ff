// The MessageDlg handler of the desktop program: a real modal QMessageBox.
//
// The box has the program's name as its title, the icon of the message's type and
// the buttons it was asked for, with Slovak texts of our own (OK, Áno, Nie, Zrušiť,
// Uložiť, Neuložiť) whatever translation Qt has; no buttons at all means OK. It is
// application-modal: no window of the program takes input until the user has
// answered. The result is the button pressed (ResultOf); Esc presses Zrušiť when it
// is offered, and a box closed without any button answers NeutralResult.
#pragma once

#include "platform/Dialogs.h"

#include <cstdint>
#include <string>

int QtMessageDlg(const std::string& Text, TMsgDlgType Type, const TMsgDlgButtons& Buttons,
                 int32_t HelpCtx);
