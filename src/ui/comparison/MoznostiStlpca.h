// "Možnosti stĺpca": the lab's options of one lane that do not fit its panel: growth
// and its thresholds, the new size, cleanup of removed slots, deletion, the quadratic
// constants and the keys (numbers or words, and a word's code).
//
// The dialog edits a copy of the lane's configuration and hands it back only when the
// user confirms; a threshold or constant that cannot be read keeps the dialog open
// with one sentence saying which. Whether the whole configuration makes sense is the
// lane's business (ChybaStlpca): the lane shows the sentence.
#pragma once

#include "comparison/Porovnanie.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TMoznostiStlpca : public QDialog {
    Q_OBJECT
public:
    // Cislo: the lane's number from 1, in the title and the accessible names.
    TMoznostiStlpca(int Cislo, const TNastavenieStlpca& Nastavenie, QWidget* Parent = nullptr);

    QComboBox* ComboBoxRast;
    QLineEdit* EditHorna;
    QLineEdit* EditDolna;
    QComboBox* ComboBoxNovaVelkost;
    QCheckBox* CheckBoxCistenie;
    QLineEdit* EditCistenie;
    QComboBox* ComboBoxOdstranovanie;
    QLineEdit* EditC1;
    QLineEdit* EditC2;
    QComboBox* ComboBoxKluce;
    QComboBox* ComboBoxKodSlova;
    QLabel* LabelChyba; // why the typed values cannot be taken
    QPushButton* ButtonPouzit;
    QPushButton* ButtonZrusit;

    // The configuration as the controls give it; false (and LabelChyba says why) when a
    // typed value cannot be read.
    bool Precitaj(TNastavenieStlpca& Nastavenie);
    const TNastavenieStlpca& Nastavenie() const { return Nastavenie_; }

private:
    void Povol();
    TNastavenieStlpca Nastavenie_;
};
