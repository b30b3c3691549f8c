// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/text_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <limits>

namespace zakat {

namespace {

// The character code a typed key carries, or -1 for a key that types no character (arrows,
// Delete, Tab, Esc, function keys, a modifier on its own).
int CharacterCode(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return -1;
    default:
        break;
    }
    const auto mods = event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods == Qt::ControlModifier && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return event.key() - Qt::Key_A + 1;
    const QString text = event.text();
    if (text.isEmpty() || text.front() == QChar(0x7F))
        return -1;
    return text.front().unicode();
}

} // namespace

TextBox::TextBox(QWidget* parent, const TwipsRect& rect)
    : QLineEdit(parent) {
    Place(*this, rect);
    // No length limit of Qt's own: a line edit cuts a longer text at 32,767 characters without a
    // word, so a pasted text that is not a number could lose the part that makes it so.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change, Qt::DirectConnection);
}

void TextBox::SetText(const QString& text) {
    setText(text);
    setCursorPosition(0);
}

void TextBox::SetFocus() {
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void TextBox::SetFlat(bool flat) {
    flat_ = flat;
    setFrame(!flat);
    if (flat)
        setTextMargins(2, 0, 2, 0);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    int code = CharacterCode(*event);
    if (code >= 0) {
        Q_EMIT KeyPress(code);
        if (code == 0) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

// Text committed by an input method is typed too: each of its characters raises KeyPress, and a
// swallowed one is left out.
void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (committed.isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QString kept;
    for (const QChar c : committed) {
        int code = c.unicode();
        Q_EMIT KeyPress(code);
        if (code != 0)
            kept += c;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void TextBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!flat_)
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace zakat
