/*
 * Holds one trace and offers its first Ukazane_ rows to a view: Nastav swaps the whole trace with
 * a model reset and shows every row, and UkazDo grows or shrinks the shown rows with insert and
 * remove notices. Cells are worded only when data asks for them, one row at a time, and the last
 * worded row is cached.
 */
#include "ui/trace/ModelPriebehu.h"

#include <algorithm>
#include <limits>
#include <utility>

TModelPriebehu::TModelPriebehu(QObject* Parent) : QAbstractTableModel(Parent) {}

void TModelPriebehu::Nastav(TPopisPriebehu Popis) {
    beginResetModel();
    Popis_ = std::move(Popis);
    RiadokVPamati_ = -1;
    Ukazane_ = VsetkyRiadky();
    endResetModel();
}

int TModelPriebehu::VsetkyRiadky() const {
    // A trace has at most a step per key of the table and a few more.
    const std::size_t Pocet = Popis_.PocetRiadkov();
    // Qt counts rows in int, so a longer trace is capped at the int maximum.
    return static_cast<int>(std::min<std::size_t>(Pocet, std::numeric_limits<int>::max()));
}

void TModelPriebehu::UkazDo(int Riadok) {
    // With 10 rows, UkazDo(3) shows 4 and UkazDo(-5) shows 1; an empty trace gives bounds 0 and 0,
    // so nothing is shown.
    const int Nove = std::clamp(Riadok + 1, std::min(1, VsetkyRiadky()), VsetkyRiadky());
    if (Nove > Ukazane_) {
        // New rows start at the old count: growing from 4 to 7 inserts rows 4 to 6.
        beginInsertRows({}, Ukazane_, Nove - 1);
        Ukazane_ = Nove;
        endInsertRows();
    } else if (Nove < Ukazane_) {
        beginRemoveRows({}, Nove, Ukazane_ - 1);
        Ukazane_ = Nove;
        endRemoveRows();
    }
}

int TModelPriebehu::rowCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : Ukazane_;
}

int TModelPriebehu::columnCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : 4;
}

QVariant TModelPriebehu::data(const QModelIndex& Index, int Role) const {
    if (Role != Qt::DisplayRole || !Index.isValid() || Index.row() >= rowCount())
        return {};
    // A different row than the cached one is worded anew; the cache lives in mutable fields
    // because data is const.
    if (Index.row() != RiadokVPamati_) {
        Riadok_ = Popis_.Riadok(static_cast<std::size_t>(Index.row()));
        RiadokVPamati_ = Index.row();
    }
    // Column order is step, computation, contents, action; columnCount of 4 keeps Index.column()
    // inside this array.
    const std::string* Stlpce[] = {&Riadok_.Krok, &Riadok_.Vypocet, &Riadok_.Obsah, &Riadok_.Akcia};
    return QString::fromStdString(*Stlpce[Index.column()]);
}

QVariant TModelPriebehu::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    if (Role != Qt::DisplayRole || Orientation != Qt::Horizontal || Section < 0 ||
        static_cast<std::size_t>(Section) >= Popis_.Stlpce.size())
        return {};
    return QString::fromStdString(Popis_.Stlpce[static_cast<std::size_t>(Section)]);
}
