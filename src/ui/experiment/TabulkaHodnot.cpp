/*
 * Shows an experiment's data CSV as a read-only table model. NastavCsv splits the text into a
 * header line of field names and rows of fields, kept as strings; data shows each field with a
 * decimal comma, or a dash when it is empty. Column headings come from Nadpis, and each row
 * heading repeats one column's value after a prefix. Nastav goes through CsvVysledku, so the table
 * holds the very numbers a saved file would. NovaTabulkaHodnot builds the view for the model.
 */
#include "ui/experiment/TabulkaHodnot.h"

#include <QHeaderView>
#include <QString>

namespace {

// The headings the window shows for the data file's columns, in its order.
QString Nadpis(const QString& Stlpec) {
    static const struct {
        const char* Pole;
        const char* Nadpis;
    } Nadpisy[] = {
        {"alfa", "α"},
        {"n", "n"},
        {"uspesne", "Úspešné hľadanie"},
        {"uspesne_chyba", "Úspešné: chyba"},
        {"uspesne_p10", "Úspešné: 10. percentil"},
        {"uspesne_p90", "Úspešné: 90. percentil"},
        {"neuspesne", "Neúspešné hľadanie"},
        {"neuspesne_chyba", "Neúspešné: chyba"},
        {"neuspesne_p10", "Neúspešné: 10. percentil"},
        {"neuspesne_p90", "Neúspešné: 90. percentil"},
        {"najdlhsi", "Najdlhší úsek"},
        {"najdlhsi_p10", "Najdlhší: 10. percentil"},
        {"najdlhsi_p90", "Najdlhší: 90. percentil"},
        {"odmietnute", "Odmietnuté"},
        {"uspesne_asymptoticky", "Úspešné podľa vzorca"},
        {"neuspesne_asymptoticky", "Neúspešné podľa vzorca"},
        {"uspesne_presne", "Úspešné presne"},
        {"neuspesne_presne", "Neúspešné presne"},
        {"uspesne_rozptyl", "Úspešné: rozptyl"},
        {"neuspesne_rozptyl", "Neúspešné: rozptyl"},
        {"uspesne_rozptyl_vzorec", "Úspešné: rozptyl podľa vzorca"},
        {"neuspesne_rozptyl_vzorec", "Neúspešné: rozptyl podľa vzorca"},
        {"kolo", "Kolo"},
        {"uspesne_zmazane", "Úspešné: zmazané miesta"},
        {"neuspesne_zmazane", "Neúspešné: zmazané miesta"},
        {"d_zmazane", "d: zmazané miesta"},
        {"uspesne_posun", "Úspešné: posun späť"},
        {"neuspesne_posun", "Neúspešné: posun späť"},
        {"d_posun", "d: posun späť"},
        {"uspesne_cistenie", "Úspešné: čistenie"},
        {"neuspesne_cistenie", "Neúspešné: čistenie"},
        {"d_cistenie", "d: čistenie"},
        {"cistenia", "Čistenia"},
        {"uspesne_vzorec", "Úspešné podľa vzorca"},
        {"neuspesne_vzorec", "Neúspešné podľa vzorca"},
        {"vlozenie", "Vloženie"},
        {"cena", "Cena vloženia"},
        {"amortizovana", "Amortizovaná cena"},
        {"m", "m"},
        {"hranica", "Horná hranica"},
        {"kluc1", "Kľúč x"},
        {"kluc2", "Kľúč y"},
        {"pokusy", "Funkcie (a, b)"},
        {"kolizie", "Kolízie"},
        {"podiel", "Podiel"},
        {"presne", "Presne"},
    };
    // A linear search; a field name not in the table is shown as it stands.
    for (const auto& N : Nadpisy)
        if (Stlpec == QLatin1String(N.Pole))
            return QString::fromUtf8(N.Nadpis);
    return Stlpec;
}

} // namespace

