// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/application.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// The offscreen platform warns that it cannot pass size hints on to a window manager; it has
// none, and the tests' output reads better without the line.
QtMessageHandler previous = nullptr;

void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QStringLiteral("propagateSizeHints")))
        return;
    if (previous)
        previous(type, context, message);
}

} // namespace

int main(int argc, char* argv[]) {
    previous = qInstallMessageHandler(QuietMessages);
    // Offscreen unless the caller chose a platform, so that no test needs a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zakat::SetUpApplication();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
