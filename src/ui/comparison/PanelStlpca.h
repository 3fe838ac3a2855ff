// One lane of the comparison window: its configuration (form, function, collision
// method, its own m or the shared one), its picture and the words of the current step.
//
// The panel only shows a lane and reports what the user chose; the window owns the
// comparison and tells the panel what to show. The picture of a lane of the program's
// rules is the lane's table drawn by Vykresli on the lane's own image view, with the
// step's probe sequence as the view's highlight layer. A lab lane (any other scheme)
// shows its table on TPlochaLab instead, with a stepping row of its own through the
// steps of the one operation (each swap, eviction, move back and re-insertion), the
// operation's trace text, and under it the chart of its operations' costs.
//
// The lab's options come after the program's controls in the tab order: the scheme,
// "Možnosti…" (the dialog TMoznostiStlpca), "Nové a, b" for the family.
#pragma once

#include "comparison/Porovnanie.h"

#include <QFont>
#include <QGroupBox>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QPlainTextEdit;
class TGrafCien;
class TImageView;
class TPlochaLab;
struct TKrokStlpca;

class TPanelStlpca : public QGroupBox {
    Q_OBJECT
public:
    // Cislo: the lane's number from 1, part of every object and accessible name.
    // Zdroj gives the lane's table (nullptr when there is none).
    TPanelStlpca(int Cislo, std::function<const THesovanie*()> Zdroj, QWidget* Parent = nullptr);
    ~TPanelStlpca() override;

    QLabel* LabelNazov; // the lane's name, with the draw of universal hashing
    QComboBox* ComboBoxForma;
    QComboBox* ComboBoxFunkcia;
    QComboBox* ComboBoxKolizie;
    QCheckBox* CheckBoxVlastneM;
    QSpinBox* SpinBoxM;
    QPushButton* ButtonOdobrat;
    TImageView* Obraz;
    QLabel* LabelVysledok; // the step and its outcome in the trace's words

    // The lab's options and a lab lane's own views.
    QComboBox* ComboBoxSchema;
    QPushButton* ButtonMoznosti;
    QPushButton* ButtonNoveAB;
    TPlochaLab* Plocha;           // a lab lane's table
    QPushButton* ButtonKrokSpat;  // within the operation: the step before
    QLabel* LabelKrokOperacie;    // "krok 3 z 12"
    QPushButton* ButtonKrokDalej; // the step after
    QPlainTextEdit* TextPriebeh;  // the operation's trace, a sentence per step
    QCheckBox* CheckBoxGraf;      // "Graf cien"
    TGrafCien* Graf;

    // A lab lane at the comparison's position: its table, the step's words, the chart.
    // Shows the operation's last step; the stepping row moves within it.
    void UkazLab(const TStlpec& Stlpec, const std::vector<TKrok>& Kroky);
    // Within the operation shown: step Krok (from 0) of its trace.
    void UkazKrokOperacie(std::size_t Krok);
    std::size_t KrokOperacie() const { return KrokOperacie_; }
    std::size_t PocetKrokovOperacie() const;

    // Shows the lane's configuration; SpolocneM is the comparison's shared size.
    // Changes no lane: nothing is reported.
    void NastavOvladanie(const TStlpec& Stlpec, int32_t SpolocneM, bool MozeOdobrat);
    // Draws the lane's table with the step's highlight and words.
    void UkazKrok(const TKrokStlpca& Krok);
    // Presentation: only the lane's name, its picture and the step's words, the two
    // texts in type Krat times larger; false gives back the controls and the type.
    void NastavPrezentaciu(bool Zapnut, double Krat = 1.6);

    // Opens "Možnosti stĺpca" (modeless to the window, modal to the lane's options).
    void OtvorMoznosti();

signals:
    void Zmenene(TNastavenieStlpca Nastavenie);
    void Odobrat();
    void NoveAB();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Prekresli();
    TNastavenieStlpca ZOvladania() const;

    void UkazLabKrok();

    std::function<const THesovanie*()> Zdroj_;
    int Cislo_;
    TNastavenieStlpca Nastavenie_; // the lane's configuration as last shown
    bool Lab_ = false;
    // The lab lane's operation shown: its trace, words and how its keys read.
    struct TLabUkaz;
    std::unique_ptr<TLabUkaz> LabUkaz_;
    std::size_t KrokOperacie_ = 0;
    std::uint64_t Vrstva_ = 0;
    bool Prezentacia_ = false;
    QFont PismoNazvu_, PismoVysledku_; // as they were before the presentation
};
