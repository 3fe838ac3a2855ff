// The experiment's measured and formula values as text: a table with a row per point
// and the columns of the data file, so a screen reader or a keyboard user reads what
// the two charts draw. The cells are the data file's own fields (CsvVysledku), shown
// with a decimal comma, and "—" where a formula has no value, so the table, the charts
// and the saved CSV never disagree.
#pragma once

#include "experiment/Experiment.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <string>
#include <vector>

class TModelHodnot : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The values of Vysledok, or none (nullptr).
    void Nastav(const TVysledokExperimentu* Vysledok);
    // The values of another data file (a workload over time), its rows named by
    // Predpona and the field of column Stlpec ("kolo 300"); none for an empty text.
    void NastavCsv(const std::string& Csv, const QString& Predpona, int Stlpec = 0);
    // The field of the data file behind a cell, with its decimal point ("" for none).
    QString Pole(int Riadok, int Stlpec) const;

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;

private:
    QStringList Stlpce_;              // the data file's column names
    std::vector<QStringList> Riadky_; // its fields, a row per point
    QString Predpona_ = QStringLiteral("α = ");
    int StlpecRiadku_ = 0;
};

// The table view for the model: read-only, one cell at a time, Tab leaving it.
QTableView* NovaTabulkaHodnot(QWidget* Rodic, TModelHodnot* Model);
