/*
 * A Qt widget that shows the picture of a hashing table and stacks several cached layers on it. At
 * scale 1 with no band, palette or layout of its own it copies the bitmap that callers draw
 * through Canvas(). Otherwise it draws the table again into Zvacseny_ at device pixels, clipped
 * and shifted by the scroll offset and the band. Over the table come, in order, the before-state
 * image, the analysis marks, the highlight layer, the slot cursor and the band. The layout is
 * computed lazily and cached in Rozvrh_, which ZmenaRozvrhu drops; ZmenaZobrazenia only flags the
 * cached images, and paintEvent rebuilds whatever is flagged before it draws.
 */
#include "ui/picture/ImageView.h"

#include "hashing/UnitHash.h"
#include "picture/Priblizenie.h"
#include "platform/qt/CanvasUnits.h"
#include "ui/picture/KurzorObrazka.h"
#include "ui/picture/TabulkaPristupnosti.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

// The scroll bars are children of the view and stay hidden until UpravPosuvniky finds that the
// layout needs them.
TImageView::TImageView(QWidget* Parent)
    : QWidget(Parent), Kurzor_(new TKurzorObrazka(*this)),
      Vodorovny_(new QScrollBar(Qt::Horizontal, this)),
      Zvisly_(new QScrollBar(Qt::Vertical, this)) {
    InstalujPristupnostObrazka();
    Vodorovny_->setObjectName(QStringLiteral("PosuvnikObrazkaVodorovny"));
    Vodorovny_->setAccessibleName(QStringLiteral("Posúvanie obrázka vodorovne"));
    Zvisly_->setObjectName(QStringLiteral("PosuvnikObrazkaZvisly"));
    Zvisly_->setAccessibleName(QStringLiteral("Posúvanie obrázka zvislo"));
    for (QScrollBar* B : {Vodorovny_, Zvisly_}) {
        // Out of the tab order: the cursor keys on the picture bring any slot into
        // view, so the keyboard needs no stop on the bars.
        B->setFocusPolicy(Qt::NoFocus);
        B->setCursor(Qt::ArrowCursor);
        B->hide();
        // Scrolling changes which part of the scaled table lands on each cached image, so every
        // image is flagged to be redrawn, not shifted.
        connect(B, &QScrollBar::valueChanged, this, [this] { ZmenaZobrazenia(); });
    }
    setFocusPolicy(Qt::StrongFocus); // arrow keys move the slot cursor
    // Every pixel comes from the bitmap or is painted white below, so Qt need not
    // clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TCanvas& TImageView::Canvas() {
    // A bitmap with no size yet takes the widget's size, so the first drawing has pixels to go to.
    if (Picture_.Width() == 0 && Picture_.Height() == 0)
        Picture_.SetSize(width(), height());
    update();
    // The same table is drawn anew at the scale when it is next shown.
    ZvacsenyNeplatny_ = true;
    // The layout depends on the table's contents (through Rozvrhni and the lanes), so it is
    // computed again.
    ZmenaRozvrhu();
    // Whoever draws may have changed the table: lay the layer out again before showing it.
    if (Vrstva_)
        VrstvaNeplatna_ = true;
    Kurzor_->PoZmeneTabulky();
    // The analysis numbers, the before-state image and the shown copy of the table all derive from
    // the table, so each is dropped here and rebuilt when next needed.
    Analyza_.Zastarala();
    Predtym_.Zastaral();
    Zobrazena_.Platna = false;
    emit TabulkaNakreslena();
    return Picture_.Canvas();
}

void TImageView::SetBitmapSize(int Width, int Height) {
    Picture_.SetSize(Width, Height);
    // The layer is only flagged; the next paint lays it out again at the new size.
    if (Vrstva_)
        VrstvaNeplatna_ = true;
    update();
}

const QImage& TImageView::Bitmap() {
    return Picture_.Bitmap();
}

// The table is read through this callback on every use, so a new source invalidates the layout,
// the scaled image and the shown copy, and the whole layer is repainted at once rather than at the
// next paint.
void TImageView::NastavZdrojTabulky(std::function<const THesovanie*()> Zdroj) {
    Zdroj_ = std::move(Zdroj);
    Zobrazena_.Platna = false;
    ZvacsenyNeplatny_ = true;
    ZmenaRozvrhu();
    PrekresliVrstvu(true, true);
}

// ---- Zoom ------------------------------------------------------------------------

bool TImageView::Priame() const {
    // With a palette (the contrast colours) the table is drawn in it at 100 % too; the
    // bitmap keeps its own colours and is what is saved.
    return Pas_ == 0 && Mierka().JednaKuJednej() && !Paleta_ && Rozvrh().Vlastny;
}

// ---- Layout and scrolling -----------------------------------------------------------

TPruhy TImageView::Pruhy() const {
    // Without a table there are no lanes at all.
    const THesovanie* T = Tabulka();
    if (!T)
        return {};
    // The label counts only when the highlight has both label text and at least one frame; it is
    // placed at the last frame's position, otherwise an empty label at position -1 is passed.
    const bool Stitok = Vrstva_ && !Vrstva_->Stitok.empty() && !Vrstva_->Ramy.empty();
    return TPruhy::Pre(T->Otvorene, Analyza_.Pohlady(), Stitok ? Vrstva_->Stitok : std::string(),
                       Stitok ? Vrstva_->Ramy.back().Pozicia : -1);
}

