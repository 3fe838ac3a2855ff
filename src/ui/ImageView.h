// The drawing area of the main window: a widget that holds a bitmap and shows it.
//
// The table is drawn into the bitmap through Canvas(), and the widget only ever
// copies the bitmap to the screen, so repainting (after being uncovered, say) never
// redraws the table. The bitmap does not follow the widget's size by itself: the
// window sets it with SetBitmapSize when it has laid itself out. As with a picture
// that is still empty, the first use of Canvas() gives it a bitmap the widget's size.
#pragma once

#include "platform/Graphics.h"
#include "platform/qt/QtCanvas.h"

#include <QImage>
#include <QWidget>

class TImageView : public QWidget, public TImage {
    Q_OBJECT
public:
    explicit TImageView(QWidget* Parent = nullptr);

    // The widget's size, which the drawing lays the table out for.
    int Width() const override { return width(); }
    int Height() const override { return height(); }
    // The bitmap's canvas. Whatever is drawn on it is shown at the next repaint.
    TCanvas& Canvas() override;

    // New bitmap size: the old pixels stay at the top-left, any new area takes the
    // canvas's brush colour.
    void SetBitmapSize(int Width, int Height);
    const QImage& Bitmap(); // the bitmap's pixels, all drawing so far included

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TBitmapImage Picture_;
};
