#include "ui/picture/TabulkaPristupnosti.h"

#include "hashing/Rozlozenie.h"
#include "hashing/UnitHash.h"
#include "picture/KurzorTabulky.h"
#include "picture/PopisTabulky.h"
#include "ui/picture/PlochaTabulky.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace {

QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

class TTabulkaObrazka;

// One cell; it asks its table for everything, so it never outlives what it reads.
class TBunkaObrazka : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TBunkaObrazka(TTabulkaObrazka& Tabulka, int Riadok, int Stlpec)
        : Tabulka_(Tabulka), Riadok_(Riadok), Stlpec_(Stlpec) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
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
        return Druh == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return Stlpec_; }
    int rowIndex() const override { return Riadok_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    bool Fokus() const;
    QRect NaWidgete(bool& VPohlade) const;

    TTabulkaObrazka& Tabulka_;
    int Riadok_, Stlpec_;
};

class TTabulkaObrazka : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    TTabulkaObrazka(QWidget* Widget, const TPlochaTabulky* Plocha)
        : QAccessibleWidget(Widget, QAccessible::Table), Widget_(Widget), Plocha_(Plocha) {}
    ~TTabulkaObrazka() override { ZrusBunky(); }

    // The picture, while it lives.
    const TPlochaTabulky* Obraz() const { return Widget_ ? Plocha_ : nullptr; }
    const THesovanie* Tabulka() const { return Obraz() ? Obraz()->Tabulka() : nullptr; }
    // What the cells read and where they lie: the table as the picture shows it, so
    // while a step before the last is shown the command's slot reads as it was before.
    const THesovanie* Zobrazena() const { return Obraz() ? Obraz()->TabulkaZobrazena() : nullptr; }
    int Riadky() const { return Tabulka() ? Tabulka()->Velkost : 0; }
    int Stlpce() const { return Tabulka() ? PocetStlpcov(*Tabulka()) : 0; }
    bool Vnutri(int R, int S) const { return R >= 0 && R < Riadky() && S >= 0 && S < Stlpce(); }

    // Drops the cells when the table is another one than they were made for.
    bool Over() {
        const THesovanie* T = Tabulka();
        const TPodoba Teraz{T, T ? T->Velkost : 0, T ? T->Otvorene : false};
        if (Teraz == Podoba_)
            return false;
        Podoba_ = Teraz;
        ZrusBunky();
        return true;
    }

    // ---- QAccessibleInterface
    QString text(QAccessible::Text Druh) const override {
        if (Druh == QAccessible::Name && Tabulka())
            return Q(NazovTabulky(*Zobrazena()));
        if (Druh == QAccessible::Name && !Tabulka())
            return QAccessibleWidget::text(Druh) + QStringLiteral(", hešovanie nie je spustené");
        return QAccessibleWidget::text(Druh);
    }
    int childCount() const override { return Riadky() * Stlpce(); }
    QAccessibleInterface* child(int Index) const override {
        const int S = Stlpce();
        return S > 0 && Index >= 0 && Index < childCount() ? Bunka(Index / S, Index % S) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* Dieta) const override {
        if (!Dieta)
            return -1;
        const auto* B = dynamic_cast<const TBunkaObrazka*>(Dieta);
        if (!B || !Vnutri(B->rowIndex(), B->columnIndex()) ||
            Bunka(B->rowIndex(), B->columnIndex()) != Dieta)
            return -1;
        return B->rowIndex() * Stlpce() + B->columnIndex();
    }
    QAccessibleInterface* childAt(int X, int Y) const override {
        const THesovanie* T = Zobrazena();
        if (!T || T->Velkost <= 0)
            return nullptr;
        const QPointF Lokalny = Obraz()->Widget().mapFromGlobal(QPointF(X, Y));
        if (!Obraz()->Vidno().contains(Lokalny.toPoint()))
            return nullptr;
        const QPoint Bod = Obraz()->DoRozlozenia(Lokalny);
        const TRozlozenie R(*T, Obraz()->SirkaRozlozenia(), Obraz()->VyskaRozlozenia());
        if (Bod.y() < 10)
            return nullptr;
        const int32_t Rad = (Bod.y() - 10) / TRozlozenie::Riadok;
        if (Rad >= R.PocetRiadkov())
            return nullptr;
        // The cells of the row under the point, later columns (drawn over earlier ones)
        // first; a chain's cell spans its arrows too.
        for (int32_t C = (T->Velkost - 1) / R.PocetRiadkov(); C >= 0; --C) {
            const int32_t I = C * R.PocetRiadkov() + Rad;
            if (I >= T->Velkost)
                continue;
            for (int S = Stlpce() - 1; S >= 0; --S) {
                const TRect M = MiestoBunky(*T, R, I, S);
                if (Bod.x() >= M.Left && Bod.x() < M.Right && Bod.y() >= M.Top &&
                    Bod.y() < M.Bottom)
                    return Bunka(I, S);
            }
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (!Tabulka())
            return nullptr;
        const TFokusTabulky F = Obraz()->FokusTabulky();
        if (F.Pozicia < 0)
            return nullptr;
        return Bunka(F.Pozicia, F.Uzol > 0 && Stlpce() > 2 ? 2 : 1);
    }
    void* interface_cast(QAccessible::InterfaceType Druh) override {
        if (Druh == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(Druh);
    }

    // ---- QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int Riadok, int Stlpec) const override {
        return Vnutri(Riadok, Stlpec) ? Bunka(Riadok, Stlpec) : nullptr;
    }
    int columnCount() const override { return Stlpce(); }
    int rowCount() const override { return Riadky(); }
    QString columnDescription(int Stlpec) const override {
        return Tabulka() ? Q(NazovStlpca(*Tabulka(), Stlpec)) : QString();
    }
    QString rowDescription(int Riadok) const override {
        return Vnutri(Riadok, 0) ? QString::number(Riadok) : QString();
    }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* Udalost) override {
        if (Udalost->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset)
            ZrusBunky();
    }

    // The cell's interface, made and registered on first request.
    QAccessibleInterface* Bunka(int Riadok, int Stlpec) const {
        auto* Ja = const_cast<TTabulkaObrazka*>(this);
        Ja->Over();
        const int Kluc = Riadok * 4 + Stlpec;
        if (const auto Id = Bunky_.value(Kluc); Id != 0)
            if (QAccessibleInterface* I = QAccessible::accessibleInterface(Id))
                return I;
        auto* B = new TBunkaObrazka(*Ja, Riadok, Stlpec);
        Ja->Bunky_.insert(Kluc, QAccessible::registerAccessibleInterface(B));
        return B;
    }
    int PocetBuniek() const { return static_cast<int>(Bunky_.size()); }

