// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Texts in test failures, written as UTF-8 so that Arabic reads as Arabic in a terminal. The
// standard library only, so that every test program can use it.

#include <cstddef>
#include <string>
#include <string_view>

namespace zakat::test_text {

enum class LineEnds { AsTheyAre, Shown };

// The UTF-16 text in UTF-8, a surrogate pair as the one character it stands for. With
// LineEnds::Shown a carriage return and a line feed are written \r and \n, for texts whose line
// ends matter.
inline std::string Utf8(std::u16string_view text, LineEnds lineEnds = LineEnds::AsTheyAre) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (lineEnds == LineEnds::Shown && (c == u'\r' || c == u'\n')) {
            out += c == u'\r' ? "\\r" : "\\n";
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace zakat::test_text
