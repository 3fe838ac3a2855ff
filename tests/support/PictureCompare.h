// Comparing pictures pixel by pixel: where two differ, which pixels a frame covers,
// whether a region has one colour, and the first difference in words for a failure.
#pragma once

#include "platform/Graphics.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>

inline QRgb Farba(TColor C) {
    return qRgb(static_cast<int>(C >> 16), static_cast<int>((C >> 8) & 0xFF),
                static_cast<int>(C & 0xFF));
}

// The two-pixel ring of a frame round Box: the box's outline and the pixels just outside.
inline QRegion Prstenec(const TRect& Box) {
    const QRect Von(QPoint(Box.Left - 1, Box.Top - 1), QPoint(Box.Right, Box.Bottom));
    return QRegion(Von) - QRegion(Von.adjusted(2, 2, -2, -2));
}

// True when every pixel of the region has colour C (alpha aside).
inline bool CelyVFarbe(const QImage& Image, const QRegion& Oblast, QRgb C) {
    for (const QRect& R : Oblast)
        for (int Y = R.top(); Y <= R.bottom(); ++Y)
            for (int X = R.left(); X <= R.right(); ++X)
                if ((Image.pixel(X, Y) & 0xFFFFFF) != (C & 0xFFFFFF))
                    return false;
    return true;
}

// Pixels of A and B that differ, as a region; A and B are the same size.
inline QRegion Rozdiel(const QImage& A, const QImage& B) {
    QRegion R;
    for (int Y = 0; Y < A.height(); ++Y)
        for (int X = 0; X < A.width(); ++X)
            if (A.pixel(X, Y) != B.pixel(X, Y))
                R += QRect(X, Y, 1, 1);
    return R;
}

// Where A first differs from B, row by row, with both colours; empty when they are equal.
inline QString PrvyRozdiel(const QImage& A, const QImage& B) {
    if (A.size() != B.size())
        return QStringLiteral("sizes differ: %1x%2 and %3x%4")
            .arg(A.width())
            .arg(A.height())
            .arg(B.width())
            .arg(B.height());
    for (int Y = 0; Y < A.height(); ++Y)
        for (int X = 0; X < A.width(); ++X)
            if (A.pixel(X, Y) != B.pixel(X, Y))
                return QStringLiteral("first difference at %1,%2: #%3, expected #%4")
                    .arg(X)
                    .arg(Y)
                    .arg(A.pixel(X, Y), 8, 16, QLatin1Char('0'))
                    .arg(B.pixel(X, Y), 8, 16, QLatin1Char('0'));
    if (A.format() != B.format())
        return QStringLiteral("formats differ: %1 and %2").arg(A.format()).arg(B.format());
    return {};
}
