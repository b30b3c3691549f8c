// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window is designed in twips (1/1440 inch). Each control holds its place in twips as
// single-precision numbers, so that a value reads back exactly as it was set, and stands at
// twips / 15 logical pixels, rounded to nearest; Qt's high-DPI scaling maps that to device
// pixels. Positions count from the left edge of the window or the panel and are never mirrored.

#include <QRect>
#include <QWidget>
#include <cmath>

namespace zakat {

inline constexpr float TwipsPerPixel = 15.0f;

// Twips to logical pixels, rounded to nearest (halfway away from zero).
inline int TwipsToPixels(float twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

struct TwipsRect {
    float left = 0, top = 0, width = 0, height = 0;
};

inline QRect PixelRect(const TwipsRect& r) {
    return {TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width),
            TwipsToPixels(r.height)};
}

// Puts the widget where its twips say, touching Qt only when the pixel rectangle changes: a
// motion sets a value a twip at a time, and fifteen of them make one pixel.
// In a top-level window the design's corner is the corner of the window's contents, which the
// window moves where a window manager keeps it larger than designed.
inline void Place(QWidget& widget, const TwipsRect& rect) {
    QRect pixels = PixelRect(rect);
    if (const QWidget* parent = widget.parentWidget(); parent && parent->isWindow())
        pixels.translate(parent->contentsRect().topLeft());
    if (widget.geometry() != pixels)
        widget.setGeometry(pixels);
}

} // namespace zakat
