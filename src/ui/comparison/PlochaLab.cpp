#include "ui/comparison/PlochaLab.h"

#include "picture/Kontrast.h"
#include "picture/Priblizenie.h"
#include "platform/qt/CanvasUnits.h"
#include "platform/qt/QtCanvas.h"
#include "ui/picture/ScaledCanvas.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

std::string Cislom(int32_t K) {
    return std::to_string(K);
}

// A saved picture stays within what an image and a painter take comfortably (a table
// laid out in rows of one is a long strip): at most 50 million pixels, 200 MB.
constexpr long long NajvacsiaSnimka = 50'000'000;

// ---- The accessible table ---------------------------------------------------------------

class TTabulkaLab;

// One cell; it asks its table for everything, so it never outlives what it reads.
class TBunkaLab : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TBunkaLab(TTabulkaLab& Tabulka, int Riadok, int Stlpec)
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

    TTabulkaLab& Tabulka_;
    int Riadok_, Stlpec_;
};

class TTabulkaLab : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TTabulkaLab(TPlochaLab* Plocha)
        : QAccessibleWidget(Plocha, QAccessible::Table), Plocha_(Plocha) {}
    ~TTabulkaLab() override { ZrusBunky(); }

    const TPlochaLab* Plocha() const { return Plocha_.data(); }
    int Riadky() const { return Plocha_ ? static_cast<int>(Plocha_->Riadky().size()) : 0; }
    int Stlpce() const { return Plocha_ ? static_cast<int>(Plocha_->Stlpce().size()) : 0; }
    bool Vnutri(int R, int S) const { return R >= 0 && R < Riadky() && S >= 0 && S < Stlpce(); }
    // The cell that shows the slot itself: the last column but a chain's.
    int StlpecObsahu() const { return Plocha_ && Plocha_->Obsah().Otvorene ? 1 : Stlpce() - 1; }

    // Drops the cells when the table has another shape than they were made for.
    bool Over() {
        const TPodoba Teraz{Riadky(), Stlpce()};
        if (Teraz == Podoba_)
            return false;
        Podoba_ = Teraz;
        ZrusBunky();
        return true;
    }

    int childCount() const override { return Riadky() * Stlpce(); }
    QAccessibleInterface* child(int Index) const override {
        const int S = Stlpce();
        return S > 0 && Index >= 0 && Index < childCount() ? Bunka(Index / S, Index % S) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* Dieta) const override {
        const auto* B = dynamic_cast<const TBunkaLab*>(Dieta);
        if (!B || !Vnutri(B->rowIndex(), B->columnIndex()) ||
            Bunka(B->rowIndex(), B->columnIndex()) != Dieta)
            return -1;
        return B->rowIndex() * Stlpce() + B->columnIndex();
    }
    QAccessibleInterface* childAt(int X, int Y) const override {
        if (!Plocha_)
            return nullptr;
        const QPoint Bod = Plocha_->DoRozlozenia(Plocha_->mapFromGlobal(QPoint(X, Y)));
        const TRozlozenieLab L(Plocha_->Obsah(), Plocha_->SirkaRozlozenia(),
                               Plocha_->VyskaRozlozenia());
        int32_t T = 0;
        const int32_t P = L.PolickoNaBode(Bod.x(), Bod.y(), T);
        const int32_t R = RiadokLab(Plocha_->Obsah(), T, P);
        return R >= 0 ? Bunka(R, StlpecObsahu()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const int32_t R = Plocha_ ? Plocha_->RiadokKroku() : -1;
        return Vnutri(R, StlpecObsahu()) ? Bunka(R, StlpecObsahu()) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType Druh) override {
        if (Druh == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(Druh);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int Riadok, int Stlpec) const override {
        return Vnutri(Riadok, Stlpec) ? Bunka(Riadok, Stlpec) : nullptr;
    }
    int columnCount() const override { return Stlpce(); }
    int rowCount() const override { return Riadky(); }
    QString columnDescription(int Stlpec) const override {
        return Stlpec >= 0 && Stlpec < Stlpce()
                   ? Q(Plocha_->Stlpce()[static_cast<std::size_t>(Stlpec)])
                   : QString();
    }
    QString rowDescription(int Riadok) const override {
        if (!Vnutri(Riadok, 0))
            return {};
        const auto& R = Plocha_->Riadky()[static_cast<std::size_t>(Riadok)];
        // "T₂ 4" in cuckoo, the slot number otherwise.
        return Stlpce() == 3 && !Plocha_->Obsah().Otvorene ? Q(R[0] + " " + R[1]) : Q(R[0]);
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
        auto* Ja = const_cast<TTabulkaLab*>(this);
        Ja->Over();
        const int Kluc = Riadok * 4 + Stlpec;
        if (const auto Id = Bunky_.value(Kluc); Id != 0)
            if (QAccessibleInterface* I = QAccessible::accessibleInterface(Id))
                return I;
        auto* B = new TBunkaLab(*Ja, Riadok, Stlpec);
        Ja->Bunky_.insert(Kluc, QAccessible::registerAccessibleInterface(B));
        return B;
    }

private:
    void ZrusBunky() {
        const QHash<int, QAccessible::Id> Stare = std::exchange(Bunky_, {});
        for (const QAccessible::Id Id : Stare)
            QAccessible::deleteAccessibleInterface(Id);
    }

    struct TPodoba {
        int Riadky = 0, Stlpce = 0;
        bool operator==(const TPodoba&) const = default;
    };

    QPointer<TPlochaLab> Plocha_;
    QHash<int, QAccessible::Id> Bunky_; // row * 4 + column
    TPodoba Podoba_;
};

bool TBunkaLab::isValid() const {
    return Tabulka_.Vnutri(Riadok_, Stlpec_);
}

QWindow* TBunkaLab::window() const {
    return Tabulka_.window();
}

QAccessibleInterface* TBunkaLab::parent() const {
    return &Tabulka_;
}

QAccessibleInterface* TBunkaLab::table() const {
    return &Tabulka_;
}

bool TBunkaLab::Fokus() const {
    const TPlochaLab* P = Tabulka_.Plocha();
    return P && P->RiadokKroku() == Riadok_ && Tabulka_.StlpecObsahu() == Stlpec_;
}

QString TBunkaLab::text(QAccessible::Text Druh) const {
    if (!isValid())
        return {};
    switch (Druh) {
    case QAccessible::Name:
        return Q(Tabulka_.Plocha()->Riadky()[static_cast<std::size_t>(Riadok_)]
                                            [static_cast<std::size_t>(Stlpec_)]);
    case QAccessible::Description:
        return Fokus() ? Q(Tabulka_.Plocha()->SlovaKroku()) : QString();
    default:
        return {};
    }
}

QRect TBunkaLab::rect() const {
    const TPlochaLab* P = Tabulka_.Plocha();
    if (!P || !isValid())
        return {};
    const TObsahLab& O = P->Obsah();
    const TRozlozenieLab L(O, P->SirkaRozlozenia(), P->VyskaRozlozenia());
    const int32_t N = static_cast<int32_t>(O.Otvorene ? O.Zoznamy.size() : O.Pole.size());
    const int32_t T = Riadok_ >= N ? 1 : 0, Pozicia = T == 1 ? Riadok_ - N : Riadok_;
    TRect B = Stlpec_ == 0 || (Stlpec_ == 1 && Tabulka_.Stlpce() == 3 && !O.Otvorene)
                  ? L.Cislo(T, Pozicia)
                  : L.Policko(T, Pozicia);
    if (O.Otvorene && Stlpec_ == 2) {
        const auto Dlzka =
            static_cast<int32_t>(O.Zoznamy[static_cast<std::size_t>(Pozicia)].size());
        B = {L.Policko(0, Pozicia).Right, B.Top, L.X(0, Pozicia) + L.KoniecRetazca(Pozicia),
             B.Bottom};
        if (Dlzka > 0)
            B.Left = L.Uzol(Pozicia, 1).Left;
    }
    // What is shown of the cell; one scrolled out of view keeps its true place and says
    // it is off the screen (state()).
    const QRect Cely = P->NaWidgete(B);
    const QRect Ukazany = Cely.intersected(P->viewport()->geometry());
    const QRect Lokalne = Ukazany.isEmpty() ? Cely : Ukazany;
    return QRect(P->mapToGlobal(Lokalne.topLeft()), Lokalne.size());
}

QAccessible::State TBunkaLab::state() const {
    QAccessible::State S;
    S.focusable = true;
    const TPlochaLab* P = Tabulka_.Plocha();
    S.focused = P && P->hasFocus() && Fokus();
    S.readOnly = true;
    if (P && isValid()) {
        const QRect Vidno(P->mapToGlobal(P->viewport()->geometry().topLeft()),
                          P->viewport()->size());
        S.offscreen = S.invisible = !Vidno.intersects(rect());
    }
    return S;
}

QAccessibleInterface* Tovaren(const QString&, QObject* Objekt) {
    if (auto* P = qobject_cast<TPlochaLab*>(Objekt))
        return new TTabulkaLab(P);
    return nullptr;
}

void InstalujTovaren() {
    static const bool Instalovane = [] {
        QAccessible::installFactory(Tovaren);
        return true;
    }();
    (void)Instalovane;
}

TTabulkaLab* Rozhranie(TPlochaLab& P) {
    return dynamic_cast<TTabulkaLab*>(QAccessible::queryAccessibleInterface(&P));
}

TColor Kontrastne(TColor Farba) {
    const TPaleta& P = PaletaObrazka(true);
    return Farba == clWhite        ? P.Volne
           : Farba == clSvetloSiva ? P.Obsadene
           : Farba == clBlack      ? P.Text
                                   : Farba;
}

} // namespace

