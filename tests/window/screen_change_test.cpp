// SPDX-License-Identifier: GPL-3.0-or-later
// The grown window's frame stays inside its screen's free area when it opens and after every
// change of the screens, as near its own place as it can (where it cannot fit, its right-hand side
// and top stay on the screen). A screen source of the test's own reserves strips and changes.
#include "fixture.h"
#include "qt_private.h"
#include "test_screens.h"

namespace zakat::testing {
namespace {

ScreenArea Whole(QRect screen) {
    return {screen, screen};
}

// The grown window, as the offscreen platform frames it: a client area of 448 x 329 pixels in a
// frame two pixels wide at each side, 452 x 333 outside.
constexpr QSize GrownFrame(452, 333);

class ScreenChangeTest : public FormTest {
protected:
    void ShowOn(ScreenArea area) {
        screens = std::make_unique<TestScreens>(area);
        form->SetScreens(*screens);
        ShowAndActivate();
        ASSERT_EQ(pacer.runs.size(), 1u) << "the window did not grow";
        ASSERT_EQ(form->frameGeometry().size(), GrownFrame);
    }
    void Change(ScreenArea area) {
        screens->Change(area);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    QPoint Corner() const { return form->frameGeometry().topLeft(); }
    std::unique_ptr<TestScreens> screens;
};

// ---- At start --------------------------------------------------------------------------------

struct StartCase {
    const char* name;
    ScreenArea screen;
    QPoint corner;
};

// On 800 x 600 the design's place is (173, 187); the grown frame then reaches down to 520.
const StartCase StartCases[] = {
    {"NothingReserved", Whole({0, 0, 800, 600}), {173, 187}},
    // A task bar 100 pixels high at the bottom: the frame ends at 500.
    {"ATaskBarBelow", {{0, 0, 800, 600}, {0, 0, 800, 500}}, {173, 167}},
    // A panel 200 pixels high at the top.
    {"APanelAbove", {{0, 0, 800, 600}, {0, 200, 800, 400}}, {173, 200}},
    // A dock 300 pixels wide at the left: centred across the screen, the frame would start under
    // it.
    {"ADockAtTheLeft", {{0, 0, 800, 600}, {300, 0, 500, 600}}, {300, 187}},
    // A dock 400 pixels wide at the right: the frame ends at its edge.
    // Docks 100 pixels wide at the left and 300 at the right leave a strip narrower than the
    // window: its right edge stands at the strip's.
    {"DocksAtBothSides", {{0, 0, 800, 600}, {100, 0, 400, 600}}, {500 - 452, 187}},
    // 800 x 600 at a scale of 2, right of another screen: too narrow and too low for the grown
    // window, whose right edge and top stay on the free area. (The offscreen platform puts no
    // window left of the desktop's edge, as some window managers do not either: the screens
    // stand right of it.)
    {"TooSmallForTheWindow", Whole({200, 0, 400, 300}), {600 - 452, 0}},
    {"TooSmallBesideAPanel", {{200, 0, 400, 300}, {200, 30, 370, 270}}, {570 - 452, 30}},
};

class OpensInsideTheFreeArea : public ScreenChangeTest,
                               public ::testing::WithParamInterface<StartCase> {};

TEST_P(OpensInsideTheFreeArea, AtItsPlaceOrAsNearAsItGoes) {
    const StartCase& c = GetParam();
    ShowOn(c.screen);
    EXPECT_EQ(Corner(), c.corner);
    const QRect frame = form->frameGeometry();
    const QRect& area = c.screen.available;
    if (frame.width() <= area.width()) {
        EXPECT_GE(frame.left(), area.left());
        EXPECT_LE(frame.right(), area.right());
    } else {
        EXPECT_EQ(frame.right(), area.right()) << "its right-hand side is kept";
    }
    if (frame.height() <= area.height()) {
        EXPECT_GE(frame.top(), area.top());
        EXPECT_LE(frame.bottom(), area.bottom());
    } else {
        EXPECT_EQ(frame.top(), area.top());
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, OpensInsideTheFreeArea, ::testing::ValuesIn(StartCases),
                         CaseName);

// ---- Changes while the window is open --------------------------------------------------------

struct ChangeCase {
    const char* name;
    ScreenArea before;
    QPoint placed; // where the window opened, its own place
    ScreenArea after;
    QPoint corner; // where it stands after the change
};

// On 1024 x 768 the design's place is (285, 271); the grown frame reaches to (737, 604).
const ScreenArea Screen1024 = Whole({0, 0, 1024, 768});
const ChangeCase ChangeCases[] = {
    {"APanelAppearsBelow",
     Screen1024,
     {285, 271},
     {{0, 0, 1024, 768}, {0, 0, 1024, 500}},
     {285, 500 - 333}},
    {"APanelAppearsAbove",
     Screen1024,
     {285, 271},
     {{0, 0, 1024, 768}, {0, 300, 1024, 468}},
     {285, 300}},
    {"ADockAppearsAtTheRight",
     Screen1024,
     {285, 271},
     {{0, 0, 1024, 768}, {0, 0, 700, 768}},
     {700 - 452, 271}},
    {"TheScreenShrinks", Screen1024, {285, 271}, Whole({0, 0, 640, 480}), {640 - 452, 480 - 333}},
    {"TheScreenTurnsUpright",
     Whole({0, 0, 1280, 600}),
     {413, 187},
     Whole({0, 0, 600, 1280}),
     {600 - 452, 187}},
    // Its screen is replaced by a smaller one, right of another, too small for the window.
    {"ASmallScreenTakesItsPlace",
     Screen1024,
     {285, 271},
     Whole({300, 0, 400, 300}),
     {700 - 452, 0}},
    // The window is on a second monitor, right of the first; that monitor is switched off and
    // the window's screen is now the first.
    {"ItsScreenIsRemoved",
     Whole({1024, 0, 1024, 768}),
     {1024 + 285, 271},
     Screen1024,
     {1024 - 452, 271}},
    // Another screen, below and left of the first, becomes the window's.
    {"ThePrimaryMoves",
     Whole({1024, 0, 1024, 768}),
     {1024 + 285, 271},
     {{0, 768, 1280, 720}, {0, 768, 1280, 690}},
     {1280 - 452, 768}},
};

class KeepsInsideTheFreeArea : public ScreenChangeTest,
                               public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(KeepsInsideTheFreeArea, AfterTheChange) {
    const ChangeCase& c = GetParam();
    ShowOn(c.before);
    ASSERT_EQ(Corner(), c.placed);
    Change(c.after);
    EXPECT_EQ(Corner(), c.corner);
    EXPECT_EQ(form->frameGeometry().size(), GrownFrame) << "at its size";
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_P(KeepsInsideTheFreeArea, BackAtItsPlaceOnceTheChangeIsUndone) {
    const ChangeCase& c = GetParam();
    ShowOn(c.before);
    Change(c.after);
    Change(c.before);
    EXPECT_EQ(Corner(), c.placed);
}

TEST_P(KeepsInsideTheFreeArea, WhereTheUserDraggedIt) {
    const ChangeCase& c = GetParam();
    ShowOn(c.before);
    // Dragged 30 pixels up and 20 left: from then on that is the window's place.
    form->move(c.placed - QPoint(20, 30));
    QApplication::processEvents();
    Change(c.after);
    Change(c.before);
    EXPECT_EQ(Corner(), c.placed - QPoint(20, 30));
}

INSTANTIATE_TEST_SUITE_P(Changes, KeepsInsideTheFreeArea, ::testing::ValuesIn(ChangeCases),
                         CaseName);

TEST_F(ScreenChangeTest, AChangeThatLeavesRoomMovesNothing) {
    ShowOn(Screen1024);
    form->move(QPoint(100, 50));
    QApplication::processEvents();
    Change({{0, 0, 1024, 768}, {0, 0, 1024, 740}});
    EXPECT_EQ(Corner(), QPoint(100, 50));
}

TEST_F(ScreenChangeTest, AChangeWhileTheWindowGrowsKeepsTheGrownWindowInside) {
    screens = std::make_unique<TestScreens>(Screen1024);
    form->SetScreens(*screens);
    form->Show();
    // A panel takes the bottom 300 pixels while the window grows.
    pacer.duringRun = [this] { screens->Change({{0, 0, 1024, 768}, {0, 0, 1024, 468}}); };
    ShowAndActivate();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(form->frameGeometry(), QRect(QPoint(285, 468 - 333), GrownFrame));
}

// The desktop's own screens, as Qt reports their changes: the window follows them with no stand-in
// in between.
TEST_F(ScreenChangeTest, FollowsTheDesktopsScreensAsQtReportsThem) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect whole = screen->geometry();
    ASSERT_EQ(whole, QRect(0, 0, 800, 800)) << "the offscreen platform's screen";
    // (12000 - 6810) / 2 = 2595 twips across, (12000 - 405) / 2 - 1500 = 4297.5 down.
    ShowAndActivate();
    ASSERT_EQ(Corner(), QPoint(173, 287));
    // A task bar takes the bottom 400 pixels; later the screen's mode becomes 640 x 480.
    qt_private::ChangeScreen(screen, whole, QRect(0, 0, 800, 400));
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const QPoint underTheBar = Corner();
    qt_private::ChangeScreen(screen, QRect(0, 0, 640, 480), QRect(0, 0, 640, 480));
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const QPoint smaller = Corner();
    qt_private::ChangeScreen(screen, whole, whole);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(underTheBar, QPoint(173, 400 - 333));
    EXPECT_EQ(smaller, QPoint(173, 480 - 333));
    EXPECT_EQ(Corner(), QPoint(173, 287)) << "back at its place";
}

} // namespace
} // namespace zakat::testing
