// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zakat {

// The window is designed in fonts of another desktop: each maps, inside the program only, to an
// installed face of like style with Arabic letters. Safe to call more than once.
void InstallFontSubstitutes();

// The installed family that stands in for a design font: its first installed substitute (the
// last when none is), or the name itself. Controls name this family alone, since a design name
// sends Qt to fontconfig for every installed font, which costs more start-up time than the rest.
QString InstalledFamily(const QString& designFamily);

} // namespace zakat
