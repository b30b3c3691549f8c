// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up (a strip that is centred and grows), the motions' runs, and every way out.
#include "scenario.h"

namespace zakat::testing {
namespace {

class StartupExitTest : public ScenarioTest {};

TEST_F(StartupExitTest, OpensAsAStripCentredHighAndGrows) {
    // The test platform's screen is 800 x 800 pixels: 12000 x 12000 twips. The window is 6810
    // twips wide on its design frame, so it stands at left (12000 - 6810) / 2 = 2595 twips and
    // top (12000 - 405) / 2 - 1500 = 4297.5 twips: 173 and 286.5 pixels.
    ASSERT_EQ(form->screen()->geometry().size(), QSize(800, 800));
    ShowAndActivate();
    EXPECT_EQ(form->Width(), 6810.0f);
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(173, 287));
    ASSERT_EQ(pacer.runs.size(), 1u);
    const MotionRun& grow = pacer.runs[0];
    EXPECT_EQ(grow.name, u"WindowGrow");
    EXPECT_EQ(grow.values.front(), 405.0f);
    EXPECT_EQ(grow.values.back(), 5305.0f);
    EXPECT_EQ(grow.values.size(), 4901u);
    EXPECT_EQ(grow.pauseCount, 3000);
    EXPECT_EQ(form->Height(), 5305.0f);
    EXPECT_EQ(form->height(), 329); // a client area of 5305 - 375 = 4930 twips, 328.67 pixels
    EXPECT_EQ(form->Picture1->Top(), 3720.0f);
    EXPECT_FALSE(form->Picture1->Visible());
}

TEST_F(StartupExitTest, ActivateIsRaisedOnlyOnce) {
    ShowAndActivate();
    ASSERT_EQ(pacer.runs.size(), 1u);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    QApplication::setActiveWindow(form.get());
    QApplication::processEvents();
    Click(form->Command4); // a message box closing does not grow the window again either
    QApplication::processEvents();
    EXPECT_EQ(pacer.runs.size(), 1u);
    EXPECT_EQ(form->Height(), 5305.0f);
}

// Every way out shows the reminder, then shrinks the window, then ends.
void ExpectExitSequence(const Form1& form, const RecordingMessageBox& messages,
                        const InstantPacer& pacer, std::size_t runsBefore) {
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].message, MsgExitReminder());
    ASSERT_EQ(pacer.runs.size(), runsBefore + 1);
    const MotionRun& shrink = pacer.runs.back();
    EXPECT_EQ(shrink.name, u"WindowShrink");
    EXPECT_EQ(shrink.values.front(), 5499.0f);
    EXPECT_EQ(shrink.values.back(), 300.0f);
    EXPECT_EQ(shrink.values.size(), 5200u);
    EXPECT_EQ(shrink.pauseCount, 1000);
    EXPECT_TRUE(form.Ended());
}

TEST_F(StartupExitTest, ExitButton) {
    ShowAndActivate();
    std::size_t runsAtReminder = 0;
    messages.onShow = [&](ShownMessage&) { runsAtReminder = pacer.runs.size(); };
    Click(form->Command2);
    ExpectExitSequence(*form, messages, pacer, 1);
    EXPECT_EQ(runsAtReminder, 1u); // the reminder comes before the shrinking
    EXPECT_EQ(form->Height(), 300.0f);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(StartupExitTest, EscapeInABox) {
    ShowAndActivate();
    TypeInto(form->Text1, QStringLiteral("12"));
    Press(Qt::Key_Escape);
    ExpectExitSequence(*form, messages, pacer, 1);
    EXPECT_EQ(form->Text1->Text(), QStringLiteral("12")); // Esc typed nothing
}

TEST_F(StartupExitTest, EscapeWithThePanelShown) {
    ShowAndActivate();
    Click(form->Command7);
    ASSERT_EQ(FocusName(), QStringLiteral("Text5"));
    Press(Qt::Key_Escape);
    ExpectExitSequence(*form, messages, pacer, 2);
}

TEST_F(StartupExitTest, CloseBoxRunsTheExitSequence) {
    ShowAndActivate();
    form->close();
    ExpectExitSequence(*form, messages, pacer, 1);
}

TEST_F(StartupExitTest, ShrinkStartsFromItsOwnFirstValueWhateverTheHeight) {
    ShowAndActivate();
    form->SetHeight(2000);
    Click(form->Command2);
    EXPECT_EQ(pacer.runs.back().values.front(), 5499.0f);
    EXPECT_EQ(form->Height(), 300.0f);
}

TEST_F(StartupExitTest, NoHandlerRunsAfterTheEnd) {
    ShowAndActivate();
    Click(form->Command2);
    messages.shown.clear();
    form->close();                           // a late close request
    Type(form->Text1, QStringLiteral("5x")); // and keys that were queued
    QTest::mouseClick(form->Command4, Qt::LeftButton);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(form->Text1->Text(), QString());
    EXPECT_FALSE(form->Command1->Enabled());
}

TEST(Placement, AnEightHundredBySixHundredScreen) {
    // 12000 x 9000 twips, a window 6810 wide with its frame: left 2595, top 2797.5, and grown
    // to 5305 it reaches down to 8102.5.
    const float left = (12000.0f - 6810.0f) / 2;
    const float top = (9000.0f - 405.0f) / 2 - 1500;
    EXPECT_EQ(left, 2595.0f);
    EXPECT_EQ(top, 2797.5f);
    EXPECT_EQ(top + WindowGrow(405).last(), 8102.5f);
}

TEST(SteppedMotions, LastValuesOfTheFiveMotions) {
    EXPECT_EQ(WindowGrow(405).last(), 5305.0f);
    EXPECT_EQ(WindowShrink.last(), 300.0f);
    EXPECT_EQ(PanelSlideIn.last(), 839.0f);
    EXPECT_EQ(PanelSlideOut.last(), -4091.0f);
    EXPECT_EQ(NoZakatSlide.last(), 250.0f);
}

} // namespace
} // namespace zakat::testing
