// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/twips.h"

#include <QColor>
#include <QWidget>

namespace zakat {

// An oval outline drawn inside its box with a pen of the given width; it never takes input.
class Shape final : public QWidget {
    Q_OBJECT
public:
    Shape(QWidget* parent, const TwipsRect& rect, QColor colour, int penPixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    int pen_;
};

} // namespace zakat
