// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/fonts.h"

#include <QFont>
#include <QStringList>

namespace zakat {

void InstallFontSubstitutes() {
    static const bool installed = [] {
        const QStringList sans{QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Sans"),
                               QStringLiteral("DejaVu Sans")};
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
        QFont::insertSubstitutions(QStringLiteral("Tahoma"), sans);
        QFont::insertSubstitutions(QStringLiteral("System"), sans);
        QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                                   {QStringLiteral("Noto Naskh Arabic"),
                                    QStringLiteral("Noto Serif"), QStringLiteral("DejaVu Serif")});
        QFont::insertSubstitutions(QStringLiteral("Traditional Arabic"),
                                   {QStringLiteral("Amiri"), QStringLiteral("Noto Naskh Arabic")});
        return true;
    }();
    (void)installed;
}

} // namespace zakat