// ---- The widget ---------------------------------------------------------------------------

TPlochaLab::TPlochaLab(QWidget* Parent)
    : QAbstractScrollArea(Parent), Kes_(std::make_unique<TScaledCache>()) {
    InstalujTovaren();
    setObjectName(QStringLiteral("PlochaLab"));
    viewport()->setObjectName(QStringLiteral("PlochaLabViewport"));
    horizontalScrollBar()->setObjectName(QStringLiteral("PlochaLabVodorovnyPosuvnik"));
    verticalScrollBar()->setObjectName(QStringLiteral("PlochaLabZvislyPosuvnik"));
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    Stlpce_ = StlpceLab(Obsah_);
}

TPlochaLab::~TPlochaLab() = default;

void TPlochaLab::Ukaz(const TObsahLab& Obsah, TTextKluca TextKluca, std::optional<TKrokLab> Krok) {
    Ukaz(Obsah, std::move(TextKluca), std::move(Krok), -1);
}

void TPlochaLab::Ukaz(const TObsahLab& Obsah, TTextKluca TextKluca, std::optional<TKrokLab> Krok,
                      int32_t CielVyhodenia) {
    Obsah_ = Obsah;
    TextKluca_ = TextKluca ? std::move(TextKluca) : TTextKluca([](int32_t K) { return Cislom(K); });
    Krok_ = std::move(Krok);
    CielVyhodenia_ = CielVyhodenia;
    Riadky_ = RiadkyLab(Obsah_, TextKluca_);
    Stlpce_ = StlpceLab(Obsah_);
    Prepocitaj();
    if (Krok_)
        UkazMiestoKroku();
    viewport()->update();

    // A screen reader hears that the table changed and, with a step, where and what.
    if (TTabulkaLab* I = Rozhranie(*this)) {
        const bool Nova = I->Over();
        QAccessibleTableModelChangeEvent Zmena(
            this, Nova ? QAccessibleTableModelChangeEvent::ModelReset
                       : QAccessibleTableModelChangeEvent::DataChanged);
        if (!Nova) {
            Zmena.setFirstRow(0);
            Zmena.setLastRow(std::max(I->Riadky() - 1, 0));
            Zmena.setFirstColumn(0);
            Zmena.setLastColumn(std::max(I->Stlpce() - 1, 0));
        }
        QAccessible::updateAccessibility(&Zmena);
        if (QAccessibleInterface* Bunka = I->focusChild()) {
            if (hasFocus()) {
                QAccessibleEvent Fokus(this, QAccessible::Focus);
                Fokus.setChild(I->indexOfChild(Bunka));
                QAccessible::updateAccessibility(&Fokus);
            }
            QAccessibleEvent Popis(this, QAccessible::DescriptionChanged);
            Popis.setChild(I->indexOfChild(Bunka));
            QAccessible::updateAccessibility(&Popis);
        }
    }
}

