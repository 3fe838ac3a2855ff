// Changing texts that a screen reader should speak without the user moving the focus.
//
// A label without a fixed accessible name is heard by its text, and QLabel::setText
// tells the accessibility layer when the text changes. It says nothing when the new
// text equals the old one, yet a second "Správne." in a row is news for the student:
// OznamText announces it all the same.
#pragma once

class QLabel;
class QString;
class QWidget;

// Sets the label's text and sends a name change for it, also when the text stays.
void OznamText(QLabel* Label, const QString& Text);
// Sends a name change for a widget whose heard text has changed by other means.
void OznamZmenu(QWidget* Widget);
