// TCanvas and TImage over a QPainter on a QImage.
//
// TQtCanvas draws on a QImage it does not own, with the raster rules described in
// platform/Graphics.h: lines and outlines on whole pixels without antialiasing (texts
// keep the font's smoothing), a one-pixel solid black pen, exclusive right/bottom
// edges, and fonts in points at 96 dots per inch whatever the screen reports. It keeps one QPainter
// open between calls for speed; Flush() ends it, and it must be called before the pixels are read
// or the image is resized. Small fills go straight into the image's pixels, and numbers are drawn
// from the pictures that TQtTextCache keeps (see there), both giving the painter's own pixels.
#pragma once

#include "platform/Graphics.h"
#include "platform/qt/QtTextCache.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TQtCanvas : public TCanvas {
public:
    explicit TQtCanvas(QImage* Target = nullptr);
    ~TQtCanvas() override;
    TQtCanvas(const TQtCanvas&) = delete;
    TQtCanvas& operator=(const TQtCanvas&) = delete;

    // Ends any painting in progress and draws on Target from now on.
    void SetTarget(QImage* Target);
    // Ends any painting in progress, so the target's pixels are complete.
    void Flush();

    void FillRect(const TRect& Rect) override;
    void Rectangle(int X1, int Y1, int X2, int Y2) override;
    void TextOut(int X, int Y, const std::string& Text) override;
    void MoveTo(int X, int Y) override;
    void LineTo(int X, int Y) override;

private:
    // The open painter on the target, or nullptr when there is nothing to draw on.
    QPainter* Painter();
    void ApplyFont(QPainter& P);
    // Paints L..R-1 x T..B-1, as far as it lies in the image.
    void Vypln(QPainter& P, long long L, long long T, long long R, long long B,
               const QColor& Farba);

    QImage* Target_ = nullptr;
    std::unique_ptr<QPainter> Painter_;
    uchar* Pixely_ = nullptr; // the target's pixels while painting, where fills go directly
    qsizetype Riadok_ = 0;    // bytes per line of them
    QPoint PenPos_;
    std::optional<int> FontSizeApplied_; // Font.Size the painter's font was set from
    // Texts kept between redraws, one cache per font size; a redraw writes mostly the
    // same numbers again.
    TQtTextCaches Pisma_;
    TQtTextCache* Pismo_ = nullptr; // the one of the painter's font
};

class TBitmapImage : public TImage { // a bitmap the size of the image widget
public:
    TBitmapImage(int Width = 0, int Height = 0);

    int Width() const override;
    int Height() const override;
    TCanvas& Canvas() override;

    // New size; keeps the old pixels at the top-left, fills any new area with the
    // canvas's current Brush.Color.
    void SetSize(int Width, int Height);
    const QImage& Bitmap(); // the pixels, with all drawing so far flushed

private:
    QImage Bitmap_;
    TQtCanvas Canvas_;
};
