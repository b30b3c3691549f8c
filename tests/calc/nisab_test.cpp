// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/nisab.h"
#include "tests/row_names.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using zakat::CalculateNisab;
using zakat::NisabCase;

// Checks CalculateNisab against a table in which each row holds the three box texts, the separator
// and the whole expected outcome. The rows fix the arithmetic at 85 times the gold price and 595
// times the silver price, rounded to a whole number, with the lower of the two as the nisab when
// both prices are given. One parameterised test compares every row field by field and checks only
// whether the tips are empty; a separate test at the end pins their exact wording.
struct NisabRow {
    const char* name;
    std::u16string gold;
    std::u16string silver;
    std::u16string amount;
    char16_t separator;
    NisabCase kind;
    // 0 stands both for a metal without a price and for a price of 0, so only kind tells them
    // apart: gold "" with silver "10" is SilverOnly, gold "0.0" alone is GoldOnly. In the
    // too-large rows both values are 0, even where one metal would fit: gold "1" with silver
    // "1e17" expects 0 for gold, not 85.
    std::int64_t goldNisab;
    std::int64_t silverNisab;
    // The lower nisab in digits, filled only in rows of kind Both; 4250 for gold and 1190 for
    // silver give "1190".
    std::u16string nisabText;
    // True only in rows of kind Both whose amount is above zero and strictly under the lower
    // nisab: with 1190, the amount 1189.99 is below, while 1190, 0, -5 and an empty box are not.
    bool belowNisab;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NisabRow. A failing row then shows its name instead of a dump of its bytes.
void PrintTo(const NisabRow& row, std::ostream* os) {
    *os << row.name;
}

// The rows run under the suite name Rows/Nisab, so the plain Nisab suite of the Tips test does not
// clash with this fixture.
class Nisab : public testing::TestWithParam<NisabRow> {};

TEST_P(Nisab, Outcome) {
    const NisabRow& row = GetParam();
    const zakat::NisabOutcome outcome =
        CalculateNisab(row.gold, row.silver, row.amount, row.separator);
    // EXPECT rather than ASSERT, so a row that fails on one field still reports the others.
    EXPECT_EQ(outcome.kind, row.kind);
    EXPECT_EQ(outcome.goldNisab, row.goldNisab);
    EXPECT_EQ(outcome.silverNisab, row.silverNisab);
    EXPECT_EQ(outcome.nisabText, row.nisabText);
    EXPECT_EQ(outcome.belowNisab, row.belowNisab);
    // Both tips are filled or empty together: they come only when both metals have a usable price.
    EXPECT_EQ(outcome.goldTip.empty(), row.kind != NisabCase::Both);
    EXPECT_EQ(outcome.silverTip.empty(), row.kind != NisabCase::Both);
}

constexpr auto Both = NisabCase::Both;
constexpr auto GoldOnly = NisabCase::GoldOnly;
constexpr auto SilverOnly = NisabCase::SilverOnly;
constexpr auto GoldPriceFirst = NisabCase::GoldPriceFirst;
constexpr auto GoldTooLarge = NisabCase::GoldTooLarge;
constexpr auto SilverTooLarge = NisabCase::SilverTooLarge;

// Each row name becomes part of a test name, and GoogleTest accepts only letters, digits and
// underscores there, without duplicates; a new row needs a name that stays distinct after
// CamelCase. The halfway rows show the rounding: 0.5 * 85 = 42.5 goes down to 42, 0.5 * 595 =
// 297.5 goes up to 298. Near the limit, 1e17 * 85 = 8.5e18 still fits in 64 signed bits, while
// 1e18 * 85 = 8.5e19 does not.
INSTANTIATE_TEST_SUITE_P(
    Rows, Nisab,
    testing::ValuesIn(std::vector<NisabRow>{
        {"no prices", u"", u"", u"1000", u'.', GoldPriceFirst, 0, 0, u"", false},
        {"zero prices", u"0", u"0", u"1000", u'.', GoldPriceFirst, 0, 0, u"", false},
        {"empty and zero", u"0", u"", u"", u'.', GoldPriceFirst, 0, 0, u"", false},
        {"silver only", u"", u"10", u"", u'.', SilverOnly, 0, 5950, u"", false},
        {"silver only, gold zero", u"0", u"2", u"", u'.', SilverOnly, 0, 1190, u"", false},
        {"gold only", u"50", u"", u"", u'.', GoldOnly, 4250, 0, u"", false},
        {"gold only, silver zero", u"50", u"0", u"", u'.', GoldOnly, 4250, 0, u"", false},
        // Only "" and "0" are missing; other spellings of zero are prices of 0.
        {"gold 0.0", u"0.0", u"", u"", u'.', GoldOnly, 0, 0, u"", false},
        {"gold 00", u"00", u"", u"", u'.', GoldOnly, 0, 0, u"", false},
        {"gold blank 0", u" 0", u"", u"", u'.', GoldOnly, 0, 0, u"", false},
        {"silver 0.0", u"", u"0.0", u"", u'.', SilverOnly, 0, 0, u"", false},
        // A lone zero of any digit family is no price; two zeros, a blank or a point make a
        // price of 0 again.
        {"gold arabic zero", u"\u0660", u"2", u"", u'.', SilverOnly, 0, 1190, u"", false},
        {"gold extended zero", u"\u06F0", u"2", u"", u'.', SilverOnly, 0, 1190, u"", false},
        {"silver arabic zero", u"50", u"\u0660", u"", u'.', GoldOnly, 4250, 0, u"", false},
        {"silver extended zero", u"50", u"\u06F0", u"", u'.', GoldOnly, 4250, 0, u"", false},
        {"both arabic zeros", u"\u0660", u"\u06F0", u"1000", u'.', GoldPriceFirst, 0, 0, u"",
         false},
        {"gold two arabic zeros", u"\u0660\u0660", u"", u"", u'.', GoldOnly, 0, 0, u"", false},
        {"gold two extended zeros", u"\u06F0\u06F0", u"", u"", u'.', GoldOnly, 0, 0, u"", false},
        {"gold mixed zeros", u"0\u0660", u"", u"", u'.', GoldOnly, 0, 0, u"", false},
        {"gold blank arabic zero", u" \u0660", u"", u"", u'.', GoldOnly, 0, 0, u"", false},
        {"gold arabic zero point zero", u"\u0660\u066B\u0660", u"", u"", u'.', GoldOnly, 0, 0, u"",
         false},
        {"silver two arabic zeros", u"", u"\u0660\u0660", u"", u'.', SilverOnly, 0, 0, u"", false},
        // Halfway products go to the even whole number.
        {"gold half", u"0.5", u"", u"", u'.', GoldOnly, 42, 0, u"", false},
        {"silver half", u"", u"0.5", u"", u'.', SilverOnly, 0, 298, u"", false},
        {"both, below", u"50", u"2", u"1000", u'.', Both, 4250, 1190, u"1190", true},
        {"both, equal to nisab", u"50", u"2", u"1190", u'.', Both, 4250, 1190, u"1190", false},
        {"both, just below", u"50", u"2", u"1189.99", u'.', Both, 4250, 1190, u"1190", true},
        {"both, above", u"50", u"2", u"5000", u'.', Both, 4250, 1190, u"1190", false},
        {"both, zero amount", u"50", u"2", u"0", u'.', Both, 4250, 1190, u"1190", false},
        {"both, no amount", u"50", u"2", u"", u'.', Both, 4250, 1190, u"1190", false},
        {"both, negative amount", u"50", u"2", u"-5", u'.', Both, 4250, 1190, u"1190", false},
        {"both, amount with text", u"50", u"2", u"1000 riyal", u'.', Both, 4250, 1190, u"1190",
         true},
        {"gold lower", u"10", u"2", u"849", u'.', Both, 850, 1190, u"850", true},
        {"tie", u"40", u"5.7143", u"", u'.', Both, 3400, 3400, u"3400", false},
        // The separator of the locale, '.' and U+066B all serve as the point.
        {"comma locale", u"2,5", u"0,5", u"200", u',', Both, 212, 298, u"212", true},
        {"comma in a full stop locale", u"2,5", u"", u"", u'.', GoldOnly, 170, 0, u"", false},
        {"full stop in a comma locale", u"2.5", u"", u"", u',', GoldOnly, 212, 0, u"", false},
        {"arabic separator", u"2\u066B5", u"", u"", u'.', GoldOnly, 212, 0, u"", false},
        {"arabic-indic digits", u"\u0665\u0660", u"\u06F2", u"\u0661\u0660\u0660\u0660", u'.', Both,
         4250, 1190, u"1190", true},
        // Today's prices: far past what 16 bits would hold.
        {"riyals", u"540", u"6.5", u"5000", u'.', Both, 45900, 3868, u"3868", false},
        {"rials", u"33946000", u"", u"", u'.', GoldOnly, 2885410000, 0, u"", false},
        {"gold 386", u"386", u"1", u"", u'.', Both, 32810, 595, u"595", false},
        {"near the 64-bit limit", u"1e17", u"1e16", u"1e18", u'.', Both, 8500000000000000000,
         5950000000000000000, u"5950000000000000000", true},
        // A nisab that is no 64-bit whole number; the gold one is formed first.
        {"gold too large", u"1e18", u"1", u"", u'.', GoldTooLarge, 0, 0, u"", false},
        {"gold too large alone", u"1e18", u"", u"", u'.', GoldTooLarge, 0, 0, u"", false},
        {"gold too negative", u"-1e18", u"", u"", u'.', GoldTooLarge, 0, 0, u"", false},
        {"gold infinite", u"1e400", u"1", u"", u'.', GoldTooLarge, 0, 0, u"", false},
        {"silver too large", u"1", u"1e17", u"", u'.', SilverTooLarge, 0, 0, u"", false},
        {"silver too large alone", u"", u"1e17", u"", u'.', SilverTooLarge, 0, 0, u"", false},
        {"both too large", u"1e18", u"1e18", u"", u'.', GoldTooLarge, 0, 0, u"", false},
    }),
    [](const auto& row) { return zakat::row_names::CamelCase(row.param.name); });

// Compares the tips letter for letter, the two blanks after the equals sign included. The call
// leaves out the separator, so it also runs the default argument, which the rows never do.
TEST(Nisab, Tips) {
    const zakat::NisabOutcome outcome = CalculateNisab(u"50", u"2", u"1000");
    EXPECT_EQ(outcome.goldTip, u"حساب زكاة المال حسب غرام الذهب =  4250");
    EXPECT_EQ(outcome.silverTip, u"حساب زكاة المال حسب غرام الفضة =  1190");
}

} // namespace
