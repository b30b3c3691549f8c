// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/twips.h"

#include <QClipboard>
#include <QLineEdit>
#include <functional>
#include <optional>

namespace zakat {

// A text box. setText raises textChanged before it returns (only when the text differs), and so
// does every edit by the user; the window and its boxes live in one thread, so a handler of
// textChanged runs inside the setter.
//
// Text pasted or dropped into a box loses what cannot be seen (direction marks, joiners, the
// byte-order mark, and line breaks and blanks at its ends) before the box takes it; a paste that
// would make the text longer than MaxLength is refused whole with PasteTooLong, and the box keeps
// what it had. No number needs more, and a longer line costs the box's every key and blink.
class TextBox final : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int MaxLength = 1024;

    TextBox(QWidget* parent, const TwipsRect& rect);

    // Shows the text from its beginning, the cursor at 0: a result wider than the box shows its
    // sign and its leading digits. (setText leaves the cursor at the end.)
    void ShowStart();
    // Gives the box the focus with its text selected, as Tab does, so that typing replaces it.
    void FocusSelectingAll();

    // A thin single-line border in place of the sunken one.
    void SetFlat(bool flat);

Q_SIGNALS:
    void PasteTooLong();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // A paste's text cleaned, or nothing when it would make the box's text too long.
    std::optional<QString> Accepted(const QString& pasted, qsizetype replaced);
    void PasteFrom(QClipboard::Mode mode);

    bool flat_ = false;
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
