// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/numeric_text.h"
#include "tests/row_names.h"
#include "tests/utf8.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using zakat::IsNumericText;
using zakat::LeadingNumber;
using zakat::NumberToText;
using zakat::RoundToWhole;
using zakat::ToNumberStrict;
using zakat::WholeToText;
using zakat::test_text::Utf8;

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double DenormMin = std::numeric_limits<double>::denorm_min();
constexpr double DoubleMax = std::numeric_limits<double>::max();

std::u16string Ascii(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}

// Same value and, for zeros, the same sign.
bool SameNumber(double a, double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

struct StrictRow {
    std::u16string text;
    char16_t separator;
    std::optional<double> expected;
};

void PrintTo(const StrictRow& row, std::ostream* os) {
    *os << '"' << Utf8(row.text) << "\" sep '" << Utf8(std::u16string(1, row.separator)) << "'";
}

// A row that is a text and a separator is named after them.
const auto TextRowName = [](const auto& row) {
    return zakat::row_names::SpeltText(row.param.text, row.param.separator, row.index);
};

class StrictReading : public testing::TestWithParam<StrictRow> {};

TEST_P(StrictReading, IsNumericTextAndToNumberStrictAgree) {
    const StrictRow& row = GetParam();
    const std::optional<double> read = ToNumberStrict(row.text, row.separator);
    EXPECT_EQ(IsNumericText(row.text, row.separator), row.expected.has_value());
    ASSERT_EQ(read.has_value(), row.expected.has_value());
    if (read) {
        EXPECT_TRUE(SameNumber(*read, *row.expected)) << *read << " vs " << *row.expected;
    }
}

std::vector<StrictRow> StrictRows() {
    const std::optional<double> no;
    std::vector<StrictRow> rows = {
        // The plain forms.
        {u"", u'.', no},
        {u"1", u'.', 1},
        {u"-3", u'.', -3},
        {u"+7", u'.', 7},
        {u"0.5", u'.', 0.5},
        {u"0.1", u'.', 0.1},
        {u"00012", u'.', 12},
        {u"5.", u'.', 5},
        {u".5", u'.', 0.5},
        {u"-.5", u'.', -0.5},
        {u"-0", u'.', -0.0},
        {u" \t12.5\t ", u'.', 12.5},
        {u"abc", u'.', no},
        {u".", u'.', no},
        {u"-", u'.', no},
        {u"+", u'.', no},
        {u" ", u'.', no},
        {u"+-1", u'.', no},
        {u"1-", u'.', no},
        {u"1.2.3", u'.', no},
        {u"1 2", u'.', no},
        {u"\n5", u'.', no},
        {u"5\r", u'.', no},
        {u"7abc", u'.', no},
        // No thousands separators, currency, hexadecimal, octal or named values.
        {u"1,000", u'.', no},
        {u"1\u066C000", u'.', no},
        {u"$5", u'.', no},
        {u"0x1A", u'.', no},
        {u"&H10", u'.', no},
        {u"&O17", u'.', no},
        {u"inf", u'.', no},
        {u"nan", u'.', no},
        // The separator is the one passed in, and U+066B besides.
        {u"1,5", u',', 1.5},
        {u"1,5", u'.', no},
        {u"1.5", u',', no},
        {u"1\u066B5", u'.', 1.5},
        {u"1\u066B5", u',', 1.5},
        {u"1,5\u066B2", u',', no},
        {u",5", u',', 0.5},
        {u"2,5E+3", u',', 2500},
        // The three digit families, alone and mixed, in the mantissa and the exponent.
        {u"\u0661\u0662\u066B\u0665", u'.', 12.5},
        {u"\u06F1\u06F2\u06F3", u'.', 123},
        {u"1\u0662\u06F3", u'.', 123},
        {u"\u0661e\u0663", u'.', 1000},
        {u"-\u06F2,\u06F5", u',', -2.5},
        {u"\uFF11", u'.', no}, // a full-width digit is none of the three
        // Exponents: 'E' or 'e', optional sign, at least one digit.
        {u"1e3", u'.', 1000},
        {u"1E+3", u'.', 1000},
        {u"2.5e-3", u'.', 0.0025},
        {u"1E+15", u'.', 1e15},
        {u"1E-05", u'.', 1e-5},
        {u".5e1", u'.', 5},
        {u"5.e1", u'.', 50},
        {u"1e", u'.', no},
        {u"1e+", u'.', no},
        {u"e5", u'.', no},
        {u".e5", u'.', no},
        {u"1 e5", u'.', no},
        {u"1e 5", u'.', no},
        {u"1e5.5", u'.', no},
        {u"1d3", u'.', no},
        {u"1e3e3", u'.', no},
        // Names of values and other forms that the C library reads are not numbers here.
        {u"infinity", u'.', no},
        {u"-inf", u'.', no},
        {u"NaN", u'.', no},
        {u"0x1p3", u'.', no},
        {u"1e5f", u'.', no},
        // A separator that would be read as part of a number cannot serve; '.' takes its place.
        {u"1.5", u'-', 1.5},
        {u"1-5", u'-', no},
        {u"2e3", u'e', 2000},
        {u"2,5", u'\t', no},
        // Beyond the range of a double: infinity, zero, or the nearest subnormal.
        {u"1e400", u'.', Inf},
        {u"-1e400", u'.', -Inf},
        {u"1.79769313486232E+308", u'.', Inf},
        {u"1.7976931348623157E+308", u'.', DoubleMax},
        {u"1e-400", u'.', 0.0},
        {u"-1e-400", u'.', -0.0},
        {u"4.9e-324", u'.', DenormMin},
        {u"2e-324", u'.', 0.0},
        {u"0e999999999999999999999", u'.', 0.0},
        {u"1e999999999999999999999", u'.', Inf},
        {u"1e-999999999999999999999", u'.', 0.0},
        // Correct rounding: halfway goes to even.
        {u"9007199254740993", u'.', 9007199254740992.0},
        {u"9007199254740995", u'.', 9007199254740996.0},
        {u"2.2250738585072011e-308", u'.', 2.2250738585072009e-308},
    };

    // Very long texts read correctly: digits past the first few hundred still decide a
    // halfway case, and the count of digits before the point sets the magnitude.
    const std::string zeros(3000, '0');
    rows.push_back({Ascii("9007199254740993." + zeros), u'.', 9007199254740992.0});
    rows.push_back({Ascii("9007199254740993." + zeros + "1"), u'.', 9007199254740994.0});
    rows.push_back({Ascii("9007199254740993" + zeros + "1e-3001"), u'.', 9007199254740994.0});
    rows.push_back({Ascii("1" + zeros.substr(0, 300)), u'.', 1e300});
    rows.push_back({Ascii("1" + zeros), u'.', Inf});
    rows.push_back({Ascii("0." + zeros + "1"), u'.', 0.0});
    rows.push_back({Ascii("0." + zeros + "1e3000"), u'.', 0.1});
    rows.push_back({Ascii(zeros + "42"), u'.', 42});
    rows.push_back({Ascii(zeros + "1 " + zeros), u'.', no});
    // An exponent that makes up for more digits than any exponent of a double could.
    const std::string manyZeros(2000000, '0');
    rows.push_back({Ascii("1" + manyZeros + "e-2000000"), u'.', 1.0});
    rows.push_back({Ascii("0." + manyZeros + "25e2000001"), u'.', 2.5});
    // Long runs of Arabic digits, and a non-digit deep inside a long run.
    std::u16string arabic;
    std::u16string extended;
    for (int i = 0; i < 7; ++i) {
        arabic += u"\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669\u0660";
        extended += u"\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9\u06F0";
    }
    rows.push_back(
        {arabic, u'.', 1234567890123456789012345678901234567890123456789012345678901234567890.0});
    rows.push_back({u"0\u066B" + extended, u'.',
                    0.1234567890123456789012345678901234567890123456789012345678901234567890});
    rows.push_back({Ascii(std::string(40, '1') + "x" + std::string(40, '1')), u'.', no});
    rows.push_back({arabic + u"\uFF11" + arabic, u'.', no});
    // Around the length of the buffer that short numbers are folded into.
    rows.push_back({Ascii("0." + std::string(61, '0') + "1"), u'.', 1e-62});
    rows.push_back({Ascii("0." + std::string(62, '0') + "1"), u'.', 1e-63});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Rows, StrictReading, testing::ValuesIn(StrictRows()), TextRowName);

// glibc's strtod in the "C" locale shares no code with the program's reading and rounds
// correctly too, overflow to infinity and underflow to zero or a subnormal included.
TEST(StrictReading, AgreesWithStrtodOnRandomNumbers) {
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    std::mt19937_64 random(7); // fixed seed: the same texts on every run
    const auto pick = [&](int below) { return static_cast<int>(random() % below); };
    for (int i = 0; i < 50000; ++i) {
        std::string text = pick(3) == 0 ? "-" : "";
        const int digits = 1 + pick(pick(4) == 0 ? 40 : 17);
        const int point = pick(digits + 2) - 1; // -1: no point
        for (int d = 0; d < digits; ++d) {
            if (d == point) {
                text += '.';
            }
            text += static_cast<char>('0' + pick(10));
        }
        if (point == digits) {
            text += '.';
        }
        if (pick(2) == 0) {
            text += 'e' + std::to_string(pick(2) == 0 ? pick(45) - 22 : pick(700) - 350);
        }
        const std::optional<double> read = ToNumberStrict(Ascii(text));
        ASSERT_TRUE(read.has_value()) << text;
        const double expected = std::strtod(text.c_str(), nullptr);
        ASSERT_TRUE(SameNumber(*read, expected)) << text << ": " << *read << " vs " << expected;
    }
}

struct LeadingRow {
    std::u16string text;
    char16_t separator;
    double expected;
};

void PrintTo(const LeadingRow& row, std::ostream* os) {
    *os << '"' << Utf8(row.text) << "\" sep '" << Utf8(std::u16string(1, row.separator)) << "'";
}

class LeadingReading : public testing::TestWithParam<LeadingRow> {};

TEST_P(LeadingReading, ReadsTheLongestNumberInFront) {
    const LeadingRow& row = GetParam();
    const double read = LeadingNumber(row.text, row.separator);
    EXPECT_TRUE(SameNumber(read, row.expected)) << read << " vs " << row.expected;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LeadingReading,
    testing::ValuesIn(std::vector<LeadingRow>{
        {u"", u'.', 0},
        {u"0", u'.', 0},
        {u"12.50", u'.', 12.5},
        {u"7abc", u'.', 7},
        {u"abc", u'.', 0},
        {u"-5", u'.', -5},
        {u"+5", u'.', 5},
        {u"--5", u'.', 0},
        {u".", u'.', 0},
        {u"-", u'.', 0},
        {u".5", u'.', 0.5},
        {u"5.", u'.', 5},
        {u"1.2.3", u'.', 1.2},
        // Blanks, tabs and line feeds are dropped wherever they stand; nothing else is.
        {u" 1 2", u'.', 12},
        {u"1\n2\t3", u'.', 123},
        {u"- 1 . 5", u'.', -1.5},
        {u"\r5", u'.', 0},
        // '.' always serves as the point, as do the given separator and U+066B.
        {u"12,5", u'.', 12},
        {u"12,5", u',', 12.5},
        {u"12.5", u',', 12.5},
        {u"12\u066B5", u'.', 12.5},
        {u"\u066B5", u'.', 0.5},
        {u"1,5.2", u',', 1.5},
        // The three digit families.
        {u"\u0661\u0662\u0663abc", u'.', 123},
        {u"\u06F4\u06F2\u066B\u06F5", u'.', 42.5},
        {u"1\u0665\u06F5", u'.', 155},
        // Exponents with E, e, D or d; an exponent without digits is left out.
        {u"1e3", u'.', 1000},
        {u"1E3", u'.', 1000},
        {u"1d3", u'.', 1000},
        {u"1D-2", u'.', 0.01},
        {u"2e", u'.', 2},
        {u"2e+", u'.', 2},
        {u"2e-x", u'.', 2},
        {u"2e 3", u'.', 2000},
        {u"1e5e3", u'.', 1e5},
        {u".e5", u'.', 0},
        {u"e5", u'.', 0},
        {u"1e\u0662", u'.', 100},
        // No hexadecimal or octal prefixes.
        {u"&H10", u'.', 0},
        {u"&O17", u'.', 0},
        {u"0x10", u'.', 0},
        // Past the range of a double.
        {u"1e400", u'.', Inf},
        {u"-1e400kg", u'.', -Inf},
        {u"1e-400", u'.', 0},
        {u"-1e-400", u'.', -0.0},
        {u"4.9e-324", u'.', DenormMin},
    }),
    TextRowName);

TEST(LeadingReading, LongTexts) {
    const std::u16string zeros(5000, u'0');
    EXPECT_EQ(LeadingNumber(zeros + u"7" + zeros.substr(0, 20) + u"x" + zeros), 7e20);
    EXPECT_EQ(LeadingNumber(u"7" + zeros), Inf);
    EXPECT_EQ(LeadingNumber(u"0." + zeros + u"1e5003"), 100);
    const std::u16string blanks(5000, u' ');
    EXPECT_EQ(LeadingNumber(blanks + u"4" + blanks + u"2" + blanks), 42);
}

struct WriteRow {
    double value;
    char16_t separator;
    std::u16string expected;
};

void PrintTo(const WriteRow& row, std::ostream* os) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", row.value);
    *os << buffer << " sep '" << Utf8(std::u16string(1, row.separator)) << "'";
}

