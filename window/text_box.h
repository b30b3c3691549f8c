// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/twips.h"

#include <QClipboard>
#include <QLineEdit>
#include <optional>

namespace zakat {

// A text box. Setting its text raises Change before the setter returns (only when the text
// differs), and so does every edit by the user. Each typed character raises KeyPress with its
// character code before the box sees it (Enter 13, Backspace 8, Ctrl+letter 1..26); a slot that
// sets the code to 0 swallows the key. Arrows, Delete, Tab and Esc raise no KeyPress. Connect
// both signals directly, so that they run inside the setter or the key press.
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

    QString Text() const { return text(); }
    // A text set by the program that is wider than the box shows its beginning: the sign and
    // the leading digits of a number.
    void SetText(const QString& text);
    QString ToolTipText() const { return toolTip(); }
    void SetToolTipText(const QString& tip) { setToolTip(tip); }
    // Gives the box the focus with its text selected, as Tab does, so that typing replaces it.
    void SetFocus();

    // A thin single-line border in place of the sunken one.
    void SetFlat(bool flat);

Q_SIGNALS:
    void Change();
    void KeyPress(int& keyAscii);
    void PasteTooLong();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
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

} // namespace zakat
