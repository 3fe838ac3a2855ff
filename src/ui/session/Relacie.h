// The main window's commands for history and sessions: Späť, Znova, Uložiť…,
// Otvoriť… with their shortcuts; Otvor also opens the session named on the command line.
//
// A table opened from a file or saved at least once is a document: its file is
// remembered, and the undo stack's clean state marks the step it was saved or opened
// at. Before such a table with changes since then is thrown away (Ukončiť hešovanie,
// opening another session, closing the window), SmieZahodit asks whether to save
// them. A table that was never saved or opened goes without a question.
#pragma once

#include <QObject>
#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;
class THistoria;
class TStavTabulky;

// The main window's controls these commands use; the window creates them.
struct TOvladaniaRelacie {
    QWidget* Okno; // the window whose shortcuts they are, parent of the dialogs
    QPushButton* Spat;
    QPushButton* Znova;
    QPushButton* Ulozit;
    QPushButton* Otvorit;
    QLineEdit* Cislo; // the number field, whose own undo keys give way to the table's
};

class TRelacie : public QObject {
    Q_OBJECT
public:
    // Wires the four buttons and their shortcuts; the history of Stav's table is made
    // and owned here.
    TRelacie(TStavTabulky& Stav, const TOvladaniaRelacie& Ovladania, QObject* Parent);
    ~TRelacie() override;

    THistoria& Historia() const { return *Historia_; }

    void ButtonSpatClick();
    void ButtonZnovaClick();
    void ButtonUlozitClick();
    void ButtonOtvoritClick();

    // Writes the current session to Cesta; warns and returns false when it cannot.
    bool Uloz(const QString& Cesta);
    // Opens the session in Cesta, replacing the current table; a file that cannot be
    // opened gets one warning and changes nothing. First SmieZahodit is asked. A long
    // open shows its progress after half a second, with Zrušiť; a cancelled open
    // changes nothing and warns of nothing. Returns whether it was opened.
    bool Otvor(const QString& Cesta);

    // Whether the current table may go: yes when there is none, when it is no
    // document or has no changes since it was saved or opened; otherwise the user is
    // asked "Relácia má neuložené zmeny. Uložiť ich?": Uložiť saves it to its file
    // (yes, unless that fails), Neuložiť says yes, Zrušiť (or any other answer) no.
    bool SmieZahodit();
    // The file of the current table, empty when it is no document.
    const QString& Dokument() const { return Dokument_; }
    // True when the current table is a document with changes since it was saved or
    // opened.
    bool MaNeulozeneZmeny() const;

    // The folder the next file dialog starts in.
    QString Priecinok() const;

    // The program closes: the current table, or the ended one Späť would bring back,
    // is kept for the next start (ui/session/PoslednaTabulka.h).
    void UchovajTabulku() const;
    // When a table was kept: the line "Obnoviť tabuľku z …" · "Zahodiť" at the top of
    // the window, shown in the not-started state. Obnoviť puts it back as it was (it
    // is no document); either button removes the line and the kept file.
    void PonukniUchovanu();
    QWidget* Ponuka() const { return Ponuka_; }

private:
    bool Nahraj(const QString& Cesta, bool AkoDokument);

    TStavTabulky& Stav_;
    TOvladaniaRelacie O_;
    THistoria* Historia_;
    QString Priecinok_;        // of the last session opened or saved
    QString Dokument_;         // the current table's file, when it is a document
    QString UkoncenyDokument_; // the file of the table ended last
    QWidget* Ponuka_ = nullptr;
};