class Writing : public testing::TestWithParam<WriteRow> {};

TEST_P(Writing, WritesFifteenSignificantDigits) {
    const WriteRow& row = GetParam();
    EXPECT_EQ(Utf8(NumberToText(row.value, row.separator)), Utf8(row.expected));
}

INSTANTIATE_TEST_SUITE_P(Rows, Writing,
                         testing::ValuesIn(std::vector<WriteRow>{
                             {25, u'.', u"25"},
                             {2.5125, u'.', u"2.5125"},
                             {-97.5, u'.', u"-97.5"},
                             {500, u'.', u"500"},
                             {9500, u'.', u"9500"},
                             {2.5, u'.', u"2.5"},
                             {2.5, u',', u"2,5"},
                             {2.5, u'\u066B', u"2\u066B5"},
                             {0, u'.', u"0"},
                             {-0.0, u'.', u"0"},
                             {0.1 + 0.2, u'.', u"0.3"},
                             {1.0 / 3, u'.', u"0.333333333333333"},
                             {-2.0 / 3, u',', u"-0,666666666666667"},
                             {0.0001, u'.', u"0.0001"},
                             {0.00012345, u'.', u"0.00012345"},
                             {1e-5, u'.', u"1E-05"},
                             {-1.5e-7, u',', u"-1,5E-07"},
                             {999999999999999, u'.', u"999999999999999"},
                             {999999999999999.4, u'.', u"999999999999999"},
                             {999999999999999.5, u'.', u"1E+15"},
                             {1e15, u'.', u"1E+15"},
                             {1.5e20, u'.', u"1.5E+20"},
                             {1e100, u'.', u"1E+100"},
                             {123456789012345678.0, u'.', u"1.23456789012346E+17"},
                             {std::numeric_limits<double>::max(), u'.', u"1.79769313486232E+308"},
                             {DenormMin, u'.', u"4.94065645841247E-324"},
                         }),
                         [](const auto& row) {
                             std::string name =
                                 zakat::row_names::SpeltNumber(row.param.value, row.index);
                             if (row.param.separator != u'.')
                                 name += "_Sep" + zakat::row_names::Spelt(row.param.separator);
                             return name;
                         });

