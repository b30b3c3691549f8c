// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/numeric_text.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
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

constexpr bool IsSign(char16_t c) {
    return c == u'+' || c == u'-';
}

// Collects a decimal number digit by digit and turns it into the nearest double.
//
// The digits are kept as a whole number D with the value D x 10^scale: leading zeros are
// dropped, and past MaxDigits significant digits only whether anything but zeros followed is
// remembered, as one more digit '1'. Every point halfway between two doubles has fewer than
// 770 significant digits, so a number cut this way rounds exactly as the full text would; a
// text of any length reads in one pass with no allocation.
//
// Most numbers typed into a box have at most 15 digits and a small exponent; D and a power of
// ten are then both exact doubles and one multiplication or division rounds correctly. All
// other numbers go, as ASCII text, to std::from_chars, which rounds correctly and involves no
// locale.
class DecimalBuilder {
public:
    static constexpr std::size_t MaxDigits = 800;
    // One place for the sign in front, the digits, one sticky digit, 'e' and the exponent.
    static constexpr std::size_t BufferSize = 1 + MaxDigits + 1 + 1 + 24;

    // The buffer holds BufferSize chars; it is left uninitialised by the caller on purpose.
    explicit DecimalBuilder(char* buffer)
        : buffer_(buffer) {}

    void SetNegative(bool negative) { negative_ = negative; }

    void IntegerDigit(int d) {
        if (count_ == 0 && d == 0) {
            return; // a leading zero
        }
        if (count_ < MaxDigits) {
            Keep(d);
        } else {
            ++scale_;
            sticky_ = sticky_ || d != 0;
        }
    }

    void FractionDigit(int d) {
        if (count_ == 0 && d == 0) {
            --scale_; // a zero between the point and the first significant digit
            return;
        }
        if (count_ < MaxDigits) {
            Keep(d);
            --scale_;
        } else {
            sticky_ = sticky_ || d != 0;
        }
    }

    void SetExponentNegative(bool negative) { exponentNegative_ = negative; }

    void ExponentDigit(int d) {
        // Saturates far past anything a double can hold; only the direction then matters.
        if (exponent_ < ExponentLimit) {
            exponent_ = exponent_ * 10 + d;
        }
    }

    double Value() const {
        if (count_ == 0) {
            return negative_ ? -0.0 : 0.0;
        }
        long long exponent = scale_ + (exponentNegative_ ? -exponent_ : exponent_);
        if (FLT_EVAL_METHOD == 0 && count_ <= 15 && exponent >= -22 && exponent <= 22) {
            // D < 10^15 < 2^53 and 10^|exponent| <= 10^22 are exact: one rounding step.
            const double whole = static_cast<double>(leading_);
            const double value =
                exponent < 0 ? whole / PowerOfTen(-exponent) : whole * PowerOfTen(exponent);
            return negative_ ? -value : value;
        }
        return ViaFromChars(exponent);
    }

private:
    static constexpr long long ExponentLimit = 100000;

    void Keep(int d) {
        buffer_[1 + count_++] = static_cast<char>('0' + d);
        leading_ = leading_ * 10 + static_cast<unsigned>(d); // used only up to 15 digits
    }

    static double PowerOfTen(long long exponent) {
        static constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        return Powers[exponent];
    }

    double ViaFromChars(long long exponent) const {
        std::size_t count = count_;
        if (sticky_) {
            buffer_[1 + count++] = '1';
            --exponent;
        }
        if (exponent > ExponentLimit) {
            exponent = ExponentLimit;
        } else if (exponent < -ExponentLimit) {
            exponent = -ExponentLimit;
        }

        // "-DDDDe-NNN": the sign goes in front of the digits, the exponent after them.
        char* first = buffer_ + 1;
        if (negative_) {
            *--first = '-';
        }
        char* last = buffer_ + 1 + count;
        if (exponent != 0) {
            *last++ = 'e';
            last = std::to_chars(last, buffer_ + BufferSize, exponent).ptr;
        }

        double value = 0;
        const auto result = std::from_chars(first, last, value);
        if (result.ec == std::errc::result_out_of_range) {
            // The magnitude is about 10^(count - 1 + exponent): far above 1 it overflowed,
            // far below it underflowed.
            const bool overflow = static_cast<long long>(count) - 1 + exponent > 0;
            const double magnitude = overflow ? std::numeric_limits<double>::infinity() : 0.0;
            value = negative_ ? -magnitude : magnitude;
        }
        return value;
    }

    char* buffer_;              // the digits stand from buffer_[1] on
    std::size_t count_ = 0;     // significant digits kept
    std::uint64_t leading_ = 0; // them as a whole number, while there are few
    long long scale_ = 0;
    long long exponent_ = 0;
    bool negative_ = false;
    bool exponentNegative_ = false;
    bool sticky_ = false;
};

