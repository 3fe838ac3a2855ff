/*
 * Shows a lab lane's table in a view that scrolls and zooms, and gives it to screen readers as a
 * table. Ukaz stores the content, the key-to-text function, the optional step and the eviction
 * target. It then rebuilds the row and column texts, resets the scroll ranges through Prepocitaj,
 * scrolls the step's slot into view and announces the change. TRozlozenieLab lays the table out in
 * unscaled units, and scroll ranges, NaWidgete, DoRozlozenia and painting all scale by
 * Percenta()/100, so they agree with each other. paintEvent draws the table into an off-screen
 * image that is shifted by the scroll values, and Snimka draws it unscrolled into an image of
 * bounded size.
 */
#include "ui/comparison/PlochaLab.h"

#include "picture/Kontrast.h"
#include "picture/Priblizenie.h"
#include "platform/qt/CanvasUnits.h"
#include "platform/qt/QtCanvas.h"
#include "ui/picture/ScaledCanvas.h"
#include "ui/widgets/PristupnaTabulka.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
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

// The lane's side of its accessible table: the rows and columns the lane shows.
class TZdrojLab : public TZdrojTabulky {
public:
    explicit TZdrojLab(const TPlochaLab& Plocha) : Plocha_(Plocha) {}

    int Riadky() const override { return static_cast<int>(Plocha_.Riadky().size()); }
    int Stlpce() const override { return static_cast<int>(Plocha_.Stlpce().size()); }

    // The cells go when the table has another shape than they were made for.
    bool NovaPodoba() override {
        // Only the count of rows and columns is compared, so new contents in the same shape keep
        // the cells. For example, {8, 3} after {8, 3} gives false. A 0×0 table never reports a new
        // shape the first time.
        const TPodoba Teraz{Riadky(), Stlpce()};
        if (Teraz == Podoba_)
            return false;
        Podoba_ = Teraz;
        return true;
    }

    QString PopisStlpca(int Stlpec) const override {
        return Stlpec >= 0 && Stlpec < Stlpce()
                   ? Q(Plocha_.Stlpce()[static_cast<std::size_t>(Stlpec)])
                   : QString();
    }
    QString PopisRiadka(int Riadok) const override {
        const auto& R = Plocha_.Riadky()[static_cast<std::size_t>(Riadok)];
        // "T₂ 4" in cuckoo, the slot number otherwise.
        return Stlpce() == 3 && !Plocha_.Obsah().Otvorene ? Q(R[0] + " " + R[1]) : Q(R[0]);
    }

    QString TextBunky(int Riadok, int Stlpec) const override {
        return Q(
            Plocha_.Riadky()[static_cast<std::size_t>(Riadok)][static_cast<std::size_t>(Stlpec)]);
    }
    QString PopisFokusu() const override { return Q(Plocha_.SlovaKroku()); }

    QRect MiestoBunky(int Riadok, int Stlpec) const override {
        const TObsahLab& O = Plocha_.Obsah();
        const TRozlozenieLab L(O, Plocha_.SirkaRozlozenia(), Plocha_.VyskaRozlozenia());
        // Rows from N on belong to the second table. For example, with Pole.size() 7, row 9 gives
        // T = 1 and Pozicia 2.
        const int32_t N = static_cast<int32_t>(O.Otvorene ? O.Zoznamy.size() : O.Pole.size());
        const int32_t T = Riadok >= N ? 1 : 0, Pozicia = T == 1 ? Riadok - N : Riadok;
        // Column 0, or column 1 of a three-column closed table, is the number cell. Every other
        // column maps to the slot's box.
        TRect B = Stlpec == 0 || (Stlpec == 1 && Stlpce() == 3 && !O.Otvorene)
                      ? L.Cislo(T, Pozicia)
                      : L.Policko(T, Pozicia);
        // An open table's column 2 is the chain. It runs from the slot box's right edge to the end
        // of that slot's chain, and a non-empty chain starts at the left edge of L.Uzol(Pozicia,
        // 1) instead.
        if (O.Otvorene && Stlpec == 2) {
            const auto Dlzka =
                static_cast<int32_t>(O.Zoznamy[static_cast<std::size_t>(Pozicia)].size());
            B = {L.Policko(0, Pozicia).Right, B.Top, L.X(0, Pozicia) + L.KoniecRetazca(Pozicia),
                 B.Bottom};
            if (Dlzka > 0)
                B.Left = L.Uzol(Pozicia, 1).Left;
        }
        return Plocha_.NaWidgete(B);
    }
    QRect Vidno() const override { return Plocha_.viewport()->geometry(); }

