// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/button_face.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRect>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace zakat {

namespace {

// The shades of a button's raised and sunken edges. They stay the same whatever the face's
// colour, so that every button has the same relief.
const QColor Highlight(0xFF, 0xFF, 0xFF);
const QColor Light(0xDF, 0xDF, 0xDF);
const QColor Shadow(0x80, 0x80, 0x80);
const QColor DarkShadow(0x00, 0x00, 0x00);

// The device pixels a logical edge covers: a pixel is covered when its centre lies inside, the
// left and top edges included, as the raster engine fills a widget's own area.
int Snap(qreal device) {
    return static_cast<int>(std::ceil(device - 0.5));
}

QRect DeviceRect(const QTransform& toDevice, const QRect& logical) {
    const QRectF mapped = toDevice.mapRect(QRectF(logical));
    const int left = Snap(mapped.left());
    const int top = Snap(mapped.top());
    return QRect(left, top, Snap(mapped.right()) - left, Snap(mapped.bottom()) - top);
}

// One ring of the edge, unit device pixels deep, its top and left sides in one colour and its
// bottom and right in another. The bottom and right sides run the whole length, as on the
// classic controls, so that the dark colour owns the bottom-left and top-right corners.
void PaintRing(QPainter& painter, const QRect& ring, int unit, const QColor& topLeft,
               const QColor& bottomRight) {
    painter.fillRect(QRect(ring.left(), ring.top(), ring.width() - unit, unit), topLeft);
    painter.fillRect(QRect(ring.left(), ring.top(), unit, ring.height() - unit), topLeft);
    painter.fillRect(QRect(ring.left(), ring.bottom() + 1 - unit, ring.width(), unit), bottomRight);
    painter.fillRect(QRect(ring.right() + 1 - unit, ring.top(), unit, ring.height()), bottomRight);
}

// The focus mark: a rectangle of dots a unit square each, one unit apart.
void PaintFocusMark(QPainter& painter, const QRect& mark, int unit, const QColor& colour) {
    for (int x = mark.left(), k = 0; x + unit <= mark.right() + 1; x += unit, ++k) {
        if (k % 2 == 0) {
            painter.fillRect(QRect(x, mark.top(), unit, unit), colour);
            painter.fillRect(QRect(x, mark.bottom() + 1 - unit, unit, unit), colour);
        }
    }
    for (int y = mark.top(), k = 0; y + unit <= mark.bottom() + 1; y += unit, ++k) {
        if (k % 2 == 0) {
            painter.fillRect(QRect(mark.left(), y, unit, unit), colour);
            painter.fillRect(QRect(mark.right() + 1 - unit, y, unit, unit), colour);
        }
    }
}

// Paints the face, the edge and the focus mark in device pixels and gives back the inside of
// the edge, in device pixels too.
QRect PaintFrame(QPainter& painter, const QRect& outer, int unit, const ButtonFace& face) {
    painter.fillRect(outer, face.face);
    if (outer.width() < 4 * unit || outer.height() < 4 * unit)
        return QRect();
    const QRect inner = outer.adjusted(unit, unit, -unit, -unit);
    if (face.pressed) {
        PaintRing(painter, outer, unit, DarkShadow, Highlight);
        PaintRing(painter, inner, unit, Shadow, Light);
    } else {
        PaintRing(painter, outer, unit, Highlight, DarkShadow);
        PaintRing(painter, inner, unit, Light, Shadow);
    }
    const QRect inside = inner.adjusted(unit, unit, -unit, -unit);
    const QRect mark = inside.adjusted(unit, unit, -unit, -unit);
    if (face.focused && mark.width() >= 2 * unit && mark.height() >= 2 * unit)
        PaintFocusMark(painter, mark, unit, face.text);
    return inside;
}

} // namespace

void PaintButtonFace(QPainter& painter, const QRect& rect, const ButtonFace& face) {
    painter.save();
    // The frame is drawn in device pixels, so that each of its lines is a whole number of them.
    const QTransform world = painter.worldTransform();
    const QTransform toDevice = painter.deviceTransform();
    const qreal scale = std::max<qreal>(std::hypot(toDevice.m11(), toDevice.m12()), 1e-6);
    const int unit = std::max(1, qRound(scale));
    const QRect outer = DeviceRect(toDevice, rect);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setWorldTransform(toDevice.inverted() * world, false);
    const QRect inside = PaintFrame(painter, outer, unit, face);
    painter.setWorldTransform(world);
    if (inside.isEmpty()) {
        painter.restore();
        return;
    }

    // The caption and the picture stay inside the edge, centred on the button's own centre
    // whatever the rounding of the edge; a pressed button moves them a pixel right and down,
    // whatever the direction of its text.
    const QTransform toLogical = toDevice.inverted();
    painter.setClipRect(toLogical.mapRect(QRectF(inside)), Qt::IntersectClip);
    const QRectF area = QRectF(rect).adjusted(2, 2, -2, -2);
    const qreal pixel = unit / scale;
    const QPointF shift = face.pressed ? QPointF(pixel, pixel) : QPointF();

    const QSizeF picture = face.picture.isNull() ? QSizeF() : face.picture.deviceIndependentSize();
    const qreal lineHeight =
        face.caption.isEmpty() ? 0 : QFontMetricsF(face.font, painter.device()).height();
    const qreal top = area.top() + (area.height() - picture.height() - lineHeight) / 2;
    if (!face.picture.isNull()) {
        // Whole device pixels for the picture's corner keep its pixels square.
        const QPointF corner(area.left() + (area.width() - picture.width()) / 2, top);
        const QPointF device = toDevice.map(corner + shift);
        const QPointF snapped = toLogical.map(QPointF(Snap(device.x()), Snap(device.y())));
        const qreal ratio = scale / face.picture.devicePixelRatio();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != std::round(ratio));
        painter.drawPixmap(snapped, face.picture);
    }
    if (!face.caption.isEmpty()) {
        const QRectF line = face.picture.isNull() ? area
                                                  : QRectF(area.left(), top + picture.height(),
                                                           area.width(), lineHeight);
        painter.setFont(face.font);
        if (face.enabled) {
            painter.setPen(face.text);
            painter.drawText(line.translated(shift), Qt::AlignCenter, face.caption);
        } else {
            // Etched (a white copy a pixel right of and below the grey), which grey alone on a
            // light face is not; drawn here, since from Qt 6.8 the style etches or not by the
            // desktop's palette.
            const QRect box = line.translated(shift).toRect();
            painter.setPen(Highlight);
            painter.drawText(box.adjusted(1, 1, 1, 1), Qt::AlignCenter, face.caption);
            painter.setPen(Shadow);
            painter.drawText(box, Qt::AlignCenter, face.caption);
        }
    }
    painter.restore();
}

} // namespace zakat
