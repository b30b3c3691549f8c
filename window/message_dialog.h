// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/catalogue.h"

#include <QDialog>

namespace zakat {

// The program's message box: a modal dialog with one button, "موافق", the title and the text
// exactly as given (plain text, every blank and line break kept; a line wraps only when it is
// wider than the screen), the style's icon, and the text flush right for MB_RIGHT. The dialog is
// laid out left to right; its Arabic text still reads right to left. Screen readers hear it as
// an alert.
class MessageDialog final : public QDialog {
    Q_OBJECT
public:
    MessageDialog(QWidget* owner, const Message& message);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace zakat
