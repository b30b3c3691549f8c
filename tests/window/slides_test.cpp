// SPDX-License-Identifier: GPL-3.0-or-later
// Every motion is seen while it runs: what moves is on the screen from its first step, not
// shown only once it has arrived (or hidden only once it has gone: the window shrinks in sight
// before the program ends).
#include "scenario.h"

namespace zakat::testing {
namespace {

class SlidesTest : public ScenarioTest {
public:
    Form1& Form() { return *form; }
    void ClickOn(QWidget* button) { Click(button); }
};

struct SlideCase {
    const char* name;
    std::function<void(SlidesTest&)> start; // from a window just grown
    std::u16string_view motion;             // the motion that runs last
    std::function<QWidget*(Form1&)> moving; // what must be seen while it runs
};

class SeenWhileItMoves : public SlidesTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SeenWhileItMoves, FromTheFirstStep) {
    const SlideCase& c = GetParam();
    ShowAndActivate();
    // Whether the moving control was visible, for each motion run, after its first step.
    std::vector<bool> visible;
    pacer.duringRun = [&] { visible.push_back(c.moving(*form)->isVisible()); };
    c.start(*this);
    ASSERT_FALSE(pacer.runs.empty());
    EXPECT_EQ(pacer.runs.back().name, c.motion);
    ASSERT_FALSE(visible.empty());
    EXPECT_TRUE(visible.back()) << Q(c.motion).toStdString() << " ran out of sight";
}

const SlideCase slideCases[] = {
    {"PanelSlideIn", [](SlidesTest& t) { t.ClickOn(t.Form().Command7); }, u"PanelSlideIn",
     [](Form1& f) -> QWidget* { return f.Picture1; }},
    {"PanelSlideOut",
     [](SlidesTest& t) {
         t.ClickOn(t.Form().Command7);
         t.ClickOn(t.Form().Command9);
     },
     u"PanelSlideOut", [](Form1& f) -> QWidget* { return f.Picture1; }},
    {"NoZakatSlide",
     [](SlidesTest& t) {
         t.Form().Text1->setText(QStringLiteral("1000"));
         t.ClickOn(t.Form().Command7);
         t.Form().Text5->setText(QStringLiteral("50"));
         t.Form().Text6->setText(QStringLiteral("2"));
         t.ClickOn(t.Form().Command8);
     },
     u"NoZakatSlide", [](Form1& f) -> QWidget* { return f.Label11; }},
    {"WindowShrink", [](SlidesTest& t) { t.ClickOn(t.Form().Command2); }, u"WindowShrink",
     [](Form1& f) -> QWidget* { return &f; }},
};

INSTANTIATE_TEST_SUITE_P(Motions, SeenWhileItMoves, ::testing::ValuesIn(slideCases), CaseName);

// The window is seen as it grows, from the strip on.
TEST_F(SlidesTest, TheWindowGrowsInSight) {
    bool seen = false;
    pacer.duringRun = [&] { seen = form->isVisible(); };
    ShowAndActivate();
    ASSERT_EQ(pacer.runs.size(), 1u);
    EXPECT_EQ(pacer.runs[0].name, u"WindowGrow");
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace zakat::testing
