// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/numeric_text.h"

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cuchar>
#include <cwchar>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace zakat {

namespace {

constexpr char16_t ArabicDecimalSeparator = u'\u066B';

// The value of a digit of any of the three families, or -1 for anything else.
constexpr int DigitValue(char16_t c) {
    if (static_cast<unsigned>(c - u'0') < 10u) {
        return c - u'0';
    }
    if (static_cast<unsigned>(c - u'\u0660') < 10u) {
        return c - u'\u0660';
    }
    if (static_cast<unsigned>(c - u'\u06F0') < 10u) {
        return c - u'\u06F0';
    }
    return -1;
}

// A digit of any family as its ASCII digit, or 0 for anything else.
constexpr char AsciiDigit(char16_t c) {
    const int value = DigitValue(c);
    return value < 0 ? '\0' : static_cast<char>('0' + value);
}

constexpr bool IsSign(char16_t c) {
    return c == u'+' || c == u'-';
}

constexpr bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

// A character that std::from_chars never takes as part of a number, for everything the rules
// refuse (including the letters of "inf" and "nan", which it would otherwise read).
constexpr char Refused = '!';

// The decimal point a separator can stand for. One that would be taken for part of a number
// (a digit, a sign, a blank, an exponent mark) or that is no character of its own cannot
// serve, and '.' stands in its place.
constexpr char16_t UsableSeparator(char16_t separator) {
    const bool unusable = DigitValue(separator) >= 0 || IsSign(separator) || IsBlank(separator) ||
                          separator == u'E' || separator == u'e' || separator == u'D' ||
                          separator == u'd' || separator < 0x20 ||
                          (separator >= 0xD800 && separator <= 0xDFFF);
    return unusable ? u'.' : separator;
}

// The strict form in ASCII, for std::from_chars to read: digits to '0'-'9', the separators to
// '.', 'E' to 'e'; signs stay, for the exponent; everything else is refused.
constexpr char StrictAscii(char16_t c, char16_t separator) {
    if (const char digit = AsciiDigit(c)) {
        return digit;
    }
    if (c == separator || c == ArabicDecimalSeparator) {
        return '.';
    }
    if (c == u'E' || c == u'e') {
        return 'e';
    }
    return IsSign(c) ? static_cast<char>(c) : Refused;
}

// The strict form of the whole text in ASCII, one character for each of its characters.
void FoldStrict(std::u16string_view text, char16_t separator, char* out) {
    for (const char16_t c : text) {
        *out++ = StrictAscii(c, separator);
    }
}

// Room for the ASCII form of a text. Numbers typed into a box fit the array on the stack; a
// longer pasted text gets a buffer of its own length on the heap, so that a text of any length
// is read in one linear pass with a bounded stack.
class AsciiBuffer {
public:
    explicit AsciiBuffer(std::size_t size) {
        if (size > small_.size()) {
            large_ = std::make_unique_for_overwrite<char[]>(size);
            data_ = large_.get();
        }
    }
    AsciiBuffer(const AsciiBuffer&) = delete;
    AsciiBuffer& operator=(const AsciiBuffer&) = delete;

    char* data() { return data_; }

private:
    std::array<char, 64> small_; // left uninitialised: only what has been written is read
    std::unique_ptr<char[]> large_;
    char* data_ = small_.data();
};

// Whether a number that std::from_chars found out of range lies above the range of a double
// (else below it, towards zero): whether its first significant digit stands far left of the
// point. Taken from the ASCII form; reached only by numbers far beyond what a box would show.
bool AboveRange(std::string_view number) {
    long long position = 0; // the power of ten of the first significant digit
    bool significant = false;
    bool afterPoint = false;
    std::size_t i = 0;
    for (; i < number.size() && number[i] != 'e'; ++i) {
        if (number[i] == '.') {
            afterPoint = true;
        } else if (significant) {
            position += afterPoint ? 0 : 1;
        } else {
            position -= afterPoint ? 1 : 0;
            significant = number[i] != '0';
        }
    }
    // The exponent saturates far past the range of a double and past the length of any text.
    constexpr long long Limit = 1'000'000'000'000'000;
    long long exponent = 0;
    bool negative = false;
    if (i < number.size()) { // the 'e', followed by at least one digit
        ++i;
        if (number[i] == '-' || number[i] == '+') {
            negative = number[i] == '-';
            ++i;
        }
        for (; i < number.size() && exponent < Limit; ++i) {
            exponent = exponent * 10 + (number[i] - '0');
        }
    }
    return position + (negative ? -exponent : exponent) > 0;
}

// Reads an unsigned number from the ASCII form with std::from_chars, which rounds correctly
// and involves no locale: beyond the range of a double, infinity or zero. Gives the end of
// what it read, or nullptr when the text does not start with a number.
const char* ReadAscii(const char* first, const char* last, double& value) {
    // A sign here would be a second one, which from_chars would take.
    if (first == last || *first == '-' || *first == '+') {
        return nullptr;
    }
    const auto result = std::from_chars(first, last, value);
    if (result.ec == std::errc::invalid_argument) {
        return nullptr;
    }
    if (result.ec == std::errc::result_out_of_range) {
        const bool above = AboveRange(std::string_view(first, result.ptr - first));
        value = above ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return result.ptr;
}

constexpr bool IsDroppedByLeadingNumber(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

// What LeadingNumber reads in ASCII: '.', the separator and U+066B are the point, 'E', 'e',
// 'D' and 'd' the exponent mark.
constexpr char LeadingAscii(char16_t c, char16_t separator) {
    if (const char digit = AsciiDigit(c)) {
        return digit;
    }
    if (c == u'.' || c == separator || c == ArabicDecimalSeparator) {
        return '.';
    }
    if (c == u'E' || c == u'e' || c == u'D' || c == u'd') {
        return 'e';
    }
    return IsSign(c) ? static_cast<char>(c) : Refused;
}

// ToNumberStrict, giving whether the text is a number; the value goes to value.
bool ReadStrict(std::u16string_view text, char16_t decimalSeparator, double& value) {
    // Blanks around the number, then one sign; std::from_chars reads the rest, which must be
    // all number. Its decimal form is what remains of the strict form: digits with at most one
    // point and at least one digit, then an exponent, which it takes only when complete, so
    // that '1e' and '1e+' are not read to their end and are refused.
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first])) {
        ++first;
    }
    while (last > first && IsBlank(text[last - 1])) {
        --last;
    }
    bool negative = false;
    if (first < last && IsSign(text[first])) {
        negative = text[first] == u'-';
        ++first;
    }
    const std::u16string_view body = text.substr(first, last - first);
    const char16_t separator = UsableSeparator(decimalSeparator);

