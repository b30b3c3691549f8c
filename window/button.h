// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/twips.h"

#include <QAbstractButton>

namespace zakat {

// A graphical button: its face in the palette's Button colour, its icon (if any) centred above
// its caption at the icon size. clicked is raised by a mouse click, by Enter or Space while the
// button has the focus, and by click(), a press by code, before it returns; a disabled button
// ignores all of them.
class Button final : public QAbstractButton {
    Q_OBJECT
public:
    Button(QWidget* parent, const TwipsRect& rect);

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zakat
