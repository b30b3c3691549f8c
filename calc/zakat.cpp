// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/zakat.h"

#include "calc/numeric_text.h"

#include <cmath>
#include <optional>
#include <utility>

namespace zakat {

ZakatOutcome CalculateZakat(std::u16string_view amountText, std::u16string_view yearsText,
                            char16_t decimalSeparator) {
    ZakatOutcome outcome;
    // The boxes are emptied as soon as they hold anything but a number, so an unreadable text
    // should never arrive here; if one does, it is reported as the entry that is missing.
    const std::optional<double> amountRead =
        amountText.empty() ? std::nullopt : ToNumberStrict(amountText, decimalSeparator);
    if (!amountRead) {
        outcome.kind = ZakatCase::AmountMissing;
        return outcome;
    }
    const std::optional<double> yearsRead =
        yearsText.empty() ? std::nullopt : ToNumberStrict(yearsText, decimalSeparator);
    if (!yearsRead) {
        outcome.kind = ZakatCase::YearsMissing;
        return outcome;
    }

    const double amount = *amountRead;
    const double years = *yearsRead;
    const double rate = (amount * ZakatRatePercent) / 100;
    const double zakat = years * rate;
    std::u16string zakatText = NumberToText(zakat, decimalSeparator);
    // The remainder is taken from the zakat as written in its box, not from the product. The
    // written zakat always reads back; a finite zakat rounded up past the largest double
    // reads back as infinity and so makes the remainder infinite.
    const double remainder =
        amount - ToNumberStrict(zakatText, decimalSeparator).value_or(std::nan(""));
    if (!std::isfinite(amount) || !std::isfinite(years) || !std::isfinite(rate) ||
        !std::isfinite(zakat) || !std::isfinite(remainder)) {
        outcome.kind = ZakatCase::TooLarge;
        outcome.atFault =
            std::isfinite(amount) && !std::isfinite(years) ? ZakatEntry::Years : ZakatEntry::Amount;
        return outcome;
    }

    outcome.kind = ZakatCase::Computed;
    outcome.belowHint = amount < NisabHintAmount;
    outcome.zakatText = std::move(zakatText);
    outcome.remainderText = NumberToText(remainder, decimalSeparator);
    return outcome;
}

} // namespace zakat
