// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/pictures.h"

namespace zakat {

QPixmap LoadPicture(const QString& resource, qreal) {
    return QPixmap(resource);
}

} // namespace zakat
