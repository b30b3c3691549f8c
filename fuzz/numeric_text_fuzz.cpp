// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the numeric text rules. Each input is read twice: as UTF-16 (pairs of
// bytes, little end first) and byte by byte, where ASCII stays itself and every other byte
// stands for one of the non-ASCII characters the rules care about (the two Arabic digit
// families, the Arabic separators, look-alikes that must be refused). Seeds are plain text.
//
// Every check aborts, so a failing input is kept as a crash by libFuzzer. The slowest input
// seen is reported at exit; a hang is caught by libFuzzer's -timeout.
#include "calc/nisab.h"
#include "calc/numeric_text.h"
#include "calc/pasted_text.h"
#include "calc/zakat.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

#define CHECK(condition)                                                                           \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "check failed at line %d: %s\n", __LINE__, #condition);           \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// What the bytes from 0x80 on stand for: the Arabic-Indic and the extended Arabic-Indic digits,
// the Arabic decimal and thousands separators and the Arabic comma, then look-alikes that are
// no digits or signs for the program (full-width digits, no-break space, minus sign, Devanagari
// zero, an Arabic combining mark, the Arabic percent sign, the neighbours of the extended
// digits, a non-character), then what text copied from elsewhere brings along (direction
// marks, a joiner, isolates, a byte-order mark, a narrow no-break space, line breaks). Lone
// surrogates come in through the UTF-16 reading.
constexpr std::u16string_view ByteAlphabet =
    u"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669"
    u"\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9"
    u"\u066B\u066C\u060C"
    u"\uFF10\uFF11\u00A0\u2212\u0966\u065F\u066A\u06EF\u06FA\uFFFF"
    u"\u200E\u200F\u061C\u200D\u2066\u2069\uFEFF\u202F\u2028\u0085\r\n";

std::u16string FromBytes(const std::uint8_t* data, std::size_t size) {
    std::u16string text(size, u'\0');
    for (std::size_t i = 0; i < size; ++i) {
        text[i] = data[i] < 0x80 ? data[i] : ByteAlphabet[(data[i] - 0x80) % ByteAlphabet.size()];
    }
    return text;
}

std::u16string FromUtf16(const std::uint8_t* data, std::size_t size) {
    std::u16string text(size / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    }
    return text;
}