    // The step's slot, in the cell that shows the slot itself.
    bool Fokus(int& Riadok, int& Stlpec) const override {
        // Without a step, RiadokKroku is -1, so there is no focus cell.
        Riadok = Plocha_.RiadokKroku();
        Stlpec = StlpecObsahu();
        return Riadok >= 0;
    }

    bool BunkaNaBode(int X, int Y, int& Riadok, int& Stlpec) const override {
        // The global point goes to widget coordinates and then to layout units. PolickoNaBode
        // gives the slot and sets T to its table. A negative row means no cell there.
        const QPoint Bod = Plocha_.DoRozlozenia(Plocha_.mapFromGlobal(QPoint(X, Y)));
        const TRozlozenieLab L(Plocha_.Obsah(), Plocha_.SirkaRozlozenia(),
                               Plocha_.VyskaRozlozenia());
        int32_t T = 0;
        const int32_t P = L.PolickoNaBode(Bod.x(), Bod.y(), T);
        Riadok = RiadokLab(Plocha_.Obsah(), T, P);
        Stlpec = StlpecObsahu();
        return Riadok >= 0;
    }

private:
    // The cell that shows the slot itself: the last column but a chain's.
    int StlpecObsahu() const { return Plocha_.Obsah().Otvorene ? 1 : Stlpce() - 1; }

    struct TPodoba {
        int Riadky = 0, Stlpce = 0;
        bool operator==(const TPodoba&) const = default;
    };

    const TPlochaLab& Plocha_; // asked only while the lane lives
    TPodoba Podoba_;
};

QAccessibleInterface* Tovaren(const QString&, QObject* Objekt) {
    // Other objects get nullptr, so Qt asks its other factories for them.
    if (auto* P = qobject_cast<TPlochaLab*>(Objekt))
        return new TPristupnaTabulka(P, std::make_unique<TZdrojLab>(*P));
    return nullptr;
}

void InstalujTovaren() {
    // The static initialiser runs once per process, so the factory is installed once however many
    // lanes are built.
    static const bool Instalovane = [] {
        QAccessible::installFactory(Tovaren);
        return true;
    }();
    (void)Instalovane;
}

TColor Kontrastne(TColor Farba) {
    // Only white, light grey and black are mapped, to the high-contrast palette's free, occupied
    // and text colours. Any other colour passes unchanged.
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
    // paintEvent fills the whole viewport itself, so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Column headings exist for the empty content before the first Ukaz.
    Stlpce_ = StlpceLab(Obsah_);
}

TPlochaLab::~TPlochaLab() = default;

void TPlochaLab::Ukaz(const TObsahLab& Obsah, TTextKluca TextKluca, std::optional<TKrokLab> Krok) {
    // -1 stands for no eviction target.
    Ukaz(Obsah, std::move(TextKluca), std::move(Krok), -1);
}

void TPlochaLab::Ukaz(const TObsahLab& Obsah, TTextKluca TextKluca, std::optional<TKrokLab> Krok,
                      int32_t CielVyhodenia) {
    Obsah_ = Obsah;
    // Without a key-to-text function, keys read as decimal numbers.
    TextKluca_ = TextKluca ? std::move(TextKluca) : TTextKluca([](int32_t K) { return Cislom(K); });
    Krok_ = std::move(Krok);
    CielVyhodenia_ = CielVyhodenia;
    // The rows and columns are rebuilt before the accessibility notices, which read them through
    // TZdrojLab.
    Riadky_ = RiadkyLab(Obsah_, TextKluca_);
    Stlpce_ = StlpceLab(Obsah_);
    Prepocitaj();
    // The view is scrolled only with a step; otherwise the scroll position stays.
    if (Krok_)
        UkazMiestoKroku();
    viewport()->update();

    // A screen reader hears that the table changed and, with a step, where and what.
    OznamZmenuPristupnejTabulky(*this);
    OznamFokusPristupnejTabulky(*this);
}

