// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's own texts, in one place for a translator or a reviewer: the captions of its
// controls, the tips of the price boxes, the names that screen readers say, the title and the
// button of the message box. The texts of the messages themselves are in messages/catalogue.h.
// Each text is used as it stands: a blank at either end or two in the middle is part of it.
// Above each text: the control that shows it (window/layout.cpp places them) and its role.

#include "window/version.h"

#include <string_view>

namespace zakat::texts {

// Captions of the zakat entry.
// Label1, caption of the amount box
inline constexpr std::u16string_view AmountCaption = u" المبلغ المراد معرفة زكاته";
// Label2, caption of the years box
inline constexpr std::u16string_view YearsCaption = u"المدة بالسنين الماضية";
// Text2, the years box at start
inline constexpr std::u16string_view YearsAtStart = u"1";
// Label3, caption of the zakat box
inline constexpr std::u16string_view ZakatCaption = u"زكاة المبلغ الذي كتبته";
// Label4, caption of the remainder box
inline constexpr std::u16string_view RemainderCaption = u"الباقي بعد خصم الزكاة";
// Command1, button: calculate the zakat (two blanks in the middle)
inline constexpr std::u16string_view CalculateZakatCaption = u"إحسب  الزكاة";
// Command3, button: a new calculation
inline constexpr std::u16string_view NewCalculationCaption = u"حساب جديد";

// Captions of the rest of the window.
// Label6, above the verse of the background picture
inline constexpr std::u16string_view VerseCaption = u"قال تعالى";
// Command2, button: leave the program
inline constexpr std::u16string_view ExitCaption = u"خروج";
// Command4, button: about, and how to reach us
inline constexpr std::u16string_view AboutCaption = u"?";
// Command5, button: what the nisab is
inline constexpr std::u16string_view NisabInfoCaption = u"نِصاب المال";
// Command6, button: what is new
inline constexpr std::u16string_view WhatsNewCaption = u"ما الجديد ؟";
// Command7, button: open the nisab panel
inline constexpr std::u16string_view OpenPanelCaption = u"حساب النِصاب";

// Captions of the nisab panel.
// Label7, caption of the gold price box (two blanks after الذهب)
inline constexpr std::u16string_view GoldPriceCaption = u" سعر الغرام اليوم من الذهب  الخام هو ";
// Label12, caption of the silver price box
inline constexpr std::u16string_view SilverPriceCaption = u" سعر الغرام اليوم من الفضة الخام هو ";
// Command8, button: calculate the nisab
inline constexpr std::u16string_view CalculateNisabCaption = u"إحسب النصاب";
// Label8, before the nisab
inline constexpr std::u16string_view NisabIsCaption = u" النٍصاب هـو  ";
// Label10, below the nisab
inline constexpr std::u16string_view BelowNisabNote = u" ما دون هذا المبلغ لا زكاة عليه";
// Label11, the amount typed owes no zakat; slides in
inline constexpr std::u16string_view NoZakatNote = u"المبلغ الذي أدخلته حسب إدخالاتك لا زكاة عليه";

// Tips of the price boxes: the instructions, which opening the panel puts back in place of the
// tips a calculation of the nisab leaves (calc/nisab.cpp writes those).
// Text5, the gold price box
inline constexpr std::u16string_view GoldPriceTip =
    u"إكتب هنا سعر الغرام الواحد من الذهب الخالص لهذا اليوم";
// Text6, the silver price box
inline constexpr std::u16string_view SilverPriceTip =
    u"إكتب هنا سعر الغرام الواحد من الفضة الخالص لهذا اليوم";

// Names that screen readers say. A text box is named by the caption of its label; a button by
// its caption, and these by the texts here.
// Command9, the button that slides the panel away: a picture without a caption
inline constexpr std::u16string_view CloseButtonName = u"إغلاق حساب النِصاب";
// Command4, the "?" button: what it shows
inline constexpr std::u16string_view AboutButtonName = u"عن البرنامج وللتواصل";
// Picture1, the nisab panel: the name of what it does, as on the button that opens it
inline constexpr std::u16string_view PanelName = u"حساب النِصاب";

// The title: the web address (messages/catalogue.h), 8 blanks, the program's name, 12 blanks and
// the version.
inline constexpr std::u16string_view ProgramName = u"Velmora";
inline constexpr std::u16string_view VersionText = u"الإصدار " VELMORA_VERSION_MAJOR_MINOR;
inline constexpr int BlanksBeforeName = 8;
inline constexpr int BlanksBeforeVersion = 12;

// The window's name as screen readers say it: the program's name and its version, as in the
// title, with an Arabic comma between them and without the web address that leads the title.
inline constexpr std::u16string_view WindowName = u"Velmora، الإصدار " VELMORA_VERSION_MAJOR_MINOR;
// Between the parts of a result that screen readers announce (a value and the next caption).
inline constexpr std::u16string_view AnnouncedPartsSeparator = u"، ";

// The one button of the message box
inline constexpr std::u16string_view MessageBoxButton = u"موافق";

} // namespace zakat::texts
