// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's texts as a screen reader should hear them. On screen they keep their tatweel
// strokes, their padding blanks and their spaced dots, which set out a line for the eye; a
// speech synthesiser reads the strokes as breaks inside a word and the dots as "dot". So what
// the window gives to screen readers is the same text without them.

#include <string>
#include <string_view>

namespace zakat {

// The text with every tatweel (U+0640) dropped; in each line, the dots that stand alone between
// blanks or at a line's ends (" .. ", " .") dropped, runs of blanks made one blank and the
// blanks at the line's ends dropped; lines left empty dropped, the others joined by a line feed
// (CR LF or LF in the text). Letters, digits, addresses, numbers and every other mark stay as
// they are.
std::u16string SpeechText(std::u16string_view text);

} // namespace zakat
