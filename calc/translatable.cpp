// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/translatable.h"

#include <cstddef>
#include <string_view>

namespace zakat {

std::u16string Untranslated(const Translatable& text) {
    // The sources are the program's own literals, valid UTF-8; a stray byte would stand for the
    // replacement character rather than be lost without a trace.
    const std::string_view bytes(text.source);
    std::u16string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int length = lead < 0x80    ? 1
                           : lead >= 0xF0 ? 4
                           : lead >= 0xE0 ? 3
                           : lead >= 0xC0 ? 2
                                          : 0;
        if (length == 0 || i + length > bytes.size()) {
            out += u'\uFFFD';
            ++i;
            continue;
        }
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        if (c >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += length;
    }
    return out;
}

std::u16string Translated(const Translator& translator, const Translatable& text) {
    return translator ? translator(text) : Untranslated(text);
}

} // namespace zakat
