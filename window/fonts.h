// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zakat {

// The window is designed in fonts of another desktop. Each is mapped, inside the program only,
// to an installed font of like style with good Arabic coverage. Safe to call more than once.
void InstallFontSubstitutes();

} // namespace zakat
