// Saving a file the user asked for: where it goes, and writing it so that it is either
// complete or not there.
//
// KamUlozit asks for the name. The dialog knows the suffix of every file type it
// offers (QFileDialog::setDefaultSuffix, following the type chosen), and the suffix is
// added before anything is checked, so "lekcia" typed for a session is "lekcia.hesovanie"
// from the first moment. Whether that name is taken is asked by this program itself,
// through MessageDlg, after the dialog has closed: the question covers the name the file
// will really get, whatever file dialog the desktop provides (a native one may not add
// suffixes, and it could not be asked the question).
//
// SaveFile writes into a temporary file beside the target (QSaveFile), which takes the
// target's place only when all of it was written: a failed write leaves whatever file
// was there untouched. The reason a file could not be written is one Slovak sentence.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class QIODevice;
class QWidget;

// The suffix a name filter such as "Obrázok PNG (*.png)" stands for ("png"), or empty.
QString PriponaFiltra(const QString& Filter);

// Path with the suffix of Filter added, unless its file name ends with the suffix of
// one of Filtre already ("lekcia" and "lekcia.v2" get it, "lekcia.hesovanie" does not).
QString SPriponou(const QString& Path, const QString& Filter, const QStringList& Filtre);

// Asks for the file to save under: Nadpis is the dialog's title, Navrh the path it
// proposes, Filtre its file types (the first one chosen). A name typed without one of
// their suffixes gets the chosen type's. When that file exists already, "Súbor „…“ už existuje.
// Nahradiť ho?" is asked; Nie brings the dialog back. Returns the absolute path, or an
// empty text when the user cancelled; Filter, when given, gets the type chosen.
QString KamUlozit(QWidget* Okno, const QString& Nadpis, const QString& Navrh,
                  const QStringList& Filtre, QString* Filter = nullptr);

// Whether Path may be written: yes when no file is there, otherwise the user is asked
// whether to replace it (a folder of that name is left to SaveFile to refuse).
bool SmieNahradit(const QString& Path);

// Writes Path through Write, which returns false when it could not write everything.
// Returns an empty text, or why the file was not written.
QString SaveFile(const QString& Path, const std::function<bool(QIODevice&)>& Write);

// The same, and when it fails, one warning through MessageDlg worded by Warning from
// the reason. Returns whether the file was written.
bool SaveFileOrWarn(const QString& Path, const std::function<bool(QIODevice&)>& Write,
                    const std::function<std::string(const QString& Reason)>& Warning);
