/*
 * Routes every message box through one process-wide handler, kept in a function-local static
 * created on first use. MessageDlg asks it, SetMessageDlgHandler swaps it, and with none installed
 * the text goes to stderr with the neutral answer.
 */
#include "platform/Dialogs.h"

#include <cstdio>
#include <utility>

namespace {

TMessageDlgHandler& CurrentHandler() {
    static TMessageDlgHandler Handler;
    return Handler;
}

} // namespace

int ResultOf(TMsgDlgBtn B) {
    switch (B) {
    case mbYes:
        return mrYes;
    case mbNo:
        return mrNo;
    case mbOK:
        return mrOk;
    case mbCancel:
        return mrCancel;
    case mbSave:
        return mrSave;
    case mbDiscard:
        return mrDiscard;
    }
    // Reached only for a value outside the enum, since every case returns.
    return mrNone;
}

int NeutralResult(const TMsgDlgButtons& Buttons) {
    if (Buttons.Contains(mbCancel))
        return mrCancel;
    if (Buttons.Contains(mbNo))
        return mrNo;
    return mrOk;
}

int MessageDlg(const std::string& Text, TMsgDlgType Type, const TMsgDlgButtons& Buttons,
               int32_t HelpCtx) {
    // Copy first: a handler may install another one while it runs.
    TMessageDlgHandler Handler = CurrentHandler();
    if (Handler)
        return Handler(Text, Type, Buttons, HelpCtx);
    std::fprintf(stderr, "%s\n", Text.c_str());
    return NeutralResult(Buttons);
}

TMessageDlgHandler SetMessageDlgHandler(TMessageDlgHandler Handler) {
    // The previous handler is returned, which lets a caller put it back when done.
    return std::exchange(CurrentHandler(), std::move(Handler));
}
