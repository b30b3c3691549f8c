// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own main, run in a comma locale, gives the window the locale's separator. main is
// built in under another name (see CMakeLists.txt); the test ends its loop at the first turn.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

int VelmoraMain(int argc, char* argv[]);

namespace {

struct Seen {
    bool formFound = false;
    QString text1, text3, text4;
    std::vector<QString> messages; // the texts of the message boxes that came up
};

Seen seen;
bool armed = false;

QWidget* Form() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("Form1"))
            return widget;
    }
    return nullptr;
}

// A message box that comes up is read and dismissed, as a user would.
void DismissMessages() {
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            const auto* text = box->findChild<QLabel*>(QStringLiteral("Text"));
            seen.messages.push_back(text ? text->text() : QStringLiteral("?"));
            box->reject();
        }
    });
    timer->start(0);
}

// An amount with a comma for its point, typed key by key, and the zakat calculated on it; every
// figure is at least the hint, so no message is due.
void Drive() {
    QWidget* form = Form();
    seen.formFound = form != nullptr;
    if (form != nullptr) {
        DismissMessages();
        auto* amount = form->findChild<QLineEdit*>(QStringLiteral("Text1"));
        auto* calculate = form->findChild<QAbstractButton*>(QStringLiteral("Command1"));
        if (amount != nullptr && calculate != nullptr) {
            QTest::keyClicks(amount, QStringLiteral("10000,5"));
            calculate->click();
            seen.text1 = amount->text();
            if (auto* zakat = form->findChild<QLineEdit*>(QStringLiteral("Text3")))
                seen.text3 = zakat->text();
            if (auto* remainder = form->findChild<QLineEdit*>(QStringLiteral("Text4")))
                seen.text4 = remainder->text();
        }
    }
    QCoreApplication::exit(0);
}

// Runs as main makes its QApplication: the test waits for the event loop to start.
void ArmDriver() {
    if (armed)
        QTimer::singleShot(0, QCoreApplication::instance(), Drive);
}
Q_COREAPP_STARTUP_FUNCTION(ArmDriver)

TEST(MainWiring, ACommaLocaleReachesTheWindow) {
    // The German locale, built for the tests (tests/locales), whatever the machine has.
    setenv("LOCPATH", VELMORA_TEST_LOCALES, 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char name[] = "velmora";
    char* argv[] = {name, nullptr};
    armed = true;
    const int status = VelmoraMain(1, argv);
    armed = false;
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(seen.formFound) << "main showed no window named Form1";
    EXPECT_TRUE(seen.messages.empty()) << seen.messages.front().toStdString();
    EXPECT_EQ(seen.text1.toStdString(), "10000,5");
    // 2.5 % of 10000.5 is 250.0125; 9750.4875 remains.
    EXPECT_EQ(seen.text3.toStdString(), "250,0125");
    EXPECT_EQ(seen.text4.toStdString(), "9750,4875");
}

} // namespace
