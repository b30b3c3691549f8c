// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the drawer makes, one file each. `scale` is the device pixels to a logical pixel:
// 1 for the picture itself, 2 for its "@2x" twin, which is the same drawing at twice the pixels.
#pragma once

#include <QByteArray>
#include <QImage>

namespace zakat::draw {

// The window background, 450 x 450 logical pixels (background.cpp).
QImage drawBackground(int scale);

// The nisab panel, 452 x 270 logical pixels (panel.cpp).
QImage drawPanel(int scale);

// The money-bag icon, `size` pixels square, and the same outlines as SVG (icon.cpp).
QImage drawIcon(int size);
QByteArray iconSvg();

// The 16-colour exit picture, 32 x 32, and any such picture with each pixel made a square of four
// (exit_picture.cpp).
QImage drawExit();
QImage doubled(const QImage& image);

} // namespace zakat::draw
