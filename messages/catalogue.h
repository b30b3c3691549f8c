// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Everything the program tells the user in a message box: text, title and style. The texts are
// fixed and are kept here exactly, every blank and tatweel included; they are in logical
// (reading) order.

#include <cstdint>
#include <string>
#include <string_view>

namespace zakat {

// Message box style flags, with the values the program has always used for them.
inline constexpr std::uint32_t MB_RIGHT = 0x80000;
inline constexpr std::uint32_t MB_ICONINFORMATION = 0x40;
inline constexpr std::uint32_t MB_ICONERROR = 0x10;

inline constexpr std::u16string_view ProgramWebAddress = u"www.velmora.example";
inline constexpr std::u16string_view ContactEmailAddress = u"contact@velmora.example";
inline constexpr std::u16string_view CRLF = u"\r\n";
inline constexpr std::u16string_view BlankLine = u"                                    "; // 36

struct Message {
    std::u16string text;
    std::u16string title;
    std::uint32_t style = 0;

    bool operator==(const Message&) const = default;
};

Message MsgAmountMissing();
Message MsgYearsMissing();
Message MsgNotNumeric();
Message MsgGoldPriceFirst();
Message MsgExitReminder();
// For a calculation whose numbers, typed or worked out, lie beyond what the program can hold.
Message MsgNumberTooLarge();
// The two partial nisab results, for when only one gram price is given. The nisab is written in
// decimal digits, with a '-' before a negative value.
Message MsgSilverOnly(std::int64_t silverNisab);
Message MsgGoldOnly(std::int64_t goldNisab);
// The three information texts; MsgAbout carries the program's web and contact addresses,
// MsgWhatsNew the web address.
Message MsgAbout();
Message MsgNisabInfo();
Message MsgWhatsNew();

} // namespace zakat
