// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace zakat {

// The picture at `resource`, read in the format its name ends in (".jpg", ".png"); null where it
// is missing or holds another. A reader left to guess loads every image plugin installed.
QImage ReadInNamedFormat(const QString& resource);

} // namespace zakat
