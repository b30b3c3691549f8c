// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The language of the program's texts. They are written in Arabic; a translation, one file a
// language (translations/velmora_<language>.ts, compiled by the build and built into the program),
// puts them into another. The desktop's languages choose: in the order it gives them
// (QLocale::uiLanguages(): LANGUAGE, then LC_ALL, LC_MESSAGES or LANG), the first that is
// Arabic or has a translation wins, and Arabic when none does. A new file is a new language:
// nothing here names one.

#include "calc/translatable.h"

#include <QString>
#include <QStringList>

class QTranslator;

namespace zakat {

// The language the texts are shown in for a desktop with these languages: "ar", or the name of
// a translation file's language ("fa" for velmora_fa.ts).
QString ProgramLanguage(const QStringList& desktopLanguages);

// Loads the program's translation into the language; false for Arabic and for a language the
// program has no translation for, which leave the translator empty.
bool LoadProgramTranslation(QTranslator& translator, const QString& language);

// Installs on the application the program's translation into the language and Qt's own texts
// (a text box's context menu) in it, where Qt ships them, in place of any installed before.
// In Arabic the program's texts stay as they are written.
void UseLanguage(const QString& language);

// The language in use: "ar" until UseLanguage chooses another.
QString LanguageInUse();

// The text in the language in use.
QString Tr(const Translatable& text);

// The same for the layers without Qt (the message catalogue).
Translator ApplicationTranslator();

} // namespace zakat
