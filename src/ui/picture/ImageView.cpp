#include "ui/picture/ImageView.h"

#include "hashing/UnitHash.h"
#include "picture/Priblizenie.h"
#include "platform/qt/CanvasUnits.h"
#include "ui/picture/KurzorObrazka.h"
#include "ui/picture/TabulkaPristupnosti.h"

#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

TImageView::TImageView(QWidget* Parent) : QWidget(Parent), Kurzor_(new TKurzorObrazka(*this)) {
    InstalujPristupnostObrazka();
    setFocusPolicy(Qt::StrongFocus); // arrow keys move the slot cursor
    // Every pixel comes from the bitmap or is painted white below, so Qt need not
    // clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TCanvas& TImageView::Canvas() {
    if (Picture_.Width() == 0 && Picture_.Height() == 0)
        Picture_.SetSize(width(), height());
    update();
    // The same table is drawn anew at the scale when it is next shown.
    ZvacsenyNeplatny_ = true;
    PrepocitajPrisposobenie();
    // Whoever draws may have changed the table: lay the layer out again before showing it.
    if (Vrstva_)
        VrstvaNeplatna_ = true;
    Kurzor_->PoZmeneTabulky();
    Analyza_.Zastarala();
    Predtym_.Zastaral();
    emit TabulkaNakreslena();
    return Picture_.Canvas();
}

void TImageView::SetBitmapSize(int Width, int Height) {
    Picture_.SetSize(Width, Height);
    if (Vrstva_)
        VrstvaNeplatna_ = true;
    update();
}

const QImage& TImageView::Bitmap() {
    return Picture_.Bitmap();
}

void TImageView::NastavZdrojTabulky(std::function<const THesovanie*()> Zdroj) {
    Zdroj_ = std::move(Zdroj);
    ZvacsenyNeplatny_ = true;
    PrekresliVrstvu(true, true);
}

// ---- Zoom ------------------------------------------------------------------------

bool TImageView::Priame() const {
    // With a palette (the contrast colours) the table is drawn in it at 100 % too; the
    // bitmap keeps its own colours and is what is saved.
    return Pas_ == 0 && Mierka().JednaKuJednej() && !Paleta_;
}

double TImageView::Pomer() const {
    return devicePixelRatioF();
}

TMierka TImageView::Mierka() const {
    return TMierka(Percenta_, Pomer(), NajmensiaHrubka_);
}

void TImageView::NastavNajmensiuHrubku(int Pixely) {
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
    return RozmerRozlozenia(width(), Percenta_);
}

int TImageView::VyskaRozlozenia() const {
    return RozmerRozlozenia(std::max(0, height() - Pas_), Percenta_);
}

void TImageView::ZmenaZobrazenia() {
    ZvacsenyNeplatny_ = true;
    Analyza_.Prefarbi();
    Predtym_.Zastaral();
    VrstvaNeplatna_ = Vrstva_.has_value();
    update();
}

void TImageView::NastavPriblizenie(std::int32_t Percenta) {
    Percenta = DalsiStupen(Percenta, 0);
    if (Percenta == Percenta_ && !Prisposobit_)
        return;
    Prisposobit_ = false;
    Percenta_ = Percenta;
    ZmenaZobrazenia();
    emit PriblizenieZmenene();
}

void TImageView::Prisposob() {
    Prisposobit_ = true;
    PrepocitajPrisposobenie();
    emit PriblizenieZmenene();
}

void TImageView::Zvacsi() {
    NastavPriblizenie(DalsiStupen(Percenta_, +1));
}

void TImageView::Zmensi() {
    NastavPriblizenie(DalsiStupen(Percenta_, -1));
}

void TImageView::PrepocitajPrisposobenie() {
    if (!Prisposobit_)
        return;
    const THesovanie* Tabulka = Zdroj_ ? Zdroj_() : nullptr;
    const std::int32_t Nove = Tabulka
                                  ? PrisposobenePriblizenie(Tabulka->Otvorene, Tabulka->Velkost,
                                                            width(), std::max(0, height() - Pas_))
                                  : NajmensiePriblizenie;
    if (Nove == Percenta_)
        return;
    Percenta_ = Nove;
    ZmenaZobrazenia();
    emit PriblizenieZmenene();
}

void TImageView::NastavPas(int Vyska, std::vector<std::string> Riadky, int Pismo, int Vpravo) {
    Vyska = std::max(0, Vyska);
    const bool Posun = Vyska != Pas_;
    Pas_ = Vyska;
    RiadkyPasu_ = std::move(Riadky);
    PismoPasu_ = Pismo;
    VpravoPasu_ = std::max(0, Vpravo);
    if (Posun) {
        ZmenaZobrazenia();
        PrepocitajPrisposobenie();
    }
    update(0, 0, width(), Pas_ + 1);
}

