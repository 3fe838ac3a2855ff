// Presentation mode of the main window, for a projector: F5 (or "Prezentácia" in the
// picture's menu) puts the window in full screen with the picture at "Prispôsobiť"
// and only two things on the screen: a caption band above the table and the table.
// The band, in large type, holds the last command and its outcome, the trace step
// shown and the table's values (picture/Titulok.h), the lesson's title and
// description, the program's short messages (not found, duplicate, refused), which
// need no click there, and the number entry: a field with Pridať, Odstrániť and Nájsť
// that act through the window's own field and buttons. The right-hand column and the
// status bar are hidden while it lasts; Esc or F5 again brings back the window's
// place, size, zoom, every control it hid and the focus it had.
//
// The keys a presentation clicker sends work whatever has the focus in any window of
// the program (a modal dialog and the comparison window keep their own): Page Down
// and Page Up step the trace, B or . black the screen and W or , whiten it (any key
// brings the picture back), F5 and Esc end. Right or Space, Left, Home and End step as
// well while no text field has the focus; in a text field they edit it. The steps go
// through the trace window's own stepping (ChodNaKrok), so both always agree. Outside
// presentation mode Space and, in closed hashing, Left/Right step while the picture
// has the focus, and F5 enters presentation from every window of the program.
//
// A lesson's title and description (a session file's optional members) go into the
// band while presenting and into a bar above the picture otherwise (PopisLekcie.h).
#pragma once

#include "platform/Dialogs.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QWidget;
class TFormPriebeh;
class TImageView;
class TPopisLekcie;
class TStavTabulky;

class TPrezentacia : public QObject {
    Q_OBJECT
public:
    struct TOkolie {
        QWidget& Okno; // the window put in full screen, and whose shortcuts step
        TImageView& Obraz;
        const TStavTabulky& Stav;
        std::function<TFormPriebeh*()> Priebeh; // the trace window, built when first asked
        std::function<const TFormPriebeh*()> PriebehAkJe; // or nullptr while never built
        QLineEdit& Cislo;    // the window's number field and its three commands, which the
        QPushButton& Pridat; // band's entry works through
        QPushButton& Odstranit;
        QPushButton& Najst;
    };

    // Adds its entry to Menu (the picture's context menu) and its keys to the program.
    TPrezentacia(TOkolie Okolie, QMenu* Menu);
    ~TPrezentacia() override;

    bool Zapnuta() const { return Zapnuta_; }
    // Called with true once presentation has begun and with false just before it ends,
    // for what the window turns on only in front of a class.
    void PriPrepnuti(std::function<void(bool Zapnuta)> F) { PriPrepnuti_ = std::move(F); }
    void Prepni();
    void Zapni();
    void Vypni();
    // One of the stepping keys; true when it was one and acted.
    bool Klaves(int Key);

    // The lesson just opened: in the band while presenting, else in the bar above the
    // picture. Empty texts take the lesson away.
    void UkazLekciu(const std::string& Nazov, const std::string& Popis);

    // What the band shows (for the window's readers and tests).
    QWidget* Pas() const { return Pas_; }
    QLineEdit* PoleCisla() const { return PasCislo_; }
    QString TextTitulku() const;
    QString TextSpravy() const;
    // The black or white screen, or nullptr while it is not up.
    QWidget* Zaclona() const;
    TPopisLekcie* Lista() const { return Lista_; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool KlavesProgramu(QObject* Watched, QEvent* Event);
    bool NasaOkno(const QWidget* Okno) const;
    void Zaclon(bool Biela);
    void Odclon();
    void Prikaz(QPushButton& Tlacidlo);
    void UkazSpravu(const std::string& Text);
    void PolozPas(); // the band's height, place and the picture's reserve
    void PolozListu();
    void ObnovTitulok();
    void ObnovCiary();
    // While the trace window is hidden, the step is shown on the picture from here.
    void ObnovZvyraznenie();

    TOkolie Okolie_;
    QObject* Obraz_ = nullptr; // the picture, whose keys step outside presentation mode
    QAction* Akcia_;
    QTimer* Sledovanie_; // the caption follows commands and steps while presenting
    bool Zapnuta_ = false;
    std::function<void(bool)> PriPrepnuti_;
    QRect Geometria_;
    bool Maximalizovane_ = false;
    std::int32_t Percenta_ = 100;
    bool Prisposobene_ = false;
    std::vector<std::string> Titulok_;
    std::uint64_t Vrstva_ = 0;

    // The band and its parts.
    QWidget* Pas_ = nullptr;
    QLabel* PasLekcia_ = nullptr;
    QLabel* PasTitulok_ = nullptr;
    QLabel* PasSprava_ = nullptr;
    QLabel* PasPopisCisla_ = nullptr;
    QLineEdit* PasCislo_ = nullptr;
    std::vector<QPushButton*> PasTlacidla_;
    QWidget* Zaclona_ = nullptr;
    QPointer<QWidget> PredZaclonou_; // the focus the black or white screen took
    TPopisLekcie* Lista_ = nullptr;
    bool ListaZavreta_ = false; // the user closed the bar of this lesson

    // What presentation hid and took, given back as it was.
    std::vector<QPointer<QWidget>> Skryte_;
    QPointer<QWidget> Fokus_;
    TMessageDlgHandler PredoslaSprava_;
    std::string Prikaz_;        // the command being run from the band, e.g. "Nájsť 57"
    std::string Nazov_, Popis_; // the lesson's
    bool LekciaVPase_ = false;  // the lesson is shown in the band until the next command
};
