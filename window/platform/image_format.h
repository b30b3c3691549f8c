// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace zakat {

// The picture at `resource`, read in the one format its name ends in (".jpg" JPEG, ".png" PNG);
// null where the file is missing or holds another format. A reader left to guess, or asked for
// a format that no plugin claims by name (PNG, which Qt reads itself), would load every image
// plugin installed to ask each in turn.
QImage ReadInNamedFormat(const QString& resource);

} // namespace zakat
