// A label whose size does not follow its text: room for a given number of lines at
// any width, the text wrapped into it. The lanes' words change with every step; a
// plain word-wrapped label would have the whole window laid out again each time (its
// height for each width is a text layout), which costs more than the step itself.
// The text is still the label's text, so a screen reader reads it as it changes.
#pragma once

#include <QLabel>

class TStalyPopis : public QLabel {
    Q_OBJECT
public:
    explicit TStalyPopis(int Riadky, QWidget* Parent = nullptr);

    // Room for this many lines from now on.
    void NastavRiadky(int Riadky);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return false; }
    int heightForWidth(int) const override { return -1; }

private:
    int Riadky_;
};
