// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/message_box.h"

#include "window/text.h"

#include <QLabel>
#include <QMessageBox>

namespace zakat {

void QtMessageBoxShower::Show(QWidget* owner, const Message& message) {
    QMessageBox box(owner);
    box.setLayoutDirection(Qt::LeftToRight);
    box.setWindowTitle(Q(message.title));
    box.setTextFormat(Qt::PlainText);
    // A line break is CR LF in the catalogue; the label breaks lines at LF alone.
    QString text = Q(message.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setText(text);
    if (message.style & MB_ICONERROR)
        box.setIcon(QMessageBox::Critical);
    else if (message.style & MB_ICONINFORMATION)
        box.setIcon(QMessageBox::Information);
    box.setStandardButtons(QMessageBox::Ok);
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        label->setLayoutDirection(Qt::RightToLeft);
        const Qt::Alignment side = (message.style & MB_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
        label->setAlignment(side | Qt::AlignAbsolute | Qt::AlignVCenter);
    }
    box.exec();
}

} // namespace zakat