// "%.15G" of the C library in the "C" locale, read back with strtod: an oracle that shares
// no code with the program's conversions.
double RoundedToFifteenDigits(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    return std::strtod(buffer, nullptr);
}

TEST(Writing, ReadsBackAsTheValueRoundedToFifteenDigits) {
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    std::vector<double> values = {0.1,    2.5125, 97.9875, 1e15,  1e-5,
                                  5e-324, 1e308,  -1e-300, 1e300, DoubleMax};
    std::mt19937_64 random(20251222); // fixed seed: the same values on every run
    for (int i = 0; i < 20000; ++i) {
        // Any finite double, from its bits, and amounts of money with two decimals.
        const std::uint64_t bits = random();
        double value = 0;
        static_assert(sizeof value == sizeof bits);
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) {
            values.push_back(value);
        }
        values.push_back(static_cast<double>(random() % 100000000000000) / 100);
    }
    for (const char16_t separator : {u'.', u','}) {
        for (const double value : values) {
            const std::u16string text = NumberToText(value, separator);
            const std::optional<double> read = ToNumberStrict(text, separator);
            ASSERT_TRUE(read.has_value()) << Utf8(text);
            const double expected = RoundedToFifteenDigits(value);
            ASSERT_TRUE(*read == expected || (expected == 0 && *read == 0))
                << Utf8(text) << " read " << *read << " expected " << expected;
            // The largest doubles round up past the range and read back as infinity, which
            // the calculations report as too large; every other text writes again the same.
            if (std::isfinite(*read)) {
                ASSERT_EQ(NumberToText(*read, separator), text);
            } else {
                ASSERT_GT(std::abs(value), 1.79769313486231e308) << Utf8(text);
            }
        }
    }
}

