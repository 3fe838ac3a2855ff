// Qt's own texts that a user meets (the context menu of a text field, the buttons
// of message boxes and of the file dialog) in Slovak: from the translations of Qt
// installed on the system, and from our own table where that translation has no
// Slovak for a text (the standard buttons' "Cancel", "Close", "&Yes" of the platform
// theme, which the file dialog and the message boxes show).
#pragma once

// Installs the Slovak texts into the running application. Returns false when Qt's
// own translation is not installed: our table is installed all the same, so the
// standard buttons are Slovak either way.
bool InstallSlovakQtTexts();

// Our Slovak for Qt's text Source in Context, or nullptr where the table has none.
const char* SlovakQtText(const char* Context, const char* Source);
