// Session files on disk: read from and written to JSON (written through
// ui/widgets/SaveFile.h, so a file is either complete or not there at all).
#pragma once

#include "session/Relacia.h"

#include <QString>
#include <functional>

class QIODevice;

// Reads and checks a session file (size, JSON, every field); shows nothing.
TProblem NacitajRelaciu(const QString& Cesta, TRelacia& Relacia);

// The session's file contents: UTF-8 JSON.
QByteArray TextRelacie(const TRelacia& Relacia);

// The folder the open dialog starts in when nothing was opened or saved yet: the
// installed example sessions, or the user's home.
QString PriecinokPrikladov();
