// One lane of the comparison window: its configuration (form, function, collision
// method, its own m or the shared one), its picture and the words of the current step.
//
// The panel only shows a lane and reports what the user chose; the window owns the
// comparison and tells the panel what to show. The picture is the lane's table drawn
// by Vykresli on the lane's own image view, with the step's probe sequence as the
// view's highlight layer.
#pragma once

#include "comparison/Porovnanie.h"

#include <QFont>
#include <QGroupBox>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TImageView;
struct TKrokStlpca;

class TPanelStlpca : public QGroupBox {
    Q_OBJECT
public:
    // Cislo: the lane's number from 1, part of every object and accessible name.
    // Zdroj gives the lane's table (nullptr when there is none).
    TPanelStlpca(int Cislo, std::function<const THesovanie*()> Zdroj, QWidget* Parent = nullptr);

    QLabel* LabelNazov; // the lane's name, with the draw of universal hashing
    QComboBox* ComboBoxForma;
    QComboBox* ComboBoxFunkcia;
    QComboBox* ComboBoxKolizie;
    QCheckBox* CheckBoxVlastneM;
    QSpinBox* SpinBoxM;
    QPushButton* ButtonOdobrat;
    TImageView* Obraz;
    QLabel* LabelVysledok; // the step and its outcome in the trace's words

    // Shows the lane's configuration; SpolocneM is the comparison's shared size.
    // Changes no lane: nothing is reported.
    void NastavOvladanie(const TStlpec& Stlpec, int32_t SpolocneM, bool MozeOdobrat);
    // Draws the lane's table with the step's highlight and words.
    void UkazKrok(const TKrokStlpca& Krok);
    // Presentation: only the lane's name, its picture and the step's words, the two
    // texts in type Krat times larger; false gives back the controls and the type.
    void NastavPrezentaciu(bool Zapnut, double Krat = 1.6);

signals:
    void Zmenene(TNastavenieStlpca Nastavenie);
    void Odobrat();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Prekresli();
    TNastavenieStlpca ZOvladania() const;

    std::function<const THesovanie*()> Zdroj_;
    std::uint64_t Vrstva_ = 0;
    bool Prezentacia_ = false;
    QFont PismoNazvu_, PismoVysledku_; // as they were before the presentation
};
