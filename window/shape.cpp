// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/shape.h"

#include <QPainter>

namespace zakat {

// Draws an oval outline as a widget that lets the mouse through to what lies beneath.
Shape::Shape(QWidget* parent, const TwipsRect& rect, QColor colour, int penPixels)
    : QWidget(parent)
    , colour_(colour)
    , pen_(penPixels) {
    Place(*this, rect);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour_, pen_));
    // Half the pen lies outside the path, so a pen of 3 needs an inset of 1.5.
    const qreal inset = pen_ / 2.0;
    painter.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

} // namespace zakat
