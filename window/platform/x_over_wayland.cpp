// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/platform/x_over_wayland.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstring>

namespace zakat {

// Sets QT_QPA_PLATFORM to try xcb first and Wayland second, but only when neither that variable
// nor an argument names a platform and both displays are set.
void ChoosePlatform(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return;
    }
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

} // namespace zakat
