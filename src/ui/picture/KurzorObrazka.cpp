#include "ui/picture/KurzorObrazka.h"

#include "hashing/Rozlozenie.h"
#include "ui/picture/TabulkaPristupnosti.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

TKurzorObrazka::TKurzorObrazka(TPlochaTabulky& Obraz) : QObject(&Obraz.Widget()), Obraz_(Obraz) {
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
        NastavZKlavesnice(true);
        Kurzor_.Obmedz(*T);
        const TRozlozenie R(*T, Obraz_.SirkaRozlozenia(), Obraz_.VyskaRozlozenia());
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
    const TRozlozenie R(*T, Obraz_.SirkaRozlozenia(), Obraz_.VyskaRozlozenia());
    // Any cursor key takes the focus back from a step shown: the student reads on.
    VrstvaKroku_ = 0;
    NastavZKlavesnice(true);
    if (Kurzor_.Pohni(Pohyb, *T, R.PocetRiadkov()))
        Obraz_.Widget().update();
    OznamFokus();
    return true;
}

void TKurzorObrazka::NastavZKlavesnice(bool Ano) {
    if (Ano == ZKlavesnice_)
        return;
    ZKlavesnice_ = Ano;
    Obraz_.Widget().update();
}

bool TKurzorObrazka::Viditelny() const {
    return Tabulka() && ZKlavesnice_ && Obraz_.Widget().hasFocus();
}

void TKurzorObrazka::Nakresli(QPainter& Painter) const {
    if (!Viditelny())
        return;
    const THesovanie* T = Tabulka();
    TKurzorTabulky K = Kurzor_;
    K.Obmedz(*T);
    const TRozlozenie R(*T, Obraz_.SirkaRozlozenia(), Obraz_.VyskaRozlozenia());
    const QRect Box =
        Obraz_.NaWidgete(K.Uzol > 0 ? R.Uzol(K.Pozicia, K.Uzol) : R.Policko(K.Pozicia));
    // On the box's own outline, as thick as the zoom makes a line: never in the next
    // box, which shares no pixel with this one. White under black dashes, so it shows
    // on grey, on white and over a frame of the layer alike.
    const double M = Obraz_.MierkaRozlozenia();
    const int Hrubka = std::max(1, static_cast<int>(std::lround(M)));
    const QRectF Ram =
        QRectF(Box).adjusted(Hrubka / 2.0, Hrubka / 2.0, -Hrubka / 2.0, -Hrubka / 2.0);
    Painter.save();
    Painter.setBrush(Qt::NoBrush);
    QPen Pero(Qt::white, Hrubka, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    Painter.setPen(Pero);
    Painter.drawRect(Ram);
    Pero.setColor(Qt::black);
    Pero.setStyle(Qt::DashLine);
    Pero.setCapStyle(Qt::FlatCap);
    Painter.setPen(Pero);
    Painter.drawRect(Ram);
    Painter.restore();
}

void TKurzorObrazka::PoZmeneTabulky() {
    if (const THesovanie* T = Tabulka())
        Kurzor_.Obmedz(*T);
    else
        Kurzor_ = {};
    OznamZmenuTabulky(Obraz_.Widget());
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
    OznamFokusTabulky(Obraz_.Widget());
}
