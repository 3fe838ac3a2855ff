// Writing a file the user asked for, so that it is either complete or not there.
//
// The data goes into a temporary file beside the target (QSaveFile), which takes the
// target's place only when all of it was written: a failed write leaves whatever
// file was there untouched. The reason a file could not be written is one Slovak
// sentence.
#pragma once

#include <QString>
#include <functional>
#include <string>

class QIODevice;

// Writes Path through Write, which returns false when it could not write everything.
// Returns an empty text, or why the file was not written.
QString SaveFile(const QString& Path, const std::function<bool(QIODevice&)>& Write);

// The same, and when it fails, one warning through MessageDlg worded by Warning from
// the reason. Returns whether the file was written.
bool SaveFileOrWarn(const QString& Path, const std::function<bool(QIODevice&)>& Write,
                    const std::function<std::string(const QString& Reason)>& Warning);
