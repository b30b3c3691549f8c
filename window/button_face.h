// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

class QPainter;
class QRect;

namespace zakat {

// What a button shows: its face in the colour the layout gives it, its caption and its picture.
struct ButtonFace {
    QColor face{Qt::lightGray};
    QColor text{Qt::black};
    QString caption;
    QPixmap picture; // drawn at its device-independent size
    QFont font;
    bool pressed = false;
    bool focused = false;
    bool enabled = true;
};

// Paints a classic desktop button into rect: a flat face in exactly face.face, a raised edge two
// pixels deep (sunken while pressed), a dotted focus mark, the picture above the caption, an
// etched caption when disabled. Edges and dots fall on whole device pixels, so that they stay
// crisp at a fractional scale.
void PaintButtonFace(QPainter& painter, const QRect& rect, const ButtonFace& face);

} // namespace zakat
