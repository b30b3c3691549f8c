// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Texts cross between the controls (QString) and the calculation core and the catalogue
// (UTF-16 std::u16string); both hold UTF-16 code units, so nothing is lost either way.

#include <QString>
#include <string_view>

namespace zakat {

inline QString Q(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

// A view of the text's code units; valid while the QString lives and is not changed.
inline std::u16string_view View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

} // namespace zakat