// Computes the layout and, through the reference arguments, the visible room and which bars it
// needs. Starting with no bars, each round adds a bar wherever the content at the zoom exceeds the
// room and shrinks the other direction by the bar's thickness; bars are only ever added, so at
// most three rounds run. Example: content 900 wide in 800 of room adds a horizontal bar; if the 16
// pixels it takes make the content too tall, the next round adds a vertical bar, and the round
// after that changes nothing and stops.
TRozvrh TImageView::Vypocitaj(int& W, int& H, bool& Vodorovne, bool& Zvislo) const {
    const int Cela = std::max(0, width() - Vyhrada_);
    const int Vyska = std::max(0, height() - Pas_ - VyhradaDole_);
    W = Cela;
    H = Vyska;
    Vodorovne = Zvislo = false;
    const THesovanie* T = Tabulka();
    // No table: the layout is the view's own and covers the whole widget below the band, with no
    // bars.
    if (!T) {
        TRozvrh R;
        R.Vlastny = true;
        R.Sirka = width();
        R.Vyska = std::max(0, height() - Pas_);
        return R;
    }
    const TPruhy P = Pruhy();
    const int Hrubka = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const auto Logicky = [this](int Rozlozenie) {
        // Layout pixels to logical pixels at the zoom, rounded up: 301 at 150 % is 451.5, so 452.
        return static_cast<int>(std::ceil(static_cast<double>(Rozlozenie) * Percenta_ / 100.0));
    };
    const int ObrazVyska = std::max(0, height() - Pas_);
    TRozvrh R = Rozvrhni(*T, P, Percenta_, W, H, width(), ObrazVyska);
    // A bar takes room from the other direction, which may call for the other bar.
    for (int Kolo = 0; Kolo < 3 && !R.Vlastny; ++Kolo) {
        const bool V = Vodorovne || Logicky(R.SirkaObsahu) > W;
        const bool Z = Zvislo || Logicky(R.VyskaObsahu) > H;
        if (V == Vodorovne && Z == Zvislo)
            break;
        Vodorovne = V;
        Zvislo = Z;
        W = std::max(0, Cela - (Zvislo ? Hrubka : 0));
        H = std::max(0, Vyska - (Vodorovne ? Hrubka : 0));
        R = Rozvrhni(*T, P, Percenta_, W, H, width(), ObrazVyska);
    }
    return R;
}

// The cache is filled from a const method, so everything that changes size, zoom, band, reserves
// or table has to reset it, as ZmenaRozvrhu does.
const TImageView::TStavRozvrhu& TImageView::StavRozvrhu() const {
    if (!Rozvrh_) {
        TStavRozvrhu S;
        S.Rozvrh = Vypocitaj(S.SirkaVidna, S.VyskaVidna, S.Vodorovne, S.Zvislo);
        Rozvrh_ = S;
    }
    return *Rozvrh_;
}

const TRozvrh& TImageView::Rozvrh() const {
    return StavRozvrhu().Rozvrh;
}

// In widget coordinates, below the band; with the view's own layout it is the whole rest of the
// widget, otherwise the room left by the bars and the reserves.
QRect TImageView::Vidno() const {
    const TStavRozvrhu& S = StavRozvrhu();
    if (S.Rozvrh.Vlastny)
        return QRect(0, Pas_, width(), std::max(0, height() - Pas_));
    return QRect(0, Pas_, S.SirkaVidna, S.VyskaVidna);
}

QPoint TImageView::Posun() const {
    const TStavRozvrhu& S = StavRozvrhu();
    // A hidden bar's value is ignored, so a direction without a bar never scrolls.
    return QPoint(S.Vodorovne ? Vodorovny_->value() : 0, S.Zvislo ? Zvisly_->value() : 0);
}

QPoint TImageView::PosunNaZariadeni() const {
    const QPoint P = Posun();
    // Rounded to the nearest device pixel: 37 at ratio 1.5 is 55.5, so 56.
    return QPoint(static_cast<int>(std::lround(P.x() * Pomer())),
                  static_cast<int>(std::lround(P.y() * Pomer())));
}

QRect TImageView::VidnoNaZariadeni() const {
    const QRect V = Vidno();
    const double P = Pomer();
    const int T = PasNaZariadeni();
    // The bottom is the logical bottom times the ratio rounded up, so a partly covered last device
    // row is included. Example: band 20, visible height 300, ratio 1.25: top 25, bottom ceil(400)
    // = 400, height 375.
    return QRect(0, T, static_cast<int>(std::ceil(V.width() * P)),
                 static_cast<int>(std::ceil((V.top() + V.height()) * P)) - T);
}

void TImageView::UpravPosuvniky() {
    const TStavRozvrhu& S = StavRozvrhu();
    const int Hrubka = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const auto Logicky = [this](int Rozlozenie) {
        return static_cast<int>(std::ceil(static_cast<double>(Rozlozenie) * Percenta_ / 100.0));
    };
    const struct {
        QScrollBar* Bar;
        bool Treba;
        int Obsah, Vidno;
        QRect Miesto;
    } Bary[] = {
        {Vodorovny_, S.Vodorovne, Logicky(S.Rozvrh.SirkaObsahu), S.SirkaVidna,
         QRect(0, Pas_ + S.VyskaVidna, S.SirkaVidna, Hrubka)},
        {Zvisly_, S.Zvislo, Logicky(S.Rozvrh.VyskaObsahu), S.VyskaVidna,
         QRect(S.SirkaVidna, Pas_, Hrubka, S.VyskaVidna)},
    };
    for (const auto& B : Bary) {
        // Ranges are in logical pixels; a bar that is not needed gets range 0, which also brings
        // its value back to 0.
        B.Bar->setRange(0, B.Treba ? std::max(0, B.Obsah - B.Vidno) : 0);
        B.Bar->setPageStep(std::max(1, B.Vidno));
        // One wheel or arrow step is a twentieth of the visible length, at least 1: 400 visible
        // gives 20.
        B.Bar->setSingleStep(std::max(1, B.Vidno / 20));
        if (B.Treba)
            B.Bar->setGeometry(B.Miesto);
        B.Bar->setVisible(B.Treba);
    }
}

