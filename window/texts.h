// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts of the window itself, outside its controls, in one place for a translator or a
// reviewer: its title, the name screen readers say for it, and the button of the message box.
// The controls' texts stand in their rows (window/layout.cpp); the texts of the messages
// themselves are in messages/catalogue.h. Each text is used as it stands.

#include "window/version.h"

#include <string_view>

namespace zakat::texts {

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
