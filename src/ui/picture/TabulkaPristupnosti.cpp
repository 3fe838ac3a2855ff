#include "ui/picture/TabulkaPristupnosti.h"

#include "hashing/Rozlozenie.h"
#include "hashing/UnitHash.h"
#include "picture/KurzorTabulky.h"
#include "picture/PopisTabulky.h"
#include "ui/picture/PlochaTabulky.h"
#include "ui/widgets/PristupnaTabulka.h"

#include <QString>
#include <QWidget>
#include <memory>

namespace {

QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

// The picture's side of its accessible table: the table as the picture shows it, so
// while a step before the last is shown the command's slot reads as it was before.
class TZdrojObrazka : public TZdrojTabulky {
public:
    explicit TZdrojObrazka(const TPlochaTabulky& Plocha) : Plocha_(Plocha) {}

    int Riadky() const override { return Tabulka() ? Tabulka()->Velkost : 0; }
    int Stlpce() const override { return Tabulka() ? PocetStlpcov(*Tabulka()) : 0; }

    // The cells go when the table is another one than they were made for.
    bool NovaPodoba() override {
        const THesovanie* T = Tabulka();
        const TPodoba Teraz{T, T ? T->Velkost : 0, T ? T->Otvorene : false};
        if (Teraz == Podoba_)
            return false;
        Podoba_ = Teraz;
        return true;
    }

    QString NazovTabulky(const QString& Zakladny) const override {
        return Tabulka() ? Q(::NazovTabulky(*Zobrazena()))
                         : Zakladny + QStringLiteral(", hešovanie nie je spustené");
    }
    QString PopisStlpca(int Stlpec) const override {
        return Tabulka() ? Q(NazovStlpca(*Tabulka(), Stlpec)) : QString();
    }
    QString PopisRiadka(int Riadok) const override { return QString::number(Riadok); }

    QString TextBunky(int Riadok, int Stlpec) const override {
        const THesovanie* T = Zobrazena();
        if (!T)
            return {};
        // A chain's node under the cursor is read as that node's key.
        int R = -1, S = -1;
        if (Stlpec == 2 && Fokus(R, S) && R == Riadok && S == Stlpec &&
            Plocha_.FokusTabulky().Uzol > 0) {
            const int32_t Uzol = Plocha_.FokusTabulky().Uzol;
            return Q(NazovStlpca(*T, Stlpec)) + QStringLiteral(", uzol %1: ").arg(Uzol) +
                   Q(TextMiesta(*T, Riadok, Uzol));
        }
        return Q(::TextBunky(*T, Riadok, Stlpec));
    }
    QString PopisFokusu() const override {
        return Zobrazena() ? Plocha_.FokusTabulky().Slova : QString();
    }

    QRect MiestoBunky(int Riadok, int Stlpec) const override {
        const THesovanie* T = Zobrazena();
        if (!T)
            return {};
        const TRozlozenie R(*T, Plocha_.SirkaRozlozenia(), Plocha_.VyskaRozlozenia());
        return Plocha_.NaWidgete(::MiestoBunky(*T, R, Riadok, Stlpec));
    }
    QRect Vidno() const override { return Plocha_.Vidno(); }

    // The cursor's slot; a chain's node under it is the chain's cell.
    bool Fokus(int& Riadok, int& Stlpec) const override {
        if (!Tabulka())
            return false;
        const TFokusTabulky F = Plocha_.FokusTabulky();
        if (F.Pozicia < 0)
            return false;
        Riadok = F.Pozicia;
        Stlpec = F.Uzol > 0 && Stlpce() > 2 ? 2 : 1;
        return true;
    }

    bool BunkaNaBode(int X, int Y, int& Riadok, int& Stlpec) const override {
        const THesovanie* T = Zobrazena();
        if (!T || T->Velkost <= 0)
            return false;
        const QPointF Lokalny = Plocha_.Widget().mapFromGlobal(QPointF(X, Y));
        if (!Plocha_.Vidno().contains(Lokalny.toPoint()))
            return false;
        const QPoint Bod = Plocha_.DoRozlozenia(Lokalny);
        const TRozlozenie R(*T, Plocha_.SirkaRozlozenia(), Plocha_.VyskaRozlozenia());
        if (Bod.y() < 10)
            return false;
        const int32_t Rad = (Bod.y() - 10) / TRozlozenie::Riadok;
        if (Rad >= R.PocetRiadkov())
            return false;
        // The cells of the row under the point, later columns (drawn over earlier ones)
        // first; a chain's cell spans its arrows too.
        for (int32_t C = (T->Velkost - 1) / R.PocetRiadkov(); C >= 0; --C) {
            const int32_t I = C * R.PocetRiadkov() + Rad;
            if (I >= T->Velkost)
                continue;
            for (int S = Stlpce() - 1; S >= 0; --S) {
                const TRect M = ::MiestoBunky(*T, R, I, S);
                if (Bod.x() >= M.Left && Bod.x() < M.Right && Bod.y() >= M.Top &&
                    Bod.y() < M.Bottom) {
                    Riadok = I;
                    Stlpec = S;
                    return true;
                }
            }
        }
        return false;
    }

private:
    const THesovanie* Tabulka() const { return Plocha_.Tabulka(); }
    const THesovanie* Zobrazena() const { return Plocha_.TabulkaZobrazena(); }

    struct TPodoba {
        const THesovanie* Tabulka = nullptr;
        int32_t Velkost = 0;
        bool Otvorene = false;
        bool operator==(const TPodoba&) const = default;
    };

    const TPlochaTabulky& Plocha_; // asked only while its widget lives
    TPodoba Podoba_;
};

QAccessibleInterface* Tovaren(const QString&, QObject* Objekt) {
    auto* Widget = qobject_cast<QWidget*>(Objekt);
    if (const auto* Plocha = dynamic_cast<const TPlochaTabulky*>(Widget))
        return new TPristupnaTabulka(Widget, std::make_unique<TZdrojObrazka>(*Plocha));
    return nullptr;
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
    if (!PristupnaTabulka(Obraz))
        return;
    OznamZmenuPristupnejTabulky(Obraz);
    QAccessibleEvent Nazov(&Obraz, QAccessible::NameChanged); // the count is in the name
    QAccessible::updateAccessibility(&Nazov);
}

void OznamFokusTabulky(QWidget& Obraz) {
    OznamFokusPristupnejTabulky(Obraz);
}