// The fit is computed first because it may change Percenta_, which the fresh layout then uses;
// cached images are flagged only when the layout or the visible size actually differs.
void TImageView::ZmenaRozvrhu() {
    const std::optional<TStavRozvrhu> Predtym = Rozvrh_;
    Rozvrh_.reset();
    PrepocitajPrisposobenie();
    const TStavRozvrhu& S = StavRozvrhu();
    UpravPosuvniky();
    if (!Predtym || !(Predtym->Rozvrh == S.Rozvrh) || Predtym->SirkaVidna != S.SirkaVidna ||
        Predtym->VyskaVidna != S.VyskaVidna)
        ZmenaZobrazenia();
}

void TImageView::NastavVyhradu(int Vpravo, int Dole) {
    // Negative reserves count as none, and unchanged ones cost nothing.
    Vpravo = std::max(0, Vpravo);
    Dole = std::max(0, Dole);
    if (Vpravo == Vyhrada_ && Dole == VyhradaDole_)
        return;
    Vyhrada_ = Vpravo;
    VyhradaDole_ = Dole;
    ZmenaRozvrhu();
}

// Scrolls so the layout rectangle lies inside the visible area with a 4 pixel margin. At scale 1
// there are no bars, so nothing happens.
void TImageView::UkazVRozlozeni(const TRect& R) {
    if (Priame())
        return;
    const QRect Box = NaWidgete(R);
    const QRect V = Vidno();
    const int Okraj = 4;
    const auto Posun = [](QScrollBar* B, int Zaciatok, int Koniec, int Od, int Do, int Okraj) {
        // Only a bar that is shown scrolls.
        if (!B->isVisibleTo(B->parentWidget()))
            return;
        if (Koniec + Okraj > Do)
            B->setValue(B->value() + std::min(Koniec + Okraj - Do, Zaciatok - Okraj - Od));
        else if (Zaciatok - Okraj < Od)
            B->setValue(B->value() - (Od - Zaciatok + Okraj));
    };
    Posun(Vodorovny_, Box.left(), Box.left() + Box.width(), V.left(), V.left() + V.width(), Okraj);
    Posun(Zvisly_, Box.top(), Box.top() + Box.height(), V.top(), V.top() + V.height(), Okraj);
}

double TImageView::Pomer() const {
    // Qt's device pixel ratio for the screen the widget is on.
    return devicePixelRatioF();
}

TMierka TImageView::Mierka() const {
    return TMierka(Percenta_, Pomer(), NajmensiaHrubka_);
}

void TImageView::NastavNajmensiuHrubku(int Pixely) {
    // At least one pixel; a change redraws every scaled image.
    Pixely = std::max(1, Pixely);
    if (Pixely == NajmensiaHrubka_)
        return;
    NajmensiaHrubka_ = Pixely;
    ZmenaZobrazenia();
}

int TImageView::PasNaZariadeni() const {
    return static_cast<int>(std::lround(Pas_ * Pomer()));
}

int TImageView::SirkaRozlozenia() const {
    return Rozvrh().Sirka;
}

int TImageView::VyskaRozlozenia() const {
    return Rozvrh().Vyska;
}

// Flags the scaled table, the analysis marks (their numbers are kept, only the painting goes), the
// before-state image and the layer if there is one, then asks for a paint, which does the
// redrawing.
void TImageView::ZmenaZobrazenia() {
    ZvacsenyNeplatny_ = true;
    Analyza_.Prefarbi();
    Predtym_.Zastaral();
    VrstvaNeplatna_ = Vrstva_.has_value();
    update();
}

void TImageView::NastavPriblizenie(std::int32_t Percenta) {
    // Setting a zoom ends the fit mode, so even the current value is applied when the view was
    // fitting.
    Percenta = DalsiStupen(Percenta, 0);
    if (Percenta == Percenta_ && !Prisposobit_)
        return;
    Prisposobit_ = false;
    Percenta_ = Percenta;
    ZmenaZobrazenia();
    ZmenaRozvrhu();
    emit PriblizenieZmenene();
}

void TImageView::Prisposob() {
    Prisposobit_ = true;
    ZmenaRozvrhu();
    emit PriblizenieZmenene();
}

void TImageView::Zvacsi() {
    // A fit may lie beyond the last level: zooming in never makes the picture smaller.
    if (Percenta_ >= NajvacsiePriblizenie)
        return;
    NastavPriblizenie(DalsiStupen(Percenta_, +1));
}

void TImageView::Zmensi() {
    NastavPriblizenie(DalsiStupen(Percenta_, -1));
}

