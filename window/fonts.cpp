// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/fonts.h"

#include <QFontMetrics>
#include <algorithm>

namespace zakat {

QFont NarrowedToFit(QFont font, const QString& text, int roomPixels) {
    const int fullAdvance = QFontMetrics(font).horizontalAdvance(text);
    // An empty text fits any room, even one that a neighbour has covered whole.
    if (fullAdvance <= std::max(roomPixels, 0))
        return font;
    constexpr int Narrowest = 1;
    constexpr int Full = 100;
    const auto fits = [&font, &text, roomPixels](int stretch) {
        font.setStretch(stretch);
        return QFontMetrics(font).horizontalAdvance(text) <= roomPixels;
    };
    // Each stretch measured is a font engine of its own, built once and kept by Qt, so the
    // search starts where the width scales to and takes single steps from there: two engines
    // where the face is narrowed by scaling, a few where it has narrower cuts of its own.
    int stretch = std::clamp(Full * roomPixels / fullAdvance, Narrowest, Full - 1);
    while (stretch > Narrowest && !fits(stretch))
        --stretch;
    while (stretch + 1 < Full && fits(stretch + 1))
        ++stretch;
    font.setStretch(stretch);
    return font;
}

} // namespace zakat
