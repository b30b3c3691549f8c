// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zakat {

// The look every window of the program has, set once on the new QApplication: the Fusion style,
// which shows the controls' own colours on every desktop, right to left, and Qt's own texts (a
// text box's context menu) in Arabic. The program, its tests and its tools all call it, so that
// what they see is what the user sees.
void SetUpApplication();

// On a desktop that offers both an X display (through XWayland) and a Wayland one, the program
// runs on X, where a window can place itself and the window manager draws its title bar; a
// platform the user chose (QT_QPA_PLATFORM, -platform) always wins. Call before the
// QApplication is made.
void ChoosePlatform(int argc, char* argv[]);

} // namespace zakat
