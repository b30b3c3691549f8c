// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/platform/font_substitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace zakat {

void InstallFontSubstitutes() {
    // First choice first, each for the room its captions have: MS Sans Serif (the boxes) the
    // compact UI cut, which keeps texts as wide as designed; System (the entry's captions) Homa,
    // narrow enough to clear the button beside the amount's; Times New Roman (the low price
    // captions) FreeSerif, whose tails stay inside; Traditional Arabic a Naskh, Amiri.
    static const bool installed = [] {
        const QStringList sans{QStringLiteral("Noto Sans Arabic UI"),
                               QStringLiteral("Noto Sans Arabic"), QStringLiteral("DejaVu Sans")};
        const QStringList system{QStringLiteral("Homa"), QStringLiteral("Noto Sans Arabic UI"),
                                 QStringLiteral("DejaVu Sans")};
        const QStringList serif{QStringLiteral("FreeSerif"), QStringLiteral("Noto Naskh Arabic UI"),
                                QStringLiteral("Noto Naskh Arabic")};
        const QStringList traditional{QStringLiteral("Amiri"), QStringLiteral("Noto Naskh Arabic"),
                                      QStringLiteral("FreeSerif")};
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
        QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("Noto Sans Arabic"),
                                                              QStringLiteral("Noto Sans Arabic UI"),
                                                              QStringLiteral("DejaVu Sans")});
        QFont::insertSubstitutions(QStringLiteral("System"), system);
        QFont::insertSubstitutions(QStringLiteral("Times New Roman"), serif);
        QFont::insertSubstitutions(QStringLiteral("Traditional Arabic"), traditional);
        return true;
    }();
    (void)installed;
}

QString InstalledFamily(const QString& designFamily) {
    InstallFontSubstitutes();
    const QStringList substitutes = QFont::substitutes(designFamily);
    if (substitutes.isEmpty())
        return designFamily;
    // Qt keeps substitutes in lower case; the font database has each family as it is spelt, with
    // " [foundry]" after it where two foundries make one.
    static const QStringList installed = QFontDatabase::families();
    for (const QString& substitute : substitutes) {
        for (const QString& entry : installed) {
            const QStringView family = QStringView(entry).left(entry.indexOf(u" ["));
            if (family.compare(substitute, Qt::CaseInsensitive) == 0)
                return family.toString();
        }
    }
    return substitutes.back();
}

} // namespace zakat