// Only in fit mode. The zoom that fits the table in the room without bars is tried; if that layout
// would still need a horizontal bar, the zoom is fitted again to the smaller visible area left
// beside the bars.
void TImageView::PrepocitajPrisposobenie() {
    if (!Prisposobit_)
        return;
    const THesovanie* Tabulka = Zdroj_ ? Zdroj_() : nullptr;
    const int W = std::max(0, width() - Vyhrada_);
    const int H = std::max(0, height() - Pas_ - VyhradaDole_);
    // With no table the fit falls to the smallest zoom.
    std::int32_t Nove = Tabulka ? ::Prisposob(*Tabulka, Pruhy(), W, H) : NajmensiePriblizenie;
    if (Tabulka && Nove != Percenta_) {
        // Chains that scroll take a bar's height from the picture: fit what is left.
        std::swap(Nove, Percenta_);
        Rozvrh_.reset();
        const TStavRozvrhu S = StavRozvrhu();
        std::swap(Nove, Percenta_);
        Rozvrh_.reset();
        if (S.Vodorovne)
            Nove = ::Prisposob(*Tabulka, Pruhy(), S.SirkaVidna, S.VyskaVidna);
    }
    if (Nove == Percenta_)
        return;
    // The cache is dropped so the caller's next StavRozvrhu computes the layout at the new zoom.
    Percenta_ = Nove;
    Rozvrh_.reset();
    ZmenaZobrazenia();
    emit PriblizenieZmenene();
}

void TImageView::NastavPas(int Vyska, std::vector<std::string> Riadky, int Pismo, int Vpravo) {
    Vyska = std::max(0, Vyska);
    // Only a change of height moves the picture; new text or font repaints just the band's strip.
    const bool Posun = Vyska != Pas_;
    Pas_ = Vyska;
    RiadkyPasu_ = std::move(Riadky);
    PismoPasu_ = Pismo;
    VpravoPasu_ = std::max(0, Vpravo);
    if (Posun) {
        ZmenaZobrazenia();
        ZmenaRozvrhu();
    }
    update(0, 0, width(), Pas_ + 1);
}

void TImageView::NastavPaletu(TPrefarbenie Paleta) {
    // Any palette makes Priame false, so the table switches to the scaled path and is drawn in the
    // palette's colours.
    Paleta_ = std::move(Paleta);
    ZmenaZobrazenia();
}

// Rebuilt only when flagged or when the size or the scale differs; the image is reallocated only
// on a size change.
void TImageView::PripravZvacseny() {
    const QSize Velkost(static_cast<int>(std::ceil(width() * Pomer())),
                        static_cast<int>(std::ceil(height() * Pomer())));
    const TMierka M = Mierka();
    if (!ZvacsenyNeplatny_ && Zvacseny_.size() == Velkost && MierkaZvacseneho_ == M.Hodnota())
        return;
    ZvacsenyNeplatny_ = false;
    MierkaZvacseneho_ = M.Hodnota();
    if (Zvacseny_.size() != Velkost)
        Zvacseny_ = QImage(Velkost, QImage::Format_RGB32);
    // The background is white as the palette maps it, matching the band's background.
    const QColor Biela = ToQColor(Paleta_ ? Paleta_(clWhite) : clWhite);
    Zvacseny_.fill(Biela);
    const THesovanie* Tabulka = Zdroj_ ? Zdroj_() : nullptr;
    // A zero-sized widget gives a null image, which is left unpainted.
    if (!Tabulka || Zvacseny_.isNull())
        return;
    QPainter P(&Zvacseny_);
    P.setClipRect(VidnoNaZariadeni());
    const QPoint Posun = PosunNaZariadeni();
    // The layout's origin sits at the band's device bottom, shifted back by the scroll offset.
    P.translate(-Posun.x(), PasNaZariadeni() - Posun.y());
    TScaledImage Obraz(P, M, SirkaRozlozenia(), VyskaRozlozenia(), Paleta_, &Kes_);
    Tabulka->Vykresli(Obraz);
}

// Returns a serial that ZrusVrstvu(Cislo) matches, so a caller removes only the highlight it set
// and not a later one.
std::uint64_t TImageView::NastavVrstvu(TZvyraznenie Vrstva) {
    Vrstva_ = std::move(Vrstva);
    ++CisloVrstvy_;
    // A label may need its lane: the layout makes room first.
    ZmenaRozvrhu();
    NastavPredoslyStav();
    PrekresliVrstvu();
    return CisloVrstvy_;
}

void TImageView::ZrusVrstvu() {
    if (!Vrstva_)
        return;
    Vrstva_.reset();
    ZmenaRozvrhu();
    NastavPredoslyStav();
    PrekresliVrstvu();
}

void TImageView::ZrusVrstvu(std::uint64_t Cislo) {
    // A serial from an earlier highlight does nothing.
    if (Vrstva_ && Cislo == CisloVrstvy_)
        ZrusVrstvu();
}

namespace {

QRect Q(const TRect& R) {
    // Right and Bottom are taken as exclusive: Left 10, Right 30 gives width 20.
    return QRect(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top);
}

} // namespace

QRect TImageView::NaObraze(const TRect& R) const {
    if (Priame())
        return Q(R);
    const TMierka M = Mierka();
    const QPoint Posun = PosunNaZariadeni();
    const int Hore = PasNaZariadeni() - Posun.y();
    // Each edge is scaled to device pixels on its own and then shifted, so rectangles that share
    // an edge in the layout share it on the image too.
    const int L = M.NaZariadenie(R.Left) - Posun.x(), T = M.NaZariadenie(R.Top) + Hore;
    return QRect(L, T, M.NaZariadenie(R.Right) - Posun.x() - L,
                 M.NaZariadenie(R.Bottom) + Hore - T);
}

