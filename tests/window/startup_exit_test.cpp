// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up (a strip that is centred and grows), the motions' runs, and every way out.
#include "scenario.h"

namespace zakat::testing {
namespace {

class StartupExitTest : public ScenarioTest {
public:
    Form1& Form() { return *form; }
    void ClickOn(QWidget* button) { Click(button); }
    void ClickExit() { Click(form->Command2); }
    using ScenarioTest::FocusName;
    using ScenarioTest::Press;
    using ScenarioTest::TypeInto;
};

TEST_F(StartupExitTest, OpensAsAStripCentredHighAndGrows) {
    // The test platform's screen is 800 x 800 pixels: 12000 x 12000 twips. The window is 6810
    // twips wide on its design frame, so it stands at left (12000 - 6810) / 2 = 2595 twips and
    // top (12000 - 405) / 2 - 1500 = 4297.5 twips: 173 and 286.5 pixels.
    ASSERT_EQ(form->screen()->geometry().size(), QSize(800, 800));
    ShowAndActivate();
    EXPECT_EQ(form->WidthTwips(), 6810.0f);
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(173, 287));
    ASSERT_EQ(pacer.runs.size(), 1u);
    const MotionRun& grow = pacer.runs[0];
    EXPECT_EQ(grow.name, u"WindowGrow");
    EXPECT_EQ(grow.values.front(), 405.0f);
    EXPECT_EQ(grow.values.back(), 5305.0f);
    EXPECT_EQ(grow.values.size(), 4901u);
    EXPECT_EQ(grow.pauseCount, 3000);
    EXPECT_EQ(form->HeightTwips(), 5305.0f);
    EXPECT_EQ(form->height(), 329); // a client area of 5305 - 375 = 4930 twips, 328.67 pixels
    EXPECT_EQ(form->Picture1->TopTwips(), 3720.0f);
    EXPECT_FALSE(form->Picture1->isVisible());
}

// The five motions as the user starts them, each seen from its first value to its last.
struct MotionCase {
    const char* name;
    std::function<void(StartupExitTest&)> start; // from a window just grown
    std::u16string_view motion;
    float first, last;
    std::size_t steps;
    int pauseCount;
    std::function<float(const Form1&)> target; // where the moved property stands afterwards
    // What moves, which is seen from the motion's first step on: not shown only once it has
    // arrived, nor hidden before it has gone.
    std::function<const QWidget*(const Form1&)> moving;
};

class Motions : public StartupExitTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(Motions, RunFromTheirFirstValueToTheirLast) {
    const MotionCase& c = GetParam();
    std::vector<bool> seen; // for each motion run, after its first step
    pacer.duringRun = [&] { seen.push_back(c.moving(*form)->isVisible()); };
    ShowAndActivate();
    c.start(*this);
    ASSERT_FALSE(pacer.runs.empty());
    ASSERT_EQ(seen.size(), pacer.runs.size());
    EXPECT_TRUE(seen.back()) << "the motion ran out of sight";
    const MotionRun& run = pacer.runs.back();
    EXPECT_EQ(run.name, c.motion);
    EXPECT_EQ(run.values.front(), c.first);
    EXPECT_EQ(run.values.back(), c.last);
    EXPECT_EQ(run.values.size(), c.steps);
    EXPECT_EQ(run.pauseCount, c.pauseCount);
    for (std::size_t i = 1; i < run.values.size(); ++i)
        ASSERT_EQ(std::abs(run.values[i] - run.values[i - 1]), 1.0f) << "step " << i;
    EXPECT_EQ(c.target(*form), c.last);
}

const MotionCase motionCases[] = {
    {"WindowGrow", [](StartupExitTest&) {}, u"WindowGrow", 405, 5305, 4901, 3000,
     [](const Form1& f) { return f.HeightTwips(); },
     [](const Form1& f) -> const QWidget* { return &f; }},
    {"WindowShrink", [](StartupExitTest& t) { t.ClickExit(); }, u"WindowShrink", 5499, 300, 5200,
     1000, [](const Form1& f) { return f.HeightTwips(); },
     [](const Form1& f) -> const QWidget* { return &f; }},
    {"WindowShrinkFromAnyHeight",
     [](StartupExitTest& t) {
         t.Form().SetHeightTwips(2000);
         t.ClickExit();
     },
     u"WindowShrink", 5499, 300, 5200, 1000, [](const Form1& f) { return f.HeightTwips(); },
     [](const Form1& f) -> const QWidget* { return &f; }},
    {"PanelSlideIn", [](StartupExitTest& t) { t.ClickOn(t.Form().Command7); }, u"PanelSlideIn",
     3899, 839, 3061, 1000, [](const Form1& f) { return f.Picture1->TopTwips(); },
     [](const Form1& f) -> const QWidget* { return f.Picture1; }},
    {"PanelSlideOut",
     [](StartupExitTest& t) {
         t.ClickOn(t.Form().Command7);
         t.ClickOn(t.Form().Command9);
     },
     u"PanelSlideOut", 889, -4091, 4981, 1000,
     [](const Form1& f) { return f.Picture1->TopTwips(); },
     [](const Form1& f) -> const QWidget* { return f.Picture1; }},
    {"NoZakatSlide",
     [](StartupExitTest& t) {
         t.Form().Text1->setText(QStringLiteral("1000"));
         t.ClickOn(t.Form().Command7);
         t.Form().Text5->setText(QStringLiteral("50"));
         t.Form().Text6->setText(QStringLiteral("2"));
         t.ClickOn(t.Form().Command8);
     },
     u"NoZakatSlide", -4440, 250, 4691, 2000, [](const Form1& f) { return f.Label11->LeftTwips(); },
     [](const Form1& f) -> const QWidget* { return f.Label11; }},
};

INSTANTIATE_TEST_SUITE_P(Five, Motions, ::testing::ValuesIn(motionCases), CaseName);

// Every way out shows the reminder, then shrinks the window, then ends.
struct WayOutCase {
    const char* name;
    std::function<void(StartupExitTest&)> leave; // from a window just grown
    std::size_t motionsBefore;                   // motions run before the shrinking
};

class WaysOut : public StartupExitTest, public ::testing::WithParamInterface<WayOutCase> {};

TEST_P(WaysOut, ShowTheReminderThenShrinkThenEnd) {
    const WayOutCase& c = GetParam();
    ShowAndActivate();
    std::size_t runsAtReminder = 0;
    messages.onShow = [&](ShownMessage&) { runsAtReminder = pacer.runs.size(); };
    c.leave(*this);
    ASSERT_EQ(Shown(), std::vector<Message>{MsgExitReminder()});
    EXPECT_EQ(runsAtReminder, c.motionsBefore); // the reminder comes before the shrinking
    ASSERT_EQ(pacer.runs.size(), c.motionsBefore + 1);
    EXPECT_EQ(pacer.runs.back().name, u"WindowShrink");
    EXPECT_EQ(form->HeightTwips(), 300.0f);
    EXPECT_TRUE(form->Ended());
    EXPECT_FALSE(form->isVisible());
}

const WayOutCase wayOutCases[] = {
    {"ExitButton", [](StartupExitTest& t) { t.ClickExit(); }, 1},
    {"EscapeInABox",
     [](StartupExitTest& t) {
         t.TypeInto(t.Form().Text1, QStringLiteral("12"));
         t.Press(Qt::Key_Escape);
         EXPECT_EQ(t.Form().Text1->text(), QStringLiteral("12")); // Esc typed nothing
     },
     1},
    {"EscapeWithThePanelShown",
     [](StartupExitTest& t) {
         t.ClickOn(t.Form().Command7);
         ASSERT_EQ(t.FocusName(), QStringLiteral("Text5"));
         t.Press(Qt::Key_Escape);
     },
     2},
    {"CloseBox", [](StartupExitTest& t) { t.Form().close(); }, 1},
    // The exit button, pressed by code, stands under the panel then.
    {"CloseBoxWithThePanelShown",
     [](StartupExitTest& t) {
         t.ClickOn(t.Form().Command7);
         t.Form().close();
     },
     2},
};

INSTANTIATE_TEST_SUITE_P(Five, WaysOut, ::testing::ValuesIn(wayOutCases), CaseName);

TEST_F(StartupExitTest, ACloseRequestDuringAMotionWaitsForItsEnd) {
    ShowAndActivate();
    std::size_t shownDuringMotion = 1;
    pacer.duringRun = [&] {
        pacer.duringRun = nullptr;
        form->close();
        QApplication::processEvents();
        shownDuringMotion = messages.shown.size();
    };
    ClickOn(form->Command7);
    EXPECT_EQ(shownDuringMotion, 0u);
    EXPECT_EQ(form->Picture1->TopTwips(), 839.0f); // the slide ran to its end
    QApplication::processEvents();
    EXPECT_EQ(Shown(), std::vector<Message>{MsgExitReminder()});
    EXPECT_TRUE(form->Ended());
}

TEST_F(StartupExitTest, NoHandlerRunsAfterTheEnd) {
    ShowAndActivate();
    ClickExit();
    messages.shown.clear();
    form->close();                           // a late close request
    Type(form->Text1, QStringLiteral("5x")); // and keys that were queued
    QTest::mouseClick(form->Command4, Qt::LeftButton);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(form->Text1->text(), QString());
    EXPECT_FALSE(form->Command1->isEnabled());
}

} // namespace
} // namespace zakat::testing
