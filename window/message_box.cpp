// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/message_box.h"

#include "window/message_dialog.h"

namespace zakat {

void QtMessageBoxShower::Show(QWidget* owner, const Message& message) {
    MessageDialog dialog(owner, message);
    dialog.Place(owner);
    // A key that was down as the box opened does not reach it (window/input_gate.h).
    dialog.exec();
}

} // namespace zakat
