/*
 * TPristupnaTabulka answers Qt's accessibility queries for a widget by asking its TZdrojTabulky.
 * It makes one TBunka per cell on demand, registers it with QAccessible and keeps its Id in
 * Bunky_, keyed by row and column. A cell holds only a reference to its table and its coordinates,
 * and asks the table on every call. Each Bunka call runs Over first, so a table with another shape
 * drops all its cells before a new one is made. A model reset and the destructor drop them too.
 * Once the widget is gone, Zdroj() returns null and every query answers empty or zero.
 */
#include "ui/widgets/PristupnaTabulka.h"

#include <QWidget>
#include <algorithm>
#include <utility>

namespace {

// One cell; it asks its table for everything, so it never outlives what it reads.
class TBunka : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TBunka(TPristupnaTabulka& Tabulka, int Riadok, int Stlpec)
        : Tabulka_(Tabulka), Riadok_(Riadok), Stlpec_(Stlpec) {}

    // A cell stops being valid when the table shrank below its coordinates or the widget is gone
    // (then Riadky is 0).
    bool isValid() const override { return Tabulka_.Vnutri(Riadok_, Stlpec_); }
    // A cell has no QObject of its own; its window is the table's.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Tabulka_.window(); }
    QAccessibleInterface* parent() const override { return &Tabulka_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text Druh) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType Druh) override {
        // Only the table-cell interface is offered; any other kind gives null.
        return Druh == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    // Cells never report selection, matching the table's zero selection counts.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return Stlpec_; }
    int rowIndex() const override { return Riadok_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return &Tabulka_; }

private:
    // Compares the source's focused cell with this one; false when no cell has the focus.
    bool Fokus() const {
        int R = -1, S = -1;
        return Tabulka_.Fokus(R, S) && R == Riadok_ && S == Stlpec_;
    }
    QRect NaWidgete(bool& VPohlade) const;

    TPristupnaTabulka& Tabulka_;
    int Riadok_, Stlpec_;
};

QString TBunka::text(QAccessible::Text Druh) const {
    const TZdrojTabulky* Z = Tabulka_.Zdroj();
    if (!Z || !isValid())
        return {};
    switch (Druh) {
    case QAccessible::Name:
        // The Name is the cell's text. The Description carries the focus words only on the focused
        // cell, so they are read only there.
        return Z->TextBunky(Riadok_, Stlpec_);
    case QAccessible::Description:
        return Fokus() ? Z->PopisFokusu() : QString();
    default:
        return {};
    }
}

// Where the cell is drawn on the widget, and whether any of it is in view.
QRect TBunka::NaWidgete(bool& VPohlade) const {
    VPohlade = false;
    const TZdrojTabulky* Z = Tabulka_.Zdroj();
    if (!Z || !isValid())
        return {};
    const QRect Cely = Z->MiestoBunky(Riadok_, Stlpec_);
    // Example: a cell at (0, 200) sized 100 x 20, with Vidno (0, 0) sized 300 x 210, shows (0,
    // 200) sized 100 x 10 and is in view. If Vidno were 150 high, the intersection would be empty,
    // and the whole cell would be returned with VPohlade false.
    const QRect Ukazany = Cely.intersected(Z->Vidno());
    VPohlade = !Ukazany.isEmpty();
    return VPohlade ? Ukazany : Cely;
}

QRect TBunka::rect() const {
    // What is shown of the cell; a cell scrolled out of view keeps its true place and
    // says it is off the screen (as the cells of Qt's item views do).
    bool VPohlade = false;
    const QRect Lokalne = NaWidgete(VPohlade);
    if (Lokalne.isEmpty())
        return {};
    // Accessibility rectangles are in screen coordinates, so the widget-local corner is mapped to
    // global.
    return QRect(Tabulka_.Widget()->mapToGlobal(Lokalne.topLeft()), Lokalne.size());
}

