// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a window manager runs, asked of the X server. The test sets the names a window manager
// of the freedesktop.org kind would set, on an X display of its own where none runs.
#include "window/platform/window_manager_check.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>
#include <xcb/xcb.h>

namespace zakat::testing {
namespace {

class X11WindowManagerCheck : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        ASSERT_NE(x11, nullptr);
        connection_ = x11->connection();
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        static constexpr char Name[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, sizeof Name - 1, Name), nullptr);
        ASSERT_NE(atom, nullptr);
        check_ = atom->atom;
        std::free(atom);
    }
    void TearDown() override {
        xcb_delete_property(connection_, root_, check_);
        for (xcb_window_t w : made_)
            xcb_destroy_window(connection_, w);
        xcb_flush(connection_);
    }

    // A window of the stand-in window manager, never mapped.
    xcb_window_t MakeWindow() {
        const xcb_window_t w = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, w, root_, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        made_.push_back(w);
        return w;
    }
    void Name(xcb_window_t on, xcb_window_t named) {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, on, check_, XCB_ATOM_WINDOW, 32, 1,
                            &named);
        xcb_flush(connection_);
    }

    bool Runs() {
        QWidget window;
        return WindowManagerRuns(window);
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t check_ = 0;
    std::vector<xcb_window_t> made_;
};

TEST_F(X11WindowManagerCheck, NoneWhereTheRootNamesNoWindow) {
    EXPECT_FALSE(Runs());
}

TEST_F(X11WindowManagerCheck, OneWhereTheRootNamesAWindowThatNamesItself) {
    const xcb_window_t wm = MakeWindow();
    Name(wm, wm);
    Name(root_, wm);
    EXPECT_TRUE(Runs());
}

// What a window manager that has ended may leave behind.
TEST_F(X11WindowManagerCheck, NoneWhereTheNamedWindowDoesNotNameItself) {
    const xcb_window_t wm = MakeWindow();
    Name(root_, wm);
    EXPECT_FALSE(Runs());
    const xcb_window_t other = MakeWindow();
    Name(wm, other);
    EXPECT_FALSE(Runs());
}

TEST_F(X11WindowManagerCheck, NoneWhereTheNamedWindowIsGone) {
    const xcb_window_t wm = MakeWindow();
    Name(wm, wm);
    Name(root_, wm);
    xcb_destroy_window(connection_, wm);
    made_.clear();
    xcb_flush(connection_);
    EXPECT_FALSE(Runs());
}

} // namespace
} // namespace zakat::testing
