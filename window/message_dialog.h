// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/catalogue.h"

#include <QDialog>

class QScrollArea;

namespace zakat {

// The program's message box: one button, "موافق", the title and the plain text exactly as given,
// the style's icon, the text flush right for MB_RIGHT; screen readers hear it as an alert. It
// never outgrows its screen's free area: a line wider wraps and a text taller scrolls (by the
// arrows, Page Up and Down, Home and End), the button staying in view with the focus.
class MessageDialog final : public QDialog {
    Q_OBJECT
public:
    MessageDialog(QWidget* owner, const Message& message);
    // Centred over the owner, or on the free area, and wholly inside the area.
    void Place(const QWidget* owner);
    // QDialog's modal run, in a loop of the box's own: Qt's nested event loop returns at once
    // once the application has been told to exit, until its own loop runs again, so an earlier
    // window's end in the same process would leave every later box unseen.
    int exec() override;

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
