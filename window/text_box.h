// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/twips.h"

#include <QClipboard>
#include <QLineEdit>
#include <functional>

namespace zakat {

// A text box; a handler of textChanged runs inside setText, as the handlers rely on. Text pasted
// or dropped loses what cannot be seen (direction marks, joiners, the byte-order mark, blanks and
// line breaks at its ends). An edit of any kind that would leave more than MaxLength characters
// is refused whole with TextTooLong: no number needs more, and a longer line slows every key.
class TextBox final : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int MaxLength = 1024;

    TextBox(QWidget* parent, const TwipsRect& rect);

    // Gives the box the focus with its text selected, as Tab does, so that typing replaces it.
    void FocusSelectingAll();

    // Tab gives the box the focus with its text selected too, but Qt selects it as the box takes
    // the focus, before it tells screen readers of the focus: Orca 43 then read the selected text,
    // then the box with its text again. So the box leaves that selection to this call, which the
    // window makes once the focus is told, as FocusSelectingAll does: the focus first, then the
    // selection. Selects the whole text when the box took the focus by Tab and waits for it.
    void SelectAfterTab();

    // A thin single-line border in place of the sunken one.
    void SetFlat(bool flat);

Q_SIGNALS:
    void TextTooLong();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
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
    bool tabSelectionWaits_ = false;
};

// The character code a typed key carries (Enter 13, Backspace 8, Ctrl+letter 1..26, otherwise
// the character typed), or -1 for a key that types no character (arrows, Delete, Tab, Esc,
// function keys, a modifier on its own).
int CharacterCode(const QKeyEvent& event);

// Shows a handler each character typed into the box, an input method's included, before the box
// takes it; a handler that sets the code to 0 swallows the character. Owned by the box.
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