// Takes the place of the builder where only the form of a text matters.
struct FormOnly {
    void SetNegative(bool) {}
    void IntegerDigit(int) {}
    void FractionDigit(int) {}
    void SetExponentNegative(bool) {}
    void ExponentDigit(int) {}
};

constexpr bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

// Reads the strict form, handing each part to the sink. IsNumericText and ToNumberStrict both
// come here, so they cannot disagree on a text.
template <typename Sink> bool ScanStrict(std::u16string_view text, char16_t separator, Sink& sink) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && IsBlank(text[i])) {
        ++i;
    }
    if (i < n && IsSign(text[i])) {
        sink.SetNegative(text[i] == u'-');
        ++i;
    }
    bool anyDigit = false;
    for (int d = 0; i < n && (d = DigitValue(text[i])) >= 0; ++i) {
        anyDigit = true;
        sink.IntegerDigit(d);
    }
    if (i < n && (text[i] == separator || text[i] == ArabicDecimalSeparator)) {
        ++i;
        for (int d = 0; i < n && (d = DigitValue(text[i])) >= 0; ++i) {
            anyDigit = true;
            sink.FractionDigit(d);
        }
    }
    if (!anyDigit) {
        return false;
    }
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        if (i < n && IsSign(text[i])) {
            sink.SetExponentNegative(text[i] == u'-');
            ++i;
        }
        bool anyExponentDigit = false;
        for (; i < n; ++i) {
            const int d = DigitValue(text[i]);
            if (d < 0) {
                break;
            }
            anyExponentDigit = true;
            sink.ExponentDigit(d);
        }
        if (!anyExponentDigit) {
            return false;
        }
    }
    while (i < n && IsBlank(text[i])) {
        ++i;
    }
    return i == n;
}

constexpr bool IsDroppedByLeadingNumber(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

} // namespace

bool IsNumericText(std::u16string_view text, char16_t decimalSeparator) {
    FormOnly form;
    return ScanStrict(text, decimalSeparator, form);
}

std::optional<double> ToNumberStrict(std::u16string_view text, char16_t decimalSeparator) {
    char buffer[DecimalBuilder::BufferSize];
    DecimalBuilder builder(buffer);
    if (!ScanStrict(text, decimalSeparator, builder)) {
        return std::nullopt;
    }
    return builder.Value();
}

double LeadingNumber(std::u16string_view text, char16_t decimalSeparator) {
    // One pass over the text as if the blanks, tabs and line feeds were not there. The number
    // is taken as far as it is complete: a sign alone or a point alone is no number, and an
    // exponent counts only once its first digit is seen ('2e' and '2e+' give 2).
    enum class State { Start, Signed, Mantissa, ExponentMark, ExponentSigned, Exponent };
    char buffer[DecimalBuilder::BufferSize];
    DecimalBuilder builder(buffer);
    State state = State::Start;
    bool anyDigit = false;
    bool afterPoint = false;
    for (const char16_t c : text) {
        if (IsDroppedByLeadingNumber(c)) {
            continue;
        }
        const int d = DigitValue(c);
        const bool point = c == u'.' || c == decimalSeparator || c == ArabicDecimalSeparator;
        const bool exponentMark = c == u'E' || c == u'e' || c == u'D' || c == u'd';
        if (state == State::Start && IsSign(c)) {
            builder.SetNegative(c == u'-');
            state = State::Signed;
        } else if (state <= State::Mantissa && d >= 0) {
            anyDigit = true;
            if (afterPoint) {
                builder.FractionDigit(d);
            } else {
                builder.IntegerDigit(d);
            }
            state = State::Mantissa;
        } else if (state <= State::Mantissa && point && !afterPoint) {
            afterPoint = true;
            state = State::Mantissa;
        } else if (state == State::Mantissa && anyDigit && exponentMark) {
            state = State::ExponentMark;
        } else if (state == State::ExponentMark && IsSign(c)) {
            builder.SetExponentNegative(c == u'-');
            state = State::ExponentSigned;
        } else if (state >= State::ExponentMark && d >= 0) {
            builder.ExponentDigit(d);
            state = State::Exponent;
        } else {
            break;
        }
    }
    return anyDigit ? builder.Value() : 0.0;
}

