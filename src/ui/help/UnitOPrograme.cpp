/*
 * Builds the About dialog: word-wrapped, mouse-selectable labels for the name, version, purpose,
 * licence and Qt versions, then a hidden licence text read from the resources, then a row of three
 * buttons. The checkable licence button shows or hides that text. Zavrieť only hides the dialog,
 * so the same object is shown again later.
 */
#include "ui/help/UnitOPrograme.h"

#include "Verzia.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>

namespace {

// Rola goes to the accessible description, while the label's own text is what gets read aloud.
QLabel* NovyText(QWidget* Parent, const char* Name, const QString& Text, const QString& Rola) {
    auto* Label = new QLabel(Text, Parent);
    Label->setObjectName(QString::fromLatin1(Name));
    Label->setWordWrap(true);
    Label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Its text is what a screen reader reads; the description says what it is.
    Label->setAccessibleDescription(Rola);
    return Label;
}

QPushButton* NoveTlacidlo(QWidget* Parent, const char* Name, const QString& Text) {
    auto* Tlacidlo = new QPushButton(Text, Parent);
    Tlacidlo->setObjectName(QString::fromLatin1(Name));
    // The '&' only marks the mnemonic, so it is removed from the spoken name; "&Zavrieť" is read
    // as "Zavrieť".
    Tlacidlo->setAccessibleName(QString(Text).remove(QLatin1Char('&')));
    // With auto-default off, Enter does not press whichever button has the focus.
    Tlacidlo->setAutoDefault(false);
    return Tlacidlo;
}

} // namespace

TFormOPrograme::TFormOPrograme(QWidget* Owner) : QDialog(Owner) {
    setObjectName(QStringLiteral("FormOPrograme"));
    setWindowTitle(QStringLiteral("O programe Hešovanie"));
    setModal(false);

    auto* LabelNazov = NovyText(this, "LabelNazov", QStringLiteral("<b>Hešovanie</b>"),
                                QStringLiteral("Názov programu"));
    LabelNazov->setTextFormat(Qt::RichText);
    // HES_VERZIA must expand to a string literal, because it is joined to "Verzia " at compile
    // time.
    LabelVerzia = NovyText(this, "LabelVerzia", QStringLiteral("Verzia " HES_VERZIA),
                           QStringLiteral("Verzia programu"));
    auto* LabelPopis =
        NovyText(this, "LabelPopis",
                 QStringLiteral("Názorná ukážka hešovacích tabuliek: zatvorené hešovanie "
                                "s lineárnym, kvadratickým a dvojitým skúšaním a otvorené "
                                "hešovanie s reťazcami."),
                 QStringLiteral("Čo program robí"));
    auto* LabelLicencia =
        NovyText(this, "LabelLicencia",
                 QStringLiteral("Hešovanie je slobodný softvér: môžete ho šíriť a upravovať "
                                "podľa licencie GNU General Public License verzie 3 alebo "
                                "(podľa vašej voľby) ktorejkoľvek neskoršej verzie "
                                "(GPL-3.0-or-later). Šíri sa bez akejkoľvek záruky."),
                 QStringLiteral("Licencia"));
    // qVersion() is the Qt library loaded at run time and QT_VERSION_STR the Qt used for the
    // build, so the two can differ.
    LabelQt = NovyText(this, "LabelQt",
                       QStringLiteral("Beží na Qt %1 (zostavený s Qt %2).")
                           .arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR)),
                       QStringLiteral("Verzia knižnice Qt"));

    TextLicencia = new QPlainTextEdit(this);
    TextLicencia->setObjectName(QStringLiteral("TextLicencia"));
    TextLicencia->setAccessibleName(QStringLiteral("Text licencie"));
    TextLicencia->setReadOnly(true);
    // No wrapping keeps the licence's own line breaks; long lines scroll sideways instead.
    TextLicencia->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFile Licencia(QStringLiteral(":/pomoc/LICENSE"));
    // If the resource cannot be opened, the text simply stays empty and no warning is shown.
    if (Licencia.open(QIODevice::ReadOnly))
        TextLicencia->setPlainText(QString::fromUtf8(Licencia.readAll()));
    TextLicencia->setMinimumHeight(260);
    // Starts hidden to match the licence button, which starts unchecked.
    TextLicencia->hide();

    ButtonLicencia = NoveTlacidlo(this, "ButtonLicencia", QStringLiteral("&Text licencie"));
    ButtonLicencia->setCheckable(true);
    ButtonOQt = NoveTlacidlo(this, "ButtonOQt", QStringLiteral("O &Qt…"));
    ButtonZavriet = NoveTlacidlo(this, "ButtonZavriet", QStringLiteral("&Zavrieť"));
    // The checked state passes straight to setVisible, so the button and the text cannot get out
    // of step.
    connect(ButtonLicencia, &QPushButton::toggled, TextLicencia, &QWidget::setVisible);
    connect(ButtonOQt, &QPushButton::clicked, this,
            [this] { QMessageBox::aboutQt(this, QStringLiteral("O Qt")); });
    connect(ButtonZavriet, &QPushButton::clicked, this, &QDialog::hide);

    auto* Tlacidla = new QHBoxLayout;
    Tlacidla->addWidget(ButtonLicencia);
    Tlacidla->addWidget(ButtonOQt);
    Tlacidla->addStretch();
    Tlacidla->addWidget(ButtonZavriet);
    auto* Rozlozenie = new QVBoxLayout(this);
    for (QWidget* Riadok : {static_cast<QWidget*>(LabelNazov), static_cast<QWidget*>(LabelVerzia),
                            static_cast<QWidget*>(LabelPopis), static_cast<QWidget*>(LabelLicencia),
                            static_cast<QWidget*>(LabelQt)})
        Rozlozenie->addWidget(Riadok);
    // Stretch factor 1 gives the licence text all the extra height once it is shown.
    Rozlozenie->addWidget(TextLicencia, 1);
    Rozlozenie->addLayout(Tlacidla);
    setMinimumWidth(460);
}
