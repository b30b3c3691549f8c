// SPDX-License-Identifier: GPL-3.0-or-later
// What the window asks of the frame a window manager draws: moving and the close box, nothing
// else. Read back from the X server, where no window manager runs to rewrite the allowed actions
// (see CMakeLists.txt: a display of its own from :180).
#include "tests/window/fixture.h"
#include "window/platform/frame_hints.h"

#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace zakat::testing {
namespace {

// The Motif bits, as Motif's MwmUtil.h numbers them.
constexpr std::uint32_t FuncResize = 2, FuncMove = 4, FuncMinimize = 8, FuncMaximize = 16,
                        FuncClose = 32;
constexpr std::uint32_t DecorAll = 1, DecorResizeHandles = 4, DecorMinimize = 32,
                        DecorMaximize = 64;

xcb_connection_t* Connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t Atom(const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            Connection(),
            xcb_intern_atom(Connection(), 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<std::uint32_t> Property(xcb_window_t window, const char* name) {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            Connection(),
            xcb_get_property(Connection(), 0, window, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 32),
            nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

class X11FrameHints : public FormTest {
protected:
    void SetUp() override { ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")); }
};

TEST_F(X11FrameHints, TheFrameOffersMovingAndTheCloseBoxOnly) {
    ShowAndActivate();
    const auto window = static_cast<xcb_window_t>(form->winId());
    const std::vector<std::uint32_t> motif = Property(window, "_MOTIF_WM_HINTS");
    ASSERT_GE(motif.size(), 3u);
    ASSERT_EQ(motif[0] & 3u, 3u) << "functions and decorations both given";
    const std::uint32_t functions = motif[1], decorations = motif[2];
    EXPECT_EQ(functions & (FuncMove | FuncClose), FuncMove | FuncClose);
    EXPECT_EQ(functions & (FuncResize | FuncMinimize | FuncMaximize), 0u) << functions;
    EXPECT_EQ(decorations & (DecorAll | DecorResizeHandles | DecorMinimize | DecorMaximize), 0u)
        << decorations;
    EXPECT_NE(decorations, 0u) << "a frame with a title bar all the same";

    std::vector<std::uint32_t> allowed = Property(window, "_NET_WM_ALLOWED_ACTIONS");
    std::sort(allowed.begin(), allowed.end());
    std::vector<std::uint32_t> expected{Atom("_NET_WM_ACTION_MOVE"), Atom("_NET_WM_ACTION_CLOSE")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(allowed, expected);
}

// The hints stay the window's own while it grows: each new size limit does not bring Qt's back.
TEST_F(X11FrameHints, TheHintsStayWhileTheWindowGrows) {
    ShowAndActivate();
    ASSERT_EQ(pacer.runs.size(), 1u);
    form->SetHeightTwips(3000);
    QApplication::processEvents();
    const std::vector<std::uint32_t> motif =
        Property(static_cast<xcb_window_t>(form->winId()), "_MOTIF_WM_HINTS");
    ASSERT_GE(motif.size(), 3u);
    EXPECT_EQ(motif[1] & FuncResize, 0u);
}

} // namespace
} // namespace zakat::testing
