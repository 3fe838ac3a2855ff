// The numbers of the comparison as a table model: a row per figure, a column per lane,
// the lanes' names as column headings and the figures' names as row headings. Each
// cell's tooltip (and its accessible description) says what the cell counts, so a
// screen reader reads the grid as a table with its headings.
#pragma once

#include "comparison/Porovnanie.h"

#include <QAbstractTableModel>

class TModelCisel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // New numbers. When the rows and lanes stay the same, only the cells are told to
    // change, so a view keeps its selection and scroll position while stepping.
    void Nastav(TTabulkaCisel Tabulka);
    const TTabulkaCisel& Tabulka() const { return Tabulka_; }

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;

private:
    TTabulkaCisel Tabulka_;
};
