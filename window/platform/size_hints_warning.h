// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zakat {

// Platforms that keep no window manager (Qt's offscreen and minimal ones, some embedded ones)
// warn "This plugin does not support propagateSizeHints()" each time a window's size limits
// change; the window sets them at every frame of its growth, so a terminal would fill with
// hundreds of these lines. That one warning is dropped; every other message of Qt's goes on to
// the handler that was installed before.
void DropSizeHintsWarning();

} // namespace zakat
