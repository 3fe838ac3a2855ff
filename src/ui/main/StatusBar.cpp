#include "ui/main/StatusBar.h"

#include <QLabel>
#include <QPainter>

namespace {

// Space between a panel's separator and its text.
constexpr int TextMargin = 3;

} // namespace

TStatusBar::TStatusBar(std::initializer_list<int> PanelWidths, QWidget* Parent) : QWidget(Parent) {
    // The bar lies over the drawing's lower edge and paints its own background.
    setAutoFillBackground(true);
    int Left = 0;
    for (int Width : PanelWidths) {
        auto* Label = new QLabel(this);
        Label->setObjectName(QStringLiteral("StatusBarPanel%1").arg(Panels_.size()));
        Label->setContentsMargins(TextMargin, 0, TextMargin, 0);
        Label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Panels_.push_back({Label, Left, Width});
        Left += Width;
    }
}

QString TStatusBar::PanelText(int Index) const {
    return Panels_.at(Index).Label->text();
}

void TStatusBar::SetPanelText(int Index, const QString& Text) {
    Panels_.at(Index).Label->setText(Text);
}

QLabel* TStatusBar::Panel(int Index) const {
    return Panels_.at(Index).Label;
}

void TStatusBar::resizeEvent(QResizeEvent*) {
    // One pixel at the top for the bar's edge, one at each panel's right for its
    // separator.
    for (const TPanel& P : Panels_)
        P.Label->setGeometry(P.Left, 1, P.Width - 1, height() - 1);
}

void TStatusBar::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    Painter.setPen(palette().color(QPalette::Mid));
    Painter.drawLine(0, 0, width() - 1, 0);
    for (const TPanel& P : Panels_) {
        const int X = P.Left + P.Width - 1;
        Painter.drawLine(X, 3, X, height() - 3);
    }
}
