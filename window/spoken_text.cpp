// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/spoken_text.h"

#include "messages/speech.h"
#include "window/text.h"
#include "window/translation.h"

namespace zakat {

// Runs SpeechText over a view of the text, with its words looked up through Tr.
QString SpokenText(const QString& text) {
    return Q(SpeechText(View(text), ApplicationTranslator()));
}

} // namespace zakat
