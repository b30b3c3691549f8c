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

// Paints a classic desktop button into rect: a flat face filled exactly in face.face, a raised
// edge two pixels deep (sunken while pressed, with the contents moved a pixel right and down), a
// dotted focus mark inside the edge while focused, the picture centred above the caption, and
// for a disabled button an etched grey caption. The caption runs in the painter's layout
// direction. Edges and dots fall on whole device pixels at any device pixel ratio, so that they
// stay crisp where a logical pixel is not a whole number of them.
void PaintButtonFace(QPainter& painter, const QRect& rect, const ButtonFace& face);

} // namespace zakat
