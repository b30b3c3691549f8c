// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zakat {

inline constexpr double ZakatRatePercent = 2.5; // zakat per year, in percent of the amount
inline constexpr double NisabHintAmount = 2380; // below it the nisab information is shown first

enum class ZakatCase { AmountMissing, YearsMissing, TooLarge, Computed };

// The two entry boxes of the zakat calculation.
enum class ZakatEntry : std::uint8_t { Amount, Years };

struct ZakatOutcome {
    ZakatCase kind = ZakatCase::AmountMissing;
    // TooLarge only: the box whose text is too large. Years only when the years alone read as
    // too large; the amount when it does, or when neither alone does but the arithmetic on
    // them overflows.
    ZakatEntry atFault = ZakatEntry::Amount;
    bool belowHint = false;       // Computed only
    std::u16string zakatText;     // Computed only
    std::u16string remainderText; // Computed only
};

// The zakat of the amount over the given years, and what remains once it is paid. The texts
// are those of the amount box and the years box as they stand. TooLarge when any step of the
// arithmetic is not finite, so that no infinity or NaN reaches a box. A text that is not a
// number (the boxes never hold one) counts as missing.
ZakatOutcome CalculateZakat(std::u16string_view amountText, std::u16string_view yearsText,
                            char16_t decimalSeparator = u'.');

} // namespace zakat
