// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zakat {

// A text pasted or dropped into an entry box, as the user meant it. Text copied from a web page
// or a spreadsheet brings characters that nobody sees: direction marks around Arabic digits,
// joiners, a byte-order mark, the line break that ends a spreadsheet cell, a no-break space.
// Those would make a number unreadable while the box shows nothing wrong.
//
// Removes everywhere the invisible format characters: the direction marks (U+200E, U+200F,
// U+061C), the joiners (U+200C, U+200D, U+2060), the zero width space U+200B, the embeddings
// and overrides (U+202A-U+202E), the isolates (U+2066-U+2069) and the byte-order mark U+FEFF.
// Then removes the line breaks (CR, LF, U+0085, U+2028, U+2029) and the blanks (space, tab and
// every Unicode space separator, no-break ones included) at the two ends only: a line break or
// blank inside stays, for the box to refuse.
std::u16string CleanPastedText(std::u16string_view text);

} // namespace zakat
