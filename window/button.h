// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/twips.h"

#include <QAbstractButton>
#include <QPixmap>

namespace zakat {

// A graphical button: its face in the palette's Button colour, its picture (if any) centred
// above its caption. clicked is raised by a mouse click, by Enter or Space while the button has
// the focus, and by click(), a press by code; a disabled button ignores clicks and keys.
class Button final : public QAbstractButton {
    Q_OBJECT
public:
    Button(QWidget* parent, const TwipsRect& rect);

    void SetPicture(const QPixmap& picture);

    QSize sizeHint() const override;

public Q_SLOTS:
    // A press by code: raises clicked before returning, as a press by the user would, and on a
    // disabled button too, where QAbstractButton::click() does nothing; the handlers that press
    // a button rely on its handler having run.
    void click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace zakat
