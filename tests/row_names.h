// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Names for the rows of value-parameterised tables, as CTest and a failure show them: a row's
// own name in camel case ("two years" gives "TwoYears"), or, for a row that is only a text, the
// text spelt out ("-1,5" with ',' as the separator gives "Minus1Comma5_SepComma"). GoogleTest
// takes letters, digits and '_' only. The standard library only, so that every test program
// can use it.

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace zakat::row_names {

// "no amount or years" gives "NoAmountOrYears"; "amount too large, no years" gives
// "AmountTooLargeNoYears"; a point between digits is spelt ("gold 0.0" gives "Gold0Point0").
inline std::string CamelCase(std::string_view name) {
    std::string out;
    bool upper = true;
    const auto digit = [&](std::size_t i) {
        return i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])) != 0;
    };
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const auto u = static_cast<unsigned char>(c);
        if (c == '.' && i > 0 && digit(i - 1) && digit(i + 1)) {
            out += "Point";
            continue;
        }
        if (std::isalnum(u) == 0) {
            upper = true;
            continue;
        }
        out += upper ? static_cast<char>(std::toupper(u)) : c;
        upper = false;
    }
    return out.empty() ? "Unnamed" : out;
}

// One character of a text in a test name.
inline std::string Spelt(char16_t c) {
    if (c < 0x80 && std::isalnum(static_cast<unsigned char>(c)) != 0)
        return std::string(1, static_cast<char>(c));
    switch (c) {
    case u'.':
        return "Point";
    case u',':
        return "Comma";
    case u'-':
        return "Minus";
    case u'+':
        return "Plus";
    case u' ':
        return "Blank";
    case u'\t':
        return "Tab";
    case u'\n':
        return "Lf";
    case u'\r':
        return "Cr";
    case u'$':
        return "Dollar";
    case u'&':
        return "Amp";
    case u'\u066B':
        return "ArabicPoint";
    case u'\u066C':
        return "ArabicThousands";
    default:
        break;
    }
    if (c >= u'\u0660' && c <= u'\u0669')
        return "Ar" + std::to_string(c - u'\u0660');
    if (c >= u'\u06F0' && c <= u'\u06F9')
        return "Ext" + std::to_string(c - u'\u06F0');
    char code[8];
    std::snprintf(code, sizeof code, "U%04X", static_cast<unsigned>(c));
    return code;
}

// The text spelt character by character, a run of more than three of one character as the
// character and its count ("0" 3000 times gives "0_x3000_"), then the separator where it is not
// '.'. A name longer than 60 characters is cut there and ends in the row's index, which keeps it
// unique.
inline std::string SpeltText(std::u16string_view text, char16_t separator, std::size_t index) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t run = 1;
        while (i + run < text.size() && text[i + run] == text[i])
            ++run;
        if (run > 3) {
            out += Spelt(text[i]) + "_x" + std::to_string(run) + "_";
        } else {
            for (std::size_t k = 0; k < run; ++k)
                out += Spelt(text[i]);
        }
        i += run;
    }
    if (out.empty())
        out = "Empty";
    if (separator != u'.')
        out += "_Sep" + Spelt(separator);
    constexpr std::size_t Longest = 60;
    if (out.size() > Longest)
        out = out.substr(0, Longest) + "_Row" + std::to_string(index);
    return out;
}

// A number as a test name: "-2.5" gives "Minus2Point5".
inline std::string SpeltNumber(double value, std::size_t index) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    std::u16string text;
    for (const char* c = buffer; *c != '\0'; ++c)
        text += static_cast<char16_t>(*c);
    return SpeltText(text, u'.', index);
}

} // namespace zakat::row_names
