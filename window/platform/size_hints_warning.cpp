// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/platform/size_hints_warning.h"

#include <QString>
#include <QtGlobal>
#include <utility>

namespace zakat {
namespace {

// Stands in front of the earlier message handler, kept in passOn, and drops one exact warning.
QtMessageHandler passOn = nullptr;

void DropOrPassOn(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg &&
        text == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (passOn)
        passOn(type, context, text);
}

} // namespace

void DropSizeHintsWarning() {
    static bool installed = false;
    // Installed twice, passOn would be DropOrPassOn itself and call itself without end.
    if (std::exchange(installed, true))
        return;
    passOn = qInstallMessageHandler(DropOrPassOn);
}

} // namespace zakat