int32_t TPlochaLab::RiadokKroku() const {
    return Krok_ ? RiadokLab(Obsah_, Krok_->Tabulka, Krok_->Pozicia) : -1;
}

std::string TPlochaLab::SlovaKroku() const {
    if (!Krok_)
        return {};
    // Keys from 0 up read through TextKluca_. Zmazane reads "zmazané", and any other negative
    // value reads "prázdne".
    const auto Text = [this](int32_t K) {
        return K >= 0         ? TextKluca_(K)
               : K == Zmazane ? std::string("zmazané")
                              : std::string("prázdne");
    };
    return PopisKroku(*Krok_, Text(Krok_->Kluc), Text(Krok_->Obsah));
}

void TPlochaLab::NastavPriblizenie(double Priblizenie) {
    // A NaN or infinite zoom is ignored. Other values are kept within 0.25–4.0, so 5.0 becomes
    // 4.0.
    if (!std::isfinite(Priblizenie))
        return;
    Priblizenie_ = std::clamp(Priblizenie, 0.25, 4.0);
    Prepocitaj();
    viewport()->update();
}

int TPlochaLab::Percenta() const {
    // Every conversion scales by this rounded percentage, not by Priblizenie_. For example, 1.234
    // gives 123, and layout units are then multiplied by 1.23.
    return static_cast<int>(std::lround(Priblizenie_ * 100));
}

int TPlochaLab::SirkaRozlozenia() const {
    // This is the viewport's width in layout units. For example, 400 px at 1.6 gives 250, and at
    // 0.75 it gives ceil(533.3) = 534.
    return static_cast<int>(std::ceil(viewport()->width() / Priblizenie_));
}

int TPlochaLab::VyskaRozlozenia() const {
    // The height without a horizontal scroll bar's, whether it shows or not.
    const int Vyska = height() - 2 * frameWidth() - horizontalScrollBar()->sizeHint().height();
    // Taking the bar's height off whether or not it shows keeps the layout height from changing
    // when the bar appears or hides. For example, height 300, frame 1 and bar hint 16 give 282,
    // which is 141 at zoom 2.
    return std::max(0, static_cast<int>(std::floor(Vyska / Priblizenie_)));
}

void TPlochaLab::Prepocitaj() {
    const TRozlozenieLab L(Obsah_, SirkaRozlozenia(), VyskaRozlozenia());
    const TMierka M(Percenta(), 1.0);
    // A range is how far the needed size exceeds the viewport, and 0 when it fits. For example, a
    // width of 600 at 100% in a 400 px viewport gives 0..200.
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
    // An empty box means the slot is not laid out, so nothing is scrolled.
    if (B.Right <= B.Left)
        return;
    // The slot with its number and its label, scrolled into view as little as it takes;
    // where the lane is narrower than that, the number and the box first.
    const TRect C = L.Cislo(Krok_->Tabulka, Krok_->Pozicia);
    const TRect S = L.Stitok(Krok_->Tabulka, Krok_->Pozicia);
    const double Z = Percenta() / 100.0;
    // The end is brought into view first, then the start, so the start wins when the span is wider
    // than the view. With a view of 300 at value 0, the span 100..500 first sets 200, then 100.
    const auto Posun = [](QScrollBar* Bar, double Od, double Do, int Vidno) {
        const int Zac = static_cast<int>(std::floor(Od)), Kon = static_cast<int>(std::ceil(Do));
        if (Kon > Bar->value() + Vidno)
            Bar->setValue(Kon - Vidno);
        if (Zac < Bar->value())
            Bar->setValue(Zac);
    };
    // The margins are 4 layout units left of the number and 2 elsewhere, scaled by the zoom.
    Posun(horizontalScrollBar(), (C.Left - 4) * Z, (S.Right + 2) * Z, viewport()->width());
    Posun(verticalScrollBar(), (S.Top - 2) * Z, (S.Bottom + 2) * Z, viewport()->height());
}