void TImageView::NastavPaletu(TPrefarbenie Paleta) {
    Paleta_ = std::move(Paleta);
    ZmenaZobrazenia();
}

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
    const QColor Biela = ToQColor(Paleta_ ? Paleta_(clWhite) : clWhite);
    Zvacseny_.fill(Biela);
    const THesovanie* Tabulka = Zdroj_ ? Zdroj_() : nullptr;
    if (!Tabulka || Zvacseny_.isNull())
        return;
    QPainter P(&Zvacseny_);
    P.translate(0, PasNaZariadeni());
    TScaledImage Obraz(P, M, SirkaRozlozenia(), VyskaRozlozenia(), Paleta_, &Kes_);
    Tabulka->Vykresli(Obraz);
}

std::uint64_t TImageView::NastavVrstvu(TZvyraznenie Vrstva) {
    Vrstva_ = std::move(Vrstva);
    ++CisloVrstvy_;
    NastavPredoslyStav();
    PrekresliVrstvu();
    return CisloVrstvy_;
}

void TImageView::ZrusVrstvu() {
    if (!Vrstva_)
        return;
    Vrstva_.reset();
    NastavPredoslyStav();
    PrekresliVrstvu();
}

void TImageView::ZrusVrstvu(std::uint64_t Cislo) {
    if (Vrstva_ && Cislo == CisloVrstvy_)
        ZrusVrstvu();
}

namespace {

QRect Q(const TRect& R) {
    return QRect(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top);
}

} // namespace

QRect TImageView::NaObraze(const TRect& R) const {
    if (Priame())
        return Q(R);
    const TMierka M = Mierka();
    const int L = M.NaZariadenie(R.Left), T = M.NaZariadenie(R.Top) + PasNaZariadeni();
    return QRect(L, T, M.NaZariadenie(R.Right) - L,
                 M.NaZariadenie(R.Bottom) + PasNaZariadeni() - T);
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
    const int DX = static_cast<int>(std::floor(Bod.x() * P));
    const int DY = static_cast<int>(std::floor(Bod.y() * P));
    return QPoint(M.ZoZariadenia(DX), M.ZoZariadenia(DY - PasNaZariadeni()));
}

TFokusTabulky TImageView::FokusTabulky() const {
    return Kurzor_->Fokus();
}

QRect TImageView::NaWidget(const QRect& Z) const {
    if (Priame() || Z.isEmpty())
        return Z;
    const double P = Pomer();
    const int L = static_cast<int>(std::floor(Z.left() / P));
    const int T = static_cast<int>(std::floor(Z.top() / P));
    const int R = static_cast<int>(std::ceil((Z.left() + Z.width()) / P));
    const int B = static_cast<int>(std::ceil((Z.top() + Z.height()) / P));
    return QRect(L, T, R - L, B - T);
}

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
    if (Ukazat) {
        Rozlozenie.emplace(*Tabulka, SirkaRozlozenia(), VyskaRozlozenia());
        Nove.reserve(Vrstva_->Ramy.size());
        // A frame's ring is thicker at a scale; what it paints is widened to match.
        const int Okraj = Priamo ? 0 : M.HrubkaCiary() * SirkaRamu;
        for (const TRam& Ram : Vrstva_->Ramy)
            if (const TRect R = OblastRamu(Ram, *Rozlozenie); ::NaObraze(R, *Rozlozenie))
                Nove.push_back({Ram, NaObraze(R).adjusted(-Okraj, -Okraj, Okraj, Okraj)});
        if (const TRect S = MiestoStitku(*Vrstva_, *Rozlozenie); ::NaObraze(S, *Rozlozenie))
            Stitok = {NaObraze(S).adjusted(0, 0, Okraj, Okraj), Vrstva_->Stitok,
                      Vrstva_->Ramy.back().Styl};
    }

    // What changed: frames that differ, in place or in colour, and a label that moved
    // or says something else. Everything else on the layer image is already right.
    QRegion Zmena;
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
    Zmena &= QRegion(QRect(QPoint(0, 0), Velkost));

    if (!VrstvaObraz_.isNull()) {
        VrstvaPlatno_.Flush();
        QPainter P(&VrstvaObraz_);
        P.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& R : Zmena)
            P.fillRect(R, Qt::transparent);
    }
    if (Ukazat) {
        const auto Kresli = [&](TCanvas& Platno) {
            for (std::size_t I = 0; I < Nove.size(); ++I)
                if (Znova[I])
                    VykresliRam(Nove[I].Ram, *Rozlozenie, Platno);
            if (ZnovaStitok)
                VykresliStitok(*Vrstva_, *Rozlozenie, Platno);
        };
        if (Priamo) {
            Kresli(VrstvaPlatno_);
            VrstvaPlatno_.Flush();
        } else {
            QPainter P(&VrstvaObraz_);
            P.setClipRegion(Zmena);
            P.translate(0, PasNaZariadeni());
            TScaledCanvas Platno(P, M, Paleta_, &Kes_);
            Kresli(Platno);
        }
    }

    Nakreslene_ = std::move(Nove);
    Stitok_ = std::move(Stitok);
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
        Kurzor_->Nakresli(Painter);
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
        update();
    }
}

