// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zakat {

// The look every window of the program has, set once on the new QApplication: the Fusion style,
// which shows the controls' own colours on every desktop, and right to left. The program, its
// tests and its tools all call it, so that what they see is what the user sees.
void SetUpApplication();

} // namespace zakat
