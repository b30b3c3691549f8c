// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>

namespace zakat {

// A picture of the program's resources for a screen of the given device pixel ratio.
QPixmap LoadPicture(const QString& resource, qreal devicePixelRatio);

} // namespace zakat