private:
    void ZrusBunky() {
        const QHash<int, QAccessible::Id> Stare = std::exchange(Bunky_, {});
        for (const QAccessible::Id Id : Stare)
            QAccessible::deleteAccessibleInterface(Id);
    }

    struct TPodoba {
        const THesovanie* Tabulka = nullptr;
        int32_t Velkost = 0;
        bool Otvorene = false;
        bool operator==(const TPodoba&) const = default;
    };

    QPointer<QWidget> Widget_;
    const TPlochaTabulky* Plocha_;      // the same object as Widget_
    QHash<int, QAccessible::Id> Bunky_; // row * 4 + column
    TPodoba Podoba_;
};

bool TBunkaObrazka::isValid() const {
    return Tabulka_.Vnutri(Riadok_, Stlpec_);
}

QWindow* TBunkaObrazka::window() const {
    return Tabulka_.window();
}

QAccessibleInterface* TBunkaObrazka::parent() const {
    return &Tabulka_;
}

QAccessibleInterface* TBunkaObrazka::table() const {
    return &Tabulka_;
}

bool TBunkaObrazka::Fokus() const {
    const TPlochaTabulky* O = Tabulka_.Obraz();
    if (!O)
        return false;
    const TFokusTabulky F = O->FokusTabulky();
    const int Stlpec = F.Uzol > 0 && Tabulka_.Stlpce() > 2 ? 2 : 1;
    return F.Pozicia == Riadok_ && Stlpec == Stlpec_;
}

QString TBunkaObrazka::text(QAccessible::Text Druh) const {
    const THesovanie* T = Tabulka_.Zobrazena();
    if (!T || !isValid())
        return {};
    switch (Druh) {
    case QAccessible::Name: {
        // A chain's node under the cursor is read as that node's key.
        const TPlochaTabulky* O = Tabulka_.Obraz();
        if (Stlpec_ == 2 && O && Fokus() && O->FokusTabulky().Uzol > 0) {
            const int32_t Uzol = O->FokusTabulky().Uzol;
            return Q(NazovStlpca(*T, Stlpec_)) + QStringLiteral(", uzol %1: ").arg(Uzol) +
                   Q(TextMiesta(*T, Riadok_, Uzol));
        }
        return Q(TextBunky(*T, Riadok_, Stlpec_));
    }
    case QAccessible::Description:
        return Fokus() ? Tabulka_.Obraz()->FokusTabulky().Slova : QString();
    default:
        return {};
    }
}