QAccessible::State TBunka::state() const {
    QAccessible::State S;
    S.focusable = true;
    // W is null once the widget is gone, and the cell then never reports the focus.
    const QWidget* W = Tabulka_.Zdroj() ? Tabulka_.Widget() : nullptr;
    S.focused = W && W->hasFocus() && Fokus();
    S.readOnly = true;
    bool VPohlade = false;
    (void)NaWidgete(VPohlade);
    // Offscreen and invisible are set from the same in-view test.
    S.offscreen = S.invisible = !VPohlade;
    return S;
}

} // namespace

TPristupnaTabulka::TPristupnaTabulka(QWidget* Widget, std::unique_ptr<TZdrojTabulky> Zdroj)
    : QAccessibleWidget(Widget, QAccessible::Table), Widget_(Widget), Zdroj_(std::move(Zdroj)) {}

TPristupnaTabulka::~TPristupnaTabulka() {
    // Deletes every registered cell, so none outlives the table it refers to.
    ZrusBunky();
}

const TZdrojTabulky* TPristupnaTabulka::Zdroj() const {
    // Widget_ is a QPointer that turns null when the widget is destroyed, which cuts off the
    // source as well.
    return Widget_ ? Zdroj_.get() : nullptr;
}

int TPristupnaTabulka::Riadky() const {
    return Zdroj() ? Zdroj()->Riadky() : 0;
}

int TPristupnaTabulka::Stlpce() const {
    return Zdroj() ? Zdroj()->Stlpce() : 0;
}

bool TPristupnaTabulka::Vnutri(int R, int S) const {
    return R >= 0 && R < Riadky() && S >= 0 && S < Stlpce();
}

bool TPristupnaTabulka::Fokus(int& Riadok, int& Stlpec) const {
    return Zdroj() && Zdroj()->Fokus(Riadok, Stlpec);
}

bool TPristupnaTabulka::Over() {
    // NovaPodoba is called on every check, so the source always compares against the shape seen at
    // the last call.
    if (!Widget_ || !Zdroj_->NovaPodoba())
        return false;
    ZrusBunky();
    return true;
}

QString TPristupnaTabulka::text(QAccessible::Text Druh) const {
    const QString Zakladny = QAccessibleWidget::text(Druh);
    // Only the Name goes through the source; other kinds are the widget's own.
    return Druh == QAccessible::Name && Zdroj() ? Zdroj()->NazovTabulky(Zakladny) : Zakladny;
}

int TPristupnaTabulka::childCount() const {
    return Riadky() * Stlpce();
}

QAccessibleInterface* TPristupnaTabulka::child(int Index) const {
    const int S = Stlpce();
    // Children are numbered row by row. With 3 columns, index 7 is row 2, column 1. The S > 0 test
    // keeps the division away from zero.
    return S > 0 && Index >= 0 && Index < childCount() ? Bunka(Index / S, Index % S) : nullptr;
}

int TPristupnaTabulka::indexOfChild(const QAccessibleInterface* Dieta) const {
    const auto* B = dynamic_cast<const TBunka*>(Dieta);
    // Only the cell currently registered for those coordinates counts; a cell of another kind
    // gives -1.
    if (!B || !Vnutri(B->rowIndex(), B->columnIndex()) ||
        Bunka(B->rowIndex(), B->columnIndex()) != Dieta)
        return -1;
    return B->rowIndex() * Stlpce() + B->columnIndex();
}

QAccessibleInterface* TPristupnaTabulka::childAt(int X, int Y) const {
    int R = -1, S = -1;
    return Zdroj() && Zdroj()->BunkaNaBode(X, Y, R, S) && Vnutri(R, S) ? Bunka(R, S) : nullptr;
}

QAccessibleInterface* TPristupnaTabulka::focusChild() const {
    int R = -1, S = -1;
    return Fokus(R, S) && Vnutri(R, S) ? Bunka(R, S) : nullptr;
}

