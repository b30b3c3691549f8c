// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's options given to the program's own main: -style applies while the window keeps its own
// colours and faces, and -platform offscreen prints no size-hints line per frame while Qt's other
// warnings still reach the terminal. main is built in under another name (see CMakeLists.txt).
#include "window/application.h"
#include "window/window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QStyle>
#include <QTemporaryFile>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

int VelmoraMain(int argc, char* argv[]);

namespace {

struct Seen {
    bool formFound = false;
    QString style;
    QRgb buttonColour = 0, windowColour = 0;
    QString fontFamily;
};

Seen seen;
bool armed = false;

Q_LOGGING_CATEGORY(OtherWarnings, "velmora.test.other")

zakat::Window* Form() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("Form1"))
            return qobject_cast<zakat::Window*>(widget);
    }
    return nullptr;
}

// The window's height set frame by frame, as its growth does, and another warning of Qt's kind.
void Drive() {
    zakat::Window* form = Form();
    seen.formFound = form != nullptr;
    if (form != nullptr) {
        for (float height = 405; height <= 5305; height += 49)
            form->SetHeightTwips(height);
        QApplication::processEvents();
        seen.style = QApplication::style()->name();
        seen.buttonColour = form->palette().color(QPalette::Button).rgb();
        seen.windowColour = form->palette().color(QPalette::Window).rgb();
        seen.fontFamily = form->font().family();
    }
    qCWarning(OtherWarnings, "another warning");
    QCoreApplication::exit(0);
}

void ArmDriver() {
    if (armed)
        QTimer::singleShot(0, QCoreApplication::instance(), Drive);
}
Q_COREAPP_STARTUP_FUNCTION(ArmDriver)

// Runs main with the arguments, what it prints on stderr caught in a file.
QString RunMain(std::vector<std::string> arguments) {
    QTemporaryFile caught;
    EXPECT_TRUE(caught.open());
    std::fflush(stderr);
    const int saved = dup(2);
    dup2(caught.handle(), 2);
    std::vector<char*> argv;
    std::string name = "velmora";
    argv.push_back(name.data());
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    armed = true;
    const int status = VelmoraMain(static_cast<int>(argv.size()) - 1, argv.data());
    armed = false;
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    EXPECT_EQ(status, 0);
    QFile read(caught.fileName());
    EXPECT_TRUE(read.open(QIODevice::ReadOnly));
    return QString::fromUtf8(read.readAll());
}

// One QApplication in a process, so the two options are given in one run.
TEST(MainOptions, StyleAppliedAndNoLinePerFrameOffscreen) {
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("QT_STYLE_OVERRIDE");
    const QString printed = RunMain({"-platform", "offscreen", "-style", "Windows"});
    ASSERT_TRUE(seen.formFound) << "main showed no window named Form1";
    EXPECT_EQ(seen.style.toLower().toStdString(), "windows") << "the style chosen is applied";
    // The window's own colours and faces stay: the classic menu grey, #D4D0C8, and its font.
    EXPECT_EQ(seen.buttonColour, 0xFFD4D0C8u);
    EXPECT_EQ(seen.windowColour, 0xFFD4D0C8u);
    EXPECT_FALSE(seen.fontFamily.isEmpty());
    EXPECT_FALSE(printed.contains(QStringLiteral("propagateSizeHints"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("another warning")))
        << "Qt's other warnings still reach the terminal: " << printed.toStdString();
}

} // namespace