// Letter for letter what the C library writes with "%.15G" in the "C" locale, with the
// separator in place of '.'; only negative zero differs, written "0".
TEST(Writing, AsTheCLibraryWritesFifteenDigits) {
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    std::vector<double> values = {DenormMin, DoubleMax, -DoubleMax, 1e-4, 9.99999999999999e-5,
                                  1e15,      1e15 - 1,  5e-324,     1e22, 1e23};
    // The neighbours of every power of ten, where the form and the digit count change.
    for (int exponent = -320; exponent <= 308; ++exponent) {
        const double power = std::pow(10.0, exponent);
        values.push_back(power);
        values.push_back(std::nextafter(power, 0.0));
        values.push_back(std::nextafter(power, Inf));
        values.push_back(-power * 0.99999999999999945);
    }
    std::mt19937_64 random(4242); // fixed seed: the same values on every run
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t bits = random();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) {
            values.push_back(value);
        }
        values.push_back(static_cast<double>(random() % 10000000000) / 100 * 0.025);
    }
    for (const char16_t separator : {u'.', u',', u'\u066B'}) {
        for (const double value : values) {
            char buffer[40];
            std::snprintf(buffer, sizeof buffer, "%.15G", value);
            std::u16string expected;
            for (const char* c = buffer; *c != '\0'; ++c) {
                expected += *c == '.' ? separator : static_cast<char16_t>(*c);
            }
            if (value == 0) {
                expected = u"0";
            }
            const std::u16string text = NumberToText(value, separator);
            ASSERT_TRUE(text == expected) << Utf8(text) << " where the C library writes " << buffer;
        }
    }
}

