// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A text of the program that a translation may replace: the part of the program it belongs to
// (its context) and its Arabic, in UTF-8. The window looks each one up in the translation of the
// desktop's language (window/translation.h); everywhere else, and in every language without a
// translation, the Arabic stands exactly as it is.
//
// ZAKAT_TRANSLATABLE marks such a text where it is written. It needs nothing of Qt: the build
// tells lupdate to read it as Qt's QT_TRANSLATE_NOOP, so the text reaches the translation files
// with its context. A "//:" comment on the line above it reaches the translator too.

#include <functional>
#include <string>

namespace zakat {

struct Translatable {
    const char* context = "";
    const char* source = ""; // the Arabic, UTF-8
};

#define ZAKAT_TRANSLATABLE(context, source) (::zakat::Translatable{context, source})

// The Arabic of the text, in UTF-16 as the controls hold it.
std::u16string Untranslated(const Translatable& text);

// Gives a text in the user's language. An empty one keeps the Arabic.
using Translator = std::function<std::u16string(const Translatable&)>;

// The text through the translator, or its Arabic when the translator is empty.
std::u16string Translated(const Translator& translator, const Translatable& text);

} // namespace zakat
