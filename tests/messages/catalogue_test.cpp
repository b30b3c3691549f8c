// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/catalogue.h"
#include "tests/utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zakat {

// Readable failure output: UTF-8, with line ends made visible.
void PrintTo(const Message& message, std::ostream* out) {
    *out << "{title \"" << test_text::Utf8(message.title, test_text::LineEnds::Shown)
         << "\", style 0x" << std::hex << message.style << std::dec << ", text \""
         << test_text::Utf8(message.text, test_text::LineEnds::Shown) << "\"}";
}

namespace {

// The expectations are written out independently of the catalogue: every count of blanks as a
// number, every line end as a literal "\r\n", the blank line as 36 blanks rather than
// BlankLine.
std::u16string Spaces(std::size_t count) {
    // The parentheses pick the constructor that takes a count and a character; in braces the two
    // values would be read as a list of characters.
    return std::u16string(count, u' ');
}
// The code's own line end and blank line, used in place of CRLF and BlankLine.
// HaveTheirFixedValues is the one test that ties the two pairs together.
const std::u16string Eol = u"\r\n";
const std::u16string Blank36 = std::u16string(36, u' ');
// Both addresses are copied from the catalogue's constants, so the rows that use them check where
// an address stands in a text, not how it is spelt.
const std::u16string Web(ProgramWebAddress);
const std::u16string Email(ContactEmailAddress);

// Style values as plain numbers: a changed MB_ constant then shows as a mismatch instead of
// changing the expectation along with it.
constexpr std::uint32_t Right = 0x80000;
constexpr std::uint32_t Information = 0x40;
constexpr std::uint32_t Error = 0x10;

// Twenty blanks stand before the word and count in the comparison, as do the tatweels inside it.
const std::u16string ErrorTitle = Spaces(20) + u"خطـــأ";
const std::u16string SilverTitle = u"نصاب المال حسب الفضة فقط";
const std::u16string GoldTitle = u"نصاب المال حسب الذهب فقط";
// The blank at the end belongs to the expected text; trimming it would fail both partial nisab
// messages.
const std::u16string BothPricesAdvice =
    u"للحصول على نتيجة دقيقة يجب إدخال سعر الغرام لكلا المعدنين ";

// Takes the digits as text, so the expectation never formats a number itself. The result has three
// lines: the value, 36 blanks and the advice, with no line end after the last.
Message ExpectedSilverOnly(const std::u16string& digits) {
    return {u"    النصاب للفضة فقط =   " + digits + Eol + Blank36 + Eol + BothPricesAdvice,
            SilverTitle, Right};
}

// Not the silver text with one word changed: here two blanks lead and two follow the equals sign,
// where silver has four and three.
Message ExpectedGoldOnly(const std::u16string& digits) {
    return {u"  النصاب للذهب فقط =  " + digits + Eol + Blank36 + Eol + BothPricesAdvice, GoldTitle,
            Right};
}

TEST(MessageBuildingBlocks, HaveTheirFixedValues) {
    EXPECT_EQ(std::u16string(CRLF), u"\r\n");
    EXPECT_EQ(std::u16string(BlankLine), Blank36);
    EXPECT_EQ(MB_RIGHT, 0x80000u);
    EXPECT_EQ(MB_ICONINFORMATION, 0x40u);
    EXPECT_EQ(MB_ICONERROR, 0x10u);
}

// Web and Email follow whatever the constants hold, so the ending of the addresses and the '@' are
// checked here and not by the message rows.
TEST(MessageBuildingBlocks, AddressesLieUnderTheReservedExampleDomain) {
    EXPECT_TRUE(ProgramWebAddress.ends_with(u".example"));
    EXPECT_TRUE(ContactEmailAddress.ends_with(u".example"));
    EXPECT_NE(ContactEmailAddress.find(u'@'), std::u16string_view::npos);
}

// Test names from the rows' own names.
template <class Row> std::string RowName(const testing::TestParamInfo<Row>& row) {
    // GoogleTest accepts letters, digits and '_' in these names and wants each one unique within
    // its suite, which the name of a new row has to respect.
    return row.param.name;
}

// One row pairs a finished message with its expectation. The catalogue function has already run
// when the row is built, so the test body only compares.
struct MessageCase {
    const char* name;
    Message actual;
    Message expected;
};

// Builds the table anew on each call. It feeds both WholeMessage and the line end test, so a row
// added here is covered by both.
std::vector<MessageCase> AllMessages() {
    // Each expectation lists text, title and style in that order. Neighbouring literals join
    // before any + is applied, but two literals cannot be added, so every chain needs a
    // std::u16string such as Blank36 among its first two operands.
    return {
        {"AmountMissing",
         MsgAmountMissing(),
         {u"عفوا .. ولكنك نسيت كتابة المبلغ", u"إنتبه", Right}},
        {"YearsMissing",
         MsgYearsMissing(),
         {u"عفـوا .. يجب كتابة المدة بعدد السنين", Spaces(20) + u"إنتبه", Information}},
        {"NotNumeric", MsgNotNumeric(), {u"عفوا .. يجب أن تدخل رقم فقط .", ErrorTitle, Error}},
        {"GoldPriceFirst",
         MsgGoldPriceFirst(),
         {u"عفوا .. يجب إدخال سعر الجرام من الذهب أولا ", ErrorTitle, Error}},
        {"ExitReminder",
         MsgExitReminder(),
         {u"لاتنس أن تدعو لمن قام و ساهم بعمل هذا البرنامج ", Spaces(31) + u"تذكـير", Right}},
        {"NumberTooLarge",
         MsgNumberTooLarge(),
         {u"عفوا .. الرقم كبير جدا ولا يمكن حسابه .", Spaces(20) + u"خطـــأ", Error}},
        {"SilverOnly1190", MsgSilverOnly(1190), ExpectedSilverOnly(u"1190")},
        {"GoldOnly1190", MsgGoldOnly(1190), ExpectedGoldOnly(u"1190")},
        {"About",
         MsgAbout(),
         {u" هـذا البرنامج لجميع المسلمين .. قيمته هي الدعاء لمبرمجه في ظهر الغيب فقط .\r\n" +
              Blank36 + Eol +
              u"من أرفق معه فيروس أو ملف تجسس متعمدا فأسأل الله أن ينتقم منه عاجلا و أن يفضح أمره "
              u".\r\n" +
              Blank36 + Eol + Web + u" : موقع البرنامج في الأنترنت هو\r\n" + Blank36 + Eol +
              u"لأي إستفسار أو ملا حظات نأمل مراسلتنا على العنوان التالي  \r\n" + Blank36 + Eol +
              u"Email : " + Email + Spaces(48) + Eol + Blank36 + Eol,
          u"للتواصل", Right}},
        {"NisabInfo",
         MsgNisabInfo(),
         {u"نصاب المال من الذهب هو عشرون مثقال أو مايوازي قيمة (85)غرام منه بالنقد الحالي .\r\n"
          u"نصاب المال من الفضة هو مائتا درهم أي مايعادل قيمة (595)غراما منه بالنقد الحالي .\r\n" +
              Blank36 + Eol + Blank36 + Eol +
              u"ملاحظه : لم أحدد النصاب في هذا البرنامج لأنه عام لجميع العملات وهي مختلفة في "
              u"أقيامها .\r\n" +
              Blank36 + Eol + Spaces(39) + u"آمل التأكد من النصاب للمبالغ الصغيرة .\r\n" + Blank36 +
              Eol,
          u"معلومــات عن نصـاب المــال", Right}},
        {"WhatsNew",
         MsgWhatsNew(),
         {u"في هـذا الإصـدار تم إضـافة معلـومـات عن نصـاب المـال .\r\n" + Blank36 + Eol +
              Spaces(23) + u"في الإصدارات القادمة سوف نضيف الآتي إن شـاء الله : -\r\n" + Blank36 +
              Eol +
              u"1- شرح عن الزكاة و أحكامها و أهميتها و حكمها الشرعي و عقاب من لايؤديها .\r\n"
              u"2- حساب زكاة المال للسنين القادمة في حال رغبة معرفتها .\r\n"
              u"3- إضافة حساب زكاة الذهب الذي دار عليه الحول .\r\n"
              u"4- إضافة بعض الروابط لمواقع تحتوي على مواضيع تخص الزكاة .\r\n"
              u"5- إضافة بعض الفتاوى الخاصة بزكاة المال و الذهب .\r\n"
              u"6- إيضاح زكاة المال للديون و حسابه . \r\n"
              u"7- رأي أحد العلماء بالمملكة العربية السعودية بالبرنامج و إيجازه له . \r\n" +
              Blank36 + Eol + u"      و     في موقع Darvesto     " + Web + u"  ترقبوا جديدنا على ",
          u"جـديدنـا", Right}},
    };
}

class WholeMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(WholeMessage, MatchesTextTitleAndStyle) {
    const MessageCase& row = GetParam();
    // Compares whole messages at once; on a mismatch GoogleTest prints both through PrintTo, which
    // it finds because that function stands in the namespace of Message.
    EXPECT_EQ(row.actual, row.expected);
}

// The row's name ends the test's name, as in
// Catalogue/WholeMessage.MatchesTextTitleAndStyle/AmountMissing.
INSTANTIATE_TEST_SUITE_P(Catalogue, WholeMessage, testing::ValuesIn(AllMessages()),
                         RowName<MessageCase>);

// Line ends are CR LF pairs only; a lone CR or LF would show as a stray box or break a line
// where none belongs.
TEST(Catalogue, LineEndsAreAlwaysCrLfPairs) {
    std::vector<Message> messages;
    for (const MessageCase& row : AllMessages()) {
        messages.push_back(row.actual);
    }
    // Two more numbers for the composed texts: one with a sign and one with the 19 digits of the
    // largest 64-bit value.
    messages.push_back(MsgSilverOnly(-42));
    messages.push_back(MsgGoldOnly(std::numeric_limits<std::int64_t>::max()));
    for (const Message& message : messages) {
        for (const std::u16string* text : {&message.text, &message.title}) {
            for (std::size_t i = 0; i < text->size(); ++i) {
                const char16_t c = (*text)[i];
                if (c == u'\r') {
                    // The size is tested first, so a CR as the last character fails here as a lone
                    // one.
                    ASSERT_TRUE(i + 1 < text->size() && (*text)[i + 1] == u'\n')
                        << "lone CR at " << i << " in " << testing::PrintToString(message);
                    // Steps over the LF of the pair, so the other branch meets only an LF without
                    // a CR before it. In "\r\n\n" the first two characters pass and the third
                    // fails.
                    ++i;
                } else {
                    ASSERT_NE(c, u'\n')
                        << "lone LF at " << i << " in " << testing::PrintToString(message);
                }
            }
        }
    }
}

// The shape of the composed texts: how many lines, which are blank lines, whether the text
// ends with a line end.
struct ShapeCase {
    const char* name;
    std::u16string text;
    // Counts the lines without the empty piece that splitting leaves after a closing line end.
    std::size_t lines;
    bool endsWithLineEnd;
    std::vector<std::size_t> blankLines; // 1-based
};

// Gives one part more than there are line ends: "a\r\nb\r\n" becomes "a", "b" and "", and an empty
// text becomes a single empty part.
std::vector<std::u16string> SplitAtCrLf(const std::u16string& text) {
    std::vector<std::u16string> parts;
    std::size_t start = 0;
    for (std::size_t end = text.find(u"\r\n"); end != std::u16string::npos;
         end = text.find(u"\r\n", start)) {
        parts.push_back(text.substr(start, end - start));
        // Skips both characters of the pair. After a closing line end start equals the size, which
        // substr accepts and answers with an empty string.
        start = end + 2;
    }
    parts.push_back(text.substr(start));
    return parts;
}

TEST(Catalogue, ComposedTextsHaveTheirShape) {
    const std::vector<ShapeCase> rows = {
        {"SilverOnly", MsgSilverOnly(1190).text, 3, false, {2}},
        {"GoldOnly", MsgGoldOnly(-7).text, 3, false, {2}},
        {"About", MsgAbout().text, 10, true, {2, 4, 6, 8, 10}},
        {"NisabInfo", MsgNisabInfo().text, 8, true, {3, 4, 6, 8}},
        {"WhatsNew", MsgWhatsNew().text, 13, false, {2, 4, 12}},
    };
    for (const ShapeCase& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::u16string> parts = SplitAtCrLf(row.text);
        if (row.endsWithLineEnd) {
            ASSERT_FALSE(parts.empty());
            EXPECT_EQ(parts.back(), u"") << "text should end with CRLF";
            // Drops the empty piece after the last line end so that the count fits: About has 10
            // line ends, hence 11 parts, of which 10 remain.
            parts.pop_back();
        } else {
            EXPECT_FALSE(row.text.ends_with(u"\r\n"));
        }
        // Has to stop the test here, since numbering the lines of a text with the wrong count
        // would only report shifted ones. The rows after it are then not run.
        ASSERT_EQ(parts.size(), row.lines);
        for (std::size_t number = 1; number <= parts.size(); ++number) {
            // Blank means exactly 36 blanks; a line of 35, or an empty one, counts as text.
            const bool blank = parts[number - 1] == Blank36;
            const bool expectedBlank = std::find(row.blankLines.begin(), row.blankLines.end(),
                                                 number) != row.blankLines.end();
            // Checked in both directions: a blank line missing from the list fails just as a
            // listed line with text does.
            EXPECT_EQ(blank, expectedBlank) << "line " << number;
        }
    }
}

// The partial nisab results carry the whole number as plain digits, the sign kept, across the
// whole 64-bit range (a gold nisab in rials is already past 32 bits).
struct NisabCase {
    const char* name;
    std::int64_t nisab;
    std::u16string digits;
};

class PartialNisab : public testing::TestWithParam<NisabCase> {};

TEST_P(PartialNisab, SilverAndGoldCarryTheNumber) {
    const NisabCase& row = GetParam();
    // Both metals are checked for each number, and EXPECT lets the gold check run even when silver
    // has failed.
    EXPECT_EQ(MsgSilverOnly(row.nisab), ExpectedSilverOnly(row.digits));
    EXPECT_EQ(MsgGoldOnly(row.nisab), ExpectedGoldOnly(row.digits));
}

// The digits are typed by hand next to each number. 2885410000 lies above 2147483647, the largest
// signed 32-bit value, so a narrowing on the way would show. The smallest value has no positive
// counterpart in 64 bits, so it catches formatting that negates the number first.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, PartialNisab,
    testing::Values(
        NisabCase{"Zero", 0, u"0"}, NisabCase{"One", 1, u"1"},
        NisabCase{"Silver595", 1190, u"1190"}, NisabCase{"Negative", -1190, u"-1190"},
        NisabCase{"Past32Bits", 2885410000, u"2885410000"},
        NisabCase{"Largest", std::numeric_limits<std::int64_t>::max(), u"9223372036854775807"},
        NisabCase{"Smallest", std::numeric_limits<std::int64_t>::min(), u"-9223372036854775808"}),
    RowName<NisabCase>);

} // namespace
} // namespace zakat
