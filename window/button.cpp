// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

namespace zakat {

Button::Button(QWidget* parent, const TwipsRect& rect)
    : QAbstractButton(parent) {
    Place(*this, rect);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, &Button::Press, Qt::DirectConnection);
}

void Button::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

QSize Button::sizeHint() const {
    return size();
}

void Button::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat())
            Press();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void Button::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    const QBrush face(pal.color(QPalette::Button));
    qDrawWinButton(&painter, rect(), pal, isDown(), &face);
    const int shift = isDown() ? 1 : 0;
    const QString caption = text();
    const int textHeight = caption.isEmpty() ? 0 : fontMetrics().height();
    const QSize pic = picture_.deviceIndependentSize().toSize();
    const int top = (height() - pic.height() - textHeight) / 2 + shift;
    if (!picture_.isNull())
        painter.drawPixmap((width() - pic.width()) / 2 + shift, top, picture_);
    if (!caption.isEmpty()) {
        const QRect textRect(shift, top + pic.height(), width(), textHeight);
        if (!isEnabled()) {
            painter.setPen(Qt::white);
            painter.drawText(textRect.translated(1, 1), Qt::AlignCenter, caption);
        }
        painter.setPen(isEnabled() ? pal.color(QPalette::ButtonText) : QColor(0x80, 0x80, 0x80));
        painter.drawText(textRect, Qt::AlignCenter, caption);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace zakat
