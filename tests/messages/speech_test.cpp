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
        SpeechCase{"PaddedLabel", u" النـصاب هـو  ", u"النصاب هو"},
        SpeechCase{"AddressesKept", u"Velmora، الإصدار contact@velmora.example",
                   u"Velmora، الإصدار contact@velmora.example"},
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
                   u"ترقبوا جديدنا على www.velmora.example و في موقع Darvesto"},
        SpeechCase{"OnlyPadding", Spaces(36) + Eol + u" .. " + Eol + u"ـــ", u""},
        SpeechCase{"Empty", u"", u""}),
    [](const auto& row) { return std::string(row.param.name); });

// The lines of the about and what's-new messages that the design writes in the order the screen
// shows them, left to right against the right edge: heard with the Arabic sentence first.
INSTANTIATE_TEST_SUITE_P(
    ScreenOrder, Speech,
    ::testing::Values(
        SpeechCase{"AboutWebLine", u"www.velmora.example : موقع البرنامج في الأنترنت هو" + Eol,
                   u"موقع البرنامج في الأنترنت هو : www.velmora.example"},
        SpeechCase{"WhatsNewLastLine",
                   Spaces(6) + u"و" + Spaces(5) + u"في موقع Darvesto" + Spaces(5) +
                       u"www.velmora.example" + Spaces(2) + u"ترقبوا جديدنا على ",
                   u"ترقبوا جديدنا على www.velmora.example و في موقع Darvesto"},
        SpeechCase{"OnlyTheLineThatNeedsIt",
                   u"لأي إستفسار أو ملا حظات نأمل مراسلتنا على العنوان التالي  " + Eol +
                       u"Email : contact@velmora.example" + Spaces(48) + Eol +
                       u"www.velmora.example : موقع البرنامج",
                   u"لأي إستفسار أو ملا حظات نأمل مراسلتنا على العنوان التالي\n"
                   u"Email : contact@velmora.example\nموقع البرنامج : www.velmora.example"},
        SpeechCase{"ArabicBeforeTheAddressIsInOrder", u"ترقبوا جديدنا على www.velmora.example",
                   u"ترقبوا جديدنا على www.velmora.example"},
        SpeechCase{"ANameIsNoAddress", u"Velmora الإصدار", u"Velmora الإصدار"}),
    [](const auto& row) { return std::string(row.param.name); });

// Numbers in the three digit families, with and without a fraction. espeak-ng skips U+066B, and
// speech-dispatcher sets a blank before '.', after which espeak-ng says no point: the separator
// is spoken as its word, and a minus sign, which espeak-ng does not say, too.
INSTANTIATE_TEST_SUITE_P(
    Numbers, Speech,
    ::testing::Values(
        SpeechCase{"ArabicIndicFraction", u"زكاة المبلغ الذي كتبته ٢٫٥١٢٥، الباقي ٩٧٫٩٨٧٥",
                   u"زكاة المبلغ الذي كتبته ٢ فاصل ٥١٢٥، الباقي ٩٧ فاصل ٩٨٧٥"},
        SpeechCase{"PersianFraction", u"۲٫۵۱۲۵", u"2 فاصل 5125"},
        SpeechCase{"WesternFraction", u"2.5125", u"2 فاصل 5125"},
        SpeechCase{"ALeadingZeroOfTheFraction", u"٠٫٠٥", u"٠ فاصل ٠٥"},
        SpeechCase{"NegativeFraction", u"-٠٫٥", u"ناقص ٠ فاصل ٥"},
        SpeechCase{"NegativeNisabInAMessage",
                   Spaces(4) + u"النصاب للفضة فقط =" + Spaces(3) + u"-۱۱۹۰" + Eol + u"-5",
                   u"النصاب للفضة فقط = ناقص 1190\nناقص 5"},
        SpeechCase{"WholeNumbers", u"النصاب للذهب فقط =  ٤٢٥٠ ۱۱۹۰ 1190",
                   u"النصاب للذهب فقط = ٤٢٥٠ 1190 1190"},
        SpeechCase{"ASeparatorNotBetweenDigits", u"٫٥ ٥٫ 5. .5", u"٫٥ ٥٫ 5. .5"},
        SpeechCase{"ADashThatIsNoMinus", u"1- شرح، 2-3، إن شاء الله : -",
                   u"1- شرح، 2-3، إن شاء الله : -"}),
    [](const auto& row) { return std::string(row.param.name); });

// Tanween belongs at a word's end; before a letter inside a word speech reads it as an ending.
INSTANTIATE_TEST_SUITE_P(
    Tanween, Speech,
    ::testing::Values(SpeechCase{"NisabIsCaption", u" النٍصاب هـو  ", u"النصاب هو"},
                      SpeechCase{"BeforeATatweel", u"النٍـصاب", u"النصاب"},
                      SpeechCase{"AtAWordsEnd", u"مثقالٍ وكتابٌ", u"مثقالٍ وكتابٌ"},
                      SpeechCase{"FathatanBeforeTheLastAlef", u"كتابًا ومستوًى", u"كتابًا ومستوًى"},
                      SpeechCase{"BeforeAnAlefInsideAWord", u"كًاتب", u"كاتب"}),
    [](const auto& row) { return std::string(row.param.name); });

