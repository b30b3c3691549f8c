// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/platform/screen_pixels.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace zakat {

QRect InScreenPixels(const QWidget& widget, const QRect& logical) {
    const QWindow* window = widget.window()->windowHandle();
    const QScreen* screen = window ? window->screen() : widget.screen();
    const qreal scale = window ? window->devicePixelRatio() : widget.devicePixelRatioF();
    if (!screen || qFuzzyCompare(scale, 1.0) || logical.isNull())
        return logical;
    // Qt keeps each screen's corner where the window system has it and scales what lies beyond,
    // rounding as it does for the window system.
    const QPointF corner = screen->geometry().topLeft();
    const QPointF topLeft = corner + (QPointF(logical.topLeft()) - corner) * scale;
    return {topLeft.toPoint(), (QSizeF(logical.size()) * scale).toSize()};
}

QPoint FromScreenPixels(const QWidget& widget, const QPoint& screenPixels) {
    const QWindow* window = widget.window()->windowHandle();
    const QScreen* screen = window ? window->screen() : widget.screen();
    const qreal scale = window ? window->devicePixelRatio() : widget.devicePixelRatioF();
    if (!screen || qFuzzyCompare(scale, 1.0))
        return screenPixels;
    const QPointF corner = screen->geometry().topLeft();
    return (corner + (QPointF(screenPixels) - corner) / scale).toPoint();
}

} // namespace zakat
