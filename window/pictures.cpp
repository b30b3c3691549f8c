// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/pictures.h"

#include <QFile>

namespace zakat {
namespace {

// ":/background.jpg" gives ":/background@2x.jpg"; a name without a suffix gets "@2x" at its end.
QString TwiceTheSize(const QString& resource) {
    const qsizetype slash = resource.lastIndexOf(u'/');
    const qsizetype dot = resource.lastIndexOf(u'.');
    const qsizetype at = dot > slash ? dot : resource.size();
    return QString(resource).insert(at, QStringLiteral("@2x"));
}

} // namespace

QPixmap LoadPicture(const QString& resource, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        const QString dense = TwiceTheSize(resource);
        if (QFile::exists(dense)) {
            QPixmap picture(dense);
            if (!picture.isNull()) {
                // Qt's reader takes the ratio from "@2x" in the name too, but not where
                // QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING is set; the pixels are twice as many
                // either way, so the ratio is set here.
                picture.setDevicePixelRatio(2.0);
                return picture;
            }
        }
    }
    QPixmap picture(resource);
    picture.setDevicePixelRatio(1.0);
    return picture;
}

} // namespace zakat
