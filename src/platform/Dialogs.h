// Modal message boxes, as the program's operations report to the user.
//
// MessageDlg forwards to a replaceable handler. The desktop program installs one
// that shows a real modal box (platform/qt); tests install a recorder, so no test
// ever waits in a modal loop. Without a handler the message goes to stderr, and the
// answer is the one that changes nothing (see NeutralResult).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// mbSave and mbDiscard answer "save the changes?": Uložiť and Neuložiť.
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbSave, mbDiscard };

// A set of buttons, written as {mbOK}.
class TMsgDlgButtons {
public:
    TMsgDlgButtons() = default;
    TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> Buttons) {
        for (TMsgDlgBtn B : Buttons)
            Bits |= Bit(B);
    }
    TMsgDlgButtons& operator<<(TMsgDlgBtn B) {
        Bits |= Bit(B);
        return *this;
    }
    bool operator==(const TMsgDlgButtons&) const = default;
    bool Contains(TMsgDlgBtn B) const { return (Bits & Bit(B)) != 0; }
    bool Empty() const { return Bits == 0; }

private:
    static unsigned Bit(TMsgDlgBtn B) { return 1u << static_cast<unsigned>(B); }
    unsigned Bits = 0;
};

// The result of a message box: the button pressed (mrNone: none was).
constexpr int mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7, mrSave = 12, mrDiscard = 13;

// The result of pressing B.
int ResultOf(TMsgDlgBtn B);
// The answer that changes nothing, for a box nobody could answer: Zrušiť when it is
// offered, else Nie, else OK (also for no buttons at all, which shows OK).
int NeutralResult(const TMsgDlgButtons& Buttons);

using TMessageDlgHandler = std::function<int(const std::string& Text, TMsgDlgType Type,
                                             const TMsgDlgButtons& Buttons, int32_t HelpCtx)>;

// Shows Text (UTF-8) and returns when the user has answered; the result is the button pressed.
int MessageDlg(const std::string& Text, TMsgDlgType Type, const TMsgDlgButtons& Buttons,
               int32_t HelpCtx);

// Installs Handler (an empty one restores the stderr fallback) and returns the previous one.
TMessageDlgHandler SetMessageDlgHandler(TMessageDlgHandler Handler);
