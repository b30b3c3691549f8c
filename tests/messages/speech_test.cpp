// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/speech.h"
#include "tests/utf8.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace zakat {
namespace {

// The texts are written out here as they stand in the window and its message boxes: every run
// of blanks as a count, every line end as "\r\n".
std::u16string Spaces(std::size_t count) {
    return std::u16string(count, u' ');
}

// The shown text goes into SpeechText and the spoken one is what must come out, with "\n" between
// its lines.
struct SpeechCase {
    const char* name;
    std::u16string shown;
    std::u16string spoken;
};

// Prints the row's name alone, since the comparison already shows both texts; without this
// GoogleTest would dump the struct's bytes.
void PrintTo(const SpeechCase& c, std::ostream* out) {
    *out << c.name;
}

class Speech : public ::testing::TestWithParam<SpeechCase> {};

TEST_P(Speech, IsTheShownTextWithoutItsPadding) {
    const SpeechCase& c = GetParam();
    // Both sides are converted the same way, so a failure reads as Arabic and a CR left in the
    // result stands out as \r.
    EXPECT_EQ(test_text::Utf8(SpeechText(c.shown), test_text::LineEnds::Shown),
              test_text::Utf8(c.spoken, test_text::LineEnds::Shown));
}

// Used in the shown texts only; the spoken ones expect a single "\n" where a line end survives.
const std::u16string Eol = u"\r\n";

// The rows set the limits of the cleaning as much as the cleaning itself. Dots standing between
// blanks go, while those in "2.1" or right after a word stay, and so do ":", "-" and the question
// mark. In BlankLinesDropped the 4 leading blanks vanish, the 3 before 1190 become one, and the
// line of 36 blanks disappears with its line end, leaving two lines joined by one "\n". In
// LineFeedsAlone bare line feeds are treated alike, and none is left at the end. A text of nothing
// but blanks, dots and tatweels comes out empty.
INSTANTIATE_TEST_SUITE_P(
    Texts, Speech,
    ::testing::Values(
        SpeechCase{"ErrorTitle", Spaces(20) + u"خطـــأ", u"خطأ"},
        SpeechCase{"ReminderTitle", Spaces(31) + u"تذكـير", u"تذكير"},
        SpeechCase{"InfoTitle", u"معلومــات عن نصـاب المــال", u"معلومات عن نصاب المال"},
        SpeechCase{"SpacedDotsInside", u"عفوا .. ولكنك نسيت كتابة المبلغ",
                   u"عفوا ولكنك نسيت كتابة المبلغ"},
        SpeechCase{"SpacedDotAtTheEnd", u"عفوا .. يجب أن تدخل رقم فقط .",
                   u"عفوا يجب أن تدخل رقم فقط"},
        SpeechCase{"TatweelAndDots", u"عفـوا .. يجب كتابة المدة بعدد السنين",
                   u"عفوا يجب كتابة المدة بعدد السنين"},
        SpeechCase{"DoubleBlankInACaption", u"إحسب  الزكاة", u"إحسب الزكاة"},
        SpeechCase{"PaddedLabel", u" النٍصاب هـو  ", u"النٍصاب هو"},
        SpeechCase{"AddressesAndNumbersKept",
                   u"www.velmora.example : موقع البرنامج في الأنترنت هو الإصدار 2.1",
                   u"www.velmora.example : موقع البرنامج في الأنترنت هو الإصدار 2.1"},
        SpeechCase{"DotsInsideAWordKept", u"(85)غرام منه... بالنقد الحالي .",
                   u"(85)غرام منه... بالنقد الحالي"},
        SpeechCase{"OtherMarksKept", u"في الإصدارات القادمة سوف نضيف الآتي إن شـاء الله : -",
                   u"في الإصدارات القادمة سوف نضيف الآتي إن شاء الله : -"},
        SpeechCase{"QuestionMarkKept", u"ما الجديد ؟", u"ما الجديد ؟"},
        SpeechCase{"BlankLinesDropped",
                   Spaces(4) + u"النصاب للفضة فقط =" + Spaces(3) + u"1190" + Eol + Spaces(36) +
                       Eol + u"للحصول على نتيجة دقيقة يجب إدخال سعر الغرام لكلا المعدنين ",
                   u"النصاب للفضة فقط = 1190\nللحصول على نتيجة دقيقة يجب إدخال سعر الغرام لكلا "
                   u"المعدنين"},
        SpeechCase{"LineFeedsAlone", u"أ\n\n ب .\n", u"أ\nب"},
        SpeechCase{"ContactLine", u"Email : contact@velmora.example" + Spaces(48) + Eol,
                   u"Email : contact@velmora.example"},
        SpeechCase{"PaddedLastLine",
                   Spaces(6) + u"و" + Spaces(5) + u"في موقع Darvesto" + Spaces(5) +
                       u"www.velmora.example  ترقبوا جديدنا على ",
                   u"و في موقع Darvesto www.velmora.example ترقبوا جديدنا على"},
        SpeechCase{"OnlyPadding", Spaces(36) + Eol + u" .. " + Eol + u"ـــ", u""},
        SpeechCase{"Empty", u"", u""}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace zakat
