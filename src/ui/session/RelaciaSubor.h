// Files on disk: a session read from and written to JSON, and any file written so
// that it is either complete or not there at all.
#pragma once

#include "session/Relacia.h"

#include <QString>
#include <functional>

class QIODevice;

// Reads and checks a session file (size, JSON, every field); shows nothing.
TProblem NacitajRelaciu(const QString& Cesta, TRelacia& Relacia);

// The session's file contents: UTF-8 JSON.
QByteArray TextRelacie(const TRelacia& Relacia);

// Writes a file through Zapis into a temporary file that replaces Cesta only when all
// of it was written. Returns an empty text, or one Slovak sentence saying why the file
// could not be written (the old file, if any, is then untouched).
QString ZapisSubor(const QString& Cesta, const std::function<bool(QIODevice&)>& Zapis);

// The folder the open dialog starts in when nothing was opened or saved yet: the
// installed example sessions, or the user's home.
QString PriecinokPrikladov();