int32_t TPlochaLab::RiadokKroku() const {
    return Krok_ ? RiadokLab(Obsah_, Krok_->Tabulka, Krok_->Pozicia) : -1;
}

std::string TPlochaLab::SlovaKroku() const {
    if (!Krok_)
        return {};
    const auto Text = [this](int32_t K) {
        return K >= 0         ? TextKluca_(K)
               : K == Zmazane ? std::string("zmazané")
                              : std::string("prázdne");
    };
    return PopisKroku(*Krok_, Text(Krok_->Kluc), Text(Krok_->Obsah));
}

void TPlochaLab::NastavPriblizenie(double Priblizenie) {
    if (!std::isfinite(Priblizenie))
        return;
    Priblizenie_ = std::clamp(Priblizenie, 0.25, 4.0);
    Prepocitaj();
    viewport()->update();
}

int TPlochaLab::Percenta() const {
    return static_cast<int>(std::lround(Priblizenie_ * 100));
}

int TPlochaLab::SirkaRozlozenia() const {
    return static_cast<int>(std::ceil(viewport()->width() / Priblizenie_));
}

int TPlochaLab::VyskaRozlozenia() const {
    // The height without a horizontal scroll bar's, whether it shows or not.
    const int Vyska = height() - 2 * frameWidth() - horizontalScrollBar()->sizeHint().height();
    return std::max(0, static_cast<int>(std::floor(Vyska / Priblizenie_)));
}

