// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/twips.h"

#include <QAbstractButton>
#include <QPixmap>

namespace zakat {

// A graphical button: its face in the palette's Button colour, its picture (if any) centred
// above its caption. Click is raised by a mouse click, by Enter or Space while the button has
// the focus, and by a press by code; a disabled button ignores clicks and keys, but a press by
// code still raises Click.
class Button final : public QAbstractButton {
    Q_OBJECT
public:
    Button(QWidget* parent, const TwipsRect& rect);

    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }
    void SetFocus() { setFocus(Qt::OtherFocusReason); }
    // Raises Click before returning, as a press by the user would.
    void Press() { Q_EMIT Click(); }

    void SetPicture(const QPixmap& picture);

    QSize sizeHint() const override;

Q_SIGNALS:
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace zakat
