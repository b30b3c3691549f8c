// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora: one window that works out the zakat due on an amount of money and the nisab from the
// day's gram prices of gold and silver.
#include "calc/numeric_text.h"
#include "window/application.h"
#include "window/form1.h"
#include "window/message_box.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    zakat::ChoosePlatform(argc, argv);
    QApplication app(argc, argv);
    zakat::SetUpApplication();
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));

    zakat::QtMessageBoxShower messages;
    zakat::RealTimePacer pacer;
    zakat::Form1 form(messages, pacer, zakat::LocaleDecimalSeparator());
    form.Show();
    return QApplication::exec();
}
