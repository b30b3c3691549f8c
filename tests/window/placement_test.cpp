// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window stands: centred across the screen and 1500 twips higher than a centred strip,
// never above or left of the screen, and there from the first show. Each screen runs in a test
// platform of its own size (see CMakeLists.txt), so one row runs per program run.
#include "fixture.h"

namespace zakat::testing {
namespace {

struct PlacementCase {
    const char* name;
    QSize screen; // logical pixels
    QPoint outerTopLeft;
};

// The window is 6810 twips wide on its design frame and 405 high when Activate places it:
// left = (screen width - 6810) / 2, top = (screen height - 405) / 2 - 1500, in twips, at 15
// twips a pixel, rounded to nearest; an edge that would lie off the screen stands at its edge.
const PlacementCase Cases[] = {
    // 12000 x 9000 twips: left 2595, top 2797.5 twips.
    {"Screen800x600", {800, 600}, {173, 187}},
    // 15360 x 11520: left 4275, top 4057.5.
    {"Screen1024x768", {1024, 768}, {285, 271}},
    // 9600 x 7200: left 1395, top 1897.5.
    {"Screen640x480", {640, 480}, {93, 127}},
    // 800 x 600 at a scale factor of 2 is 400 x 300 logical pixels: 6000 x 4500 twips, narrower
    // than the window, so it stands at the left edge; top 547.5 twips.
    {"Screen800x600Scale2", {400, 300}, {0, 37}},
    // 6000 x 3000 twips: the formula's top, -202.5 twips, would lie above the screen.
    {"Screen400x200", {400, 200}, {0, 0}},
};

class Placement : public FormTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, CentredHighFromTheFirstShow) {
    const PlacementCase& c = GetParam();
    if (form->screen()->geometry().size() != c.screen)
        GTEST_SKIP() << "runs on a test screen of its own size";
    form->Show();
    // Seen first where Activate puts it: before Activate has run.
    EXPECT_TRUE(pacer.runs.empty());
    EXPECT_EQ(form->frameGeometry().topLeft(), c.outerTopLeft);
    ShowAndActivate();
    ASSERT_EQ(pacer.runs.size(), 1u);
    EXPECT_EQ(form->frameGeometry().topLeft(), c.outerTopLeft);
    EXPECT_EQ(form->HeightTwips(), 5305.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, Placement, ::testing::ValuesIn(Cases), CaseName);

} // namespace
} // namespace zakat::testing
