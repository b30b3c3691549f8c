// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace zakat {

// The installed family a control's text is set in: the stand-in for the font the window was
// designed in (InstalledFamily), unless the translation into the language of the window names
// another face for that design font, one that is installed. A language whose letters the Arabic
// stand-ins lack, or set badly, names a face that has them; its translator chooses it, in the
// translation's "Fonts" texts, with no code.
QString FaceFor(const QString& designFamily);

// The font of the message boxes: the desktop's own, in the face the translation names for it
// where it names an installed one.
QFont MessageFont();

// The font narrowed just enough for the text to fit a room of the given width: the largest
// whole stretch up to 100 at which the text's advance is no wider than the room. Family, size
// and weight stay. A font in which the text already fits comes back unchanged; where even the
// narrowest stretch is too wide, the narrowest comes back.
QFont NarrowedToFit(QFont font, const QString& text, int roomPixels);

} // namespace zakat
