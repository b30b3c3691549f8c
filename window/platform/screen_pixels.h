// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace zakat {

// Where a place in Qt's logical pixels on the desktop stands in the window system's pixels, and
// back. Qt's bridge to AT-SPI passes logical places on as they are (up to Qt 6.8 at least), so at
// a scale other than 1 a magnifier or a screen reader's mouse review would point elsewhere.
QRect InScreenPixels(const QWidget& widget, const QRect& logical);
QPoint FromScreenPixels(const QWidget& widget, const QPoint& screenPixels);

} // namespace zakat