QRect TImageView::NaWidgete(const TRect& R) const {
    return NaWidget(NaObraze(R));
}

QPoint TImageView::DoRozlozenia(QPointF Bod) const {
    if (Priame())
        return Bod.toPoint();
    // The layout pixel drawn under the point's device pixel.
    const TMierka M = Mierka();
    const double P = Pomer();
    const QPoint Posun = PosunNaZariadeni();
    // The device pixel under the point, plus the scroll offset, minus the band. Example: ratio 2,
    // point (10.3, 40.6), no scroll, band 40 device pixels: DX 20, DY 81, and ZoZariadenia gets 20
    // and 41.
    const int DX = static_cast<int>(std::floor(Bod.x() * P)) + Posun.x();
    const int DY = static_cast<int>(std::floor(Bod.y() * P)) + Posun.y();
    return QPoint(M.ZoZariadenia(DX), M.ZoZariadenia(DY - PasNaZariadeni()));
}

TFokusTabulky TImageView::FokusTabulky() const {
    return Kurzor_->Fokus();
}

QRect TImageView::NaWidget(const QRect& Z) const {
    // Empty rectangles and the direct path keep their coordinates.
    if (Priame() || Z.isEmpty())
        return Z;
    const double P = Pomer();
    // Start rounded down, end up, so every logical pixel a device rectangle touches is covered:
    // left 3, width 5 at ratio 1.5 gives logical 2 to 6, width 4.
    const int L = static_cast<int>(std::floor(Z.left() / P));
    const int T = static_cast<int>(std::floor(Z.top() / P));
    const int R = static_cast<int>(std::ceil((Z.left() + Z.width()) / P));
    const int B = static_cast<int>(std::ceil((Z.top() + Z.height()) / P));
    return QRect(L, T, R - L, B - T);
}

// Updates the highlight layer incrementally: frames are compared by index with those painted last
// time, the changed area grows to whatever overlaps it, and only that area is cleared and painted
// again. Obnovit schedules the widget's repaint of that area; Cela treats every frame and the
// label as changed.
void TImageView::PrekresliVrstvu(bool Obnovit, bool Cela) {
    VrstvaNeplatna_ = false;
    const THesovanie* Tabulka = Zdroj_ ? Zdroj_() : nullptr;
    const bool Ukazat = Vrstva_ && Tabulka && width() > 0 && height() > 0;
    // At a scale the layer image has the widget's device pixels.
    const bool Priamo = Priame();
    const TMierka M = Mierka();
    const QSize Velkost = Priamo ? size()
                                 : QSize(static_cast<int>(std::ceil(width() * Pomer())),
                                         static_cast<int>(std::ceil(height() * Pomer())));
    // MierkaVrstvy_ holds the scale value plus the band's height, so either change recreates the
    // image, forgets what was painted and repaints it all.
    if (Ukazat && (VrstvaObraz_.size() != Velkost || VelkostVrstvy_ != Velkost ||
                   MierkaVrstvy_ != M.Hodnota() + Pas_)) {
        VrstvaPlatno_.SetTarget(nullptr);
        VrstvaObraz_ = QImage(Velkost, QImage::Format_ARGB32_Premultiplied);
        VrstvaObraz_.fill(Qt::transparent);
        VrstvaPlatno_.SetTarget(&VrstvaObraz_);
        VelkostVrstvy_ = Velkost;
        MierkaVrstvy_ = M.Hodnota() + Pas_;
        Nakreslene_.clear();
        Stitok_ = {};
        Cela = true;
    }

    // What the highlight paints now: its frames that reach into the image, and the label.
    std::vector<TNakreslenyRam> Nove;
    TNakreslenyStitok Stitok;
    std::optional<TRozlozenie> Rozlozenie;
    const TPruhy Pruhy = this->Pruhy();
    if (Ukazat) {
        Rozlozenie.emplace(*Tabulka, SirkaRozlozenia(), VyskaRozlozenia());
        Nove.reserve(Vrstva_->Ramy.size());
        // A frame's ring is thicker at a scale; what it paints is widened to match.
        const int Okraj = Priamo ? 0 : M.HrubkaCiary() * SirkaRamu;
        for (const TRam& Ram : Vrstva_->Ramy)
            if (const TRect R = OblastRamu(Ram, *Rozlozenie); ::NaObraze(R, *Rozlozenie))
                Nove.push_back({Ram, NaObraze(R).adjusted(-Okraj, -Okraj, Okraj, Okraj)});
        if (const TRect S = MiestoStitku(*Vrstva_, *Rozlozenie, Pruhy); ::NaObraze(S, *Rozlozenie))
            Stitok = {NaObraze(S).adjusted(0, 0, Okraj, Okraj), Vrstva_->Stitok,
                      Vrstva_->Ramy.back().Styl};
    }

    // What changed: frames that differ, in place or in colour, and a label that moved
    // or says something else. Everything else on the layer image is already right.
    QRegion Zmena;
    // Pairs by index; when the count changes, the surplus frames on either side count as changed.
    const std::size_t Pocet = std::max(Nove.size(), Nakreslene_.size());
    for (std::size_t I = 0; I < Pocet; ++I) {
        const bool Stary = I < Nakreslene_.size(), Novy = I < Nove.size();
        if (!Cela && Stary && Novy && Nakreslene_[I] == Nove[I])
            continue;
        if (Stary)
            Zmena += Nakreslene_[I].Oblast;
        if (Novy)
            Zmena += Nove[I].Oblast;
    }
    if (Cela || !(Stitok == Stitok_)) {
        Zmena += Stitok_.Oblast;
        Zmena += Stitok.Oblast;
    }
    if (Zmena.isEmpty())
        return;

    // Whatever reaches into the changed area is painted again, in its order, so
    // frames lying over each other stay as they were stacked.
    std::vector<bool> Znova(Nove.size(), false);
    bool ZnovaStitok = false;
    // Repeats until nothing new is pulled in; each frame and the label join at most once, so it
    // ends. Example: A changed, B overlaps A and C overlaps only B: one pass brings in B, the area
    // grows, and C follows in the same or the next pass.
    for (bool Rastie = true; Rastie;) {
        Rastie = false;
        for (std::size_t I = 0; I < Nove.size(); ++I)
            if (!Znova[I] && Zmena.intersects(Nove[I].Oblast)) {
                Znova[I] = true;
                Zmena += Nove[I].Oblast;
                Rastie = true;
            }
        if (!ZnovaStitok && !Stitok.Oblast.isEmpty() && Zmena.intersects(Stitok.Oblast)) {
            ZnovaStitok = true;
            Zmena += Stitok.Oblast;
            Rastie = true;
        }
    }
    // Clipped to the image or to the visible area, so nothing lands under the band or the bars.
    Zmena &= QRegion(Priamo ? QRect(QPoint(0, 0), Velkost) : VidnoNaZariadeni());

    if (!VrstvaObraz_.isNull()) {
        VrstvaPlatno_.Flush();
        QPainter P(&VrstvaObraz_);
        // Source composition writes transparency instead of blending it, which actually clears the
        // pixels.
        P.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& R : Zmena)
            P.fillRect(R, Qt::transparent);
    }
    if (Ukazat) {
        // Only flagged frames are drawn, in their index order, so overlapping frames keep their
        // stacking inside the cleared area.
        const auto Kresli = [&](TCanvas& Platno) {
            for (std::size_t I = 0; I < Nove.size(); ++I)
                if (Znova[I])
                    VykresliRam(Nove[I].Ram, *Rozlozenie, Platno);
            if (ZnovaStitok)
                VykresliStitok(*Vrstva_, *Rozlozenie, Platno, Pruhy);
        };
        if (Priamo) {
            Kresli(VrstvaPlatno_);
            VrstvaPlatno_.Flush();
        } else {
            QPainter P(&VrstvaObraz_);
            // A frame pulled in whole is clipped to the cleared area, leaving the parts outside,
            // which still hold their pixels, untouched.
            P.setClipRegion(Zmena);
            const QPoint Posun = PosunNaZariadeni();
            P.translate(-Posun.x(), PasNaZariadeni() - Posun.y());
            TScaledCanvas Platno(P, M, Paleta_, &Kes_);
            Kresli(Platno);
        }
    }

    Nakreslene_ = std::move(Nove);
    Stitok_ = std::move(Stitok);
    // The bounding rectangle of everything painted; paintEvent copies the layer only inside it.
    VrstvaObal_ = QRect();
    for (const TNakreslenyRam& R : Nakreslene_)
        VrstvaObal_ |= R.Oblast;
    VrstvaObal_ |= Stitok_.Oblast;
    if (Obnovit) {
        if (Priamo)
            update(Zmena);
        else
            for (const QRect& R : Zmena)
                update(NaWidget(R));
    }
}

