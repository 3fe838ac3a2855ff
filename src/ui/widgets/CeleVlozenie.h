// A text field whose length limit never cuts what is put into it.
//
// QLineEdit keeps its maximum length by cutting an inserted text to what still fits:
// "+2147483647" pasted into a field of ten characters becomes "+214748364", another
// number, without a word. With this guard, a paste (keys, the middle button, the
// context menu), a drop or an input method's text that would not fit whole is
// refused whole: the field keeps its text and Odmietnute is called to tell the user.
// A single typed character beyond the limit is ignored, as the field always did.
#pragma once

#include <functional>

class QLineEdit;

void VkladajLenCele(QLineEdit* Pole, std::function<void()> Odmietnute);
