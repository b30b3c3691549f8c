// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/platform/font_substitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace zakat {

void InstallFontSubstitutes() {
    // Each design font maps to installed faces with Arabic letters, first choice first, each
    // chosen for the room its captions have in the window:
    // - MS Sans Serif, the boxes' font: Noto Sans Arabic UI, the compact cut, which keeps their
    //   texts as wide as the design has them.
    // - Tahoma, the panel's two notes, which size themselves: Noto Sans Arabic, a face apart.
    // - System, the entry's captions: Homa, narrow enough that the amount's caption stays clear
    //   of the button beside it, with its tails inside the labels.
    // - Times New Roman, the two price captions: FreeSerif, a Naskh whose letters, dots and tails
    //   stay within their low labels.
    // - Traditional Arabic, the note below the nisab, whose label sizes itself: Amiri, a Naskh.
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
