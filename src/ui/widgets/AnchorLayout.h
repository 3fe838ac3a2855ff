// Keeps controls at fixed distances from the edges of their window's client area.
//
// Every control is placed by its rectangle at the window's design client size and by
// the edges it is anchored to. An edge that is anchored keeps its distance from the
// same edge of the client area; a control anchored to both opposite edges stretches
// with the window, one anchored to neither stays centred by the same offset. Apply()
// lays every control out for the client size at hand, so the layout is right whatever
// frame the window system puts around the window.
#pragma once

#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

enum TAnchor : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;

constexpr TAnchors akAll = akLeft | akTop | akRight | akBottom;

class TAnchorLayout {
public:
    explicit TAnchorLayout(QSize DesignClient) : Design_(DesignClient) {}

    void Add(QWidget* Control, QRect DesignRect, TAnchors Anchors);
    // The rectangle of a control laid out for the given client size.
    QRect Place(QRect DesignRect, TAnchors Anchors, QSize Client) const;
    void Apply(QSize Client) const;

private:
    struct TItem {
        QWidget* Control;
        QRect DesignRect;
        TAnchors Anchors;
    };
    QSize Design_;
    std::vector<TItem> Items_;
};
