// Test double for MessageDlg: records every message box instead of showing it, and
// restores the previous handler when it goes out of scope.
#pragma once

#include "platform/Dialogs.h"

#include <string>
#include <vector>

struct TZaznamSpravy {
    std::string Text;
    TMsgDlgType Typ;
    TMsgDlgButtons Tlacidla;
    int32_t Pomoc;
};

class MessageRecorder {
public:
    MessageRecorder() {
        Previous = SetMessageDlgHandler([this](const std::string& Text, TMsgDlgType Typ,
                                               const TMsgDlgButtons& Tlacidla, int32_t Pomoc) {
            Spravy.push_back({Text, Typ, Tlacidla, Pomoc});
            return mrOk;
        });
    }
    ~MessageRecorder() { SetMessageDlgHandler(Previous); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // The texts recorded since the last call, which clears them.
    std::vector<std::string> Take() {
        std::vector<std::string> Texty;
        for (const auto& S : Spravy)
            Texty.push_back(S.Text);
        Spravy.clear();
        return Texty;
    }

    std::vector<TZaznamSpravy> Spravy;

private:
    TMessageDlgHandler Previous;
};
