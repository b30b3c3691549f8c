// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/catalogue.h"

#include <QDialog>

class QScrollArea;

namespace zakat {

// The program's message box: a modal dialog with one button, "موافق", the title and the text
// exactly as given (plain text, every blank and line break kept; a line wraps only when it is
// wider than the screen), the style's icon, and the text flush right for MB_RIGHT. The dialog is
// laid out left to right; its Arabic text still reads right to left. Screen readers hear it as
// an alert.
//
// The box is never wider or taller than the free area of its owner's screen (what panels and
// docks leave): lines wrap where one is wider than the area, and a text taller than the room
// left above the button scrolls, at the desktop's font size; the button stays in view with the
// focus, and the keys that scroll a text (arrows up and down, Page Up, Page Down, Home, End)
// scroll it.
class MessageDialog final : public QDialog {
    Q_OBJECT
public:
    MessageDialog(QWidget* owner, const Message& message);
    // Centred over the owner, or on the free area, and wholly inside the area.
    void Place(const QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Room for the frame the window manager draws round the box: its borders and a title bar,
    // which grows with the desktop's font.
    static QSize FrameAllowance();

    QRect area_;
    QScrollArea* scroller_ = nullptr;
};

} // namespace zakat
