// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/zakat.h"
#include "tests/row_names.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using zakat::CalculateZakat;
using zakat::ZakatCase;

// One case for CalculateZakat: the amount and years as typed, the separator, and the outcome they
// must give. The texts go through parsing, calculation and writing in a single call, so the
// expected results are texts too, not doubles.
struct ZakatRow {
    const char* name;
    std::u16string amount;
    std::u16string years;
    // Serves reading and writing alike: with ',' the amount "100,5" is read as 100.5 and its zakat
    // comes back as "2,5125".
    char16_t separator;
    ZakatCase kind;
    // True only for a computed outcome with an amount below 2380, negative amounts and zero
    // included. Rows without a result expect false, even for an amount of -7e307.
    bool belowHint;
    // Empty, like the remainder, unless the kind is Computed.
    std::u16string zakat;
    std::u16string remainder;
};

// GoogleTest finds this overload through the row's namespace and prints the name in failures
// instead of the raw bytes of the struct.
void PrintTo(const ZakatRow& row, std::ostream* os) {
    *os << row.name;
}

// GoogleTest accepts no blanks in test names and needs them unique within a suite, so row names
// must still differ once camel-cased. The generic parameter lets both row types share it.
const auto RowName = [](const auto& row) { return zakat::row_names::CamelCase(row.param.name); };

class Zakat : public testing::TestWithParam<ZakatRow> {};

TEST_P(Zakat, Outcome) {
    const ZakatRow& row = GetParam();
    const zakat::ZakatOutcome outcome = CalculateZakat(row.amount, row.years, row.separator);
    // EXPECT rather than ASSERT, so a wrong kind still shows the flag and texts that came with it.
    EXPECT_EQ(outcome.kind, row.kind);
    EXPECT_EQ(outcome.belowHint, row.belowHint);
    EXPECT_EQ(outcome.zakatText, row.zakat);
    EXPECT_EQ(outcome.remainderText, row.remainder);
}

constexpr auto Computed = ZakatCase::Computed;
constexpr auto TooLarge = ZakatCase::TooLarge;

// The rate is 2.5 percent for each year: 10000 over two years gives 10000 * 2.5 / 100 * 2 = 500
// and leaves 9500. The hint is a strict limit, so 2380 is not below it and 2379.99 is. In the
// overflow rows a different step fails each time: 1e308 * 2.5 is already infinite, though the
// final zakat would fit, while -7e307 over -100 years gives a finite 1.75e308 and only the
// subtraction, -2.45e308, leaves the range.
INSTANTIATE_TEST_SUITE_P(
    Rows, Zakat,
    testing::ValuesIn(std::vector<ZakatRow>{
        {"no amount", u"", u"1", u'.', ZakatCase::AmountMissing, false, u"", u""},
        {"no amount or years", u"", u"", u'.', ZakatCase::AmountMissing, false, u"", u""},
        {"no years", u"10000", u"", u'.', ZakatCase::YearsMissing, false, u"", u""},
        // A text that is no number cannot come from the boxes; it counts as not entered.
        {"amount not a number", u"abc", u"1", u'.', ZakatCase::AmountMissing, false, u"", u""},
        {"years not a number", u"10000", u"1,5", u'.', ZakatCase::YearsMissing, false, u"", u""},
        {"one year", u"10000", u"1", u'.', Computed, false, u"250", u"9750"},
        {"two years", u"10000", u"2", u'.', Computed, false, u"500", u"9500"},
        {"below the hint", u"1000", u"1", u'.', Computed, true, u"25", u"975"},
        {"at the hint", u"2380", u"1", u'.', Computed, false, u"59.5", u"2320.5"},
        {"just below the hint", u"2379.99", u"1", u'.', Computed, true, u"59.49975", u"2320.49025"},
        {"fraction", u"100.5", u"1", u'.', Computed, true, u"2.5125", u"97.9875"},
        {"negative", u"-100", u"1", u'.', Computed, true, u"-2.5", u"-97.5"},
        {"zero years", u"1000", u"0", u'.', Computed, true, u"0", u"1000"},
        {"half a year", u"1000", u"0.5", u'.', Computed, true, u"12.5", u"987.5"},
        {"negative zero", u"-0", u"1", u'.', Computed, true, u"0", u"0"},
        {"blanks and exponent", u" 1e4 ", u"\t2", u'.', Computed, false, u"500", u"9500"},
        {"comma", u"100,5", u"1", u',', Computed, true, u"2,5125", u"97,9875"},
        {"arabic separator", u"100\u066B5", u"1", u',', Computed, true, u"2,5125", u"97,9875"},
        {"arabic-indic digits", u"\u0661\u0660\u0660\u0660\u0660", u"\u0662", u'.', Computed, false,
         u"500", u"9500"},
        {"extended digits", u"\u06F1\u06F0\u06F0\u06F0", u"\u06F1", u'.', Computed, true, u"25",
         u"975"},
        // The remainder comes from the zakat as written (208947617.352616), not from the
        // product 208947617.35261575, which would leave 8148957076.75202.
        {"remainder from written zakat", u"8357904694.10463", u"1", u'.', Computed, false,
         u"208947617.352616", u"8148957076.75201"},
        {"exponent output", u"1e20", u"1", u'.', Computed, false, u"2.5E+18", u"9.75E+19"},
        {"small output", u"0.001", u"1", u'.', Computed, true, u"2.5E-05", u"0.000975"},
        // Every step that overflows or is not finite ends in TooLarge.
        {"amount infinite", u"1e400", u"1", u'.', TooLarge, false, u"", u""},
        {"years infinite", u"1", u"1e400", u'.', TooLarge, false, u"", u""},
        {"infinite times zero", u"1e400", u"0", u'.', TooLarge, false, u"", u""},
        {"rate overflows", u"1e308", u"10", u'.', TooLarge, false, u"", u""},
        {"zakat overflows", u"1e306", u"1e5", u'.', TooLarge, false, u"", u""},
        {"remainder overflows", u"-7e307", u"-100", u'.', TooLarge, false, u"", u""},
        // A finite zakat whose fifteen digits round past the largest double.
        {"written zakat overflows", u"4e306", u"1797.6931348623155", u'.', TooLarge, false, u"",
         u""},
        {"largest that works", u"7e307", u"1", u'.', Computed, false, u"1.75E+306", u"6.825E+307"},
    }),
    RowName);

