// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class QWidget;

namespace zakat {

// The Motif hints of a frame that offers moving and the close box alone, which most X window
// managers read. Qt writes them from the window's flags but always grants resizing, so the window
// writes its own after Qt's. Openbox keeps a minimise button whatever they say; there
// window_manager_undo.h undoes a minimise at once.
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
