// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/catalogue.h"

class QWidget;

namespace zakat {

// The message box: shows a text, a title and a style modally and returns once the user has
// dismissed it. The program's one is MessageDialog; tests record and return at once.
class MessageBoxShower {
public:
    virtual ~MessageBoxShower() = default;
    virtual void Show(QWidget* owner, const Message& message) = 0;
};

// The program's message box: MessageDialog (window/message_dialog.h), modal. A key that was
// already down when it opened does not reach it.
class QtMessageBoxShower final : public MessageBoxShower {
public:
    void Show(QWidget* owner, const Message& message) override;
};

} // namespace zakat
