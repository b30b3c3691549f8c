// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zakat {

// The text as a screen reader should say it (messages/speech.h), its numbers spoken with the
// words of the language in use.
QString SpokenText(const QString& text);

} // namespace zakat