// Two paths: scaled, drawing the table, before-state, analysis, layer, cursor clipped to the
// visible area and the band last; direct, copying the bitmap and then the same overlays. The
// direct path draws no band because Priame needs a band of height 0.
void TImageView::paintEvent(QPaintEvent* Event) {
    // Marked out of date only together with a repaint of the whole widget, which this is.
    if (VrstvaNeplatna_ || (Vrstva_ && MierkaVrstvy_ != Mierka().Hodnota() + Pas_))
        PrekresliVrstvu(false, true);
    QPainter Painter(this);
    if (!Priame()) {
        // The table at the scale, and the layer over it, device pixel for device pixel.
        PripravZvacseny();
        const double P = Pomer();
        const auto Zariadenie = [P](const QRect& R) {
            return QRectF(R.x() * P, R.y() * P, R.width() * P, R.height() * P);
        };
        for (const QRect& R : Event->region())
            Painter.drawImage(QRectF(R), Zvacseny_, Zariadenie(R));
        KresliPredoslyStav(Painter, Event->region());
        KresliAnalyzu(Painter, Event->region());
        if (!VrstvaObal_.isEmpty())
            for (const QRect& R : Event->region() & NaWidget(VrstvaObal_))
                Painter.drawImage(QRectF(R), VrstvaObraz_, Zariadenie(R));
        Painter.save();
        Painter.setClipRect(Vidno());
        Kurzor_->Nakresli(Painter);
        Painter.restore();
        KresliPas(Painter);
        return;
    }
    const QImage& Pixels = Picture_.Bitmap();
    for (const QRect& R : Event->region())
        Painter.drawImage(R.topLeft(), Pixels, R);
    // Beyond the bitmap (only before it first gets its size) the area is blank white.
    QRegion Rest = Event->region() - QRegion(Pixels.rect());
    for (const QRect& R : Rest)
        Painter.fillRect(R, Qt::white);
    KresliPredoslyStav(Painter, Event->region());
    KresliAnalyzu(Painter, Event->region());
    if (!VrstvaObal_.isEmpty())
        for (const QRect& R : Event->region() & VrstvaObal_)
            Painter.drawImage(R.topLeft(), VrstvaObraz_, R);
    Kurzor_->Nakresli(Painter);
}

