// Modal message boxes, as the program's operations report to the user.
//
// MessageDlg forwards to a replaceable handler. The desktop program installs one
// that shows a real modal box (platform/qt); tests install a recorder, so no test
// ever waits in a modal loop. Without a handler the message goes to stderr.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel };

// A set of buttons, written as {mbOK}.
class TMsgDlgButtons {
public:
    TMsgDlgButtons() = default;
    TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> Buttons) {
        for (TMsgDlgBtn B : Buttons)
            Bits |= Bit(B);
    }
    bool operator==(const TMsgDlgButtons&) const = default;

private:
    static unsigned Bit(TMsgDlgBtn B) { return 1u << static_cast<unsigned>(B); }
    unsigned Bits = 0;
};

// The result code of a message box answered with OK.
constexpr int mrOk = 1;

using TMessageDlgHandler = std::function<int(const std::string& Text, TMsgDlgType Type,
                                             const TMsgDlgButtons& Buttons, int32_t HelpCtx)>;

// Shows Text (UTF-8) and returns when the user has answered; the result is the button pressed.
int MessageDlg(const std::string& Text, TMsgDlgType Type, const TMsgDlgButtons& Buttons,
               int32_t HelpCtx);

// Installs Handler (an empty one restores the stderr fallback) and returns the previous one.
TMessageDlgHandler SetMessageDlgHandler(TMessageDlgHandler Handler);
