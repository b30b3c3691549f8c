// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/platform/screen_pixels.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace zakat {

namespace {

// On Wayland a client knows no place on the screen, and the places it gives are its own logical
// ones: they are left as they are.
bool ScreenHasPixelPlaces() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

QRect InScreenPixels(const QWidget& widget, const QRect& logical) {
    if (!ScreenHasPixelPlaces())
        return logical;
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
    if (!ScreenHasPixelPlaces())
        return screenPixels;
    const QWindow* window = widget.window()->windowHandle();
    const QScreen* screen = window ? window->screen() : widget.screen();
    const qreal scale = window ? window->devicePixelRatio() : widget.devicePixelRatioF();
    if (!screen || qFuzzyCompare(scale, 1.0))
        return screenPixels;
    const QPointF corner = screen->geometry().topLeft();
    return (corner + (QPointF(screenPixels) - corner) / scale).toPoint();
}

} // namespace zakat
