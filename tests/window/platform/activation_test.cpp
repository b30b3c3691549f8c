// SPDX-License-Identifier: GPL-3.0-or-later
// Activate comes once, from the event loop, never inside a message box, and also where nothing
// activates the window.
#include "tests/window/fixture.h"

namespace zakat::testing {
namespace {

using ActivationTest = FormTest;

TEST_F(ActivationTest, ActivateIsRaisedOnlyOnce) {
    ShowAndActivate();
    ASSERT_EQ(pacer.runs.size(), 1u);
    QWidget other;
    other.show();
    Activate(&other);
    Activate(form.get());
    Click(form->Command4); // a message box closing does not grow the window again either
    QApplication::processEvents();
    EXPECT_EQ(pacer.runs.size(), 1u);
    EXPECT_EQ(form->HeightTwips(), 5305.0f);
}

// Left before it was ever activated (the exit button pressed as the window first shows): the
// activation that comes afterwards grows nothing.
TEST_F(ActivationTest, NoActivateAfterTheEnd) {
    form->Show();
    Click(form->Command2);
    ASSERT_TRUE(form->Ended());
    form->activateWindow();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    ASSERT_EQ(pacer.runs.size(), 1u);
    EXPECT_EQ(pacer.runs[0].name, u"WindowShrink");
}

TEST_F(ActivationTest, ActivateRunsAtTheTopOfTheEventLoopNeverInsideAMessageBox) {
    // A message box put up before the window was activated: the activation that arrives while
    // it is up waits until the handler that showed it has returned.
    form->Show();
    std::size_t runsWhileShown = 1;
    messages.onShow = [&](ShownMessage&) {
        form->activateWindow();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        runsWhileShown = pacer.runs.size();
    };
    Click(form->Command4);
    EXPECT_EQ(runsWhileShown, 0u);
    for (int i = 0; i < 5 && pacer.runs.empty(); ++i)
        QApplication::processEvents();
    ASSERT_EQ(pacer.runs.size(), 1u);
    EXPECT_EQ(pacer.runs[0].name, u"WindowGrow");
}

// A desktop with no window manager, where nothing activates a new window: the focus stays with
// another window, which takes it back at once when the platform gives it to ours, before our
// window sees its activation. The window's paints are counted.
class NothingActivates final : public QObject {
public:
    explicit NothingActivates(QWidget& window)
        : window_(window) {
        elsewhere_.setGeometry(0, 0, 50, 50);
        elsewhere_.show();
        window_.installEventFilter(this);
    }
    ~NothingActivates() override { window_.removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_)
            return false;
        if (event->type() == QEvent::Paint)
            ++paints;
        if (event->type() != QEvent::WindowActivate)
            return false;
        elsewhere_.activateWindow();
        return true;
    }

private:
    QWidget& window_;
    QWidget elsewhere_;
};

TEST_F(ActivationTest, WhereNothingActivatesTheWindowItsFirstFrameStartsTheGrowth) {
    NothingActivates desktop(*form);
    form->Show();
    EXPECT_TRUE(pacer.runs.empty()); // from the event loop, not from within Show
    int paintsBeforeGrowth = -1;
    pacer.duringRun = [&] { paintsBeforeGrowth = desktop.paints; };
    for (int i = 0; i < 5 && pacer.runs.empty(); ++i)
        QApplication::processEvents();
    ASSERT_EQ(pacer.runs.size(), 1u);
    EXPECT_EQ(pacer.runs[0].name, u"WindowGrow");
    EXPECT_GE(paintsBeforeGrowth, 1); // the strip was painted first
    EXPECT_FALSE(form->isActiveWindow());
    EXPECT_EQ(form->HeightTwips(), 5305.0f);
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(173, 287));
}

TEST_F(ActivationTest, WhereNothingActivatesTheWindowTheGrowthStillWaitsForAMessageBox) {
    // The first frame is painted while a message box is up: the growth waits until the
    // handler that showed the box has returned.
    NothingActivates desktop(*form);
    form->Show();
    std::size_t runsWhileShown = 1;
    int paintsWhileShown = 0;
    messages.onShow = [&](ShownMessage&) {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        runsWhileShown = pacer.runs.size();
        paintsWhileShown = desktop.paints;
    };
    Click(form->Command4);
    EXPECT_GE(paintsWhileShown, 1);
    EXPECT_EQ(runsWhileShown, 0u);
    for (int i = 0; i < 5 && pacer.runs.empty(); ++i)
        QApplication::processEvents();
    ASSERT_EQ(pacer.runs.size(), 1u);
    EXPECT_EQ(pacer.runs[0].name, u"WindowGrow");
}

} // namespace
} // namespace zakat::testing