    AsciiBuffer buffer(body.size());
    char* const out = buffer.data();
    FoldStrict(body, separator, out);
    if (ReadAscii(out, out + body.size(), value) != out + body.size()) {
        return false;
    }
    value = negative ? -value : value;
    return true;
}

// The name of the process's locale for a category, to put it back after reading another.
std::string CurrentLocale(int category) {
    const char* const name = std::setlocale(category, nullptr);
    return name != nullptr ? name : "C";
}

} // namespace

std::optional<double> ToNumberStrict(std::u16string_view text, char16_t decimalSeparator) {
    double value = 0;
    if (!ReadStrict(text, decimalSeparator, value)) {
        return std::nullopt;
    }
    return value;
}

bool IsNumericText(std::u16string_view text, char16_t decimalSeparator) {
    double value = 0;
    return ReadStrict(text, decimalSeparator, value);
}

double LeadingNumber(std::u16string_view text, char16_t decimalSeparator) {
    // The text without its blanks, tabs and line feeds, in ASCII, up to the first character
    // that no number can hold; std::from_chars then reads the longest number it starts with.
    // It takes an exponent only with its first digit ('2e' and '2e+' give 2).
    const char16_t separator = UsableSeparator(decimalSeparator);
    AsciiBuffer buffer(text.size());
    char* const out = buffer.data();
    std::size_t n = 0;
    for (const char16_t c : text) {
        if (IsDroppedByLeadingNumber(c)) {
            continue;
        }
        const char ascii = LeadingAscii(c, separator);
        if (ascii == Refused) {
            break;
        }
        out[n++] = ascii;
    }
    std::size_t first = 0;
    bool negative = false;
    if (n > 0 && (out[0] == '-' || out[0] == '+')) {
        negative = out[0] == '-';
        first = 1;
    }
    double value = 0;
    if (ReadAscii(out + first, out + n, value) == nullptr) {
        return 0.0; // no number: a sign or a point alone, or nothing
    }
    return negative ? -value : value;
}

std::u16string NumberToText(double value, char16_t decimalSeparator) {
    if (value == 0) {
        return u"0"; // negative zero included
    }
    if (!std::isfinite(value)) {
        return std::isnan(value) ? u"NAN" : value < 0 ? u"-INF" : u"INF";
    }
    // The standard's "general" form with a precision is C's "%.15g" in the "C" locale: 15
    // significant digits rounded to nearest, trailing zeros dropped, exponent form below 1e-04
    // and from 1e+15 on. "-1.23456789012346e-308" is the longest it writes.
    std::array<char, 24> buffer; // only what to_chars writes is read
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::general, 15);
    std::u16string text(buffer.data(), written.ptr);
    for (char16_t& c : text) {
        if (c == u'.') {
            c = decimalSeparator;
        } else if (c == u'e') {
            c = u'E';
        }
    }
    return text;
}

std::optional<std::int64_t> RoundToWhole(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    // value - floor(value) is exact, so the halfway test is too; no rounding mode is assumed.
    const double below = std::floor(value);
    const double fraction = value - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0)) {
        rounded = below + 1;
    }
    // The 64-bit range is [-2^63, 2^63); both bounds are exact doubles.
    constexpr double Limit = 9223372036854775808.0;
    if (rounded < -Limit || rounded >= Limit) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(rounded);
}

std::u16string WholeToText(std::int64_t value) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::u16string(buffer.data(), result.ptr);
}

char16_t LocaleDecimalSeparator() {
    // The user's setting is read and the previous one put back, so that nothing else in the
    // process sees a changed C locale. The point is one character in the numeric locale's own
    // character set, which std::mbrtoc16 decodes once LC_CTYPE names the same locale.
    const std::string numeric = CurrentLocale(LC_NUMERIC);
    const std::string ctype = CurrentLocale(LC_CTYPE);
    char16_t separator = u'.';
    const char* const user = std::setlocale(LC_NUMERIC, "");
    if (user != nullptr && std::setlocale(LC_CTYPE, std::string(user).c_str()) != nullptr) {
        const std::lconv* const conventions = std::localeconv();
        const std::string_view point =
            conventions != nullptr && conventions->decimal_point != nullptr
                ? conventions->decimal_point
                : "";
        char16_t decoded = 0;
        std::mbstate_t state{};
        // The whole point must be one character that fits a single UTF-16 unit.
        if (!point.empty() &&
            std::mbrtoc16(&decoded, point.data(), point.size(), &state) == point.size()) {
            separator = decoded;
        }
    }
    std::setlocale(LC_CTYPE, ctype.c_str());
    std::setlocale(LC_NUMERIC, numeric.c_str());
    // A point beyond one unit leaves half a surrogate pair, which UsableSeparator turns to '.'.
    return UsableSeparator(separator);
}

} // namespace zakat
