// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/twips.h"

#include <QClipboard>
#include <QLineEdit>
#include <functional>

namespace zakat {

// A text box. setText raises textChanged before it returns (only when the text differs), and so
// does every edit by the user; the window and its boxes live in one thread, so a handler of
// textChanged runs inside the setter.
//
// Text pasted or dropped into a box loses what cannot be seen (direction marks, joiners, the
// byte-order mark, and line breaks and blanks at its ends) before the box takes it. No box holds
// more than MaxLength characters: an edit that would leave a longer text (a key, a paste, a drop,
// an input method, undo, redo) is refused whole with TextTooLong, once the edit is over, and the
// box keeps what it had. A paste is measured on the text it would leave, so one that replaces a
// selection in a full box is taken. No number needs more, and a longer line costs the box's every
// key and blink.
class TextBox final : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int MaxLength = 1024;

    TextBox(QWidget* parent, const TwipsRect& rect);

    // Gives the box the focus with its text selected, as Tab does, so that typing replaces it.
    void FocusSelectingAll();

    // A thin single-line border in place of the sunken one.
    void SetFlat(bool flat);

Q_SIGNALS:
    void TextTooLong();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void PasteFrom(QClipboard::Mode mode);
    // Raises TextTooLong once for an edit the length limit refused.
    void ReportRefusal();

    bool flat_ = false;
    bool refused_ = false; // set by the length limit
};

// The character code a typed key carries (Enter 13, Backspace 8, Ctrl+letter 1..26, otherwise
// the character typed), or -1 for a key that types no character (arrows, Delete, Tab, Esc,
// function keys, a modifier on its own).
int CharacterCode(const QKeyEvent& event);

// An event filter that shows a handler each character typed into a text box before the box
// takes it, with its character code; a handler that sets the code to 0 swallows the character.
// Text committed by an input method is typed too: each of its characters goes to the handler,
// and the swallowed ones are left out of the commit. The filter belongs to the box.
class KeyPressFilter final : public QObject {
public:
    using Handler = std::function<void(int& keyAscii)>;
    KeyPressFilter(TextBox* box, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler handler_;
};

} // namespace zakat
