#include "platform/Dialogs.h"

#include <cstdio>
#include <utility>

namespace {

TMessageDlgHandler& CurrentHandler() {
    static TMessageDlgHandler Handler;
    return Handler;
}

} // namespace

int MessageDlg(const std::string& Text, TMsgDlgType Type, const TMsgDlgButtons& Buttons,
               int32_t HelpCtx) {
    // Copy first: a handler may install another one while it runs.
    TMessageDlgHandler Handler = CurrentHandler();
    if (Handler)
        return Handler(Text, Type, Buttons, HelpCtx);
    std::fprintf(stderr, "%s\n", Text.c_str());
    return mrOk;
}

TMessageDlgHandler SetMessageDlgHandler(TMessageDlgHandler Handler) {
    return std::exchange(CurrentHandler(), std::move(Handler));
}
