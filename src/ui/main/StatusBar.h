// A status bar of panels with fixed widths, laid side by side from the left edge.
//
// A panel keeps its width whatever the window's width: when the bar is narrower
// than all its panels together, the last ones are cut off at the right edge, never
// squeezed over each other. There is no size grip. Each panel is a label named
// "StatusBarPanel0", "StatusBarPanel1", ... from the left.
#pragma once

#include <QString>
#include <QWidget>
#include <initializer_list>
#include <vector>

class QLabel;

class TStatusBar : public QWidget {
    Q_OBJECT
public:
    TStatusBar(std::initializer_list<int> PanelWidths, QWidget* Parent = nullptr);

    int PanelCount() const { return static_cast<int>(Panels_.size()); }
    QString PanelText(int Index) const;
    void SetPanelText(int Index, const QString& Text);
    QLabel* Panel(int Index) const;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    struct TPanel {
        QLabel* Label;
        int Left;
        int Width;
    };
    std::vector<TPanel> Panels_;
};
