// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window stands: centred across its screen, 1500 twips higher than a centred strip, and
// once grown inside the screen's free area where it fits; on the primary of two screens. Each
// screen layout is a program run of its own (see CMakeLists.txt). The offscreen platform draws a
// two-pixel frame, as a window manager does; the frame's rectangle is what is placed.
#include "fixture.h"

#include <QGuiApplication>
#include <cmath>
#include <string_view>

namespace zakat::testing {
namespace {

// The window's design: a client area 6720 twips wide on a 3-pixel frame, 6810 twips outside;
// 405 twips high when it is placed, 4900 more once grown; 15 twips a pixel.
constexpr double DesignOuterWidth = 6810;
constexpr double StripHeight = 405;
constexpr double RaiseAboveCentre = 1500;
constexpr int GrownClientHeight = 329; // 405 + 4900 twips outside, less a 25-pixel frame

int Pixels(double twips) {
    return static_cast<int>(std::lround(twips / 15));
}

// The design's own place on a screen: left = (screen width - window width) / 2, top = (screen
// height - window height) / 2 - 1500, in twips, from the screen's top-left corner.
QPoint FormulaPoint(const QRect& screen) {
    const double left = (screen.width() * 15.0 - DesignOuterWidth) / 2;
    const double top = (screen.height() * 15.0 - StripHeight) / 2 - RaiseAboveCentre;
    return screen.topLeft() + QPoint(Pixels(left), Pixels(top));
}

class PlacementTest : public FormTest {
protected:
    // Shows the window and lets it grow, noting where its frame stood before and after.
    void ShowAndGrow() {
        form->Show();
        before_ = form->frameGeometry();
        // Where the window system has the window: what the widget reckons follows its reports.
        pacer.duringRun = [this] { firstStep_ = form->windowHandle()->frameGeometry(); };
        ShowAndActivate();
        ASSERT_EQ(pacer.runs.size(), 1u) << "the window did not grow";
        grown_ = form->windowHandle()->frameGeometry();
        EXPECT_EQ(form->frameGeometry(), grown_);
        ASSERT_EQ(form->height(), GrownClientHeight);
    }
    QRect before_, firstStep_, grown_;
};

// ---- Exact places on a few screens -----------------------------------------------------------

struct PlacementCase {
    const char* name;
    QSize screen; // logical pixels
    QPoint outerTopLeft;
};

const PlacementCase Cases[] = {
    // 12000 x 9000 twips: left 2595, top 2797.5 twips.
    {"Screen800x600", {800, 600}, {173, 187}},
    // 15360 x 11520: left 4275, top 4057.5.
    {"Screen1024x768", {1024, 768}, {285, 271}},
    // 9600 x 7200: left 1395, top 1897.5; the grown frame, 333 pixels high, ends at 460.
    {"Screen640x480", {640, 480}, {93, 127}},
    // 800 x 600 at a scale factor of 2 is 400 x 300 logical pixels: narrower than the window and
    // lower than the grown one, whose right edge stands at the screen's and its top at the
    // screen's top. The screen's corner stays at 1000 pixels right of the desktop's edge; its
    // frame is a logical pixel wide at each side, 450 pixels in all, and the window keeps a
    // pixel more room for its rounding.
    {"Screen800x600Scale2", {400, 300}, {1400 - 450 - 1, 0}},
    // 6000 x 3000 twips: the formula's top, -202.5 twips, would lie above the screen; the screen
    // stands 1000 pixels right of the desktop's edge.
    {"Screen400x200", {400, 200}, {1400 - 452, 0}},
};

class Placement : public PlacementTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, CentredHighFromTheFirstShow) {
    const PlacementCase& c = GetParam();
    ASSERT_EQ(form->screen()->geometry().size(), c.screen) << "runs on a test screen of its size";
    form->Show();
    // Seen first where Activate puts it: before Activate has run. A window wider than its screen
    // learns the width of its frame only once it is framed; its right edge stays where it was.
    EXPECT_TRUE(pacer.runs.empty());
    const QRect first = form->frameGeometry();
    ShowAndGrow();
    EXPECT_EQ(grown_.topLeft(), c.outerTopLeft);
    if (grown_.width() <= c.screen.width()) {
        EXPECT_EQ(first.topLeft(), c.outerTopLeft);
    } else {
        // Placed before it was framed, its right edge stood at most its frame's width further
        // (and the pixel kept for rounding at a scale other than 1).
        const int frameWidth = grown_.width() - form->width();
        const int slack = qFuzzyCompare(form->devicePixelRatioF(), 1.0) ? 0 : 1;
        EXPECT_EQ(first.top(), c.outerTopLeft.y());
        EXPECT_GE(first.right(), grown_.right());
        EXPECT_LE(first.right(), grown_.right() + frameWidth + slack);
    }
    EXPECT_EQ(form->HeightTwips(), 5305.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, Placement, ::testing::ValuesIn(Cases), CaseName);

// ---- Inside the screen at every size and scale -----------------------------------------------

// Run on screens of 640x480 to 3840x2160 at scales 1 to 3 (CMakeLists.txt).
TEST_F(PlacementTest, GrownWindowLiesInsideTheScreenWheneverItFits) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const QPoint formula = FormulaPoint(screen->geometry());
    ShowAndGrow();
    // The growth keeps the top edge still.
    EXPECT_EQ(firstStep_.topLeft(), grown_.topLeft());
    // Before the growth, the strip moved at most by its frame, which the window learns only once
    // it is framed: only upwards, where the frame's height brought the grown window's bottom edge
    // below the screen's.
    // At a scale other than 1 a frame's width in logical pixels is rounded, and the window keeps
    // up to one logical pixel more room than it seems to need.
    const int slack = qFuzzyCompare(form->devicePixelRatioF(), 1.0) ? 0 : 1;
    const int frameHeight = grown_.height() - form->height();
    if (grown_.width() <= area.width()) {
        EXPECT_EQ(before_.left(), grown_.left());
    } else {
        // Wider than the screen: placed before it was framed, its right edge stood at most its
        // frame's width further right.
        const int frameWidth = grown_.width() - form->width();
        EXPECT_GE(before_.right(), grown_.right());
        EXPECT_LE(before_.right(), grown_.right() + frameWidth + slack);
    }
    EXPECT_GE(before_.top(), grown_.top());
    EXPECT_LE(before_.top(), grown_.top() + frameHeight + slack);

