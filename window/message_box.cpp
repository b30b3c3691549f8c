// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/message_box.h"

#include "window/message_dialog.h"
#include "window/platform/return_unannounced.h"

#include <QWidget>

namespace zakat {

void QtMessageBoxShower::Show(QWidget* owner, const Message& message) {
    const QPointer<ReturnUnannounced> unannounced =
        owner != nullptr ? ReturnUnannounced::Opening(*owner->window()) : nullptr;
    {
        MessageDialog dialog(owner, message);
        dialog.Place(owner);
        // A key that was down as the box opened does not reach it (window/input_gate.h).
        dialog.exec();
    }
    if (unannounced != nullptr)
        unannounced->BoxClosed();
}

} // namespace zakat
