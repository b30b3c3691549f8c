// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora: one window that works out the zakat due on an amount of money and the nisab from the
// day's gram prices of gold and silver.
#include "calc/numeric_text.h"
#include "window/application.h"
#include "window/form1.h"
#include "window/message_box.h"
#include "window/platform/no_display.h"
#include "window/platform/size_hints_warning.h"
#include "window/platform/x_over_wayland.h"
#include "window/translation.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>

int main(int argc, char* argv[]) {
    // The command line first: --help, --version and a mistake need no display.
    const zakat::CommandLine line = zakat::ReadCommandLine(argc, argv);
    switch (line.request) {
    case zakat::CommandLine::Request::Help:
        // In the desktop's language, as the window would be.
        std::fputs(zakat::HelpText(zakat::ProgramLanguage(QLocale::system().uiLanguages())).c_str(),
                   stdout);
        return 0;
    case zakat::CommandLine::Request::Version:
        std::fputs(zakat::VersionText().c_str(), stdout);
        return 0;
    case zakat::CommandLine::Request::Mistake:
        std::fprintf(stderr, "velmora: %s\nTry 'velmora --help'.\nجرّب 'velmora --help'.\n",
                     line.mistake.c_str());
        return 2;
    case zakat::CommandLine::Request::Run:
        break;
    }

    zakat::ChoosePlatform(argc, argv);
    zakat::StartupWatch watch(argc, argv);
    QApplication app(argc, argv);
    watch.Started();
    zakat::DropSizeHintsWarning();
    zakat::SetUpApplication(line.styleChosen);
    QGuiApplication::setDesktopFileName(QStringLiteral("example.velmora.Velmora"));

    zakat::QtMessageBoxShower messages;
    zakat::RealTimePacer pacer;
    zakat::Form1 form(messages, pacer, zakat::LocaleDecimalSeparator());
    form.Show();
    return QApplication::exec();
}
