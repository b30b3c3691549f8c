// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Everything the program tells the user in a message box: text, title and style. The texts are
// fixed and are kept here exactly, every blank and tatweel included; they are in logical
// (reading) order. Each piece of Arabic is marked for translation (calc/translatable.h): a
// catalogue made with a translator gives every message in the user's language, composed in the
// same way, with the same blanks, blank lines and line ends around the translated pieces.

#include "calc/translatable.h"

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

// The messages in Arabic, as the catalogue without a translator gives them.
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

// The same messages, each piece of Arabic put through the translator first. Without a
// translator, each function gives what the function of the same name above gives.
class MessageCatalogue {
public:
    MessageCatalogue() = default;
    explicit MessageCatalogue(Translator translator);

    Message MsgAmountMissing() const;
    Message MsgYearsMissing() const;
    Message MsgNotNumeric() const;
    Message MsgGoldPriceFirst() const;
    Message MsgExitReminder() const;
    Message MsgNumberTooLarge() const;
    Message MsgSilverOnly(std::int64_t silverNisab) const;
    Message MsgGoldOnly(std::int64_t goldNisab) const;
    Message MsgAbout() const;
    Message MsgNisabInfo() const;
    Message MsgWhatsNew() const;

private:
    std::u16string T(const Translatable& text) const;

    Translator translator_;
};

} // namespace zakat
