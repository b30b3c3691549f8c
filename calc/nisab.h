// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/translatable.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zakat {

inline constexpr double GoldNisabGrams = 85;
inline constexpr double SilverNisabGrams = 595;

// The tips a calculation leaves on the two price boxes: each of these, then the nisab by that
// metal (two blanks before the number).
//: The tip on the gold price box after a calculation; the gold nisab follows it.
inline constexpr Translatable GoldTipLabel =
    ZAKAT_TRANSLATABLE("Nisab", "حساب زكاة المال حسب غرام الذهب =  ");
//: The tip on the silver price box after a calculation; the silver nisab follows it.
inline constexpr Translatable SilverTipLabel =
    ZAKAT_TRANSLATABLE("Nisab", "حساب زكاة المال حسب غرام الفضة =  ");

// In the order in which they are tested. The two TooLarge cases: a nisab that cannot be formed
// as a whole number (the gold nisab is formed first, so it is the one reported when both fail).
enum class NisabCase { SilverOnly, GoldPriceFirst, GoldOnly, Both, GoldTooLarge, SilverTooLarge };

struct NisabOutcome {
    NisabCase kind = NisabCase::GoldPriceFirst;
    std::int64_t goldNisab = 0;   // GoldOnly, Both
    std::int64_t silverNisab = 0; // SilverOnly, Both
    std::u16string nisabText;     // Both: the lower of the two
    bool belowNisab = false;      // Both: the amount is positive and below the nisab
    std::u16string goldTip;       // Both
    std::u16string silverTip;     // Both
};

// A price is missing when its text is "" or a lone zero of one of the three digit families
// ("0", U+0660, U+06F0); any other text is a given price.
NisabOutcome CalculateNisab(std::u16string_view goldText, std::u16string_view silverText,
                            std::u16string_view amountText, char16_t decimalSeparator = u'.');

} // namespace zakat