struct RoundRow {
    double value;
    std::optional<std::int64_t> expected;
};

void PrintTo(const RoundRow& row, std::ostream* os) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", row.value);
    *os << buffer;
}

class Rounding : public testing::TestWithParam<RoundRow> {};

TEST_P(Rounding, HalfwayGoesToEven) {
    EXPECT_EQ(RoundToWhole(GetParam().value), GetParam().expected);
}

constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Rows, Rounding,
    testing::ValuesIn(std::vector<RoundRow>{
        {4250, 4250},
        {32767.4, 32767},
        {32767.5, 32768},
        {42.5, 42},
        {297.5, 298},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {-2.6, -3},
        {0.49999999999999994, 0},
        {4503599627370497.0, 4503599627370497},
        {2885410000.0, 2885410000},
        {9223372036854774784.0, 9223372036854774784}, // the last double below 2^63
        {9223372036854775808.0, std::nullopt},        // 2^63
        {-9223372036854775808.0, Int64Min},
        {-9223372036854777856.0, std::nullopt}, // the first double below -2^63
        {1e300, std::nullopt},
        {Inf, std::nullopt},
        {-Inf, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    }),
    [](const auto& row) { return zakat::row_names::SpeltNumber(row.param.value, row.index); });

TEST(Rounding, WholeToText) {
    const std::vector<std::pair<std::int64_t, std::u16string>> rows = {
        {1190, u"1190"},
        {0, u"0"},
        {-42, u"-42"},
        {Int64Max, u"9223372036854775807"},
        {Int64Min, u"-9223372036854775808"},
    };
    for (const auto& [value, expected] : rows) {
        EXPECT_EQ(Utf8(WholeToText(value)), Utf8(expected)) << value;
    }
}

