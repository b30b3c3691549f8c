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

// The program's message box: a modal dialog with one button, "موافق", the title and the text
// exactly as given (plain text, every blank and line break kept; a line wraps only when it is
// wider than the screen), the style's icon, and the text flush right for MB_RIGHT. The dialog is
// laid out left to right; its Arabic text still reads right to left. Screen readers hear it as
// an alert.
class QtMessageBoxShower final : public MessageBoxShower {
public:
    void Show(QWidget* owner, const Message& message) override;
};

} // namespace zakat