QRect TPlochaLab::NaWidgete(const TRect& R) const {
    const double Z = Percenta() / 100.0;
    const QPoint Posun(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QPoint Vieport = viewport()->geometry().topLeft();
    // Left and top round down, right and bottom round up, so partly covered pixels are inside. At
    // 1.5, Left 3 gives 4 and Right 7 gives 11.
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
    // This undoes NaWidgete: it removes the viewport's offset, adds the scroll and divides by the
    // zoom.
    return {static_cast<int>(std::floor(V.x() / Z)), static_cast<int>(std::floor(V.y() / Z))};
}

QImage TPlochaLab::Snimka() const {
    const int Sirka = SirkaRozlozenia(), Vyska = VyskaRozlozenia();
    const TRozlozenieLab L(Obsah_, Sirka, Vyska);
    // The height stays within 1..65536, and the width is capped so width × height ≤
    // NajvacsiaSnimka. A height of 10000 allows a width of at most 5000.
    const int Vyska0 = static_cast<int>(std::clamp<long long>(L.PotrebnaVyska(), 1, 1 << 16));
    const int Sirka0 =
        static_cast<int>(std::clamp<long long>(L.PotrebnaSirka(), 1, NajvacsiaSnimka / Vyska0));
    QImage Obrazok(Sirka0, Vyska0, QImage::Format_RGB32);
    Obrazok.fill(Qt::white);
    TQtCanvas C(&Obrazok);
    // The table is laid out as for the current view, but drawn at one pixel per unit and
    // unscrolled.
    VykresliLab(Obsah_, TextKluca_, C, Sirka, Vyska);
    if (Krok_)
        VykresliKrokLab(Obsah_, *Krok_, TextKluca_, C, Sirka, Vyska, CielVyhodenia_);
    // The canvas is detached from Obrazok before the image is returned.
    C.SetTarget(nullptr);
    return Obrazok;
}

QSize TPlochaLab::sizeHint() const {
    return {480, 360};
}

void TPlochaLab::resizeEvent(QResizeEvent* Event) {
    QAbstractScrollArea::resizeEvent(Event);
    // The scroll ranges depend on the viewport's size.
    Prepocitaj();
}

void TPlochaLab::focusInEvent(QFocusEvent* Event) {
    QAbstractScrollArea::focusInEvent(Event);
    // The repaint adds or removes the focus frame.
    viewport()->update();
}

void TPlochaLab::focusOutEvent(QFocusEvent* Event) {
    QAbstractScrollArea::focusOutEvent(Event);
    viewport()->update();
}

void TPlochaLab::scrollContentsBy(int, int) {
    // The shift is ignored; paintEvent redraws the whole viewport offset by the scroll values.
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
    // This is the viewport in device pixels, and the image below is never smaller than 1×1.
    const QSize Zariadenie(static_cast<int>(std::ceil(V->width() * Pomer)),
                           static_cast<int>(std::ceil(V->height() * Pomer)));
    const TPrefarbenie Paleta = KontrastneFarby() ? TPrefarbenie(Kontrastne) : TPrefarbenie();
    QImage Obraz(Zariadenie.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // With high contrast, even the background goes through Kontrastne.
    Obraz.fill(ToQColor(Paleta ? Paleta(clWhite) : clWhite));
    {
        QPainter P(&Obraz);
        P.setClipRect(QRect(QPoint(0, 0), Obraz.size()));
        // The scroll values are logical pixels, so they are scaled by the device ratio before
        // translating.
        P.translate(-std::lround(horizontalScrollBar()->value() * Pomer),
                    -std::lround(verticalScrollBar()->value() * Pomer));
        // Kes_ lives with the widget, so each paint reuses the same cache.
        TScaledCanvas C(P, M, Paleta, Kes_.get());
        const int Sirka = SirkaRozlozenia(), Vyska = VyskaRozlozenia();
        VykresliLab(Obsah_, TextKluca_, C, Sirka, Vyska);
        if (Krok_)
            VykresliKrokLab(Obsah_, *Krok_, TextKluca_, C, Sirka, Vyska, CielVyhodenia_);
    }
    // With its device ratio set, the image drawn at 0,0 covers the viewport at logical size.
    Obraz.setDevicePixelRatio(Pomer);
    QPainter P(V);
    P.drawImage(0, 0, Obraz);
    // The focus frame is drawn over the table, inset by 1 px.
    if (hasFocus()) {
        QStyleOptionFocusRect Volba;
        Volba.initFrom(V);
        Volba.rect = V->rect().adjusted(1, 1, -1, -1);
        Volba.backgroundColor = Qt::white;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Volba, &P, this);
    }
}
