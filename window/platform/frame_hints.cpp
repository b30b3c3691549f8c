// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/platform/frame_hints.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>

#if VELMORA_X11 && QT_CONFIG(xcb)
// Writes two properties on the window's native X window over Qt's own connection: the Motif hints
// and the list of allowed actions. Atom first turns each name into the server's number for it,
// then both writes are flushed together. On a platform other than xcb, or in a build without it,
// nothing is written.
#define VELMORA_ASK_X11 1
#include <xcb/xcb.h>
#else
#define VELMORA_ASK_X11 0
#endif

namespace zakat {

#if VELMORA_ASK_X11
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    // xcb hands over the reply as malloc'ed memory, so free releases it.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

void OfferMoveAndCloseOnly(QWidget& window) {
    if (QGuiApplication::platformName() != u"xcb")
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t motif = Atom(connection, "_MOTIF_WM_HINTS");
    const xcb_atom_t allowed = Atom(connection, "_NET_WM_ALLOWED_ACTIONS");
    const xcb_atom_t actions[] = {Atom(connection, "_NET_WM_ACTION_MOVE"),
                                  Atom(connection, "_NET_WM_ACTION_CLOSE")};
    if (motif != XCB_ATOM_NONE) {
        const MotifHints hints;
        const std::uint32_t values[] = {hints.flags, hints.functions, hints.decorations,
                                        hints.inputMode, hints.status};
        // The values go out as 3, 36, 26, 0, 0, in the order the property lays them out; its atom
        // serves as both name and type.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motif, motif, 32, 5, values);
    }
    if (allowed != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, allowed, XCB_ATOM_ATOM, 32, 2,
                            actions);
    // Requests wait in xcb's buffer until flushed.
    xcb_flush(connection);
}
#else
void OfferMoveAndCloseOnly(QWidget&) {}
#endif

} // namespace zakat
