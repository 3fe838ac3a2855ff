// Writing a file the user asked for: through QSaveFile, so the file appears only when
// it is complete and a failed write leaves whatever was there untouched, and with one
// Slovak warning (through MessageDlg) when it cannot be written.
#pragma once

#include <QString>
#include <functional>
#include <string>

class QIODevice;

// Zapis writes the contents and returns false when it could not. Co names what is
// saved, as the warning's subject ("Údaje", "Obrázok"). Returns whether the file was
// written.
bool UlozSubor(const QString& Cesta, const std::function<bool(QIODevice&)>& Zapis,
               const std::string& Co);
