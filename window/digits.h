// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The digits a user types the numbers in, and the results written back in them. The
// calculation writes its numbers in Western digits; the window shows each in the family of the
// text it comes from, so that someone who types "١٠٠٠٠" reads "٢٥٠". Every family reads back:
// the entry boxes take all three, and U+066B as the decimal separator.

#include "messages/catalogue.h"

#include <QString>
#include <cstdint>

namespace zakat {

enum class DigitFamily : std::uint8_t {
    Western,     // 0-9
    ArabicIndic, // U+0660-U+0669
    Persian,     // U+06F0-U+06F9, the extended Arabic-Indic digits
};

// The family of the first digit in the text; Western when it has none.
DigitFamily FamilyOf(const QString& typed);

// A number as the calculation writes it ('0'-'9', the given decimal separator, a sign, an
// exponent) in the family's digits. The two Arabic families take the Arabic decimal separator
// U+066B; everything else stays as it is, and Western digits give the text unchanged.
QString InFamily(const QString& written, DigitFamily family, QChar decimalSeparator);

// A message whose text carries whole numbers, with its digits in the family.
Message InFamily(Message message, DigitFamily family);

} // namespace zakat
