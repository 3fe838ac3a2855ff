#include "ui/picture/KurzorObrazka.h"

#include "hashing/Rozlozenie.h"
#include "ui/picture/ImageView.h"
#include "ui/picture/TabulkaPristupnosti.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

QRect Q(const TRect& R) {
    return QRect(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top);
}

} // namespace

TKurzorObrazka::TKurzorObrazka(TImageView& Obraz) : QObject(&Obraz), Obraz_(Obraz) {
    setObjectName(QStringLiteral("KurzorObrazka"));
}

const THesovanie* TKurzorObrazka::Tabulka() const {
    return Obraz_.Tabulka();
}

bool TKurzorObrazka::Klaves(QKeyEvent* Udalost) {
    const THesovanie* T = Tabulka();
    if (!T || Udalost->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (Udalost->key() == Qt::Key_Return || Udalost->key() == Qt::Key_Enter) {
        Kurzor_.Obmedz(*T);
        const TRozlozenie R(*T, Obraz_.Width(), Obraz_.Height());
        const TRect Box =
            Kurzor_.Uzol > 0 ? R.Uzol(Kurzor_.Pozicia, Kurzor_.Uzol) : R.Policko(Kurzor_.Pozicia);
        emit Potvrdenie((Box.Left + Box.Right) / 2, (Box.Top + Box.Bottom) / 2);
        return true;
    }
    TPohybKurzora Pohyb;
    switch (Udalost->key()) {
    case Qt::Key_Up:
        Pohyb = TPohybKurzora::Hore;
        break;
    case Qt::Key_Down:
        Pohyb = TPohybKurzora::Dole;
        break;
    case Qt::Key_PageUp:
        Pohyb = TPohybKurzora::StranaHore;
        break;
    case Qt::Key_PageDown:
        Pohyb = TPohybKurzora::StranaDole;
        break;
    case Qt::Key_Home:
        Pohyb = TPohybKurzora::Zaciatok;
        break;
    case Qt::Key_End:
        Pohyb = TPohybKurzora::Koniec;
        break;
    case Qt::Key_Right:
        Pohyb = TPohybKurzora::Vpravo;
        break;
    case Qt::Key_Left:
        Pohyb = TPohybKurzora::Vlavo;
        break;
    default:
        return false;
    }
    // A page is one drawn column of slots, as the eye sees it.
    const TRozlozenie R(*T, Obraz_.Width(), Obraz_.Height());
    // Any cursor key takes the focus back from a step shown: the student reads on.
    VrstvaKroku_ = 0;
    if (Kurzor_.Pohni(Pohyb, *T, R.PocetRiadkov()))
        Obraz_.update();
    OznamFokus();
    return true;
}

void TKurzorObrazka::Nakresli(QPainter& Painter) const {
    const THesovanie* T = Tabulka();
    if (!T || !Obraz_.hasFocus())
        return;
    TKurzorTabulky K = Kurzor_;
    K.Obmedz(*T);
    const TRozlozenie R(*T, Obraz_.Width(), Obraz_.Height());
    const QRect Box = Q(K.Uzol > 0 ? R.Uzol(K.Pozicia, K.Uzol) : R.Policko(K.Pozicia));
    // A dotted ring just outside the layer's 2-pixel frames, so both stay visible.
    Painter.save();
    QPen Pero(Qt::black, 1, Qt::DotLine);
    Painter.setPen(Pero);
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(Box.adjusted(-4, -4, 3, 3));
    Painter.restore();
}

void TKurzorObrazka::PoZmeneTabulky() {
    if (const THesovanie* T = Tabulka())
        Kurzor_.Obmedz(*T);
    else
        Kurzor_ = {};
    OznamZmenuTabulky(Obraz_);
}

void TKurzorObrazka::UkazKrok(std::uint64_t Vrstva, int32_t Pozicia, int32_t Uzol,
                              const QString& Slova) {
    VrstvaKroku_ = Vrstva;
    PoziciaKroku_ = Pozicia;
    UzolKroku_ = Uzol;
    SlovaKroku_ = Slova;
    OznamFokus();
}

TKurzorObrazka::TFokus TKurzorObrazka::Fokus() const {
    const THesovanie* T = Tabulka();
    if (!T)
        return {};
    // The step counts only while its layer is still the one shown.
    if (VrstvaKroku_ != 0 && VrstvaKroku_ == Obraz_.CisloVrstvy() && PoziciaKroku_ >= 0 &&
        PoziciaKroku_ < T->Velkost)
        return {PoziciaKroku_, UzolKroku_, SlovaKroku_};
    TKurzorTabulky K = Kurzor_;
    K.Obmedz(*T);
    return {K.Pozicia, K.Uzol, {}};
}

void TKurzorObrazka::OznamFokus() {
    OznamFokusTabulky(Obraz_);
}
