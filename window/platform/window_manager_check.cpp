// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/platform/window_manager_check.h"

#include <QGuiApplication>
#include <QStringList>
#include <QWidget>
#include <cstdlib>
#include <memory>

#if VELMORA_X11 && QT_CONFIG(xcb)
#define VELMORA_ASK_X11 1
#include <xcb/xcb.h>
#else
#define VELMORA_ASK_X11 0
#endif

namespace zakat {
namespace {

#if VELMORA_ASK_X11
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// The window named by `property` on `window`, or none.
xcb_window_t WindowProperty(xcb_connection_t* connection, xcb_window_t window,
                            xcb_atom_t property) {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) < 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

// A window manager of the freedesktop.org kind names a window of its own on the root window,
// which names itself the same way; a name left behind by one that has ended names a window that
// is gone, or one that does not name itself.
bool X11WindowManagerRuns(const QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t* connection = x11->connection();
    const ReplyPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(
        connection, xcb_query_tree(connection, static_cast<xcb_window_t>(window.winId())),
        nullptr));
    static constexpr char Name[] = "_NET_SUPPORTING_WM_CHECK";
    const ReplyPtr<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof Name - 1, Name), nullptr));
    if (!tree || !atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const xcb_window_t check = WindowProperty(connection, tree->root, atom->atom);
    return check != XCB_WINDOW_NONE && WindowProperty(connection, check, atom->atom) == check;
}
#endif

} // namespace

bool WindowManagerRuns(const QWidget& window) {
    const QString platform = QGuiApplication::platformName();
#if VELMORA_ASK_X11
    if (platform == u"xcb")
        return X11WindowManagerRuns(window);
#else
    (void)window;
#endif
    static const QStringList unmanaged{QStringLiteral("offscreen"),    QStringLiteral("minimal"),
                                       QStringLiteral("minimalegl"),   QStringLiteral("linuxfb"),
                                       QStringLiteral("eglfs"),        QStringLiteral("vnc"),
                                       QStringLiteral("vkkhrdisplay"), QStringLiteral("xcb")};
    return !unmanaged.contains(platform);
}

} // namespace zakat