void TModelHodnot::Nastav(const TVysledokExperimentu* Vysledok) {
    // A null result gives empty text and so an empty table. Rows are then named "α = " plus column
    // 0.
    NastavCsv(Vysledok ? CsvVysledku(*Vysledok) : std::string(), QStringLiteral("α = "), 0);
}

void TModelHodnot::NastavCsv(const std::string& Text, const QString& Predpona, int Stlpec) {
    // Every change of state sits between begin and end of the reset, so views drop their old
    // indexes and read everything anew.
    beginResetModel();
    Stlpce_.clear();
    Riadky_.clear();
    Predpona_ = Predpona;
    StlpecRiadku_ = Stlpec;
    if (!Text.empty()) {
        // The data file's text itself, split: the very numbers a saved CSV holds.
        const QString Csv = QString::fromStdString(Text);
        // Rows end in CR LF: the CR belongs to no field.
        const QStringList Riadky =
            QString(Csv).remove(QLatin1Char('\r')).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (!Riadky.isEmpty()) {
            // The first line is the header: it sets the column count and names, and is not a row.
            Stlpce_ = Riadky.front().split(QLatin1Char(','));
            for (qsizetype I = 1; I < Riadky.size(); ++I)
                Riadky_.push_back(Riadky[I].split(QLatin1Char(',')));
        }
    }
    endResetModel();
}

QString TModelHodnot::Pole(int Riadok, int Stlpec) const {
    // An index out of range gives an empty field, and so does a row shorter than the header. Both
    // show as the dash.
    if (Riadok < 0 || Stlpec < 0 || static_cast<std::size_t>(Riadok) >= Riadky_.size())
        return {};
    const QStringList& R = Riadky_[static_cast<std::size_t>(Riadok)];
    return Stlpec < R.size() ? R[Stlpec] : QString();
}

int TModelHodnot::rowCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : static_cast<int>(Riadky_.size());
}

int TModelHodnot::columnCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : static_cast<int>(Stlpce_.size());
}

QVariant TModelHodnot::data(const QModelIndex& Index, int Role) const {
    if (!Index.isValid())
        return {};
    const QString P = Pole(Index.row(), Index.column());
    switch (Role) {
    case Qt::DisplayRole:
        if (P.isEmpty())
            return QStringLiteral("—");
        // "0.5" is shown as "0,5"; Pole still returns the dotted text.
        return QString(P).replace(QLatin1Char('.'), QLatin1Char(','));
    case Qt::ToolTipRole:
        // The tooltip names the column; an empty field adds that the formula has no value there.
        return Nadpis(Stlpce_.value(Index.column())) +
               (P.isEmpty() ? QStringLiteral(": vzorec tu nemá hodnotu") : QString());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant TModelHodnot::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    if (Role != Qt::DisplayRole || Section < 0)
        return {};
    if (Orientation == Qt::Horizontal)
        return Section < Stlpce_.size() ? Nadpis(Stlpce_[Section]) : QVariant();
    // A row is named by its load factor (or round, insertion), as the charts' axis names
    // a point.
    return static_cast<std::size_t>(Section) < Riadky_.size()
               ? Predpona_ +
                     data(index(Section, StlpecRiadku_), Qt::DisplayRole).toString().trimmed()
               : QVariant();
}

QTableView* NovaTabulkaHodnot(QWidget* Rodic, TModelHodnot* Model) {
    auto* T = new QTableView(Rodic);
    T->setObjectName(QStringLiteral("TableHodnoty"));
    T->setAccessibleName(QStringLiteral("Namerané hodnoty a vzorce"));
    T->setModel(Model);
    T->setEditTriggers(QAbstractItemView::NoEditTriggers);
    T->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table instead of moving from cell to cell, so it is one stop in the window's
    // Tab order.
    T->setTabKeyNavigation(false);
    T->setWordWrap(false);
    T->horizontalHeader()->setHighlightSections(false);
    T->verticalHeader()->setHighlightSections(false);
    return T;
}
