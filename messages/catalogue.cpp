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

constexpr std::u16string_view AttentionWord = u"إنتبه";
constexpr std::u16string_view ErrorWord = u"خطـــأ";

// The error boxes share one title: the word pushed right by 20 blanks.
std::u16string ErrorTitle() {
    return Blanks(20) + std::u16string(ErrorWord);
}

// The two partial nisab results share their shape: the label with the number, a blank line,
// and the advice to give both gram prices. No CRLF at the end.
std::u16string PartialNisabText(std::u16string_view label, std::int64_t nisab) {
    // Label with 4 (silver) or 2 (gold) blanks before it and 3 or 2 after it; advice with 1
    // blank at its end.
    constexpr std::u16string_view Advice =
        u"للحصول على نتيجة دقيقة يجب إدخال سعر الغرام لكلا المعدنين ";
    return Join({label, WholeToText(nisab), CRLF, BlankLine, CRLF, Advice});
}

} // namespace

Message MsgAmountMissing() {
    return {u"عفوا .. ولكنك نسيت كتابة المبلغ", std::u16string(AttentionWord), MB_RIGHT};
}

Message MsgYearsMissing() {
    return {u"عفـوا .. يجب كتابة المدة بعدد السنين", Blanks(20) + std::u16string(AttentionWord),
            MB_ICONINFORMATION};
}

Message MsgNotNumeric() {
    return {u"عفوا .. يجب أن تدخل رقم فقط .", ErrorTitle(), MB_ICONERROR};
}

Message MsgGoldPriceFirst() {
    // 1 blank at the end.
    return {u"عفوا .. يجب إدخال سعر الجرام من الذهب أولا ", ErrorTitle(), MB_ICONERROR};
}

Message MsgExitReminder() {
    // 1 blank at the end.
    return {u"لاتنس أن تدعو لمن قام و ساهم بعمل هذا البرنامج ", Blanks(31) + u"تذكـير", MB_RIGHT};
}

// Shown when a calculation cannot be carried out because a number, typed or worked out, is
// beyond what the program can hold.
Message MsgNumberTooLarge() {
    return {u"عفوا .. الرقم كبير جدا ولا يمكن حسابه .", ErrorTitle(), MB_ICONERROR};
}

Message MsgSilverOnly(std::int64_t silverNisab) {
    return {PartialNisabText(u"    النصاب للفضة فقط =   ", silverNisab),
            u"نصاب المال حسب الفضة فقط", MB_RIGHT};
}

Message MsgGoldOnly(std::int64_t goldNisab) {
    return {PartialNisabText(u"  النصاب للذهب فقط =  ", goldNisab), u"نصاب المال حسب الذهب فقط",
            MB_RIGHT};
}

Message MsgAbout() {
    // Line 1 starts with 1 blank; line 7 ends with 2.
    return {
        EachLineEnded({
            u" هـذا البرنامج لجميع المسلمين .. قيمته هي الدعاء لمبرمجه في ظهر الغيب فقط .",
            BlankLine,
            u"من أرفق معه فيروس أو ملف تجسس متعمدا فأسأل الله أن ينتقم منه عاجلا و أن يفضح أمره .",
            BlankLine,
            Join({ProgramWebAddress, u" : موقع البرنامج في الأنترنت هو"}),
            BlankLine,
            u"لأي إستفسار أو ملا حظات نأمل مراسلتنا على العنوان التالي  ",
            BlankLine,
            Join({u"Email : ", ContactEmailAddress, Blanks(48)}),
            BlankLine,
        }),
        u"للتواصل", MB_RIGHT};
}

Message MsgNisabInfo() {
    return {EachLineEnded({
                u"نصاب المال من الذهب هو عشرون مثقال أو مايوازي قيمة (85)غرام منه بالنقد الحالي .",
                u"نصاب المال من الفضة هو مائتا درهم أي مايعادل قيمة (595)غراما منه بالنقد الحالي .",
                BlankLine,
                BlankLine,
                u"ملاحظه : لم أحدد النصاب في هذا البرنامج لأنه عام لجميع العملات وهي مختلفة في "
                u"أقيامها .",
                BlankLine,
                Join({Blanks(39), u"آمل التأكد من النصاب للمبالغ الصغيرة ."}),
                BlankLine,
            }),
            u"معلومــات عن نصـاب المــال", MB_RIGHT};
}

Message MsgWhatsNew() {
    // Items 6 and 7 end with 1 blank. The closing line has no CRLF after it; its last piece
    // starts with 2 blanks and ends with 1.
    std::u16string text = EachLineEnded({
        u"في هـذا الإصـدار تم إضـافة معلـومـات عن نصـاب المـال .",
        BlankLine,
        Join({Blanks(23), u"في الإصدارات القادمة سوف نضيف الآتي إن شـاء الله : -"}),
        BlankLine,
        u"1- شرح عن الزكاة و أحكامها و أهميتها و حكمها الشرعي و عقاب من لايؤديها .",
        u"2- حساب زكاة المال للسنين القادمة في حال رغبة معرفتها .",
        u"3- إضافة حساب زكاة الذهب الذي دار عليه الحول .",
        u"4- إضافة بعض الروابط لمواقع تحتوي على مواضيع تخص الزكاة .",
        u"5- إضافة بعض الفتاوى الخاصة بزكاة المال و الذهب .",
        u"6- إيضاح زكاة المال للديون و حسابه . ",
        u"7- رأي أحد العلماء بالمملكة العربية السعودية بالبرنامج و إيجازه له . ",
        BlankLine,
    });
    text += Join({Blanks(6), u"و", Blanks(5), u"في موقع Darvesto", Blanks(5), ProgramWebAddress,
                  u"  ترقبوا جديدنا على "});
    return {std::move(text), u"جـديدنـا", MB_RIGHT};
}

} // namespace zakat
