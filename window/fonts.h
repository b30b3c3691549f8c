// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace zakat {

// The font narrowed just enough for the text to fit a room of the given width: the largest
// whole stretch up to 100 at which the text's advance is no wider than the room. Family, size
// and weight stay. A font in which the text already fits comes back unchanged; where even the
// narrowest stretch is too wide, the narrowest comes back.
QFont NarrowedToFit(QFont font, const QString& text, int roomPixels);

} // namespace zakat