void TPlochaLab::Prepocitaj() {
    const TRozlozenieLab L(Obsah_, SirkaRozlozenia(), VyskaRozlozenia());
    const TMierka M(Percenta(), 1.0);
    const int Sirka = M.NaZariadenie(L.PotrebnaSirka()), Vyska = M.NaZariadenie(L.PotrebnaVyska());
    horizontalScrollBar()->setRange(0, std::max(0, Sirka - viewport()->width()));
    horizontalScrollBar()->setPageStep(std::max(1, viewport()->width()));
    horizontalScrollBar()->setSingleStep(
        std::max(1, M.NaZariadenie(TRozlozenieLab::SirkaBunky / 3)));
    verticalScrollBar()->setRange(0, std::max(0, Vyska - viewport()->height()));
    verticalScrollBar()->setPageStep(std::max(1, viewport()->height()));
    verticalScrollBar()->setSingleStep(std::max(1, M.NaZariadenie(TRozlozenieLab::Riadok)));
}

void TPlochaLab::UkazMiestoKroku() {
    const TRozlozenieLab L(Obsah_, SirkaRozlozenia(), VyskaRozlozenia());
    const TRect B = L.Policko(Krok_->Tabulka, Krok_->Pozicia);
    if (B.Right <= B.Left)
        return;
    // The slot with its number and its label, scrolled into view as little as it takes;
    // where the lane is narrower than that, the number and the box first.
    const TRect C = L.Cislo(Krok_->Tabulka, Krok_->Pozicia);
    const TRect S = L.Stitok(Krok_->Tabulka, Krok_->Pozicia);
    const double Z = Percenta() / 100.0;
    const auto Posun = [](QScrollBar* Bar, double Od, double Do, int Vidno) {
        const int Zac = static_cast<int>(std::floor(Od)), Kon = static_cast<int>(std::ceil(Do));
        if (Kon > Bar->value() + Vidno)
            Bar->setValue(Kon - Vidno);
        if (Zac < Bar->value())
            Bar->setValue(Zac);
    };
    Posun(horizontalScrollBar(), (C.Left - 4) * Z, (S.Right + 2) * Z, viewport()->width());
    Posun(verticalScrollBar(), (S.Top - 2) * Z, (S.Bottom + 2) * Z, viewport()->height());
}

