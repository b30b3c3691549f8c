// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/catalogue.h"

#include "calc/numeric_text.h"

#include <cstddef>
#include <initializer_list>
#include <utility>

namespace zakat {
namespace {

// A run of blanks. Several titles and lines are pushed towards the middle of the box by a
// counted run of blanks; writing the count keeps it checkable.
std::u16string Blanks(std::size_t count) {
    return std::u16string(count, u' ');
}

// The pieces of one line, one after the other.
std::u16string Join(std::initializer_list<std::u16string_view> pieces) {
    std::u16string text;
    for (std::u16string_view piece : pieces) {
        text += piece;
    }
    return text;
}

// Lines each followed by CRLF, the last one included.
std::u16string EachLineEnded(std::initializer_list<std::u16string_view> lines) {
    std::u16string text;
    for (std::u16string_view line : lines) {
        text += line;
        text += CRLF;
    }
    return text;
}

// The texts, in the order the messages come below. A blank at either end of a text is part of
// it; the blanks that push a title or a line along are the catalogue's, not the text's.
//: The title of two warnings (a missing amount, missing years).
constexpr Translatable AttentionWord = ZAKAT_TRANSLATABLE("Messages", "إنتبه");
//: The title of the error messages.
constexpr Translatable ErrorWord = ZAKAT_TRANSLATABLE("Messages", "خطـــأ");
constexpr Translatable AmountMissingText =
    ZAKAT_TRANSLATABLE("Messages", "عفوا .. ولكنك نسيت كتابة المبلغ");
constexpr Translatable YearsMissingText =
    ZAKAT_TRANSLATABLE("Messages", "عفـوا .. يجب كتابة المدة بعدد السنين");
//: Shown when a box is given something that is not a number; the box is emptied.
constexpr Translatable NotNumericText =
    ZAKAT_TRANSLATABLE("Messages", "عفوا .. يجب أن تدخل رقم فقط .");
//: Shown when the nisab is asked for with neither gram price given.
constexpr Translatable GoldPriceFirstText =
    ZAKAT_TRANSLATABLE("Messages", "عفوا .. يجب إدخال سعر الجرام من الذهب أولا ");
//: The title of the reminder shown as the program ends.
constexpr Translatable ReminderWord = ZAKAT_TRANSLATABLE("Messages", "تذكـير");
//: Shown as the program ends: remember in your prayers those who made this program.
constexpr Translatable ExitReminderText =
    ZAKAT_TRANSLATABLE("Messages", "لاتنس أن تدعو لمن قام و ساهم بعمل هذا البرنامج ");
constexpr Translatable NumberTooLargeText =
    ZAKAT_TRANSLATABLE("Messages", "عفوا .. الرقم كبير جدا ولا يمكن حسابه .");
//: Only the silver price was given; the silver nisab follows this text.
constexpr Translatable SilverOnlyLabel =
    ZAKAT_TRANSLATABLE("Messages", "    النصاب للفضة فقط =   ");
//: Only the gold price was given; the gold nisab follows this text.
constexpr Translatable GoldOnlyLabel = ZAKAT_TRANSLATABLE("Messages", "  النصاب للذهب فقط =  ");
//: The last line of both partial nisab messages.
constexpr Translatable BothPricesAdvice =
    ZAKAT_TRANSLATABLE("Messages", "للحصول على نتيجة دقيقة يجب إدخال سعر الغرام لكلا المعدنين ");
constexpr Translatable SilverOnlyTitle = ZAKAT_TRANSLATABLE("Messages", "نصاب المال حسب الفضة فقط");
constexpr Translatable GoldOnlyTitle = ZAKAT_TRANSLATABLE("Messages", "نصاب المال حسب الذهب فقط");
//: The title of the message of the "?" button: how to reach us.
constexpr Translatable AboutTitle = ZAKAT_TRANSLATABLE("Messages", "للتواصل");
constexpr Translatable AboutLine1 = ZAKAT_TRANSLATABLE(
    "Messages", " هـذا البرنامج لجميع المسلمين .. قيمته هي الدعاء لمبرمجه في ظهر الغيب فقط .");
constexpr Translatable AboutLine3 = ZAKAT_TRANSLATABLE(
    "Messages",
    "من أرفق معه فيروس أو ملف تجسس متعمدا فأسأل الله أن ينتقم منه عاجلا و أن يفضح أمره .");
//: The web address of the program stands before this text, on its right in the box.
constexpr Translatable AboutWebLine =
    ZAKAT_TRANSLATABLE("Messages", " : موقع البرنامج في الأنترنت هو");
//: The e-mail address follows on the next line.
constexpr Translatable AboutWriteLine =
    ZAKAT_TRANSLATABLE("Messages", "لأي إستفسار أو ملا حظات نأمل مراسلتنا على العنوان التالي  ");
//: The label before the e-mail address.
constexpr Translatable EmailLabel = ZAKAT_TRANSLATABLE("Messages", "Email : ");
constexpr Translatable NisabInfoTitle =
    ZAKAT_TRANSLATABLE("Messages", "معلومــات عن نصـاب المــال");
constexpr Translatable NisabInfoGold = ZAKAT_TRANSLATABLE(
    "Messages", "نصاب المال من الذهب هو عشرون مثقال أو مايوازي قيمة (85)غرام منه بالنقد الحالي .");
constexpr Translatable NisabInfoSilver = ZAKAT_TRANSLATABLE(
    "Messages", "نصاب المال من الفضة هو مائتا درهم أي مايعادل قيمة (595)غراما منه بالنقد الحالي .");
constexpr Translatable NisabInfoNote = ZAKAT_TRANSLATABLE(
    "Messages",
    "ملاحظه : لم أحدد النصاب في هذا البرنامج لأنه عام لجميع العملات وهي مختلفة في أقيامها .");
constexpr Translatable NisabInfoSmallAmounts =
    ZAKAT_TRANSLATABLE("Messages", "آمل التأكد من النصاب للمبالغ الصغيرة .");
//: The title of the message of the "what is new" button.
constexpr Translatable WhatsNewTitle = ZAKAT_TRANSLATABLE("Messages", "جـديدنـا");
constexpr Translatable WhatsNewLine1 =
    ZAKAT_TRANSLATABLE("Messages", "في هـذا الإصـدار تم إضـافة معلـومـات عن نصـاب المـال .");
//: A list of seven items follows.
constexpr Translatable WhatsNewComing =
    ZAKAT_TRANSLATABLE("Messages", "في الإصدارات القادمة سوف نضيف الآتي إن شـاء الله : -");
constexpr Translatable WhatsNewItem1 = ZAKAT_TRANSLATABLE(
    "Messages", "1- شرح عن الزكاة و أحكامها و أهميتها و حكمها الشرعي و عقاب من لايؤديها .");
constexpr Translatable WhatsNewItem2 =
    ZAKAT_TRANSLATABLE("Messages", "2- حساب زكاة المال للسنين القادمة في حال رغبة معرفتها .");
constexpr Translatable WhatsNewItem3 =
    ZAKAT_TRANSLATABLE("Messages", "3- إضافة حساب زكاة الذهب الذي دار عليه الحول .");
constexpr Translatable WhatsNewItem4 =
    ZAKAT_TRANSLATABLE("Messages", "4- إضافة بعض الروابط لمواقع تحتوي على مواضيع تخص الزكاة .");
constexpr Translatable WhatsNewItem5 =
    ZAKAT_TRANSLATABLE("Messages", "5- إضافة بعض الفتاوى الخاصة بزكاة المال و الذهب .");
constexpr Translatable WhatsNewItem6 =
    ZAKAT_TRANSLATABLE("Messages", "6- إيضاح زكاة المال للديون و حسابه . ");
constexpr Translatable WhatsNewItem7 = ZAKAT_TRANSLATABLE(
    "Messages", "7- رأي أحد العلماء بالمملكة العربية السعودية بالبرنامج و إيجازه له . ");
//: The last line begins with this ("and"), set apart by blanks.
constexpr Translatable WhatsNewAnd = ZAKAT_TRANSLATABLE("Messages", "و");
//: Darvesto is the name of a web site; the program's web address follows.
constexpr Translatable WhatsNewSite = ZAKAT_TRANSLATABLE("Messages", "في موقع Darvesto");
//: The last line ends with this; the web address stands before it.
constexpr Translatable WhatsNewWatch = ZAKAT_TRANSLATABLE("Messages", "  ترقبوا جديدنا على ");

} // namespace

MessageCatalogue::MessageCatalogue(Translator translator)
    : translator_(std::move(translator)) {}

std::u16string MessageCatalogue::T(const Translatable& text) const {
    return Translated(translator_, text);
}

Message MessageCatalogue::MsgAmountMissing() const {
    return {T(AmountMissingText), T(AttentionWord), MB_RIGHT};
}

Message MessageCatalogue::MsgYearsMissing() const {
    return {T(YearsMissingText), Blanks(20) + T(AttentionWord), MB_ICONINFORMATION};
}

// The error boxes share one title: the word pushed right by 20 blanks.
Message MessageCatalogue::MsgNotNumeric() const {
    return {T(NotNumericText), Blanks(20) + T(ErrorWord), MB_ICONERROR};
}

Message MessageCatalogue::MsgGoldPriceFirst() const {
    return {T(GoldPriceFirstText), Blanks(20) + T(ErrorWord), MB_ICONERROR};
}

Message MessageCatalogue::MsgExitReminder() const {
    return {T(ExitReminderText), Blanks(31) + T(ReminderWord), MB_RIGHT};
}

// Shown when a calculation cannot be carried out because a number, typed or worked out, is
// beyond what the program can hold.
Message MessageCatalogue::MsgNumberTooLarge() const {
    return {T(NumberTooLargeText), Blanks(20) + T(ErrorWord), MB_ICONERROR};
}

// The two partial nisab results share their shape: the label with the number, a blank line,
// and the advice to give both gram prices. No CRLF at the end.
Message MessageCatalogue::MsgSilverOnly(std::int64_t silverNisab) const {
    return {Join({T(SilverOnlyLabel), WholeToText(silverNisab), CRLF, BlankLine, CRLF,
                  T(BothPricesAdvice)}),
            T(SilverOnlyTitle), MB_RIGHT};
}

Message MessageCatalogue::MsgGoldOnly(std::int64_t goldNisab) const {
    return {Join({T(GoldOnlyLabel), WholeToText(goldNisab), CRLF, BlankLine, CRLF,
                  T(BothPricesAdvice)}),
            T(GoldOnlyTitle), MB_RIGHT};
}

Message MessageCatalogue::MsgAbout() const {
    return {EachLineEnded({
                T(AboutLine1),
                BlankLine,
                T(AboutLine3),
                BlankLine,
                Join({ProgramWebAddress, T(AboutWebLine)}),
                BlankLine,
                T(AboutWriteLine),
                BlankLine,
                Join({T(EmailLabel), ContactEmailAddress, Blanks(48)}),
                BlankLine,
            }),
            T(AboutTitle), MB_RIGHT};
}

Message MessageCatalogue::MsgNisabInfo() const {
    return {EachLineEnded({
                T(NisabInfoGold),
                T(NisabInfoSilver),
                BlankLine,
                BlankLine,
                T(NisabInfoNote),
                BlankLine,
                Join({Blanks(39), T(NisabInfoSmallAmounts)}),
                BlankLine,
            }),
            T(NisabInfoTitle), MB_RIGHT};
}

Message MessageCatalogue::MsgWhatsNew() const {
    // The closing line has no CRLF after it.
    std::u16string text = EachLineEnded({
        T(WhatsNewLine1),
        BlankLine,
        Join({Blanks(23), T(WhatsNewComing)}),
        BlankLine,
        T(WhatsNewItem1),
        T(WhatsNewItem2),
        T(WhatsNewItem3),
        T(WhatsNewItem4),
        T(WhatsNewItem5),
        T(WhatsNewItem6),
        T(WhatsNewItem7),
        BlankLine,
    });
    text += Join({Blanks(6), T(WhatsNewAnd), Blanks(5), T(WhatsNewSite), Blanks(5),
                  ProgramWebAddress, T(WhatsNewWatch)});
    return {std::move(text), T(WhatsNewTitle), MB_RIGHT};
}

Message MsgAmountMissing() {
    return MessageCatalogue().MsgAmountMissing();
}
Message MsgYearsMissing() {
    return MessageCatalogue().MsgYearsMissing();
}
Message MsgNotNumeric() {
    return MessageCatalogue().MsgNotNumeric();
}
Message MsgGoldPriceFirst() {
    return MessageCatalogue().MsgGoldPriceFirst();
}
Message MsgExitReminder() {
    return MessageCatalogue().MsgExitReminder();
}
Message MsgNumberTooLarge() {
    return MessageCatalogue().MsgNumberTooLarge();
}
Message MsgSilverOnly(std::int64_t silverNisab) {
    return MessageCatalogue().MsgSilverOnly(silverNisab);
}
Message MsgGoldOnly(std::int64_t goldNisab) {
    return MessageCatalogue().MsgGoldOnly(goldNisab);
}
Message MsgAbout() {
    return MessageCatalogue().MsgAbout();
}
Message MsgNisabInfo() {
    return MessageCatalogue().MsgNisabInfo();
}
Message MsgWhatsNew() {
    return MessageCatalogue().MsgWhatsNew();
}

} // namespace zakat