// ---- Before-state of the command's slot while stepping (PredoslyStavObrazu.h) --------

void TImageView::NastavPredoslyStav() {
    // Rare (a new command, or the step leaving or reaching the last one): all of it.
    if (Predtym_.Nastav(Vrstva_ ? Vrstva_->Predtym : TPredoslyStav{})) {
        Analyza_.NastavPredtym(Predtym_.Stav()); // the views count the table before, too
        // The shown copy is rebuilt from the new before-state on next use.
        Zobrazena_.Platna = false;
        update();
        // A screen reader reads the cells again: the slot is as the picture shows it.
        OznamZmenuTabulky(*this);
        emit ZobrazenaZmenena();
    }
}

// The table as the picture shows it: the table itself with no before-state, otherwise a copy made
// by TabulkaPred and cached until it is flagged or the table pointer changes.
const THesovanie* TImageView::TabulkaZobrazena() const {
    const THesovanie* T = Tabulka();
    if (!T || Predtym_.Stav().Ziadny())
        return T;
    if (!Zobrazena_.Platna || Zobrazena_.Pre != T) {
        Zobrazena_.Pred = TabulkaPred(Predtym_.Stav(), *T);
        Zobrazena_.Pre = T;
        Zobrazena_.Platna = true;
    }
    // A before-state that does not fit the table (a stale trace) shows nothing.
    return Zobrazena_.Pred ? Zobrazena_.Pred.get() : T;
}

void TImageView::KresliPredoslyStav(QPainter& Painter, const QRegion& Oblast) {
    const bool Priamo = Priame();
    const QSize Velkost = Priamo ? size()
                                 : QSize(static_cast<int>(std::ceil(width() * Pomer())),
                                         static_cast<int>(std::ceil(height() * Pomer())));
    // The returned area is on the image: logical pixels at scale 1, device pixels otherwise.
    const QRect Na =
        Predtym_.Priprav(Tabulka(),
                         {Velkost, Priamo, Percenta_, Pomer(), NajmensiaHrubka_, PasNaZariadeni(),
                          SirkaRozlozenia(), VyskaRozlozenia(), PosunNaZariadeni()},
                         Paleta_, &Kes_, [this](const TRect& R) { return NaObraze(R); });
    if (Na.isEmpty())
        return;
    // Only where the table itself is shown: never under the column or the status bar.
    const QRegion Vidno = Oblast & this->Vidno();
    if (Priamo) {
        for (const QRect& R : Vidno& Na)
            Painter.drawImage(R.topLeft(), Predtym_.Obraz(), R);
        return;
    }
    // Device pixel for device pixel, as the zoomed table itself is shown.
    const double P = Pomer();
    for (const QRect& R : Vidno& NaWidget(Na))
        Painter.drawImage(QRectF(R), Predtym_.Obraz(),
                          QRectF(R.x() * P, R.y() * P, R.width() * P, R.height() * P));
}

// ---- Analysis views ----------------------------------------------------------------

void TImageView::NastavAnalyzu(const TPohladyAnalyzy& Pohlady, const TZdrojDosahu& Zdroj) {
    // Only when the numbers may differ is the layout redone and the marks repainted.
    if (Analyza_.Nastav(Pohlady, Zdroj)) {
        ZmenaRozvrhu(); // the views' lanes may need room
        ObnovAnalyzu();
    }
}

void TImageView::ObnovAnalyzu(bool Obnovit) {
    const bool Priamo = Priame();
    const QSize Velkost = Priamo ? size()
                                 : QSize(static_cast<int>(std::ceil(width() * Pomer())),
                                         static_cast<int>(std::ceil(height() * Pomer())));
    // At scale 1 no offset and a null visible rectangle go in, so the area is clipped to the whole
    // image instead.
    const QRegion Zmena =
        Analyza_.Priprav(Tabulka(),
                         {Velkost, Priamo, Percenta_, Pomer(), PasNaZariadeni(), SirkaRozlozenia(),
                          VyskaRozlozenia(), Priamo ? QPoint() : PosunNaZariadeni(),
                          Priamo ? QRect() : VidnoNaZariadeni(), Pruhy()},
                         Paleta_, [this](const TRect& R) { return NaObraze(R); });
    // The returned area is in device pixels and goes to the widget's pixels before the repaint is
    // asked for.
    if (Obnovit)
        for (const QRect& R : Zmena)
            update(NaWidget(R));
}

void TImageView::KresliAnalyzu(QPainter& Painter, const QRegion& Oblast) {
    ObnovAnalyzu(false); // a paint of all that changed is what calls here
    if (Analyza_.Oblast().isEmpty())
        return;
    const QImage& Obraz = Analyza_.Obraz();
    if (Priame()) {
        for (const QRect& R : Oblast.intersected(Analyza_.Oblast()))
            Painter.drawImage(R.topLeft(), Obraz, R);
        return;
    }
    const double P = Pomer();
    QRegion NaWidgete;
    // The marks' area is mapped to the widget rectangle by rectangle, as NaWidget takes one at a
    // time.
    for (const QRect& R : Analyza_.Oblast())
        NaWidgete += NaWidget(R);
    for (const QRect& R : Oblast.intersected(NaWidgete))
        Painter.drawImage(QRectF(R), Obraz,
                          QRectF(R.x() * P, R.y() * P, R.width() * P, R.height() * P));
}

