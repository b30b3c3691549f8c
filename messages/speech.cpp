// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/speech.h"

#include <vector>

namespace zakat {

namespace {

// Turns displayed text into what a screen reader speaks, in two passes. SpeechText first copies
// the text without tatweel, then cuts that copy at line feeds and hands each piece to SpeechLine,
// which rebuilds it from its words. Stripping comes first, so a word of dots and tatweel already
// counts as dots when the words are judged.
constexpr char16_t Tatweel = u'\u0640';

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

bool IsDots(std::u16string_view word) {
    return !word.empty() && word.find_first_not_of(u'.') == std::u16string_view::npos;
}

// One line: its words (runs of what is not a blank), less the words made only of dots, joined
// by one blank.
std::u16string SpeechLine(std::u16string_view line) {
    std::u16string out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        const std::u16string_view word = line.substr(start, i - start);
        // Blanks at the end of the line leave an empty word here, so "a .. b " gives "a b".
        if (word.empty() || IsDots(word))
            continue;
        if (!out.empty())
            out += u' ';
        out += word;
    }
    return out;
}

} // namespace

std::u16string SpeechText(std::u16string_view text) {
    std::u16string stripped;
    stripped.reserve(text.size());
    for (const char16_t c : text) {
        if (c != Tatweel)
            stripped += c;
    }

    std::u16string out;
    std::size_t start = 0;
    // With <=, text that is empty or ends in a line feed gets one last empty line, which is
    // dropped; start then passes size and ends the loop.
    while (start <= stripped.size()) {
        std::size_t end = stripped.find(u'\n', start);
        if (end == std::u16string::npos)
            end = stripped.size();
        std::u16string_view line(stripped.data() + start, end - start);
        if (!line.empty() && line.back() == u'\r')
            line.remove_suffix(1);
        const std::u16string spoken = SpeechLine(line);
        if (!spoken.empty()) {
            if (!out.empty())
                out += u'\n';
            out += spoken;
        }
        start = end + 1;
    }
    return out;
}

} // namespace zakat
