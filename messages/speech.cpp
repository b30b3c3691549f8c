// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/speech.h"

#include <algorithm>
#include <vector>

namespace zakat {

namespace {

constexpr char16_t Tatweel = u'\u0640';
constexpr char16_t Waw = u'\u0648';
constexpr char16_t Alef = u'\u0627';
constexpr char16_t SuperscriptAlef = u'\u0670';
constexpr char16_t ArabicDecimalSeparator = u'\u066B';

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

// An Extended Arabic-Indic digit (U+06F0 to U+06F9, Persian and Urdu digits) as the Western
// digit of its value, which every voice reads; any other character as it is.
char16_t SpokenDigit(char16_t c) {
    return c >= u'\u06F0' && c <= u'\u06F9' ? static_cast<char16_t>(u'0' + (c - u'\u06F0')) : c;
}

bool IsDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'\u0660' && c <= u'\u0669') ||
           (c >= u'\u06F0' && c <= u'\u06F9');
}

bool IsLatinLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsArabicLetter(char16_t c) {
    return (c >= u'\u0621' && c <= u'\u063A') || (c >= u'\u0641' && c <= u'\u064A') ||
           (c >= u'\u066E' && c <= u'\u06D3') || (c >= u'\u06FA' && c <= u'\u06FF');
}

// The marks written above or below a letter: the harakat, the tanween, shadda, sukun and the
// dagger alef.
bool IsMark(char16_t c) {
    return (c >= u'\u064B' && c <= u'\u065F') || c == u'\u0670';
}

bool IsTanween(char16_t c) {
    return c >= u'\u064B' && c <= u'\u064D';
}

bool IsFinalAlef(std::u16string_view text, std::size_t at) {
    if (text[at] != u'\u0627' && text[at] != u'\u0649')
        return false;
    std::size_t next = at + 1;
    while (next < text.size() && IsMark(text[next]))
        ++next;
    return next == text.size() || !IsArabicLetter(text[next]);
}

// A tanween with a letter after it in the same word, but for the fathatan of a final alef.
bool IsStrayTanween(std::u16string_view text, std::size_t at) {
    if (!IsTanween(text[at]))
        return false;
    std::size_t next = at + 1;
    while (next < text.size() && (IsMark(text[next]) || text[next] == Tatweel))
        ++next;
    return next < text.size() && IsArabicLetter(text[next]) && !IsFinalAlef(text, next);
}

bool IsDots(std::u16string_view word) {
    return !word.empty() && word.find_first_not_of(u'.') == std::u16string_view::npos;
}

bool HasArabicLetter(std::u16string_view word) {
    return std::any_of(word.begin(), word.end(), IsArabicLetter);
}

bool HasLetterOrDigit(std::u16string_view word) {
    return std::any_of(word.begin(), word.end(), [](char16_t c) {
        return IsArabicLetter(c) || IsLatinLetter(c) || IsDigit(c);
    });
}

// A web or e-mail address: Latin letters with a '.' or '@' between two of them.
bool IsAddress(std::u16string_view word) {
    for (std::size_t i = 1; i + 1 < word.size(); ++i) {
        if ((word[i] == u'.' || word[i] == u'@') && IsLatinLetter(word[i - 1]) &&
            (IsLatinLetter(word[i + 1]) || IsDigit(word[i + 1])))
            return true;
    }
    return false;
}

// The words of a line written in the screen's order, in reading order: those after the address
// (any marks that lead them kept next to the address), the address, those before it.
std::vector<std::u16string_view> InReadingOrder(std::vector<std::u16string_view> words) {
    const auto address = std::find_if(words.begin(), words.end(), IsAddress);
    if (address == words.end() || std::none_of(address + 1, words.end(), HasArabicLetter))
        return words;
    const auto sentence = std::find_if(address + 1, words.end(), HasLetterOrDigit);
    std::vector<std::u16string_view> ordered(sentence, words.end());
    ordered.insert(ordered.end(), address + 1, sentence);
    ordered.push_back(*address);
    ordered.insert(ordered.end(), words.begin(), address);
    return ordered;
}

// One line: its words (runs of what is not a blank), less the words made only of dots, in
// reading order, joined by one blank.
std::u16string SpeechLine(std::u16string_view line) {
    std::vector<std::u16string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        const std::u16string_view word = line.substr(start, i - start);
        if (!word.empty() && !IsDots(word))
            words.push_back(word);
    }
    std::u16string out;
    for (const std::u16string_view word : InReadingOrder(std::move(words))) {
        if (!out.empty())
            out += u' ';
        out += word;
    }
    return out;
}

bool IsDecimalSeparator(char16_t c) {
    return c == ArabicDecimalSeparator || c == u'.';
}

// The decimal separators and minus signs of the numbers in the text, as words.
std::u16string NumbersInWords(std::u16string_view text, std::u16string_view pointWord,
                              std::u16string_view minusWord) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const bool digitBefore = i > 0 && IsDigit(text[i - 1]);
        const bool digitAfter = i + 1 < text.size() && IsDigit(text[i + 1]);
        if (IsDecimalSeparator(c) && digitBefore && digitAfter) {
            out += u' ';
            out += pointWord;
            out += u' ';
        } else if (c == u'-' && digitAfter &&
                   (i == 0 || IsBlank(text[i - 1]) || text[i - 1] == u'\n')) {
            out += minusWord;
            out += u' ';
        } else {
            out += c;
        }
    }
    return out;
}

// A word of the numbers in the translator's language; a translation left empty keeps the
// Arabic, so that a number is never heard without its point or its sign.
std::u16string NumberWord(const Translator& translator, const Translatable& word) {
    std::u16string said = Translated(translator, word);
    return said.empty() ? Untranslated(word) : said;
}

} // namespace

std::u16string SpokenNumbers(std::u16string_view text) {
    std::u16string out(text);
    for (std::size_t i = 1; i + 1 < out.size(); ++i) {
        if (out[i] == ArabicDecimalSeparator && IsDigit(out[i - 1]) && IsDigit(out[i + 1]))
            out[i] = u'.';
    }
    for (char16_t& c : out)
        c = SpokenDigit(c);
    return out;
}

std::u16string SpeechText(std::u16string_view text) {
    return SpeechText(text, Translator());
}

std::u16string SpeechText(std::u16string_view text, const Translator& translator) {
    std::u16string stripped;
    stripped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A waw carrying a superscript alef, as Urdu spells the Arabic words زکوٰۃ and صلوٰۃ, is
        // said as a long a: speech hears it as the alef it stands for, not as a v.
        if (text[i] == SuperscriptAlef && !stripped.empty() && stripped.back() == Waw) {
            stripped.back() = Alef;
            continue;
        }
        if (text[i] != Tatweel && !IsStrayTanween(text, i))
            stripped += SpokenDigit(text[i]);
    }
    stripped = NumbersInWords(stripped, NumberWord(translator, DecimalPointText),
                              NumberWord(translator, MinusText));

    std::u16string out;
    std::size_t start = 0;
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