// The band is a white strip with a two pixel rule at its bottom; the lines split the height above
// the rule equally, and the font is PismoPasu_ or four fifths of a row. Example: band 62 with 3
// lines: rows of 20, font 16, indent 5.
void TImageView::KresliPas(QPainter& Painter) {
    if (Pas_ <= 0)
        return;
    const QColor Pozadie = ToQColor(Paleta_ ? Paleta_(clWhite) : clWhite);
    const QColor Pero = ToQColor(Paleta_ ? Paleta_(clBlack) : clBlack);
    Painter.fillRect(QRect(0, 0, width(), Pas_), Pozadie);
    Painter.fillRect(QRect(0, Pas_ - 2, width(), 2), Pero);
    if (RiadkyPasu_.empty())
        return;
    const int Riadok = (Pas_ - 2) / static_cast<int>(RiadkyPasu_.size());
    QFont Pismo = font();
    Pismo.setPixelSize(PismoPasu_ > 0 ? PismoPasu_ : std::max(1, Riadok * 4 / 5));
    Painter.setFont(Pismo);
    Painter.setPen(Pero);
    const int Odsadenie = Pismo.pixelSize() / 3;
    // Each line is cut to one row and keeps VpravoPasu_ free on the right.
    for (std::size_t I = 0; I < RiadkyPasu_.size(); ++I)
        Painter.drawText(QRect(Odsadenie, static_cast<int>(I) * Riadok,
                               width() - VpravoPasu_ - 2 * Odsadenie, Riadok),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         QString::fromStdString(RiadkyPasu_[I]));
}

// A new size changes the device image sizes and the room, so the scaled table, the layer and the
// layout all go.
void TImageView::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    if (Vrstva_)
        VrstvaNeplatna_ = true;
    ZvacsenyNeplatny_ = true;
    ZmenaRozvrhu();
}

void TImageView::changeEvent(QEvent* Event) {
    QWidget::changeEvent(Event);
    // Another screen may have another ratio: the next paint checks it and redraws.
    if (Event->type() == QEvent::ScreenChangeInternal)
        update();
}

void TImageView::mousePressEvent(QMouseEvent* Event) {
    // A click shows no keyboard cursor, as a pointer needs none.
    Kurzor_->NastavZKlavesnice(false);
    if (Event->button() == Qt::LeftButton) {
        // The click is reported in layout coordinates.
        const QPoint Bod = DoRozlozenia(Event->position());
        emit Kliknutie(Bod.x(), Bod.y());
    }
    QWidget::mousePressEvent(Event);
}

void TImageView::wheelEvent(QWheelEvent* Event) {
    // Ctrl + wheel zooms, one level per notch; the wheel alone scrolls a picture
    // larger than the view (Shift or a sideways wheel across), else is left to the window.
    if (!(Event->modifiers() & Qt::ControlModifier)) {
        const bool Bokom = (Event->modifiers() & Qt::ShiftModifier) ||
                           std::abs(Event->angleDelta().x()) > std::abs(Event->angleDelta().y());
        // With no vertical bar the plain wheel scrolls across.
        QScrollBar* Bar = Bokom || !Zvisly_->isVisibleTo(this) ? Vodorovny_ : Zvisly_;
        if (Bar->isVisibleTo(this)) {
            // Shift with a vertical wheel scrolls across by the vertical delta; a sideways wheel
            // uses its own.
            const int Krok = Bokom && !(Event->modifiers() & Qt::ShiftModifier)
                                 ? Event->angleDelta().x()
                                 : Event->angleDelta().y();
            // One notch of 120 moves three single steps, and turning up lowers the value: with a
            // step of 20 one notch moves 60.
            Bar->setValue(Bar->value() - Krok * Bar->singleStep() * 3 / 120);
            Event->accept();
            return;
        }
        QWidget::wheelEvent(Event);
        return;
    }
    const int Krok = Event->angleDelta().y();
    if (Krok > 0)
        Zvacsi();
    else if (Krok < 0)
        Zmensi();
    Event->accept();
}

void TImageView::keyPressEvent(QKeyEvent* Event) {
    // Keys the cursor does not take go to Qt as usual.
    if (!Kurzor_->Klaves(Event)) {
        QWidget::keyPressEvent(Event);
        return;
    }
    if (const THesovanie* T = Tabulka()) {
        TKurzorTabulky K = Kurzor_->Kurzor();
        // The cursor is clamped to the table, then its node, or else its slot, is scrolled into
        // view.
        K.Obmedz(*T);
        const TRozlozenie L(*T, SirkaRozlozenia(), VyskaRozlozenia());
        UkazVRozlozeni(K.Uzol > 0 ? L.Uzol(K.Pozicia, K.Uzol) : L.Policko(K.Pozicia));
    }
}

void TImageView::focusInEvent(QFocusEvent* Event) {
    QWidget::focusInEvent(Event);
    // As a web page's :focus-visible: the frame shows when the keyboard brought the
    // focus here, not a click; any other way in keeps what the last move was.
    if (Event->reason() == Qt::TabFocusReason || Event->reason() == Qt::BacktabFocusReason)
        Kurzor_->NastavZKlavesnice(true);
    else if (Event->reason() == Qt::MouseFocusReason)
        Kurzor_->NastavZKlavesnice(false);
    update(); // the cursor's frame shows only with the focus
}

void TImageView::focusOutEvent(QFocusEvent* Event) {
    QWidget::focusOutEvent(Event);
    // The cursor's frame goes with the focus.
    update();
}