// Sets an environment variable for the length of a test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value)
        : name_(name) {
        const char* old = std::getenv(name);
        if (old != nullptr) {
            old_ = old;
        }
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// The locales built for the tests (tests/locales), in place of the machine's own, which may have
// none but C. The locale must load: a test that cannot find it fails rather than skips.
class TestLocale {
public:
    explicit TestLocale(const char* name)
        : path_("LOCPATH", VELMORA_TEST_LOCALES)
        , all_("LC_ALL", name) {
        const std::string before = std::setlocale(LC_NUMERIC, nullptr);
        loaded_ = std::setlocale(LC_NUMERIC, name) != nullptr;
        std::setlocale(LC_NUMERIC, before.c_str());
    }
    bool Loaded() const { return loaded_; }

private:
    ScopedEnvironment path_;
    ScopedEnvironment all_;
    bool loaded_ = false;
};

TEST(LocaleSeparator, ReadsTheUserLocaleAndLeavesTheProcessLocaleAlone) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const std::string beforeCtype = std::setlocale(LC_CTYPE, nullptr);
    {
        const ScopedEnvironment all("LC_ALL", "C");
        EXPECT_EQ(zakat::LocaleDecimalSeparator(), u'.');
    }
    {
        const ScopedEnvironment all("LC_ALL", "no_SUCH.locale");
        EXPECT_EQ(zakat::LocaleDecimalSeparator(), u'.');
    }
    {
        const TestLocale pashto("ps_AF.UTF-8");
        ASSERT_TRUE(pashto.Loaded()) << "no ps_AF.UTF-8 in " << VELMORA_TEST_LOCALES;
        zakat::LocaleDecimalSeparator();
    }
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), before);
    EXPECT_EQ(std::setlocale(LC_CTYPE, nullptr), beforeCtype);
}

TEST(LocaleSeparator, CommaLocale) {
    const TestLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.Loaded()) << "no de_DE.UTF-8 in " << VELMORA_TEST_LOCALES;
    EXPECT_EQ(zakat::LocaleDecimalSeparator(), u',');
}

// Pashto writes U+066B, two bytes in UTF-8, as its decimal point.
TEST(LocaleSeparator, AMultiBytePointIsDecodedWhole) {
    const TestLocale pashto("ps_AF.UTF-8");
    ASSERT_TRUE(pashto.Loaded()) << "no ps_AF.UTF-8 in " << VELMORA_TEST_LOCALES;
    EXPECT_EQ(zakat::LocaleDecimalSeparator(), u'\u066B');
}

} // namespace
