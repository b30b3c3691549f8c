// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class QWidget;

namespace zakat {

// The Motif window manager hints of a window whose frame offers moving and the close box alone:
// no resizing (neither by the frame's edges nor from its menu), no minimise and no maximise
// button. Most window managers of X read them (metacity, xfwm4, fluxbox, KWin; i3 draws no
// buttons in any case). Qt writes them from the window's flags but always grants resizing and
// resize handles, so the window writes its own after Qt's.
//
// Openbox reads the Motif hints only for resizing, moving and the frame as a whole: it keeps the
// minimise button of every normal window whatever they say ("don't let mwm hints kill any
// buttons", in its client.c), and offers maximise only to a window that can be resized. There the
// window undoes a minimise or a maximise at once (window_manager_undo.h).
struct MotifHints {
    static constexpr std::uint32_t FunctionsGiven = 1, DecorationsGiven = 2;
    static constexpr std::uint32_t FunctionMove = 4, FunctionClose = 32;
    static constexpr std::uint32_t DecorBorder = 2, DecorTitle = 8, DecorMenu = 16;

    std::uint32_t flags = FunctionsGiven | DecorationsGiven;
    std::uint32_t functions = FunctionMove | FunctionClose;
    std::uint32_t decorations = DecorBorder | DecorTitle | DecorMenu;
    std::uint32_t inputMode = 0;
    std::uint32_t status = 0;
};

// On X, writes the hints above on the window's native window, and the actions the window allows
// (_NET_WM_ALLOWED_ACTIONS: moving and closing), which a window manager reads before it maps the
// window and then keeps up to date itself. Call once the native window exists and before it is
// mapped (from showEvent); elsewhere it does nothing.
void OfferMoveAndCloseOnly(QWidget& window);

} // namespace zakat
