// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/text_box.h"

#include "calc/pasted_text.h"
#include "window/text.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QValidator>
#include <limits>
#include <utility>

namespace zakat {

namespace {

// Refuses a text longer than the box may hold. A line edit asks it after every edit, however
// the edit came (a key, a paste, a drop, an input method, undo or redo), and takes back an edit
// it refuses, so the box keeps the text it had; the box is told, to say so once the edit is over.
class LengthLimit final : public QValidator {
public:
    LengthLimit(QObject* parent, bool& refused)
        : QValidator(parent)
        , refused_(refused) {}

    State validate(QString& input, int&) const override {
        if (input.size() <= TextBox::MaxLength)
            return Acceptable;
        refused_ = true;
        return Invalid;
    }

private:
    bool& refused_;
};

} // namespace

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

TextBox::TextBox(QWidget* parent, const TwipsRect& rect)
    : QLineEdit(parent) {
    Place(*this, rect);
    // No length limit of Qt's own: a line edit cuts a longer text at 32,767 characters without a
    // word, so a pasted text that is not a number could lose the part that makes it so.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new LengthLimit(this, refused_));
}

bool TextBox::event(QEvent* event) {
    const bool handled = QLineEdit::event(event);
    ReportRefusal();
    return handled;
}

void TextBox::ReportRefusal() {
    if (!refused_)
        return;
    refused_ = false;
    Q_EMIT TextTooLong();
}

void TextBox::FocusSelectingAll() {
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void TextBox::SelectAfterTab() {
    if (!std::exchange(tabSelectionWaits_, false) || !hasFocus())
        return;
    selectAll();
}

void TextBox::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    tabSelectionWaits_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    if (!tabSelectionWaits_)
        return QLineEdit::focusInEvent(event);
    // Everything Qt does as a box takes the focus but the selection.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&focusIn);
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    tabSelectionWaits_ = false;
    QLineEdit::focusOutEvent(event);
}

void TextBox::SetFlat(bool flat) {
    flat_ = flat;
    setFrame(!flat);
    if (flat)
        setTextMargins(2, 0, 2, 0);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        PasteFrom(QClipboard::Clipboard);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::PasteFrom(QClipboard::Mode mode) {
    if (isReadOnly())
        return;
    insert(Q(CleanPastedText(View(QGuiApplication::clipboard()->text(mode)))));
    // The menu's paste comes here from outside the box's own events.
    ReportRefusal();
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's paste goes the way of every other paste. The menu names its actions by their
    // shortcut, after a tab.
    const QString pasteKey =
        u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions()) {
        if (!action->text().endsWith(pasteKey))
            continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this] { PasteFrom(QClipboard::Clipboard); });
    }
    menu->popup(event->globalPos());
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection where the platform has one.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        event->accept();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        PasteFrom(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::dropEvent(QDropEvent* event) {
    const QMimeData* dropped = event->mimeData();
    // A drop of the box's own selection moves it; only text from outside is pasted.
    if (!dropped || !dropped->hasText() || isReadOnly() || event->source() == this) {
        QLineEdit::dropEvent(event);
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    insert(Q(CleanPastedText(View(dropped->text()))));
    setFocus(Qt::MouseFocusReason);
}

void TextBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!flat_)
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

KeyPressFilter::KeyPressFilter(TextBox* box, Handler handler)
    : QObject(box)
    , handler_(std::move(handler)) {
    box->installEventFilter(this);
}

bool KeyPressFilter::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        int code = CharacterCode(*static_cast<QKeyEvent*>(event));
        if (code < 0)
            return false;
        handler_(code);
        if (code != 0)
            return false;
        event->accept();
        return true;
    }
    if (event->type() == QEvent::InputMethod) {
        auto* input = static_cast<QInputMethodEvent*>(event);
        const QString committed = input->commitString();
        QString kept;
        for (const QChar c : committed) {
            int code = c.unicode();
            handler_(code);
            if (code != 0)
                kept += c;
        }
        if (kept.size() != committed.size())
            input->setCommitString(kept, input->replacementStart(), input->replacementLength());
    }
    return false;
}

} // namespace zakat
