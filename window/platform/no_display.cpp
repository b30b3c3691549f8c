// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/platform/no_display.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace zakat {

namespace {

// What Qt said while the application was being made, until StartupWatch::Started().
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<HeldMessage>* held = nullptr;
QtMessageHandler passOn = nullptr;
bool platformChosen = false;

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        held->push_back({type, context.category ? context.category : "", text});
        return;
    }
    // Qt gives up: it found no display, or could not open the one it was given. Its first word on
    // the platform says why, better than the advice to reinstall that ends its own message.
    std::string line;
    if (!platformChosen && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        line = "لا شاشة تُفتح عليها النافذة / no display to open the window on (neither DISPLAY "
               "nor WAYLAND_DISPLAY is set)";
    } else {
        QString reason = text.section(u'\n', 0, 0);
        for (const HeldMessage& m : *held) {
            if (m.category.starts_with("qt.qpa")) {
                reason = m.text.section(u'\n', 0, 0);
                break;
            }
        }
        line = "تعذّر فتح النافذة / cannot open the window: " + reason.toStdString();
    }
    std::fprintf(stderr, "velmora: %s\n", line.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

StartupWatch::StartupWatch(int argc, const char* const argv[]) {
    platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        platformChosen = platformChosen || arg == "-platform" || arg == "--platform";
    }
    held = new std::vector<HeldMessage>;
    passOn = qInstallMessageHandler(Hold);
}

StartupWatch::~StartupWatch() {
    Started();
}

void StartupWatch::Started() {
    if (!held)
        return;
    qInstallMessageHandler(passOn);
    for (const HeldMessage& m : *held) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.c_str());
        if (passOn)
            passOn(m.type, context, m.text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(m.text));
    }
    delete held;
    held = nullptr;
}

} // namespace zakat