// When the calculation is too large, the box at fault: the years only when the years text
// alone is too large, otherwise the amount.
struct TooLargeRow {
    const char* name;
    std::u16string amount;
    std::u16string years;
    zakat::ZakatEntry atFault;
};

void PrintTo(const TooLargeRow& row, std::ostream* os) {
    *os << row.name;
}

class ZakatTooLarge : public testing::TestWithParam<TooLargeRow> {};

// Leaves the separator to its default. The kind is asserted first because the box at fault is only
// of interest when the calculation is too large.
TEST_P(ZakatTooLarge, NamesTheBoxAtFault) {
    const TooLargeRow& row = GetParam();
    const zakat::ZakatOutcome outcome = CalculateZakat(row.amount, row.years);
    ASSERT_EQ(outcome.kind, TooLarge);
    EXPECT_EQ(outcome.atFault, row.atFault);
}

constexpr auto Amount = zakat::ZakatEntry::Amount;
constexpr auto Years = zakat::ZakatEntry::Years;

// The amount takes precedence when both texts are too large. With 100 and 1e308 the huge entry is
// the years, but 1e308 is still a finite double; only 2.5 * 1e308 overflows, so the amount is
// named.
INSTANTIATE_TEST_SUITE_P(Rows, ZakatTooLarge,
                         testing::ValuesIn(std::vector<TooLargeRow>{
                             {"amount too large", u"1e309", u"1", Amount},
                             {"amount too negative", u"-1e309", u"1", Amount},
                             {"years too large", u"10000", u"1e309", Years},
                             {"years too negative", u"10000", u"-1e309", Years},
                             {"years too large in arabic digits", u"\u0661\u0660",
                              u"\u0661e\u0663\u0660\u0669", Years},
                             {"both too large", u"1e309", u"1e309", Amount},
                             {"amount too large, no years", u"1e309", u"0", Amount},
                             // Neither text alone is too large, but what is made of them is.
                             {"product", u"1e300", u"1e300", Amount},
                             {"rate", u"1e308", u"1", Amount},
                             {"zakat from a small amount", u"100", u"1e308", Amount},
                             {"remainder", u"-7e307", u"-100", Amount},
                             {"written zakat", u"4e306", u"1797.6931348623155", Amount},
                         }),
                         RowName);

} // namespace
