/*
 * Builds the trace window: a bold heading, the intro lines, a four-column step list and the
 * outcome and load-factor labels, stacked in one vertical layout. Zobraz fills them from a
 * TPopisPriebehu and Vycisti empties them, each also hiding the parts that have nothing to show;
 * Ukaz places the window once and raises it. The global FormPriebeh points at the window, and the
 * destructor clears it only while it still points at this one.
 */
#include "ui/UnitPriebeh.h"

#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

TFormPriebeh* FormPriebeh = nullptr;

namespace {

QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

// Wrapped and mouse-selectable, so long lines fit the width and can be copied.
QLabel* NovyPopis(QWidget* Rodic, const char* Meno) {
    auto* L = new QLabel(Rodic);
    L->setObjectName(Meno);
    L->setWordWrap(true);
    L->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return L;
}

} // namespace

TFormPriebeh::TFormPriebeh(QWidget* Parent) : QWidget(Parent, Qt::Window) {
    setObjectName("FormPriebeh");
    setWindowTitle(QStringLiteral("Priebeh operácie"));
    // Read from the back of a classroom: larger than the main window's 8 points.
    QFont Pismo = font();
    Pismo.setPointSize(12);
    setFont(Pismo);

    LabelNadpis = NovyPopis(this, "LabelNadpis");
    QFont Tucne = Pismo;
    Tucne.setBold(true);
    Tucne.setPointSize(14);
    LabelNadpis->setFont(Tucne);
    LabelUvod = NovyPopis(this, "LabelUvod");

    ListKroky = new QTreeWidget(this);
    ListKroky->setObjectName("ListKroky");
    ListKroky->setColumnCount(4);
    ListKroky->setRootIsDecorated(false);
    ListKroky->setUniformRowHeights(true);
    // The list is display only: no selection and no keyboard focus.
    ListKroky->setSelectionMode(QAbstractItemView::NoSelection);
    ListKroky->setFocusPolicy(Qt::NoFocus);
    ListKroky->header()->setStretchLastSection(true);

    LabelVysledok = NovyPopis(this, "LabelVysledok");
    LabelVysledok->setFont(Tucne);
    LabelNaplnenie = NovyPopis(this, "LabelNaplnenie");

    auto* Rozlozenie = new QVBoxLayout(this);
    Rozlozenie->addWidget(LabelNadpis);
    Rozlozenie->addWidget(LabelUvod);
    Rozlozenie->addWidget(ListKroky, 1);
    Rozlozenie->addWidget(LabelVysledok);
    Rozlozenie->addWidget(LabelNaplnenie);

    resize(720, 520);
    // Starts empty, with the intro, the list and the load factor hidden.
    Vycisti();
}

TFormPriebeh::~TFormPriebeh() {
    if (FormPriebeh == this)
        FormPriebeh = nullptr;
}

void TFormPriebeh::Zobraz(const TPopisPriebehu& Popis) {
    LabelNadpis->setText(Q(Popis.Nadpis));
    QStringList Uvod;
    for (const std::string& Riadok : Popis.Uvod)
        Uvod << Q(Riadok);
    LabelUvod->setText(Uvod.join('\n'));
    // Hidden when there are no intro lines, as for a refused input.
    LabelUvod->setVisible(!Uvod.isEmpty());

    ListKroky->clear();
    QStringList Stlpce;
    for (const std::string& S : Popis.Stlpce)
        Stlpce << Q(S);
    ListKroky->setHeaderLabels(Stlpce);
    // No column titles, as from PopisNeplatnehoCisla, hides the whole list.
    ListKroky->setVisible(!Popis.Stlpce.empty());
    // Open hashing has no slot formula: hide that column rather than leave it blank.
    ListKroky->setColumnHidden(1, Popis.Stlpce.size() > 1 && Popis.Stlpce[1].empty());
    QList<QTreeWidgetItem*> Polozky;
    for (const TRiadokPriebehu& R : Popis.Riadky)
        Polozky << new QTreeWidgetItem(
            QStringList{Q(R.Krok), Q(R.Vypocet), Q(R.Obsah), Q(R.Akcia)});
    ListKroky->addTopLevelItems(Polozky);
    // Columns as wide as their texts plus a gap, so the numbers do not run together.
    for (int Stlpec = 0; Stlpec + 1 < ListKroky->columnCount(); ++Stlpec) {
        // The last column is left out because it stretches over the remaining width; with four
        // columns, 0 to 2 get their content width plus 24 pixels.
        ListKroky->resizeColumnToContents(Stlpec);
        ListKroky->setColumnWidth(Stlpec, ListKroky->columnWidth(Stlpec) + 24);
    }

    LabelVysledok->setText(Q(Popis.Vysledok));
    LabelNaplnenie->setText(Q(Popis.Naplnenie));
    // The outcome label is always shown; the load factor is hidden when empty.
    LabelNaplnenie->setVisible(!Popis.Naplnenie.empty());
}

void TFormPriebeh::Vycisti(const std::string& Oznam) {
    LabelNadpis->setText(Q(Oznam));
    LabelUvod->clear();
    LabelUvod->hide();
    ListKroky->clear();
    ListKroky->hide();
    // The outcome label is cleared but stays visible.
    LabelVysledok->clear();
    LabelNaplnenie->clear();
    LabelNaplnenie->hide();
}

void TFormPriebeh::Ukaz() {
    // Placement needs the main window: without a parent the window is only shown, and Umiestnene_
    // stays false.
    if (!Umiestnene_ && parentWidget()) {
        // First showing: beside the main window's right edge where the screen allows,
        // otherwise over it. Later showings keep wherever the user put it.
        const QRect Hlavne = parentWidget()->frameGeometry();
        const QRect Obrazovka = parentWidget()->screen()
                                    ? parentWidget()->screen()->availableGeometry()
                                    : QRect(0, 0, 1 << 15, 1 << 15);
        QPoint Miesto(Hlavne.right() + 1, Hlavne.top());
        // E.g. main frame right edge 1500, width 720, screen right 1919: 1501 + 720 passes 1919,
        // so x becomes 1199. The two max calls then keep the window off the screen's left and top
        // edges.
        if (Miesto.x() + width() > Obrazovka.right())
            Miesto.setX(Obrazovka.right() - width());
        Miesto.setX(std::max(Miesto.x(), Obrazovka.left()));
        Miesto.setY(std::max(Miesto.y(), Obrazovka.top()));
        move(Miesto);
        Umiestnene_ = true;
    }
    show();
    raise();
    activateWindow();
}
