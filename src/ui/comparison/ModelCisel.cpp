/*
 * Serves the comparison's numbers table to Qt views. Nastav compares the new table's shape with
 * the stored one and either signals that every cell changed or resets the whole model. The count,
 * cell and heading methods read straight from the stored table.
 */
#include "ui/comparison/ModelCisel.h"

#include <utility>

namespace {

// Same shape means equal headings, an equal row count, and the same name and cell count in each
// row; only the cell contents may differ.
bool RovnakyTvar(const TTabulkaCisel& A, const TTabulkaCisel& B) {
    if (A.Hlavicky != B.Hlavicky || A.Riadky.size() != B.Riadky.size())
        return false;
    for (std::size_t I = 0; I < A.Riadky.size(); ++I)
        if (A.Riadky[I].Nazov != B.Riadky[I].Nazov ||
            A.Riadky[I].Bunky.size() != B.Riadky[I].Bunky.size())
            return false;
    return true;
}

} // namespace

void TModelCisel::Nastav(TTabulkaCisel Tabulka) {
    if (RovnakyTvar(Tabulka_, Tabulka)) {
        Tabulka_ = std::move(Tabulka);
        // An empty table has no valid corner indices, so no change is signalled for it.
        if (rowCount() > 0 && columnCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    beginResetModel();
    Tabulka_ = std::move(Tabulka);
    endResetModel();
}

int TModelCisel::rowCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : static_cast<int>(Tabulka_.Riadky.size());
}

int TModelCisel::columnCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : static_cast<int>(Tabulka_.Hlavicky.size());
}

QVariant TModelCisel::data(const QModelIndex& Index, int Role) const {
    if (!Index.isValid() || Index.row() >= rowCount() || Index.column() >= columnCount())
        return {};
    const TRiadokCisel& Riadok = Tabulka_.Riadky[static_cast<std::size_t>(Index.row())];
    // A row may hold fewer cells than there are headings; the missing cells show nothing.
    if (static_cast<std::size_t>(Index.column()) >= Riadok.Bunky.size())
        return {};
    const TBunkaCisel& Bunka = Riadok.Bunky[static_cast<std::size_t>(Index.column())];
    switch (Role) {
    case Qt::DisplayRole:
        return QString::fromStdString(Bunka.Text);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return QString::fromStdString(Bunka.Popis);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant TModelCisel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    // Headings give display text only, and a negative section gives nothing.
    if (Role != Qt::DisplayRole || Section < 0)
        return {};
    const auto I = static_cast<std::size_t>(Section);
    if (Orientation == Qt::Horizontal)
        return I < Tabulka_.Hlavicky.size() ? QString::fromStdString(Tabulka_.Hlavicky[I])
                                            : QVariant();
    return I < Tabulka_.Riadky.size() ? QString::fromStdString(Tabulka_.Riadky[I].Nazov)
                                      : QVariant();
}
