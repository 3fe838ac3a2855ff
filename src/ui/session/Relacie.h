// The main window's commands for history and sessions: Späť, Znova, Uložiť…,
// Otvoriť… with their shortcuts, and opening a session given at start.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class TFormMain;

class TRelacie : public QObject {
    Q_OBJECT
public:
    // Wires the four buttons of the main window (created there) and their shortcuts.
    explicit TRelacie(TFormMain& Okno);
    ~TRelacie() override;

    void ButtonSpatClick();
    void ButtonZnovaClick();
    void ButtonUlozitClick();
    void ButtonOtvoritClick();

    // Writes the current session to Cesta; warns and returns false when it cannot.
    bool Uloz(const QString& Cesta);
    // Opens the session in Cesta, replacing the current table; a file that cannot be
    // opened gets one warning and changes nothing. Returns whether it was opened.
    bool Otvor(const QString& Cesta);

    // The folder the next file dialog starts in.
    QString Priecinok() const;

private:
    TFormMain& Okno_;
    QString Priecinok_; // of the last session opened or saved
};

extern TRelacie* Relacie;

// The program's arguments without its name: none, or one session file to open. Other
// arguments get a line on stderr; the result is false then.
bool SpracujArgumenty(const QStringList& Argumenty);
