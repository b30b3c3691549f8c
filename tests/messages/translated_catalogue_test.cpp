// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue through a translator: every piece of Arabic goes through it, and nothing else
// does; the blanks, blank lines, line ends, addresses and numbers stay where they stand.
#include "messages/catalogue.h"
#include "tests/utf8.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace zakat {
namespace {

std::u16string Spaces(std::size_t count) {
    return std::u16string(count, u' ');
}
const std::u16string Eol = u"\r\n";
const std::u16string Blank36(36, u' ');

// A translator whose every translation shows what it was given: the Arabic in brackets.
std::u16string Bracketed(const Translatable& text) {
    return u"[" + Untranslated(text) + u"]";
}

std::u16string B(std::u16string_view arabic) {
    return u"[" + std::u16string(arabic) + u"]";
}

TEST(TranslatedCatalogue, SingleLineMessagesTranslateTextAndTitleKeepingThePadding) {
    const MessageCatalogue catalogue(Bracketed);
    EXPECT_EQ(catalogue.MsgAmountMissing(),
              (Message{B(u"عفوا .. ولكنك نسيت كتابة المبلغ"), B(u"إنتبه"), 0x80000}));
    EXPECT_EQ(catalogue.MsgYearsMissing(), (Message{B(u"عفـوا .. يجب كتابة المدة بعدد السنين"),
                                                    Spaces(20) + B(u"إنتبه"), 0x40}));
    EXPECT_EQ(catalogue.MsgGoldPriceFirst(),
              (Message{B(u"عفوا .. يجب إدخال سعر الجرام من الذهب أولا "), Spaces(20) + B(u"خطـــأ"),
                       0x10}));
    EXPECT_EQ(catalogue.MsgExitReminder(),
              (Message{B(u"لاتنس أن تدعو لمن قام و ساهم بعمل هذا البرنامج "),
                       Spaces(31) + B(u"تذكـير"), 0x80000}));
}

TEST(TranslatedCatalogue, TheNisabStaysANumberBetweenTranslatedPieces) {
    const MessageCatalogue catalogue(Bracketed);
    EXPECT_EQ(catalogue.MsgSilverOnly(-1190).text,
              B(u"    النصاب للفضة فقط =   ") + u"-1190" + Eol + Blank36 + Eol +
                  B(u"للحصول على نتيجة دقيقة يجب إدخال سعر الغرام لكلا المعدنين "));
    EXPECT_EQ(catalogue.MsgGoldOnly(4250).text,
              B(u"  النصاب للذهب فقط =  ") + u"4250" + Eol + Blank36 + Eol +
                  B(u"للحصول على نتيجة دقيقة يجب إدخال سعر الغرام لكلا المعدنين "));
    EXPECT_EQ(catalogue.MsgGoldOnly(4250).title, B(u"نصاب المال حسب الذهب فقط"));
}

TEST(TranslatedCatalogue, AboutKeepsItsAddressesAndBlankLines) {
    const std::u16string web = u"www.velmora.example";
    const std::u16string email = u"contact@velmora.example";
    const Message about = MessageCatalogue(Bracketed).MsgAbout();
    EXPECT_EQ(about.title, B(u"للتواصل"));
    EXPECT_EQ(about.text,
              B(u" هـذا البرنامج لجميع المسلمين .. قيمته هي الدعاء لمبرمجه في ظهر الغيب فقط .") +
                  Eol + Blank36 + Eol +
                  B(u"من أرفق معه فيروس أو ملف تجسس متعمدا فأسأل الله أن ينتقم منه عاجلا و أن يفضح "
                    u"أمره .") +
                  Eol + Blank36 + Eol + web + B(u" : موقع البرنامج في الأنترنت هو") + Eol +
                  Blank36 + Eol + B(u"لأي إستفسار أو ملا حظات نأمل مراسلتنا على العنوان التالي  ") +
                  Eol + Blank36 + Eol + B(u"Email : ") + email + Spaces(48) + Eol + Blank36 + Eol);
}

TEST(TranslatedCatalogue, WhatsNewLastLineKeepsItsRunsOfBlanks) {
    const std::u16string text = MessageCatalogue(Bracketed).MsgWhatsNew().text;
    const std::u16string last = text.substr(text.rfind(u'\n') + 1);
    EXPECT_EQ(last, Spaces(6) + B(u"و") + Spaces(5) + B(u"في موقع Darvesto") + Spaces(5) +
                        u"www.velmora.example" + B(u"  ترقبوا جديدنا على "));
    EXPECT_EQ(
        text.find(Spaces(23) + B(u"في الإصدارات القادمة سوف نضيف الآتي إن شـاء الله : -") + Eol),
        B(u"في هـذا الإصـدار تم إضـافة معلـومـات عن نصـاب المـال .").size() + 2 + 36 + 2);
}

// Every piece the catalogue gives the translator belongs to the messages' context; the window's
// translations find them there.
TEST(TranslatedCatalogue, EveryPieceIsAskedForInTheMessagesContext) {
    std::set<std::string> contexts;
    int pieces = 0;
    const MessageCatalogue catalogue([&](const Translatable& text) {
        contexts.insert(text.context);
        ++pieces;
        return Untranslated(text);
    });
    catalogue.MsgNotNumeric();
    catalogue.MsgNumberTooLarge();
    catalogue.MsgNisabInfo();
    catalogue.MsgWhatsNew();
    EXPECT_EQ(contexts, std::set<std::string>{"Messages"});
    // Two each for the single-line messages; four lines and the title of the nisab information;
    // nine lines, the three pieces of the last one and the title of what is new.
    EXPECT_EQ(pieces, 2 + 2 + 5 + 13);
}

// Without a translator the catalogue is the Arabic one, the same as the functions of old.
TEST(TranslatedCatalogue, WithoutATranslatorIsTheArabic) {
    const MessageCatalogue arabic;
    EXPECT_EQ(arabic.MsgAbout(), MsgAbout());
    EXPECT_EQ(arabic.MsgSilverOnly(1190), MsgSilverOnly(1190));
    EXPECT_EQ(arabic.MsgNisabInfo().title, u"معلومــات عن نصـاب المــال");
}

struct Utf8Case {
    const char* name;
    const char* utf8;
    std::u16string utf16;
};

class UntranslatedTest : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(UntranslatedTest, DecodesTheArabicSource) {
    EXPECT_EQ(Untranslated({"Messages", GetParam().utf8}), GetParam().utf16);
}

INSTANTIATE_TEST_SUITE_P(Texts, UntranslatedTest,
                         ::testing::Values(Utf8Case{"Empty", "", u""},
                                           Utf8Case{"Latin", "Email : ", u"Email : "},
                                           Utf8Case{"ArabicWithTatweel", "خطـــأ",
                                                    u"\u062E\u0637\u0640\u0640\u0640\u0623"},
                                           Utf8Case{"ThreeBytes", "\u200C\uFDF2", u"\u200C\uFDF2"},
                                           Utf8Case{"FourBytes", "\U0001F4B0", u"\U0001F4B0"},
                                           Utf8Case{"CutShort", "\xD8", u"\uFFFD"}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace zakat
