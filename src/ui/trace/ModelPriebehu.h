// The rows of a trace for a list view: one row per step, each row's texts worded only
// when the view asks for them, so a trace of any length loads at once.
//
// The view shows the steps up to the current one: a row after it would tell how the
// command ends before the class has stepped there. UkazDo moves that end; a new trace
// shows all its rows until told otherwise.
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
    // Rows 0 .. Riadok are shown (clamped to the trace's rows).
    void UkazDo(int Riadok);
    int VsetkyRiadky() const; // of the trace, shown or not

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;

private:
    TPopisPriebehu Popis_;
    int Ukazane_ = 0;
    // The row worded last: a view asks for the columns of one row one after another.
    mutable int RiadokVPamati_ = -1;
    mutable TRiadokPriebehu Riadok_;
};
