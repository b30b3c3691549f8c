// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The conversions between the texts of the entry boxes and numbers. Every number the program
// handles arrives as a box's text and leaves as one, so these few rules decide what a user may
// type and what they see.
//
// Digits are '0'-'9', the Arabic-Indic digits U+0660-U+0669 and the extended Arabic-Indic
// digits U+06F0-U+06F9; output always uses '0'-'9'. The decimal separator is passed in (the
// locale's, read once by the window); the Arabic decimal separator U+066B is accepted as well
// on input. A separator that would be taken for part of a number (a digit, a sign, a blank,
// 'E', 'e', 'D', 'd') or is a control character or a lone surrogate cannot serve, and '.'
// stands in its place. Nothing here reads the process locale except LocaleDecimalSeparator().
//
// The texts are folded to ASCII and read by std::from_chars, and numbers are written by
// std::to_chars: both round correctly and involve no locale. A text of any length is read in
// time linear in its length.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zakat {

// True exactly when ToNumberStrict succeeds on the same text.
bool IsNumericText(std::u16string_view text, char16_t decimalSeparator = u'.');

// One number spelt in full: optional blanks (space, tab) around it, an optional sign, digits
// with at most one separator and at least one digit, an optional exponent ('E' or 'e',
// optional sign, digits). Empty on anything else. The nearest double; a well-formed text
// beyond the range of a double reads as +-infinity, one too small for it as zero.
std::optional<double> ToNumberStrict(std::u16string_view text, char16_t decimalSeparator = u'.');

// Drops every blank, tab and line feed, then reads the longest prefix that forms a number
// ('.', the given separator and U+066B all serve as the decimal point; exponents with 'E', 'e',
// 'D' or 'd'). Never fails: a text with no such prefix gives 0.
double LeadingNumber(std::u16string_view text, char16_t decimalSeparator = u'.');

// As C's "%.15G": 15 significant digits rounded to nearest, trailing zeros dropped, exponent
// form below 1E-04 and from 1E+15 on, negative zero as "0", the given decimal separator.
// Infinities and NaN, which the calculations never write, come out as "INF", "-INF", "NAN".
std::u16string NumberToText(double value, char16_t decimalSeparator = u'.');

// Nearest whole number, halfway to even; empty when the value is not finite or the rounded
// value lies outside the 64-bit range.
std::optional<std::int64_t> RoundToWhole(double value);

// Decimal digits with a leading '-' for negative values.
std::u16string WholeToText(std::int64_t value);

// The decimal separator of the C library's LC_NUMERIC, after setlocale(LC_NUMERIC, "");
// '.' where it cannot tell. The process's LC_NUMERIC is set back to what it was.
char16_t LocaleDecimalSeparator();

} // namespace zakat
