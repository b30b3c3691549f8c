// SPDX-License-Identifier: GPL-3.0-or-later
// The program's real message box while it is up: what a screen reader is told it is, and the
// icon its style asks for.
#include "fixture.h"
#include "qt_private.h"
#include "window/message_box.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <algorithm>

namespace zakat::testing {
namespace {

struct SeenBox {
    QAccessible::Role role = QAccessible::NoRole;
    QImage icon; // empty where the box shows none
    int iconExtent = 0;
    qreal ratio = 1;
};

SeenBox ShowAndLook(const Message& message) {
    SeenBox seen;
    const QObject scope; // the look ends with this call, whether or not a box came up
    QTimer::singleShot(0, &scope, [&seen] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box))
            seen.role = accessible->role();
        if (auto* icon = box->findChild<QLabel*>(QStringLiteral("Icon")))
            seen.icon = icon->pixmap().toImage();
        seen.iconExtent = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
        seen.ratio = box->devicePixelRatioF();
        box->accept();
    });
    QtMessageBoxShower shower;
    shower.Show(nullptr, message);
    return seen;
}

QImage StandardIcon(QStyle::StandardPixmap which, const SeenBox& seen) {
    return QApplication::style()
        ->standardIcon(which)
        .pixmap(QSize(seen.iconExtent, seen.iconExtent), seen.ratio)
        .toImage();
}

// Screen readers announce every message as an alert, as they do the desktop's message boxes.
TEST(MessageBoxSeen, IsAnAlertToScreenReaders) {
    for (const Message& message : {MsgNotNumeric(), MsgYearsMissing(), MsgExitReminder()})
        EXPECT_EQ(ShowAndLook(message).role, QAccessible::AlertMessage)
            << Q(message.text).toStdString();
}

// Tests and embedders build many windows in one process. A window that ended the program (its
// exit ends at once every Qt event loop started after it) leaves a later box up until answered.
TEST(MessageBoxSeen, WaitsForItsAnswerAfterAnEarlierWindowEnded) {
    {
        RecordingMessageBox messages;
        InstantPacer pacer;
        Form1 first(messages, pacer, u'.');
        first.Show();
        first.End();
    }
    EXPECT_EQ(ShowAndLook(MsgNotNumeric()).role, QAccessible::AlertMessage);
    // The application's own loop clears the exit for the tests after this one.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// As it opens, the box tells screen readers that an alert has come up, which they read whole at
// once; the role alone is only found by a reader that goes looking.
std::vector<QObject*>* alerts = nullptr;
void RecordAlert(QAccessibleEvent* event) {
    if (alerts != nullptr && event->type() == QAccessible::Alert)
        alerts->push_back(event->object());
}

TEST(MessageBoxSeen, SaysItIsAnAlertAsItOpens) {
    qt_private::SetAccessibilityActive(true);
    std::vector<QObject*> raised;
    alerts = &raised;
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(RecordAlert);
    QObject* box = nullptr;
    std::size_t raisedWhileUp = 0;
    const QObject scope; // the look ends with this test, whether or not a box came up
    QTimer::singleShot(0, &scope, [&] {
        box = QApplication::activeModalWidget();
        raisedWhileUp = raised.size();
        if (auto* dialog = qobject_cast<QDialog*>(box))
            dialog->accept();
    });
    QtMessageBoxShower().Show(nullptr, MsgExitReminder());
    QAccessible::installUpdateHandler(previous);
    alerts = nullptr;
    qt_private::SetAccessibilityActive(false);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(raisedWhileUp, 1u);
    EXPECT_EQ(std::count(raised.begin(), raised.end(), box), 1);
}

// An error shows the style's error icon, not its warning or information icon; a message for
// information shows the information icon; the rest show none.
struct IconCase {
    const char* name;
    Message (*message)();
    QStyle::StandardPixmap icon; // QStyle::SP_CustomBase: no icon
};

class MessageBoxIcon : public ::testing::TestWithParam<IconCase> {};

TEST_P(MessageBoxIcon, IsTheOneItsStyleAsksFor) {
    const IconCase& c = GetParam();
    const SeenBox seen = ShowAndLook(c.message());
    if (c.icon == QStyle::SP_CustomBase) {
        EXPECT_TRUE(seen.icon.isNull());
        return;
    }
    ASSERT_FALSE(seen.icon.isNull());
    const QImage expected = StandardIcon(c.icon, seen);
    EXPECT_EQ(seen.icon.convertToFormat(QImage::Format_ARGB32),
              expected.convertToFormat(QImage::Format_ARGB32));
    // The style's icons differ, so the comparison tells them apart.
    for (const QStyle::StandardPixmap other :
         {QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxWarning,
          QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxQuestion}) {
        if (other == c.icon)
            continue;
        EXPECT_NE(StandardIcon(other, seen).convertToFormat(QImage::Format_ARGB32),
                  expected.convertToFormat(QImage::Format_ARGB32));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Styles, MessageBoxIcon,
    ::testing::Values(
        IconCase{"ErrorNotNumeric", MsgNotNumeric, QStyle::SP_MessageBoxCritical},
        IconCase{"ErrorGoldPriceFirst", MsgGoldPriceFirst, QStyle::SP_MessageBoxCritical},
        IconCase{"InformationYearsMissing", MsgYearsMissing, QStyle::SP_MessageBoxInformation},
        IconCase{"NoneExitReminder", MsgExitReminder, QStyle::SP_CustomBase}),
    CaseName);

} // namespace
} // namespace zakat::testing
