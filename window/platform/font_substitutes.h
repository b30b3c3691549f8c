// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zakat {

// The window is designed in fonts of another desktop. Each is mapped, inside the program only,
// to an installed font of like style with Arabic letters: the sans faces to sans faces, Times
// New Roman to a serif (Naskh) face, Traditional Arabic to Amiri. Safe to call more than once.
void InstallFontSubstitutes();

// The installed family that stands in for a font the window was designed in: the first of its
// substitutes that is installed (the last when none is), or the name itself when it has none.
// A control's font names that family alone. Named by the design family, each font would first
// send Qt to fontconfig for a sorted list of every installed font, for each design family and
// each script, and then again for the stand-in it settles on: more start-up time than building
// and painting the rest of the window.
QString InstalledFamily(const QString& designFamily);

} // namespace zakat
