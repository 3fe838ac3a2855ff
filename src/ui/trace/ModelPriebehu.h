// The rows of a trace for a list view: one row per step, each row's texts worded only
// when the view asks for them, so a trace of any length loads at once.
#pragma once

#include "picture/PopisPriebehu.h"

#include <QAbstractTableModel>

class TModelPriebehu : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TModelPriebehu(QObject* Parent = nullptr);

    // Shows Popis in place of whatever was shown.
    void Nastav(TPopisPriebehu Popis);
    const TPopisPriebehu& Popis() const { return Popis_; }

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;

private:
    TPopisPriebehu Popis_;
    // The row worded last: a view asks for the columns of one row one after another.
    mutable int RiadokVPamati_ = -1;
    mutable TRiadokPriebehu Riadok_;
};
