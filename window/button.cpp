// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/button.h"

#include "window/button_face.h"

#include <QKeyEvent>
#include <QPainter>

namespace zakat {

// Joins Qt's button behaviour to the shared face painter: the base class keeps the pressed and
// focus state, the key handler adds Enter, and each repaint copies the current state into a
// ButtonFace.
Button::Button(QWidget* parent, const TwipsRect& rect)
    : QAbstractButton(parent) {
    Place(*this, rect);
    setFocusPolicy(Qt::StrongFocus);
}

QSize Button::sizeHint() const {
    return size();
}

void Button::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the keypad carries KeypadModifier, so that bit is masked out; with Ctrl, Shift or
    // Alt the key goes to the base class.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        // Holding Enter down clicks once: the repeats are accepted but raise nothing.
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void Button::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ButtonFace face;
    face.face = palette().color(QPalette::Button);
    face.text = palette().color(QPalette::ButtonText);
    face.caption = text();
    if (!icon().isNull())
        face.picture = icon().pixmap(iconSize(), devicePixelRatioF());
    face.font = font();
    face.pressed = isDown();
    face.focused = hasFocus();
    face.enabled = isEnabled();
    PaintButtonFace(painter, rect(), face);
}

} // namespace zakat