void TImageView::KresliPredoslyStav(QPainter& Painter, const QRegion& Oblast) {
    const bool Priamo = Priame();
    const QSize Velkost = Priamo ? size()
                                 : QSize(static_cast<int>(std::ceil(width() * Pomer())),
                                         static_cast<int>(std::ceil(height() * Pomer())));
    const QRect Na =
        Predtym_.Priprav(Tabulka(),
                         {Velkost, Priamo, Percenta_, Pomer(), NajmensiaHrubka_, PasNaZariadeni(),
                          SirkaRozlozenia(), VyskaRozlozenia()},
                         Paleta_, &Kes_, [this](const TRect& R) { return NaObraze(R); });
    if (Na.isEmpty())
        return;
    if (Priamo) {
        for (const QRect& R : Oblast& Na)
            Painter.drawImage(R.topLeft(), Predtym_.Obraz(), R);
        return;
    }
    // Device pixel for device pixel, as the zoomed table itself is shown.
    const double P = Pomer();
    for (const QRect& R : Oblast& NaWidget(Na))
        Painter.drawImage(QRectF(R), Predtym_.Obraz(),
                          QRectF(R.x() * P, R.y() * P, R.width() * P, R.height() * P));
}

// ---- Analysis views ----------------------------------------------------------------

void TImageView::NastavAnalyzu(const TPohladyAnalyzy& Pohlady, const TZdrojDosahu& Zdroj) {
    if (Analyza_.Nastav(Pohlady, Zdroj))
        ObnovAnalyzu();
}

void TImageView::ObnovAnalyzu(bool Obnovit) {
    const bool Priamo = Priame();
    const QSize Velkost = Priamo ? size()
                                 : QSize(static_cast<int>(std::ceil(width() * Pomer())),
                                         static_cast<int>(std::ceil(height() * Pomer())));
    const QRegion Zmena = Analyza_.Priprav(Tabulka(),
                                           {Velkost, Priamo, Percenta_, Pomer(), PasNaZariadeni(),
                                            SirkaRozlozenia(), VyskaRozlozenia()},
                                           Paleta_, [this](const TRect& R) { return NaObraze(R); });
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
    for (const QRect& R : Analyza_.Oblast())
        NaWidgete += NaWidget(R);
    for (const QRect& R : Oblast.intersected(NaWidgete))
        Painter.drawImage(QRectF(R), Obraz,
                          QRectF(R.x() * P, R.y() * P, R.width() * P, R.height() * P));
}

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
    for (std::size_t I = 0; I < RiadkyPasu_.size(); ++I)
        Painter.drawText(QRect(Odsadenie, static_cast<int>(I) * Riadok,
                               width() - VpravoPasu_ - 2 * Odsadenie, Riadok),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         QString::fromStdString(RiadkyPasu_[I]));
}

void TImageView::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    if (Vrstva_)
        VrstvaNeplatna_ = true;
    ZvacsenyNeplatny_ = true;
    PrepocitajPrisposobenie();
}

void TImageView::changeEvent(QEvent* Event) {
    QWidget::changeEvent(Event);
    // Another screen may have another ratio: the next paint checks it and redraws.
    if (Event->type() == QEvent::ScreenChangeInternal)
        update();
}

void TImageView::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) {
        const QPoint Bod = DoRozlozenia(Event->position());
        emit Kliknutie(Bod.x(), Bod.y());
    }
    QWidget::mousePressEvent(Event);
}

void TImageView::wheelEvent(QWheelEvent* Event) {
    // Ctrl + wheel zooms, one level per notch; the wheel alone is left to the window.
    if (!(Event->modifiers() & Qt::ControlModifier)) {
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
    if (!Kurzor_->Klaves(Event))
        QWidget::keyPressEvent(Event);
}

void TImageView::focusInEvent(QFocusEvent* Event) {
    QWidget::focusInEvent(Event);
    update(); // the cursor's frame shows only with the focus
}

void TImageView::focusOutEvent(QFocusEvent* Event) {
    QWidget::focusOutEvent(Event);
    update();
}
