// The main window: the drawing of the current table, the number commands, the
// start/end button and the status bar.
//
// The window is in one of two states. Not started: no table, the number field and
// the commands disabled, status panel 0 "nespustené". Started: one table in
// Hesovanie, drawn in Image1, the commands enabled and the six status panels
// describing it. SpustiHesovanie (called by the settings dialog's OK) enters the
// started state, UkonciHesovanie leaves it. The start/end button and closing the
// window first let the session commands ask about a document's unsaved changes
// (TRelacie::SmieZahodit); a table never saved or opened ends at once.
//
// The window creates the table's state (ui/state/StavTabulky.h) first, the one owner
// of Hesovanie, and follows its signals; then the history and session commands. The
// tool windows (trace, practice, experiment) are created the first time they are
// needed and connected then; what they need before that, the state keeps.
//
// The controls are laid out by anchors from their places at the design client size
// (884 x 662), so the layout follows whatever client size the window system gives.
#pragma once

#include "hashing/Priebeh.h"
#include "hashing/UnitHash.h"
#include "ui/state/StavTabulky.h"
#include "ui/widgets/AnchorLayout.h"

#include <QSize>
#include <QWidget>
#include <cstdint>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TFormExperiment;
class TFormPrecvicovanie;
class TFormPriebeh;
class THistoria;
class TImageView;
class TRelacie;
class TPohlady;
class TPrezentacia;
class TStatusBar;
struct TLekcia;
class TWindowFrame;

class TFormMain : public QWidget {
    Q_OBJECT
public:
    explicit TFormMain(QWidget* Parent = nullptr);
    ~TFormMain() override;

    // Controls, each with its field name as object name.
    QPushButton* ButtonVyberHesovanie;
    TImageView* Image1;
    QPushButton* ButtonZavriet;
    QLineEdit* EditCislo;
    QPushButton* ButtonPridat;
    QPushButton* ButtonOdstranit;
    QPushButton* ButtonNajst;
    QLabel* LabelCislo;
    TStatusBar* StatusBar;
    QPushButton* ButtonVyprazdnit;
    QPushButton* ButtonPriebeh;       // shows the trace window of the last command
    QPushButton* ButtonPrecvicovanie; // shows the practice window
    QPushButton* ButtonExperiment;    // shows the experiment window; needs no table
    QPushButton* ButtonSpat;          // undo, redo and sessions (ui/session/Relacie.h)
    QPushButton* ButtonZnova;
    QPushButton* ButtonUlozit;
    QPushButton* ButtonOtvorit;
    QPushButton* ButtonZmensit; // the zoom row: −, the zoom (click: fit), +
    QPushButton* ButtonPriblizenie;
    QPushButton* ButtonZvacsit;
    QPushButton* ButtonPorovnanie;                   // shows the comparison window; needs no table
    class TFormPorovnanie* FormPorovnanie = nullptr; // made the first time it is shown

    void ButtonVyberHesovanieClick(QObject* Sender);
    void FormResize(QObject* Sender);
    void FormCanResize(QObject* Sender, int& NewWidth, int& NewHeight, bool& Resize);
    void ButtonZavrietClick(QObject* Sender);
    void FormCloseQuery(QObject* Sender, bool& CanClose);
    void ButtonPridatClick(QObject* Sender);
    void ButtonOdstranitClick(QObject* Sender);
    void ButtonNajstClick(QObject* Sender);
    void FormShow(QObject* Sender);
    void ButtonVyprazdnitClick(QObject* Sender);
    void EditCisloKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void ButtonPriebehClick(QObject* Sender);
    void ButtonPrecvicovanieClick(QObject* Sender);
    void ButtonExperimentClick(QObject* Sender);

    // Pridať, Odstrániť or Nájsť of Cislo, already checked, Zadane being its text as
    // typed: the table acts, the window redraws and the trace follows, exactly as for
    // the command buttons, which come here too.
    void VykonajOperaciu(TOperacia Operacia, int32_t Cislo, const std::string& Zadane);

    // The smallest outer size of the window.
    static constexpr QSize MinimumOuterSize{900, 700};
    // The window with the frame its window manager puts around it, on the screen.
    QRect OuterGeometry() const;

    // Redraws the table and brings the changing status panels up to date.
    void ObnovPoZmene();

    // The current table's owner, the undo history and the session commands.
    TStavTabulky& Stav() const { return *Stav_; }
    THistoria& Historia() const;
    TRelacie& Relacie() const { return *Relacie_; }
    // The tool windows, each created (hidden) the first time it is asked for.
    TFormPriebeh* FormPriebeh();
    // The trace window if it was built already, else nullptr (building it takes a while).
    TFormPriebeh* FormPriebehAkJe() const { return Priebeh_; }
    TFormPrecvicovanie* FormPrecvicovanie();
    TFormExperiment* FormExperiment();

    // Presentation mode (F5) and the analysis views over the picture.
    TPrezentacia& Prezentacia() const { return *Prezentacia_; }
    TPohlady& Pohlady() const { return *Pohlady_; }

protected:
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    enum class TPrikaz { Pridat, Odstranit, Najst };
    // Pridať, Odstrániť and Nájsť: check and read the number, then run the command.
    void VykonajPrikaz(TPrikaz Prikaz);
    // The size rule for a new client size: true when it is taken.
    bool TakeSize(QSize Client);
    bool Allows(QSize Client);
    void FrameChanged();
    void OpenAtSmallestSize();
    void CenterOnScreen();
    // What the window shows when hashing starts or ends.
    void PoSpusteni();
    void PoUkonceni();
    // An opened session's lesson: its words shown, its views and zoom turned on.
    void UkazLekciu(const TLekcia& Lekcia);
    // Keeps the zoomed picture clear of the button column and the status bar.
    void VyhradObrazu();

    TStavTabulky* Stav_;
    TRelacie* Relacie_ = nullptr;
    TPrezentacia* Prezentacia_ = nullptr;
    TPohlady* Pohlady_ = nullptr;
    bool ZmazaneMimoPrezentacie_ = false; // the view "Zmazané miesta" before presentation
    TFormPriebeh* Priebeh_ = nullptr;
    TFormPrecvicovanie* Precvicovanie_ = nullptr;
    TFormExperiment* Experiment_ = nullptr;
    TAnchorLayout Layout_;
    std::unique_ptr<TWindowFrame> Frame_;
    QSize Good_;           // the last client size the size rule took, not maximised
    bool Opening_ = false; // still at the opening size: kept at 900 x 700 outside
    QSize Refused_;        // the last proposal refused, and how often in a row
    int Refusals_ = 0;
};

extern TFormMain* FormMain;

// Back to the not-started state: frees any table and clears the drawing.
void UkonciHesovanie();
// Into the started state with a new, empty table. Funkcia and Kolizie are the
// choice indices of the settings dialog's lists.
void SpustiHesovanie(bool Otvorene, int32_t Velkost, int32_t Funkcia, int32_t Kolizie);
// The same with a table made elsewhere (an opened session), created with the function
// choice Funkcia.
void SpustiHesovanie(std::unique_ptr<THesovanie> Tabulka, int32_t Funkcia);
// True when Zadane (the number field's text) is an integer of at least 0, which goes to
// Cislo; otherwise warns.
bool SkontrolujCislo(const std::string& Zadane, int32_t& Cislo);
// The function choice the current table was created with (2: universal hashing).
int32_t VolbaFunkcieTabulky();