bool SameNumber(double a, double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

std::u16string Widen(std::string_view text, char16_t separator) {
    std::u16string wide;
    for (const char c : text) {
        wide += c == '.' ? separator : static_cast<char16_t>(c);
    }
    return wide;
}

// The same number as plain ASCII for the C library: digits to '0'-'9', any separator to '.',
// blanks dropped. Only called on texts ToNumberStrict accepted.
std::string ForStrtod(std::u16string_view text, char16_t separator) {
    std::string ascii;
    for (const char16_t c : text) {
        if (c >= u'\u0660' && c <= u'\u0669') {
            ascii += static_cast<char>('0' + (c - u'\u0660'));
        } else if (c >= u'\u06F0' && c <= u'\u06F9') {
            ascii += static_cast<char>('0' + (c - u'\u06F0'));
        } else if (c == separator || c == u'\u066B') {
            ascii += '.';
        } else if (c != u' ' && c != u'\t') {
            CHECK(c < 0x80);
            ascii += static_cast<char>(c);
        }
    }
    return ascii;
}

void CheckWriting(double value, char16_t separator) {
    const std::u16string text = zakat::NumberToText(value, separator);
    // Letter for letter what the C library writes with "%.15G" (the process stays in "C").
    char expected[40];
    std::snprintf(expected, sizeof expected, "%.15G", value == 0 ? 0.0 : value);
    CHECK(text == Widen(expected, separator));

    const std::optional<double> read = zakat::ToNumberStrict(text, separator);
    CHECK(read.has_value());
    CHECK(*read == std::strtod(expected, nullptr));
    if (std::isfinite(*read)) {
        CHECK(zakat::NumberToText(*read, separator) == text);
    } else {
        CHECK(std::abs(value) > 1.79769313486231e308); // rounded up past the largest double
    }
}

void CheckText(std::u16string_view text, char16_t separator) {
    const std::optional<double> strict = zakat::ToNumberStrict(text, separator);
    CHECK(zakat::IsNumericText(text, separator) == strict.has_value());

    const double leading = zakat::LeadingNumber(text, separator);
    CHECK(!std::isnan(leading));

    if (strict) {
        CHECK(!std::isnan(*strict));
        // A strict number is a number for the lenient reader too, all of it.
        CHECK(SameNumber(leading, *strict));
        const std::string ascii = ForStrtod(text, separator);
        CHECK(SameNumber(*strict, std::strtod(ascii.c_str(), nullptr)));
        if (std::isfinite(*strict)) {
            CheckWriting(*strict, separator);
        }
    }

    const std::optional<std::int64_t> whole = zakat::RoundToWhole(leading);
    if (whole) {
        CHECK(std::abs(static_cast<double>(*whole) - leading) <= 0.5);
        CHECK(zakat::LeadingNumber(zakat::WholeToText(*whole)) == static_cast<double>(*whole));
    }

    const zakat::ZakatOutcome zakat = zakat::CalculateZakat(text, u"2", separator);
    if (zakat.kind == zakat::ZakatCase::Computed) {
        CHECK(zakat::IsNumericText(zakat.zakatText, separator));
        CHECK(zakat::IsNumericText(zakat.remainderText, separator));
    }
    const zakat::NisabOutcome nisab = zakat::CalculateNisab(text, text, text, separator);
    CHECK(nisab.kind != zakat::NisabCase::Both || !nisab.nisabText.empty());
}

void CheckAll(std::u16string_view text) {
    for (const char16_t separator : {u'.', u',', u'\u066B'}) {
        CheckText(text, separator);
    }
    // A cleaned paste is clean: cleaning it again changes nothing, and it only ever loses
    // characters.
    const std::u16string cleaned = zakat::CleanPastedText(text);
    CHECK(zakat::CleanPastedText(cleaned) == cleaned);
    CHECK(cleaned.size() <= text.size());
}

// The program's own work on one text, what the Change of a box and the two buttons do with
// it, without the checks and their C library calls: the time of this is what the user waits.
void Exercise(std::u16string_view text) {
    (void)zakat::CleanPastedText(text);
    for (const char16_t separator : {u'.', u','}) {
        (void)zakat::IsNumericText(text, separator);
        (void)zakat::ToNumberStrict(text, separator);
        (void)zakat::LeadingNumber(text, separator);
        (void)zakat::CalculateZakat(text, text, separator);
        (void)zakat::CalculateNisab(text, text, text, separator);
    }
}

std::chrono::steady_clock::duration TimeExercise(std::u16string_view bytes,
                                                 std::u16string_view utf16) {
    const auto start = std::chrono::steady_clock::now();
    Exercise(bytes);
    Exercise(utf16);
    return std::chrono::steady_clock::now() - start;
}

// Reported at exit, and kept as the file slowest-input in the working folder.
struct Slowest {
    std::chrono::steady_clock::duration time{};
    std::string input;
    ~Slowest() {
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(time).count();
        std::fprintf(stderr,
                     "slowest input: %lld us for the program's own calls (%zu bytes, "
                     "instrumented build), kept as slowest-input\n",
                     static_cast<long long>(us), input.size());
        if (std::FILE* file = std::fopen("slowest-input", "wb")) {
            std::fwrite(input.data(), 1, input.size(), file);
            std::fclose(file);
        }
    }
};

Slowest slowest;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string bytes = FromBytes(data, size);
    const std::u16string utf16 = FromUtf16(data, size);
    CheckAll(bytes);
    CheckAll(utf16);

    auto time = TimeExercise(bytes, utf16);
    if (time > slowest.time) {
        // A new slowest input is measured again; the best of four leaves out the moments when
        // the machine or the sanitizers' allocator were busy with something else.
        for (int again = 0; again < 3; ++again) {
            time = std::min(time, TimeExercise(bytes, utf16));
        }
        if (time > slowest.time) {
            slowest.time = time;
            slowest.input.assign(reinterpret_cast<const char*>(data), size);
        }
    }
    return 0;
}
