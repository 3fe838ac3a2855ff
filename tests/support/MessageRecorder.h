// Test double for MessageDlg: answers every message box with OK at once and keeps
// what it was asked to show, so no test ever waits in a modal loop. The previous
// handler comes back when the recorder goes out of scope.
#pragma once

#include "platform/Dialogs.h"

#include <cstdint>
#include <string>
#include <vector>

// One message box the program asked for.
struct TSprava {
    std::string Text;
    TMsgDlgType Type;
    TMsgDlgButtons Buttons;
    int32_t HelpCtx;
};

class TMessageRecorder {
public:
    TMessageRecorder() {
        Previous_ = SetMessageDlgHandler([this](const std::string& Text, TMsgDlgType Type,
                                                const TMsgDlgButtons& Buttons, int32_t HelpCtx) {
            Messages.push_back({Text, Type, Buttons, HelpCtx});
            return mrOk;
        });
    }
    ~TMessageRecorder() { SetMessageDlgHandler(Previous_); }
    TMessageRecorder(const TMessageRecorder&) = delete;
    TMessageRecorder& operator=(const TMessageRecorder&) = delete;

    // The texts shown since the last call, which forgets them.
    std::vector<std::string> Take() {
        std::vector<std::string> Texts;
        for (const TSprava& M : Messages)
            Texts.push_back(M.Text);
        Messages.clear();
        return Texts;
    }

    std::vector<TSprava> Messages;

private:
    TMessageDlgHandler Previous_;
};
