#include "ui/help/UnitPomocnik.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QPushButton* NoveTlacidlo(QWidget* Parent, const char* Name, const QString& Text,
                          const QString& Popis) {
    auto* Tlacidlo = new QPushButton(Text, Parent);
    Tlacidlo->setObjectName(QString::fromLatin1(Name));
    Tlacidlo->setAccessibleName(QString(Text).remove(QLatin1Char('&')));
    Tlacidlo->setToolTip(Popis);
    Tlacidlo->setAutoDefault(false);
    return Tlacidlo;
}

} // namespace

TFormPomocnik::TFormPomocnik(QWidget* Owner) : QWidget(Owner, Qt::Window) {
    setObjectName(QStringLiteral("FormPomocnik"));
    setWindowTitle(QStringLiteral("Pomocník – Hešovanie"));
    resize(720, 600);

    ButtonObsah = NoveTlacidlo(this, "ButtonObsah", QStringLiteral("O&bsah"),
                               QStringLiteral("Späť na obsah pomocníka"));
    ButtonOPrograme = NoveTlacidlo(this, "ButtonOPrograme", QStringLiteral("O &programe…"),
                                   QStringLiteral("Verzia, licencia a Qt (Shift+F1)"));

    BrowserPomocnik = new QTextBrowser(this);
    BrowserPomocnik->setObjectName(QStringLiteral("BrowserPomocnik"));
    BrowserPomocnik->setAccessibleName(QStringLiteral("Text pomocníka"));
    // Links are followed here: places in the guide scroll, the About link opens the
    // window, anything else goes to the desktop's browser.
    BrowserPomocnik->setOpenLinks(false);
    BrowserPomocnik->setSource(QUrl(QStringLiteral("qrc:/pomoc/pomocnik.html")),
                               QTextDocument::HtmlResource);
    connect(BrowserPomocnik, &QTextBrowser::anchorClicked, this, &TFormPomocnik::OtvorOdkaz);
    // The table of contents is at the very top.
    connect(ButtonObsah, &QPushButton::clicked, this,
            [this] { BrowserPomocnik->verticalScrollBar()->setValue(0); });
    connect(ButtonOPrograme, &QPushButton::clicked, this, &TFormPomocnik::OProgrameZiadane);

    auto* Tlacidla = new QHBoxLayout;
    Tlacidla->addWidget(ButtonObsah);
    Tlacidla->addStretch();
    Tlacidla->addWidget(ButtonOPrograme);
    auto* Rozlozenie = new QVBoxLayout(this);
    Rozlozenie->addLayout(Tlacidla);
    Rozlozenie->addWidget(BrowserPomocnik);
    setTabOrder(ButtonObsah, ButtonOPrograme);
    setTabOrder(ButtonOPrograme, BrowserPomocnik);
    BrowserPomocnik->setFocus();
}

void TFormPomocnik::OtvorOdkaz(const QUrl& Odkaz) {
    if (Odkaz.scheme() == QLatin1String("hesovanie")) {
        if (Odkaz.path() == QLatin1String("o-programe"))
            emit OProgrameZiadane();
        return;
    }
    // A place in the guide itself: QTextBrowser hands it over resolved against the
    // guide's own address (qrc:/pomoc/pomocnik.html#klavesy), or as the bare #name.
    const QUrl Vlastna = BrowserPomocnik->source();
    const bool Vnutorny =
        (Odkaz.isRelative() && Odkaz.path().isEmpty()) || Odkaz.scheme() == QLatin1String("qrc") ||
        Odkaz.adjusted(QUrl::RemoveFragment) == Vlastna.adjusted(QUrl::RemoveFragment);
    if (Vnutorny) {
        if (!Odkaz.fragment().isEmpty())
            BrowserPomocnik->scrollToAnchor(Odkaz.fragment());
        else
            BrowserPomocnik->verticalScrollBar()->setValue(0);
        return;
    }
    // Only a page on the web goes to the desktop's browser.
    if (Odkaz.scheme() == QLatin1String("https") || Odkaz.scheme() == QLatin1String("http"))
        QDesktopServices::openUrl(Odkaz);
}

void TFormPomocnik::keyPressEvent(QKeyEvent* Event) {
    // Like the other tool windows: Esc hides the guide, which keeps its place.
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        hide();
        return;
    }
    QWidget::keyPressEvent(Event);
}
