// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace zakat {

void InstallFontSubstitutes() {
    // Arabic text runs wider and taller than in the fonts the window was designed in, so the
    // compact "UI" cuts of Noto stand in where a label has a fixed size; Amiri, a Naskh in the
    // tradition of the old Arabic type, stands in for Traditional Arabic, whose label sizes
    // itself.
    static const bool installed = [] {
        const QStringList sans{QStringLiteral("Noto Sans Arabic UI"),
                               QStringLiteral("Noto Sans Arabic"), QStringLiteral("DejaVu Sans")};
        const QStringList naskh{QStringLiteral("Noto Naskh Arabic UI"),
                                QStringLiteral("Noto Naskh Arabic"), QStringLiteral("DejaVu Sans")};
        const QStringList traditional{QStringLiteral("Amiri"), QStringLiteral("Noto Naskh Arabic"),
                                      QStringLiteral("DejaVu Serif")};
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
        QFont::insertSubstitutions(QStringLiteral("Tahoma"), sans);
        QFont::insertSubstitutions(QStringLiteral("System"), naskh);
        QFont::insertSubstitutions(QStringLiteral("Times New Roman"), naskh);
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
