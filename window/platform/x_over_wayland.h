// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zakat {

// On a desktop that offers both an X display (through XWayland) and a Wayland one, the program
// runs on X, where a window can place itself and the window manager draws its title bar; a
// platform the user chose (QT_QPA_PLATFORM, -platform) always wins. Call before the
// QApplication is made.
void ChoosePlatform(int argc, char* argv[]);

} // namespace zakat
