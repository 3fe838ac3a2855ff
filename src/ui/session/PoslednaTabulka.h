// The table the program was closed with, kept for the next start.
//
// Closing the window with a table (or right after ending one, which Späť would still
// bring back) writes that table as a session into one file in the user's data folder
// (QStandardPaths::AppDataLocation), atomically, in place of the one before: there is
// never more than one such file, and it is bounded as any session is. The next start
// offers it in the not-started state (TPonukaObnovenia): restored, it is the table it
// was, with its history; discarded, the file goes.
#pragma once

#include "session/Relacia.h"

#include <QDateTime>
#include <QString>

// Where the kept table lives (the folder need not exist yet).
QString CestaPoslednejTabulky();

// Keeps Relacia as the table to offer at the next start; a long history is kept folded
// as any session is saved (THistoria::Relacia). A session that still has more changes
// than a file may, or would make a file over its bound, keeps nothing (and takes back
// an older table, which would no longer be the last). Returns whether it was kept.
bool UchovajTabulku(const TRelacia& Relacia);

// When a kept table is there: when it was kept. An invalid time otherwise.
QDateTime KedyUchovana();

// Removes the kept table, if any.
void ZahodUchovanuTabulku();
