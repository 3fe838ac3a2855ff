/*
 * Sizes a wrapping label by a line count instead of its text: the width hint is always 100 and
 * ignored by layouts, and the height is fixed at lines times line spacing plus margins.
 */
#include "ui/comparison/StalyPopis.h"

#include <QFontMetrics>

TStalyPopis::TStalyPopis(int Riadky, QWidget* Parent) : QLabel(Parent), Riadky_(Riadky) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void TStalyPopis::NastavRiadky(int Riadky) {
    if (Riadky == Riadky_)
        return;
    Riadky_ = Riadky;
    updateGeometry();
}

QSize TStalyPopis::sizeHint() const {
    const QMargins M = contentsMargins();
    return {100, Riadky_ * fontMetrics().lineSpacing() + M.top() + M.bottom() + 2 * margin()};
}

QSize TStalyPopis::minimumSizeHint() const {
    return sizeHint();
}
