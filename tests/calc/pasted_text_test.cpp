// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/numeric_text.h"
#include "calc/pasted_text.h"
#include "tests/row_names.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using zakat::CleanPastedText;

// The text with every character that is not printable ASCII spelt as <U+XXXX>, so that a
// failure shows the invisible characters it is about.
std::string Spelled(std::u16string_view text) {
    std::string out;
    for (const char16_t c : text) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char code[12];
            std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(c));
            out += code;
        }
    }
    return out;
}

struct PasteRow {
    const char* name;
    std::u16string pasted;
    std::u16string cleaned;
};

void PrintTo(const PasteRow& row, std::ostream* os) {
    *os << row.name;
}

class Pasting : public testing::TestWithParam<PasteRow> {};

TEST_P(Pasting, LosesWhatCannotBeSeen) {
    const PasteRow& row = GetParam();
    EXPECT_EQ(Spelled(CleanPastedText(row.pasted)), Spelled(row.cleaned));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Pasting,
    testing::ValuesIn(std::vector<PasteRow>{
        {"empty", u"", u""},
        {"plain number", u"1234", u"1234"},
        // What copying brings along.
        {"spreadsheet cell", u"1234\n", u"1234"},
        {"windows line end", u"1234\r\n", u"1234"},
        {"between direction marks", u"\u200F1234\u200E", u"1234"},
        {"arabic digits between marks", u"\u200F\u0661\u0662\u0663\u200E", u"\u0661\u0662\u0663"},
        {"arabic letter mark", u"\u061C\u06F5\u06F0", u"\u06F5\u06F0"},
        {"trailing no-break space", u"1234\u00A0", u"1234"},
        {"trailing narrow no-break space", u"1234\u202F", u"1234"},
        {"figure space before", u"\u20071234", u"1234"},
        {"ideographic and ogham spaces", u"\u3000\u16801234\u205F", u"1234"},
        {"en and hair spaces", u"\u20001234\u200A", u"1234"},
        {"joiner inside", u"12\u200D34", u"1234"},
        {"non-joiner inside", u"12\u200C34", u"1234"},
        {"word joiner inside", u"1\u20600", u"10"},
        {"zero width space inside", u"1\u200B000", u"1000"},
        {"byte-order mark first", u"\uFEFF1234", u"1234"},
        {"isolates", u"\u2068-5\u2069", u"-5"},
        {"left-to-right isolate", u"\u20661.5\u2069", u"1.5"},
        {"right-to-left isolate", u"\u2067\u0661\u066B\u0665\u2069", u"\u0661\u066B\u0665"},
        {"embedding", u"\u202B1234\u202C", u"1234"},
        {"override", u"\u202D12\u202E34\u202C", u"1234"},
        {"line separators", u"\u20291234\u2028", u"1234"},
        {"next line", u"1234\u0085", u"1234"},
        {"tabs and blanks", u" \t1234\t ", u"1234"},
        {"several line breaks", u"\n\r\n-5\n\n", u"-5"},
        // The marks go first, so that blanks and line breaks behind them are at the ends too.
        {"marks around blanks", u" \u200E 1234 \u200F\r\n\u200E", u"1234"},
        // Inside, line breaks and blanks stay, for the box to refuse.
        {"inner line break", u"12\n34", u"12\n34"},
        {"inner carriage return", u"12\r\n34\r\n", u"12\r\n34"},
        {"inner blank", u"12 34", u"12 34"},
        {"inner no-break space", u"1\u00A0234", u"1\u00A0234"},
        {"inner line separator", u"1\u20282", u"1\u20282"},
        // Nothing visible at all.
        {"only marks", u"\u200E\u200F\uFEFF", u""},
        {"only blanks and breaks", u" \u00A0\n\u202F\r\n", u""},
        // Other characters are the user's: letters, a sign, a character beyond the BMP.
        {"text stays", u"abc", u"abc"},
        {"surrogate pair stays", u"5\U0001F600", u"5\U0001F600"},
    }),
    [](const auto& row) { return zakat::row_names::CamelCase(row.param.name); });

// What a user pastes reads as a number once cleaned; a line break inside still does not.
TEST(Pasting, CleanedPastesAreNumbers) {
    for (const std::u16string pasted :
         {u"1234\n", u"1234\r\n", u"\u200F\u0661\u0662\u0663\u0664\u200E", u"1234\u00A0",
          u"1234\u202F", u"12\u200D34"}) {
        EXPECT_TRUE(zakat::IsNumericText(CleanPastedText(pasted))) << Spelled(pasted);
    }
    EXPECT_FALSE(zakat::IsNumericText(CleanPastedText(u"12\n34")));
}

} // namespace
