// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts of the window itself, outside its controls, in one place for a translator or a
// reviewer: its title, the name screen readers say for it, and the button of the message box.
// Those in Arabic are marked for translation; window/translation.h gives them in the language of
// the window.
// The controls' texts stand in their rows (window/layout.cpp); the texts of the messages
// themselves are in messages/catalogue.h. Each text is used as it stands.

#include "calc/translatable.h"
#include "window/version.h"

#include <string_view>

namespace zakat::texts {

// The title: the web address (messages/catalogue.h), 8 blanks, the program's name, 12 blanks and
// the version: the word, a blank and the number.
inline constexpr std::u16string_view ProgramName = u"Velmora";
//: Before the version's number, in the title and in the window's spoken name.
inline constexpr Translatable VersionWord = ZAKAT_TRANSLATABLE("zakat::Form1", "الإصدار");
inline constexpr std::u16string_view VersionNumber = u"" VELMORA_VERSION_MAJOR_MINOR;
inline constexpr int BlanksBeforeName = 8;
inline constexpr int BlanksBeforeVersion = 12;

// Between the parts of what screen readers say in one breath: the window's name and its version,
// a result and the next caption.
//: A comma and a blank, between the parts of what a screen reader says.
inline constexpr Translatable SpokenPartsSeparator = ZAKAT_TRANSLATABLE("zakat::Form1", "، ");

// The one button of the message box
//: The button that closes a message.
inline constexpr Translatable MessageBoxButton = ZAKAT_TRANSLATABLE("zakat::Form1", "موافق");

} // namespace zakat::texts