// Urdu writes the Arabic زکاۃ and صلوٰۃ with a waw that carries a superscript alef, said as a
// long a; speech reads a waw as a v, so it is given the alef. A superscript alef on any other
// letter (the یٰ of تعالیٰ) is read as it is written.
INSTANTIATE_TEST_SUITE_P(
    SuperscriptAlef, Speech,
    ::testing::Values(SpeechCase{"UrduZakat", u"آپ کی لکھی رقم کی زکوٰۃ", u"آپ کی لکھی رقم کی زکاۃ"},
                      SpeechCase{"UrduSalat", u"صلوٰۃ", u"صلاۃ"},
                      SpeechCase{"OnAYeh", u"ارشادِ باری تعالیٰ", u"ارشادِ باری تعالیٰ"},
                      SpeechCase{"AloneAtTheStart", u"\u0670و", u"\u0670و"}),
    [](const auto& row) { return std::string(row.param.name); });

// Through a translator, the point and the minus are said in its language's words; the rest of
// the speech rules stay as they are. The translator here stands for a translation file: it knows
// the two words of the numbers, in their context, and nothing else.
std::u16string PersianNumberWord(const Translatable& text) {
    if (std::string_view(text.context) != "Speech")
        return Untranslated(text);
    if (std::string_view(text.source) == "فاصل")
        return u"ممیز";
    if (std::string_view(text.source) == "ناقص")
        return u"منفی";
    return Untranslated(text);
}

TEST(SpeechInALanguage, SaysTheTranslatorsWordsForThePointAndTheMinus) {
    EXPECT_EQ(test_text::Utf8(SpeechText(u"زکات  مبلغ ۲٫۵ ، -۳۰۸٫۶۲۵ .", PersianNumberWord)),
              test_text::Utf8(u"زکات مبلغ 2 ممیز 5 ، منفی 308 ممیز 625"));
}

// espeak-ng's Urdu voice says nothing for the Persian digits ۰–۹, which the Arabic and Persian
// voices read as they read 0–9: every language hears them as Western digits.
struct PersianDigitsCase {
    const char* name;
    Translator translator;
    std::u16string_view text;
    std::u16string_view spoken;
};

class PersianDigits : public ::testing::TestWithParam<PersianDigitsCase> {};

TEST_P(PersianDigits, AreSpokenAsWesternDigits) {
    const PersianDigitsCase& c = GetParam();
    EXPECT_EQ(test_text::Utf8(SpeechText(c.text, c.translator)), test_text::Utf8(c.spoken));
}

std::u16string UrduNumberWord(const Translatable& text) {
    if (std::string_view(text.context) != "Speech")
        return Untranslated(text);
    if (std::string_view(text.source) == "فاصل")
        return u"اعشاریہ";
    if (std::string_view(text.source) == "ناقص")
        return u"منفی";
    return Untranslated(text);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, PersianDigits,
    ::testing::Values(
        PersianDigitsCase{"AllTenArabic", Translator(), u"۰۱۲۳۴۵۶۷۸۹", u"0123456789"},
        PersianDigitsCase{"WholeArabic", Translator(), u"النصاب = ۳۰۸", u"النصاب = 308"},
        PersianDigitsCase{"FractionArabic", Translator(), u"۳۰۸٫۶۲۵", u"308 فاصل 625"},
        PersianDigitsCase{"MinusArabic", Translator(), u"-۳۰۸٫۶۲۵", u"ناقص 308 فاصل 625"},
        PersianDigitsCase{"WholePersian", PersianNumberWord, u"زکات ۳۰۸", u"زکات 308"},
        PersianDigitsCase{"FractionPersian", PersianNumberWord, u"۳۰۸٫۶۲۵", u"308 ممیز 625"},
        PersianDigitsCase{"MinusPersian", PersianNumberWord, u"-۳۰۸٫۶۲۵", u"منفی 308 ممیز 625"},
        PersianDigitsCase{"WholeUrdu", UrduNumberWord, u"زکاۃ ۳۰۸", u"زکاۃ 308"},
        PersianDigitsCase{"FractionUrdu", UrduNumberWord, u"۳۰۸٫۶۲۵", u"308 اعشاریہ 625"},
        PersianDigitsCase{"MinusUrdu", UrduNumberWord, u"-۳۰۸٫۶۲۵", u"منفی 308 اعشاریہ 625"},
        PersianDigitsCase{"OtherDigitsStay", Translator(), u"٣٠٨ 308", u"٣٠٨ 308"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SpeechInALanguage, WithoutATranslatorOrWithAnEmptyWordIsTheArabic) {
    EXPECT_EQ(test_text::Utf8(SpeechText(u"-2.5", Translator())),
              test_text::Utf8(u"ناقص 2 فاصل 5"));
    EXPECT_EQ(
        test_text::Utf8(SpeechText(u"-2.5", [](const Translatable&) { return std::u16string(); })),
        test_text::Utf8(u"ناقص 2 فاصل 5"));
}

// A box's text as a screen reader reads it: one character for one, so that the cursor and the
// selection it is told of stand where they stand on the screen.
TEST(SpokenNumbers, ChangesOnlyTheSeparatorBetweenDigitsAndThePersianDigits) {
    EXPECT_EQ(test_text::Utf8(SpokenNumbers(u"١٠٠٫٥")), test_text::Utf8(u"١٠٠.٥"));
    EXPECT_EQ(test_text::Utf8(SpokenNumbers(u"۹۷٫۹۸۷۵")), test_text::Utf8(u"97.9875"));
    EXPECT_EQ(test_text::Utf8(SpokenNumbers(u"٫٥ ١٫")), test_text::Utf8(u"٫٥ ١٫"));
    EXPECT_EQ(test_text::Utf8(SpokenNumbers(u" النٍصاب هـو  ")), test_text::Utf8(u" النٍصاب هـو  "));
    EXPECT_EQ(test_text::Utf8(SpokenNumbers(u"-۰۱۲۳۴۵۶۷۸۹ ٣٤ ۵٫")),
              test_text::Utf8(u"-0123456789 ٣٤ 5٫"));
}

} // namespace
} // namespace zakat