// Where the cell is drawn on the picture's widget, and whether any of it is in view.
QRect TBunkaObrazka::NaWidgete(bool& VPohlade) const {
    VPohlade = false;
    const THesovanie* T = Tabulka_.Zobrazena();
    const TPlochaTabulky* O = Tabulka_.Obraz();
    if (!T || !O || !isValid())
        return {};
    const TRozlozenie R(*T, O->SirkaRozlozenia(), O->VyskaRozlozenia());
    const QRect Cely = O->NaWidgete(MiestoBunky(*T, R, Riadok_, Stlpec_));
    const QRect Ukazany = Cely.intersected(O->Vidno());
    VPohlade = !Ukazany.isEmpty();
    return VPohlade ? Ukazany : Cely;
}

QRect TBunkaObrazka::rect() const {
    // What is shown of the cell; a cell scrolled out of view keeps its true place and
    // says it is off the screen (as the cells of Qt's item views do).
    bool VPohlade = false;
    const QRect Lokalne = NaWidgete(VPohlade);
    if (Lokalne.isEmpty())
        return {};
    return QRect(Tabulka_.Obraz()->Widget().mapToGlobal(Lokalne.topLeft()), Lokalne.size());
}

QAccessible::State TBunkaObrazka::state() const {
    QAccessible::State S;
    S.focusable = true;
    const TPlochaTabulky* O = Tabulka_.Obraz();
    S.focused = O && O->Widget().hasFocus() && Fokus();
    S.readOnly = true;
    bool VPohlade = false;
    (void)NaWidgete(VPohlade);
    S.offscreen = S.invisible = !VPohlade;
    return S;
}

QAccessibleInterface* Tovaren(const QString&, QObject* Objekt) {
    auto* Widget = qobject_cast<QWidget*>(Objekt);
    if (const auto* Plocha = dynamic_cast<const TPlochaTabulky*>(Widget))
        return new TTabulkaObrazka(Widget, Plocha);
    return nullptr;
}

TTabulkaObrazka* Rozhranie(QWidget& Obraz) {
    // Made also while no screen reader listens: the cells of a replaced table must go
    // even if nobody hears that they went.
    return dynamic_cast<TTabulkaObrazka*>(QAccessible::queryAccessibleInterface(&Obraz));
}

} // namespace

void InstalujPristupnostObrazka() {
    static const bool Instalovane = [] {
        QAccessible::installFactory(Tovaren);
        return true;
    }();
    (void)Instalovane;
}

void OznamZmenuTabulky(QWidget& Obraz) {
    TTabulkaObrazka* I = Rozhranie(Obraz);
    if (!I)
        return;
    const bool Nova = I->Over();
    QAccessibleTableModelChangeEvent Zmena(&Obraz,
                                           Nova ? QAccessibleTableModelChangeEvent::ModelReset
                                                : QAccessibleTableModelChangeEvent::DataChanged);
    if (!Nova) {
        Zmena.setFirstRow(0);
        Zmena.setLastRow(std::max(I->Riadky() - 1, 0));
        Zmena.setFirstColumn(0);
        Zmena.setLastColumn(std::max(I->Stlpce() - 1, 0));
    }
    QAccessible::updateAccessibility(&Zmena);
    QAccessibleEvent Nazov(&Obraz, QAccessible::NameChanged); // the count is in the name
    QAccessible::updateAccessibility(&Nazov);
}

void OznamFokusTabulky(QWidget& Obraz) {
    TTabulkaObrazka* I = Rozhranie(Obraz);
    if (!I)
        return;
    QAccessibleInterface* Bunka = I->focusChild();
    if (!Bunka)
        return;
    // A focus event only while the picture has the keyboard's focus: a step shown from
    // the trace or practice window must not pull the screen reader out of the field
    // the student is typing in. The cell is focusChild either way, with its words.
    if (Obraz.hasFocus()) {
        QAccessibleEvent Fokus(&Obraz, QAccessible::Focus);
        Fokus.setChild(I->indexOfChild(Bunka));
        QAccessible::updateAccessibility(&Fokus);
    }
    QAccessibleEvent Popis(&Obraz, QAccessible::DescriptionChanged);
    Popis.setChild(I->indexOfChild(Bunka));
    QAccessible::updateAccessibility(&Popis);
}