QRect TPlochaLab::NaWidgete(const TRect& R) const {
    const double Z = Percenta() / 100.0;
    const QPoint Posun(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QPoint Vieport = viewport()->geometry().topLeft();
    const int L = static_cast<int>(std::floor(R.Left * Z)),
              T = static_cast<int>(std::floor(R.Top * Z));
    const int P = static_cast<int>(std::ceil(R.Right * Z)),
              D = static_cast<int>(std::ceil(R.Bottom * Z));
    return QRect(QPoint(L, T) - Posun + Vieport, QSize(P - L, D - T));
}

QPoint TPlochaLab::DoRozlozenia(QPoint Bod) const {
    const double Z = Percenta() / 100.0;
    const QPoint V = Bod - viewport()->geometry().topLeft() +
                     QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return {static_cast<int>(std::floor(V.x() / Z)), static_cast<int>(std::floor(V.y() / Z))};
}

QImage TPlochaLab::Snimka() const {
    const int Sirka = SirkaRozlozenia(), Vyska = VyskaRozlozenia();
    const TRozlozenieLab L(Obsah_, Sirka, Vyska);
    const int Vyska0 = static_cast<int>(std::clamp<long long>(L.PotrebnaVyska(), 1, 1 << 16));
    const int Sirka0 =
        static_cast<int>(std::clamp<long long>(L.PotrebnaSirka(), 1, NajvacsiaSnimka / Vyska0));
    QImage Obrazok(Sirka0, Vyska0, QImage::Format_RGB32);
    Obrazok.fill(Qt::white);
    TQtCanvas C(&Obrazok);
    VykresliLab(Obsah_, TextKluca_, C, Sirka, Vyska);
    if (Krok_)
        VykresliKrokLab(Obsah_, *Krok_, TextKluca_, C, Sirka, Vyska, CielVyhodenia_);
    C.SetTarget(nullptr);
    return Obrazok;
}

QSize TPlochaLab::sizeHint() const {
    return {480, 360};
}

void TPlochaLab::resizeEvent(QResizeEvent* Event) {
    QAbstractScrollArea::resizeEvent(Event);
    Prepocitaj();
}

void TPlochaLab::focusInEvent(QFocusEvent* Event) {
    QAbstractScrollArea::focusInEvent(Event);
    viewport()->update();
}

void TPlochaLab::focusOutEvent(QFocusEvent* Event) {
    QAbstractScrollArea::focusOutEvent(Event);
    viewport()->update();
}

void TPlochaLab::scrollContentsBy(int, int) {
    viewport()->update();
}

bool TPlochaLab::viewportEvent(QEvent* Event) {
    // The viewport's resizes come after the scroll bars show or hide.
    if (Event->type() == QEvent::Resize)
        Prepocitaj();
    return QAbstractScrollArea::viewportEvent(Event);
}

void TPlochaLab::paintEvent(QPaintEvent*) {
    QWidget* V = viewport();
    const double Pomer = V->devicePixelRatioF();
    const TMierka M(Percenta(), Pomer);
    const QSize Zariadenie(static_cast<int>(std::ceil(V->width() * Pomer)),
                           static_cast<int>(std::ceil(V->height() * Pomer)));
    const TPrefarbenie Paleta = KontrastneFarby() ? TPrefarbenie(Kontrastne) : TPrefarbenie();
    QImage Obraz(Zariadenie.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    Obraz.fill(ToQColor(Paleta ? Paleta(clWhite) : clWhite));
    {
        QPainter P(&Obraz);
        P.setClipRect(QRect(QPoint(0, 0), Obraz.size()));
        P.translate(-std::lround(horizontalScrollBar()->value() * Pomer),
                    -std::lround(verticalScrollBar()->value() * Pomer));
        TScaledCanvas C(P, M, Paleta, Kes_.get());
        const int Sirka = SirkaRozlozenia(), Vyska = VyskaRozlozenia();
        VykresliLab(Obsah_, TextKluca_, C, Sirka, Vyska);
        if (Krok_)
            VykresliKrokLab(Obsah_, *Krok_, TextKluca_, C, Sirka, Vyska, CielVyhodenia_);
    }
    Obraz.setDevicePixelRatio(Pomer);
    QPainter P(V);
    P.drawImage(0, 0, Obraz);
    if (hasFocus()) {
        QStyleOptionFocusRect Volba;
        Volba.initFrom(V);
        Volba.rect = V->rect().adjusted(1, 1, -1, -1);
        Volba.backgroundColor = Qt::white;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Volba, &P, this);
    }
}