std::u16string NumberToText(double value, char16_t decimalSeparator) {
    if (value == 0) {
        return u"0"; // negative zero included
    }
    if (!std::isfinite(value)) {
        return std::isnan(value) ? u"NAN" : value < 0 ? u"-INF" : u"INF";
    }

    // The decimal digits and the exponent of the value rounded to 15 significant digits.
    // The shortest digits that read back are those digits whenever they are 15 or fewer and
    // the value is normal: 15-digit decimals lie farther apart than two doubles, so the
    // nearest of them is the only one that reads back as the value. Otherwise (17 digits, or a
    // subnormal with its fewer bits) the digits are rounded to 15 explicitly, the slower way.
    std::array<char, 40> buffer{};
    char* const bufferEnd = buffer.data() + buffer.size();
    const double magnitude = std::abs(value);
    auto written =
        std::to_chars(buffer.data(), bufferEnd, magnitude, std::chars_format::scientific);
    const auto mark = [&] {
        return static_cast<std::size_t>(std::find(buffer.data(), written.ptr, 'e') - buffer.data());
    };
    std::size_t markAt = mark();
    // "d.ddde+XX": one digit, then the point when more follow.
    std::size_t digitCount = markAt == 1 ? 1 : markAt - 1;
    if (digitCount > 15 || magnitude < std::numeric_limits<double>::min()) {
        written =
            std::to_chars(buffer.data(), bufferEnd, magnitude, std::chars_format::scientific, 14);
        markAt = mark();
        digitCount = 15;
    }
    std::array<char, 16> digits{};
    digits[0] = buffer[0];
    for (std::size_t i = 1; i < digitCount; ++i) {
        digits[i] = buffer[i + 1];
    }
    while (digitCount > 1 && digits[digitCount - 1] == '0') {
        --digitCount;
    }
    int exponent = 0;
    std::from_chars(buffer.data() + markAt + (buffer[markAt + 1] == '+' ? 2 : 1), written.ptr,
                    exponent);

    // As "%.15G": fixed notation for exponents from -4 to 14, otherwise d.dddE+XX with at least
    // two exponent digits.
    std::array<char16_t, 40> out{};
    std::size_t n = 0;
    if (value < 0) {
        out[n++] = u'-';
    }
    const auto digit = [&](std::size_t i) { return static_cast<char16_t>(digits[i]); };
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            out[n++] = u'0';
            out[n++] = decimalSeparator;
            for (int i = exponent; i < -1; ++i) {
                out[n++] = u'0';
            }
            for (std::size_t i = 0; i < digitCount; ++i) {
                out[n++] = digit(i);
            }
        } else {
            const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
            for (std::size_t i = 0; i < wholeDigits; ++i) {
                out[n++] = i < digitCount ? digit(i) : u'0';
            }
            if (digitCount > wholeDigits) {
                out[n++] = decimalSeparator;
                for (std::size_t i = wholeDigits; i < digitCount; ++i) {
                    out[n++] = digit(i);
                }
            }
        }
    } else {
        out[n++] = digit(0);
        if (digitCount > 1) {
            out[n++] = decimalSeparator;
            for (std::size_t i = 1; i < digitCount; ++i) {
                out[n++] = digit(i);
            }
        }
        out[n++] = u'E';
        out[n++] = exponent < 0 ? u'-' : u'+';
        const int size = exponent < 0 ? -exponent : exponent;
        if (size >= 100) {
            out[n++] = static_cast<char16_t>(u'0' + size / 100);
        }
        out[n++] = static_cast<char16_t>(u'0' + size / 10 % 10);
        out[n++] = static_cast<char16_t>(u'0' + size % 10);
    }
    return std::u16string(out.data(), n);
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
    // process sees a changed C locale.
    const char* const current = std::setlocale(LC_NUMERIC, nullptr);
    const std::string previous = current != nullptr ? current : "C";
    char16_t separator = u'.';
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
        const std::lconv* const conventions = std::localeconv();
        const std::string point = conventions != nullptr && conventions->decimal_point != nullptr
                                      ? conventions->decimal_point
                                      : "";
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(point[i]); };
        if (point.size() == 1 && byte(0) < 0x80) {
            separator = static_cast<char16_t>(byte(0));
        } else if (point.size() == 2 && (byte(0) & 0xE0) == 0xC0 && (byte(1) & 0xC0) == 0x80) {
            separator = static_cast<char16_t>(((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F));
        } else if (point.size() == 3 && (byte(0) & 0xF0) == 0xE0 && (byte(1) & 0xC0) == 0x80 &&
                   (byte(2) & 0xC0) == 0x80) {
            separator = static_cast<char16_t>(((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) |
                                              (byte(2) & 0x3F));
        }
        std::setlocale(LC_NUMERIC, previous.c_str());
    }
    // A digit, a sign or a blank cannot serve as the point (a locale that cannot be decoded,
    // for instance a legacy single-byte one, lands here too).
    if (DigitValue(separator) >= 0 || IsSign(separator) || separator == u' ' || separator == u'E' ||
        separator == u'e' || separator < 0x20 || (separator >= 0xD800 && separator <= 0xDFFF)) {
        separator = u'.';
    }
    return separator;
}

} // namespace zakat