    // Along each edge: where the grown window fits, the formula's place if it lies inside, else
    // the place that crosses no edge and is nearest to it; where it does not fit, its right edge
    // at the screen's (the side a right-to-left window starts from), its top at the screen's top.
    const auto along = [slack](const char* axis, int start, int size, int formulaStart,
                               int areaStart, int areaSize) {
        SCOPED_TRACE(axis);
        if (size > areaSize) {
            if (std::string_view(axis) == "across") {
                EXPECT_GE(start + size, areaStart + areaSize - slack);
                EXPECT_LE(start + size, areaStart + areaSize);
            } else {
                EXPECT_EQ(start, areaStart);
            }
            return;
        }
        EXPECT_GE(start, areaStart);
        EXPECT_LE(start + size, areaStart + areaSize);
        if (formulaStart >= areaStart && formulaStart + size <= areaStart + areaSize)
            EXPECT_EQ(start, formulaStart);
        else if (formulaStart < areaStart)
            EXPECT_EQ(start, areaStart);
        else
            EXPECT_GE(start + size, areaStart + areaSize - slack) << "moved more than it must";
    };
    along("across", grown_.x(), grown_.width(), formula.x(), area.x(), area.width());
    along("down", grown_.y(), grown_.height(), formula.y(), area.y(), area.height());
    if (grown_.width() <= area.width() && grown_.height() <= area.height()) {
        EXPECT_TRUE(area.contains(grown_)) << "the grown frame lies inside the screen's free area";
    }
}

// ---- Two screens ----------------------------------------------------------------------------

// Run on layouts of two screens whose primary is not the one at the desktop's top-left corner.
TEST_F(PlacementTest, OpensCentredOnThePrimaryScreenOfTwo) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "runs on a layout of two screens";
    QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary->geometry().topLeft(), QPoint(0, 0)) << "a layout that tells them apart";
    ShowAndGrow();
    EXPECT_EQ(form->screen(), primary);
    EXPECT_EQ(grown_.topLeft(), FormulaPoint(primary->geometry()));
    // Wholly on the one screen, none of it on the other.
    EXPECT_TRUE(primary->availableGeometry().contains(grown_));
    for (const QScreen* other : QGuiApplication::screens()) {
        if (other != primary) {
            EXPECT_FALSE(other->geometry().intersects(grown_)) << "straddles the other screen";
        }
    }
}

} // namespace
} // namespace zakat::testing
