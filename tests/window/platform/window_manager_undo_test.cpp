// SPDX-License-Identifier: GPL-3.0-or-later
// What a window manager grants against the window's hints is undone at once. The window's platform
// window stands in for a window manager that ignores the hints: asked for a state or a size, the
// offscreen platform changes the geometry and reports the new state.
#include "tests/window/fixture.h"
#include "tests/window/qt_private.h"

#include <QWindow>

namespace zakat::testing {
namespace {

struct Grant {
    const char* name;
    std::function<void(QWindow&)> grant;
};

const Grant Grants[] = {
    {"Maximised", [](QWindow& w) { w.setWindowStates(Qt::WindowMaximized); }},
    {"FullScreen", [](QWindow& w) { w.setWindowStates(Qt::WindowFullScreen); }},
    {"Minimised", [](QWindow& w) { w.setWindowStates(Qt::WindowMinimized); }},
    {"MaximisedWhileMinimised",
     [](QWindow& w) { w.setWindowStates(Qt::WindowMinimized | Qt::WindowMaximized); }},
    {"Resized", [](QWindow& w) { w.resize(700, 500); }},
    {"MadeNarrower", [](QWindow& w) { w.resize(300, w.height()); }},
    // A window manager that marks the window maximised or full screen and leaves its size.
    {"MarkedMaximisedOnly",
     [](QWindow& w) { qt_private::ReportWindowStates(&w, Qt::WindowMaximized); }},
    {"MarkedFullScreenOnly",
     [](QWindow& w) { qt_private::ReportWindowStates(&w, Qt::WindowFullScreen); }},
    // A snap or tile key: the window moved and resized at once, its state left normal.
    {"SnappedToTheLeftHalf", [](QWindow& w) { w.setGeometry(0, 0, 400, 600); }},
    {"TiledIntoACorner", [](QWindow& w) { w.setGeometry(500, 300, 300, 250); }},
};

void PrintTo(const Grant& g, std::ostream* out) {
    *out << g.name;
}

class WindowManagerTest : public FormTest, public ::testing::WithParamInterface<Grant> {
protected:
    void Settle() {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
};

using WindowHints = FormTest;

TEST_F(WindowHints, AsksForNoResizingMinimisingOrMaximising) {
    ShowAndActivate();
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowFullscreenButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "without it, Qt adds the buttons of its own";
    // A window whose least and largest sizes are its size cannot be resized by the user.
    EXPECT_EQ(form->minimumSize(), form->size());
    EXPECT_EQ(form->maximumSize(), form->size());
}

TEST_P(WindowManagerTest, WhatItGrantsIsUndoneAtOnce) {
    ShowAndActivate();
    const QRect designed = form->frameGeometry();
    ASSERT_NE(form->windowHandle(), nullptr);
    GetParam().grant(*form->windowHandle());
    Settle();
    EXPECT_EQ(form->windowState(), Qt::WindowNoState);
    EXPECT_EQ(form->windowHandle()->windowStates(), Qt::WindowNoState);
    EXPECT_EQ(form->frameGeometry(), designed);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_P(WindowManagerTest, WhatItGrantsIsUndoneWhereTheUserPutTheWindow) {
    ShowAndActivate();
    // Moving the window is the user's right; its new place is kept.
    form->move(form->frameGeometry().topLeft() + QPoint(40, 30));
    Settle();
    const QRect moved = form->frameGeometry();
    GetParam().grant(*form->windowHandle());
    Settle();
    EXPECT_EQ(form->windowState(), Qt::WindowNoState);
    EXPECT_EQ(form->frameGeometry(), moved);
}

TEST_P(WindowManagerTest, WhatItGrantsWhileTheWindowGrowsIsUndoneOnceGrown) {
    form->Show();
    // Granted at the first step of the growth.
    pacer.duringRun = [this] { GetParam().grant(*form->windowHandle()); };
    ShowAndActivate();
    ASSERT_EQ(pacer.runs.size(), 1u);
    Settle();
    EXPECT_EQ(form->windowState(), Qt::WindowNoState);
    EXPECT_EQ(form->HeightTwips(), 5305.0f);
    EXPECT_EQ(form->size(), QSize(448, 329));
}

INSTANTIATE_TEST_SUITE_P(Grants, WindowManagerTest, ::testing::ValuesIn(Grants), CaseName);

// A tiling window manager keeps the window in a cell larger than the design, and gives it the
// cell's size again when the window asks for its own: the design then stands centred in the cell,
// the rest in the design's background colour, and back at the corner once the cell is gone.
TEST_F(WindowHints, InATilingCellTheDesignStandsCentred) {
    ShowAndActivate();
    QWindow& platform = *form->windowHandle();
    const QSize design = form->size();
    const QRect text1 = form->Text1->geometry();
    const QImage alone = form->grab().toImage();
    const QSize cell(1000, 700);
    for (int i = 0; i < 2; ++i) {
        platform.resize(cell);
        for (int j = 0; j < 5; ++j)
            QApplication::processEvents();
    }
    ASSERT_EQ(form->size(), cell) << "the cell is kept";
    const QPoint origin((cell.width() - design.width()) / 2, (cell.height() - design.height()) / 2);
    EXPECT_EQ(form->Text1->geometry(), text1.translated(origin));
    const QImage inCell = form->grab().toImage();
    // The design's background colour, white, round the design; the picture where it stands.
    EXPECT_EQ(inCell.pixelColor(3, 3), QColor(Qt::white));
    EXPECT_EQ(inCell.pixelColor(cell.width() - 3, cell.height() - 3), QColor(Qt::white));
    EXPECT_EQ(inCell.pixelColor(origin + QPoint(3, 3)), alone.pixelColor(3, 3));
    EXPECT_EQ(inCell.pixelColor(origin + QPoint(design.width() - 3, design.height() - 3)),
              alone.pixelColor(design.width() - 3, design.height() - 3));
    // Floating again: the window manager gives the designed size back.
    platform.resize(design);
    for (int j = 0; j < 5; ++j)
        QApplication::processEvents();
    EXPECT_EQ(form->size(), design);
    EXPECT_EQ(form->Text1->geometry(), text1);
    EXPECT_EQ(form->maximumSize(), design) << "not resizable again";
}

} // namespace
} // namespace zakat::testing
