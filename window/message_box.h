// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/runtime.h"

namespace zakat {

// The program's message box: a modal QMessageBox with one OK button, the title and the text
// exactly as given (plain text, blanks and line breaks kept), the style's icon, and the text
// flush right for MB_RIGHT. The dialog itself is laid out left to right; its Arabic text still
// reads right to left.
class QtMessageBoxShower final : public MessageBoxShower {
public:
    void Show(QWidget* owner, const Message& message) override;
};

} // namespace zakat
