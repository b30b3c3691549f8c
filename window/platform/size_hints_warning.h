// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zakat {

// Platforms with no window manager (offscreen, minimal) warn "This plugin does not support
// propagateSizeHints()" whenever the size limits change, which the growth does every frame. That
// one warning is dropped; every other message goes on to the handler installed before.
void DropSizeHintsWarning();

} // namespace zakat
