// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/pasted_text.h"

#include <cstddef>

namespace zakat {

namespace {

constexpr bool IsInvisibleFormat(char16_t c) {
    return c == u'\u061C' ||                     // Arabic letter mark
           (c >= u'\u200B' && c <= u'\u200F') || // zero width space, joiners, direction marks
           (c >= u'\u202A' && c <= u'\u202E') || // embeddings and overrides
           c == u'\u2060' ||                     // word joiner
           (c >= u'\u2066' && c <= u'\u2069') || // isolates
           c == u'\uFEFF';                       // byte-order mark
}

constexpr bool IsLineBreak(char16_t c) {
    return c == u'\r' || c == u'\n' || c == u'\u0085' || c == u'\u2028' || c == u'\u2029';
}

// Space and tab, and the space separators of Unicode: the no-break space, the Ogham space
// mark, the spaces of U+2000-U+200A (the figure space U+2007 among them), the narrow no-break
// space, the medium mathematical space and the ideographic space.
constexpr bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\u1680' ||
           (c >= u'\u2000' && c <= u'\u200A') || c == u'\u202F' || c == u'\u205F' || c == u'\u3000';
}

constexpr bool IsAtEdgeOnly(char16_t c) {
    return IsLineBreak(c) || IsBlank(c);
}

} // namespace

std::u16string CleanPastedText(std::u16string_view text) {
    // One pass that keeps what is visible, then the ends are cut: a pasted text of any length
    // is cleaned in linear time.
    std::u16string kept;
    kept.reserve(text.size());
    for (const char16_t c : text) {
        if (!IsInvisibleFormat(c)) {
            kept += c;
        }
    }
    std::size_t first = 0;
    std::size_t last = kept.size();
    while (first < last && IsAtEdgeOnly(kept[first])) {
        ++first;
    }
    while (last > first && IsAtEdgeOnly(kept[last - 1])) {
        --last;
    }
    kept.erase(last);
    kept.erase(0, first);
    return kept;
}

} // namespace zakat
