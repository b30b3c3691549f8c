// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/fonts.h"

#include "window/platform/font_substitutes.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>

namespace zakat {

namespace {

// The faces a translation may name, each by the text it translates: the fonts of the window's
// design, and the desktop's font, which the message boxes take. A translation that keeps a text
// as it stands keeps the face the Arabic window has.
//: The face for the texts designed in this font, in your language: the name of an installed font
//: family. Leave it as it stands to keep the face the Arabic window has.
[[maybe_unused]] constexpr const char* DesignFonts[] = {
    QT_TRANSLATE_NOOP("Fonts", "MS Sans Serif"), QT_TRANSLATE_NOOP("Fonts", "System"),
    QT_TRANSLATE_NOOP("Fonts", "Tahoma"), QT_TRANSLATE_NOOP("Fonts", "Times New Roman"),
    QT_TRANSLATE_NOOP("Fonts", "Traditional Arabic")};
//: The face for the message boxes, in your language: the name of an installed font family. Leave it
//: as it stands to keep the desktop's own font.
constexpr const char* MessagesFace = QT_TRANSLATE_NOOP("Fonts", "Desktop");

// The face the translation names for the text, when it names one that is installed.
QString NamedFace(const char* source) {
    const QString named = QCoreApplication::translate("Fonts", source);
    if (named == QString::fromUtf8(source) || !QFontDatabase::hasFamily(named))
        return {};
    return named;
}

} // namespace

QString FaceFor(const QString& designFamily) {
    const QString named = NamedFace(designFamily.toUtf8().constData());
    return named.isEmpty() ? InstalledFamily(designFamily) : named;
}

QFont MessageFont() {
    QFont font = QApplication::font();
    const QString named = NamedFace(MessagesFace);
    if (!named.isEmpty())
        font.setFamily(named);
    return font;
}

QFont NarrowedToFit(QFont font, const QString& text, int roomPixels) {
    const int fullAdvance = QFontMetrics(font).horizontalAdvance(text);
    // An empty text fits any room, even one that a neighbour has covered whole.
    if (fullAdvance <= std::max(roomPixels, 0))
        return font;
    constexpr int Narrowest = 1;
    constexpr int Full = 100;
    const auto fits = [&font, &text, roomPixels](int stretch) {
        font.setStretch(stretch);
        return QFontMetrics(font).horizontalAdvance(text) <= roomPixels;
    };
    // Each stretch measured is a font engine of its own, built once and kept by Qt, so the
    // search starts where the width scales to and takes single steps from there: two engines
    // where the face is narrowed by scaling, a few where it has narrower cuts of its own.
    int stretch = std::clamp(Full * roomPixels / fullAdvance, Narrowest, Full - 1);
    while (stretch > Narrowest && !fits(stretch))
        --stretch;
    while (stretch + 1 < Full && fits(stretch + 1))
        ++stretch;
    font.setStretch(stretch);
    return font;
}

} // namespace zakat
