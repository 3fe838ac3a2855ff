// The trace window "Priebeh operácie": every step of the last Pridať, Odstrániť or
// Nájsť on the main window's table, so students see which slots a probe sequence
// visited and why it ended where it did, and step through them at their own pace.
//
// The current step is the selected row of the list. While the window is visible, the
// main window's drawing shows it as a highlight layer (ZvyraznenieKroku): the box of
// the step framed, the earlier ones paler, the outcome on the last step. Nothing tells
// the outcome before the last step: the list shows the rows up to the current one, the
// outcome and the load factor appear (and are heard) at the last, and the drawing
// shows the command's slot as it was before the command. Hiding the
// window, a new trace or an empty one remove that highlight; only a highlight the
// window set itself is ever removed.
//
// The window is modeless, created the first time it is needed and only ever hidden
// and shown again, so it keeps its place and size. It is given the last trace when
// it is created and every later one, visible or not, so it is current whenever it
// appears.
#pragma once

#include "picture/PopisPriebehu.h"
#include "ui/widgets/StepControls.h"

#include <QPointer>
#include <QWidget>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;
class TImageView;
class TModelPriebehu;

// The stepping row's buttons, speed and play timer are the members of TStepWidgets.
class TFormPriebeh : public QWidget, public TStepWidgets {
    Q_OBJECT
public:
    // Obraz (may be null) is the drawing the current step is shown on.
    explicit TFormPriebeh(TImageView* Obraz = nullptr, QWidget* Parent = nullptr);
    ~TFormPriebeh() override;

    QLabel* LabelNadpis;          // the operation and the number as typed
    QLabel* LabelUvod;            // the home slot with its computation
    QTableView* ListKroky;        // one row per step; the selected row is the current step
    QCheckBox* CheckBoxPrehravat; // play every new trace from its first step
    QPushButton* ButtonKopirovat; // the trace as text to the clipboard
    QPushButton* ButtonUlozit;    // the trace into a CSV file
    QLabel* LabelVysledok;        // the outcome
    QLabel* LabelNaplnenie;       // the load factor

    // Shows the trace of one operation; its current step is the last (the outcome),
    // or the first, with play started when CheckBoxPrehravat is ticked and the trace
    // is shown (this window visible, or presentation), and in presentation mode.
    void Zobraz(const TPopisPriebehu& Popis);
    void Zobraz(TPopisPriebehu&& Popis);
    // Empties the window and shows Oznam (may be empty) as its only text.
    void Vycisti(const std::string& Oznam = {});
    const TPopisPriebehu& Popis() const;

    // Presentation mode shows the steps while this window may be hidden: every new
    // trace starts at its first step, and plays there when CheckBoxPrehravat is ticked.
    void NastavPrezentaciu(bool Zapnuta);
    bool Prezentacia() const { return Prezentacia_; }

    // The drawing the current step is shown on, from now on.
    void PripojObraz(TImageView* Obraz);

    int AktualnyKrok() const; // the current row, or -1
    int PocetKrokov() const;
    void ChodNaKrok(int Krok); // clamped to the rows there are
    void Prehraj();
    void Zastav();
    bool Prehrava() const;

    void Kopiruj();
    // Writes the trace as CSV (UTF-8); a file that cannot be written gets one warning
    // and is left as it was. Returns whether the file was written.
    bool UlozCsv(const QString& Cesta);

    // Brings the window up (or to the front) without moving it once it has a place.
    void Ukaz();

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    void PoZmeneKroku();
    void ObnovOvladanie();
    // The outcome and the load factor, shown only at the last step.
    void ObnovVysledok();
    // Shows the current step on the drawing, or removes this window's highlight.
    void ObnovZvyraznenie(bool Viditelne);

    TModelPriebehu* Model_;
    TStepControls* Krokovanie_;
    QPointer<TImageView> Obraz_;   // gone with its window, never left dangling
    std::uint64_t MojaVrstva_ = 0; // the highlight this window set, 0 for none
    bool Umiestnene_ = false;
    bool Prezentacia_ = false;
    bool VysledokUkazany_ = false;
};
