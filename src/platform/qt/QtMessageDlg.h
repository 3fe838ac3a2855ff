// The MessageDlg handler of the desktop program: a real modal QMessageBox.
//
// The box has the program's name as its title, the icon of the message's type and
// one OK button (the program asks for no other), whose text comes from Qt's own
// translation. It is application-modal: no window of the program takes input until
// the user has answered, and then it returns mrOk.
#pragma once

#include "platform/Dialogs.h"

#include <cstdint>
#include <string>

int QtMessageDlg(const std::string& Text, TMsgDlgType Type, const TMsgDlgButtons& Buttons,
                 int32_t HelpCtx);
