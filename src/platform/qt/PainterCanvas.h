// TCanvas and TImage over any QPainter, drawn as shapes rather than pixels: the table
// drawing on a vector device (an SVG file) stays sharp at any zoom. The shapes cover
// the same pixels as the raster canvas (platform/qt/QtCanvas.h) when rendered at 1:1.
#pragma once

#include "platform/Graphics.h"

#include <QPainter>
#include <QPoint>

class TPainterCanvas : public TCanvas {
public:
    explicit TPainterCanvas(QPainter& Painter);

    void FillRect(const TRect& Rect) override;
    void Rectangle(int X1, int Y1, int X2, int Y2) override;
    void TextOut(int X, int Y, const std::string& Text) override;
    void MoveTo(int X, int Y) override;
    void LineTo(int X, int Y) override;

private:
    QPainter& P_;
    QPoint PenPos_;
};

class TPainterImage : public TImage {
public:
    TPainterImage(QPainter& Painter, int Width, int Height)
        : Canvas_(Painter), Width_(Width), Height_(Height) {}
    int Width() const override { return Width_; }
    int Height() const override { return Height_; }
    TCanvas& Canvas() override { return Canvas_; }

private:
    TPainterCanvas Canvas_;
    int Width_, Height_;
};
