// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/nisab.h"

#include "calc/numeric_text.h"

namespace zakat {

namespace {

// Only the empty text and a lone zero count as no price. The zero may be of any of the three
// digit families, which are one for the user: an Arabic-Indic zero draws as a small dot, and a
// box holding it looks empty. ' 0', '00' or '0.0' are prices of 0.
bool IsMissingPrice(std::u16string_view text) {
    return text.empty() || text == u"0" || text == u"\u0660" || text == u"\u06F0";
}

std::optional<std::int64_t> NisabOf(std::u16string_view priceText, double grams,
                                    char16_t decimalSeparator) {
    return RoundToWhole(LeadingNumber(priceText, decimalSeparator) * grams);
}

} // namespace

NisabOutcome CalculateNisab(std::u16string_view goldText, std::u16string_view silverText,
                            std::u16string_view amountText, char16_t decimalSeparator) {
    NisabOutcome outcome;
    const bool goldMissing = IsMissingPrice(goldText);
    const bool silverMissing = IsMissingPrice(silverText);

    if (goldMissing && silverMissing) {
        outcome.kind = NisabCase::GoldPriceFirst;
        return outcome;
    }

    std::optional<std::int64_t> gold;
    if (!goldMissing) {
        gold = NisabOf(goldText, GoldNisabGrams, decimalSeparator);
        if (!gold) {
            outcome.kind = NisabCase::GoldTooLarge;
            return outcome;
        }
    }
    std::optional<std::int64_t> silver;
    if (!silverMissing) {
        silver = NisabOf(silverText, SilverNisabGrams, decimalSeparator);
        if (!silver) {
            outcome.kind = NisabCase::SilverTooLarge;
            return outcome;
        }
    }

    if (!gold) {
        outcome.kind = NisabCase::SilverOnly;
        outcome.silverNisab = *silver;
        return outcome;
    }
    if (!silver) {
        outcome.kind = NisabCase::GoldOnly;
        outcome.goldNisab = *gold;
        return outcome;
    }

    outcome.kind = NisabCase::Both;
    outcome.goldNisab = *gold;
    outcome.silverNisab = *silver;
    const std::int64_t nisab = *gold < *silver ? *gold : *silver;
    outcome.nisabText = WholeToText(nisab);
    const double amount = LeadingNumber(amountText, decimalSeparator);
    outcome.belowNisab = amount > 0 && LeadingNumber(outcome.nisabText, decimalSeparator) > amount;
    outcome.goldTip = Untranslated(GoldTipLabel) + WholeToText(*gold);
    outcome.silverTip = Untranslated(SilverTipLabel) + WholeToText(*silver);
    return outcome;
}

} // namespace zakat
