// Test double for MessageDlg: answers every message box at once and keeps what it was
// asked to show, so no test ever waits in a modal loop. A box is answered with the
// oldest result queued by Answer, or with OK when none is queued. The previous
// handler comes back when the recorder goes out of scope.
#pragma once

#include "platform/Dialogs.h"

#include <cstddef>
#include <cstdint>
#include <deque>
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
            if (Answers_.empty())
                return mrOk;
            const int Result = Answers_.front();
            Answers_.pop_front();
            return Result;
        });
    }
    ~TMessageRecorder() { SetMessageDlgHandler(Previous_); }
    TMessageRecorder(const TMessageRecorder&) = delete;
    TMessageRecorder& operator=(const TMessageRecorder&) = delete;

    // The next box not answered yet by an earlier Answer is answered with Result.
    void Answer(int Result) { Answers_.push_back(Result); }
    // How many queued answers no box has taken yet.
    std::size_t AnswersLeft() const { return Answers_.size(); }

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
    std::deque<int> Answers_;
};
