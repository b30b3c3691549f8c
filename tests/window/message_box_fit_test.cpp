// SPDX-License-Identifier: GPL-3.0-or-later
// The program's real message box is never wider or taller than the free area of its screen: with
// a large desktop font its lines wrap and its text scrolls, its button stays on the screen with
// the focus, and its text is shown exactly as given.
#include "fixture.h"
#include "test_screens.h"
#include "window/message_box.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace zakat::testing {
namespace {

// A desktop font of 30 points, as a user who reads large sets one (qt6ct, a desktop's settings).
class LargeDesktopFont {
public:
    LargeDesktopFont() {
        QFont large = saved_;
        large.setPointSizeF(30);
        QApplication::setFont(large);
    }
    ~LargeDesktopFont() { QApplication::setFont(saved_); }
    LargeDesktopFont(const LargeDesktopFont&) = delete;
    LargeDesktopFont& operator=(const LargeDesktopFont&) = delete;

private:
    QFont saved_ = QApplication::font();
};

struct SeenBox {
    QRect frame;
    QRect button;  // on the desktop
    QRect visible; // the part of the text's label in view, on the desktop
    bool buttonFocused = false;
    bool scrolls = false;
    QString text;
    int scrolledByEnd = 0; // the scroll bar's value after End
    bool focusAfterEnd = false;
};

SeenBox ShowAndLook(QWidget* owner, const Message& message) {
    SeenBox seen;
    const QObject scope; // the look ends with this call, whether or not a box came up
    QTimer::singleShot(0, &scope, [&seen] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto* ok = box->findChild<QPushButton*>(QStringLiteral("Ok"));
        auto* label = box->findChild<QLabel*>(QStringLiteral("Text"));
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(label, nullptr);
        seen.frame = box->frameGeometry();
        seen.button = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        seen.visible = QRect(label->mapToGlobal(label->visibleRegion().boundingRect().topLeft()),
                             label->visibleRegion().boundingRect().size());
        seen.buttonFocused = box->focusWidget() == ok;
        seen.text = label->text();
        if (auto* scroller = box->findChild<QScrollArea*>()) {
            seen.scrolls = scroller->verticalScrollBar()->maximum() > 0;
            QTest::keyClick(ok, Qt::Key_End);
            seen.scrolledByEnd = scroller->verticalScrollBar()->value();
        }
        seen.focusAfterEnd = box->focusWidget() == ok;
        box->accept();
    });
    QtMessageBoxShower().Show(owner, message);
    return seen;
}

QString ShownText(const Message& message) {
    return Q(message.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

struct FitCase {
    const char* name;
    Message (*message)();
    bool scrolls; // on 800 x 800 with a 30-point font
};

const FitCase FitCases[] = {
    {"WhatsNew", MsgWhatsNew, true},      {"About", MsgAbout, true},
    {"NisabInfo", MsgNisabInfo, true},    {"ExitReminder", MsgExitReminder, false},
    {"NotNumeric", MsgNotNumeric, false},
};

void ExpectInside(const SeenBox& seen, const QRect& area) {
    EXPECT_TRUE(area.contains(seen.frame)) << "the box, " << ::testing::PrintToString(seen.frame)
                                           << ", is not inside " << ::testing::PrintToString(area);
    EXPECT_TRUE(area.contains(seen.button)) << "the button is off the free area";
    EXPECT_TRUE(seen.frame.contains(seen.visible)) << "the text's view is outside the box";
    EXPECT_TRUE(seen.buttonFocused);
}

class MessageBoxFit : public ::testing::TestWithParam<FitCase> {};

// On the offscreen platform's screen, 800 x 800, nothing reserved.
TEST_P(MessageBoxFit, InsideTheScreenWithALargeFont) {
    const FitCase& c = GetParam();
    const LargeDesktopFont large;
    const SeenBox seen = ShowAndLook(nullptr, c.message());
    ExpectInside(seen, QGuiApplication::primaryScreen()->availableGeometry());
    EXPECT_EQ(seen.text, ShownText(c.message())) << "the text is shown as given";
    EXPECT_EQ(seen.scrolls, c.scrolls);
    if (c.scrolls) {
        EXPECT_GT(seen.scrolledByEnd, 0) << "End scrolls the text down";
    }
    EXPECT_TRUE(seen.focusAfterEnd);
}

// The window's screen keeps a strip for a task bar, 200 pixels high at the bottom, and a dock
// 100 pixels wide at the left: the box stands in what they leave.
TEST_P(MessageBoxFit, InsideTheFreeAreaOfTheWindowsScreen) {
    const FitCase& c = GetParam();
    const LargeDesktopFont large;
    const ScreenArea screen{{0, 0, 800, 600}, {100, 0, 700, 400}};
    TestScreens screens(screen);
    RecordingMessageBox messages;
    InstantPacer pacer;
    Form1 form(messages, pacer, u'.');
    form.SetScreens(screens);
    form.Show();
    const SeenBox seen = ShowAndLook(&form, c.message());
    ExpectInside(seen, screen.available);
    EXPECT_EQ(seen.text, ShownText(c.message()));
}

INSTANTIATE_TEST_SUITE_P(Messages, MessageBoxFit, ::testing::ValuesIn(FitCases), CaseName);

// With the desktop's usual font, the boxes neither wrap nor scroll.
TEST(MessageBoxFitting, AUsualFontNeedsNoScrolling) {
    for (Message (*message)() : {MsgWhatsNew, MsgAbout, MsgNisabInfo}) {
        const SeenBox seen = ShowAndLook(nullptr, message());
        EXPECT_FALSE(seen.scrolls) << Q(message().title).toStdString();
        EXPECT_EQ(seen.text, ShownText(message()));
    }
}

} // namespace
} // namespace zakat::testing
