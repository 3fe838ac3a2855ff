// Qt's own texts that a user meets (the context menu of a text field, the buttons
// of message boxes) in Slovak, from the translations of Qt installed on the system.
#pragma once

// Installs Qt's Slovak translation into the running application. Returns false,
// leaving Qt's texts in English, when the translation is not installed.
bool InstallSlovakQtTexts();
