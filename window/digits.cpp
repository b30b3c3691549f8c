// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/digits.h"

namespace zakat {

namespace {

constexpr char16_t ArabicDecimalSeparator = u'\u066B';

char16_t Zero(DigitFamily family) {
    switch (family) {
    case DigitFamily::ArabicIndic:
        return u'\u0660';
    case DigitFamily::Persian:
        return u'\u06F0';
    case DigitFamily::Western:
        break;
    }
    return u'0';
}

bool IsWesternDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// A Western digit in the family; any other character as it is.
char16_t InFamily(char16_t c, DigitFamily family) {
    // The digits of each family follow one another in Unicode, so the distance from zero carries
    // over: '3' in ArabicIndic is U+0660 + 3 = U+0663.
    return IsWesternDigit(c) ? static_cast<char16_t>(Zero(family) + (c - u'0')) : c;
}

} // namespace

// Later digits do not count: a text that starts with a Persian digit and goes on in Western ones
// is Persian.
DigitFamily FamilyOf(const QString& typed) {
    for (const QChar c : typed) {
        const char16_t unit = c.unicode();
        if (IsWesternDigit(unit))
            return DigitFamily::Western;
        if (unit >= u'\u0660' && unit <= u'\u0669')
            return DigitFamily::ArabicIndic;
        if (unit >= u'\u06F0' && unit <= u'\u06F9')
            return DigitFamily::Persian;
    }
    return DigitFamily::Western;
}

QString InFamily(const QString& written, DigitFamily family, QChar decimalSeparator) {
    QString text = written;
    if (family == DigitFamily::Western)
        return text;
    // The separator is tested before the digits: with '.' given, "-2.5" in Persian becomes U+06F2,
    // U+066B, U+06F5 after an unchanged sign. The loop changes the copy, not the caller's text.
    for (QChar& c : text)
        c = c == decimalSeparator ? QChar(ArabicDecimalSeparator)
                                  : QChar(InFamily(c.unicode(), family));
    return text;
}

// Only digits change here; a '.' in the text would stay, as no separator is given.
Message InFamily(Message message, DigitFamily family) {
    for (char16_t& c : message.text)
        c = InFamily(c, family);
    return message;
}

} // namespace zakat