void* TPristupnaTabulka::interface_cast(QAccessible::InterfaceType Druh) {
    if (Druh == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(Druh);
}

QAccessibleInterface* TPristupnaTabulka::cellAt(int Riadok, int Stlpec) const {
    return Vnutri(Riadok, Stlpec) ? Bunka(Riadok, Stlpec) : nullptr;
}

QString TPristupnaTabulka::columnDescription(int Stlpec) const {
    return Zdroj() ? Zdroj()->PopisStlpca(Stlpec) : QString();
}

QString TPristupnaTabulka::rowDescription(int Riadok) const {
    // Vnutri(Riadok, 0) also requires at least one column and a live source, since Riadky and
    // Stlpce are 0 without one.
    return Vnutri(Riadok, 0) ? Zdroj()->PopisRiadka(Riadok) : QString();
}

void TPristupnaTabulka::modelChange(QAccessibleTableModelChangeEvent* Udalost) {
    // Only a reset drops the cells; other changes keep them, so a screen reader can hold on to a
    // cell.
    if (Udalost->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset)
        ZrusBunky();
}

QAccessibleInterface* TPristupnaTabulka::Bunka(int Riadok, int Stlpec) const {
    auto* Ja = const_cast<TPristupnaTabulka*>(this);
    // Checking the shape first means a cell of the old shape is never handed out.
    Ja->Over();
    // Example: row 2, column 1 gives key 9.
    const int Kluc = Riadok * 4 + Stlpec;
    // An Id whose interface the accessibility layer has already deleted yields null, and a fresh
    // cell then replaces it in the hash.
    if (const auto Id = Bunky_.value(Kluc); Id != 0)
        if (QAccessibleInterface* I = QAccessible::accessibleInterface(Id))
            return I;
    auto* B = new TBunka(*Ja, Riadok, Stlpec);
    Ja->Bunky_.insert(Kluc, QAccessible::registerAccessibleInterface(B));
    return B;
}

void TPristupnaTabulka::ZrusBunky() {
    // Bunky_ is emptied before the deletions, so anything asked during them finds no old Ids.
    const QHash<int, QAccessible::Id> Stare = std::exchange(Bunky_, {});
    for (const QAccessible::Id Id : Stare)
        QAccessible::deleteAccessibleInterface(Id);
}

TPristupnaTabulka* PristupnaTabulka(QWidget& Widget) {
    // Null when the widget's accessible interface is of another kind.
    return dynamic_cast<TPristupnaTabulka*>(QAccessible::queryAccessibleInterface(&Widget));
}

void OznamZmenuPristupnejTabulky(QWidget& Widget) {
    TPristupnaTabulka* I = PristupnaTabulka(Widget);
    if (!I)
        return;
    // Over both drops the cells of a new shape and decides between a reset and a data change.
    const bool Nova = I->Over();
    QAccessibleTableModelChangeEvent Zmena(&Widget,
                                           Nova ? QAccessibleTableModelChangeEvent::ModelReset
                                                : QAccessibleTableModelChangeEvent::DataChanged);
    if (!Nova) {
        Zmena.setFirstRow(0);
        // The max keeps the range valid for an empty table: 0 rows gives last row 0.
        Zmena.setLastRow(std::max(I->Riadky() - 1, 0));
        Zmena.setFirstColumn(0);
        Zmena.setLastColumn(std::max(I->Stlpce() - 1, 0));
    }
    QAccessible::updateAccessibility(&Zmena);
}

void OznamFokusPristupnejTabulky(QWidget& Widget) {
    TPristupnaTabulka* I = PristupnaTabulka(Widget);
    if (!I)
        return;
    QAccessibleInterface* Bunka = I->focusChild();
    // With no focused cell there is nothing to announce.
    if (!Bunka)
        return;
    // A focus event only while the widget has the keyboard's focus: a step shown from
    // another window must not pull the screen reader out of the field the student is
    // typing in. The cell is focusChild either way, with its words.
    if (Widget.hasFocus()) {
        QAccessibleEvent Fokus(&Widget, QAccessible::Focus);
        Fokus.setChild(I->indexOfChild(Bunka));
        QAccessible::updateAccessibility(&Fokus);
    }
    // The description change is sent whether or not the widget has the focus, so the focused
    // cell's new words are heard either way.
    QAccessibleEvent Popis(&Widget, QAccessible::DescriptionChanged);
    Popis.setChild(I->indexOfChild(Bunka));
    QAccessible::updateAccessibility(&Popis);
}
