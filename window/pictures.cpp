// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/pictures.h"

#include "window/platform/image_format.h"

#include <QFile>
#include <QPixmapCache>

namespace zakat {
namespace {

// ":/background.jpg" gives ":/background@2x.jpg"; a name without a suffix gets "@2x" at its end.
QString TwiceTheSize(const QString& resource) {
    const qsizetype slash = resource.lastIndexOf(u'/');
    const qsizetype dot = resource.lastIndexOf(u'.');
    const qsizetype at = dot > slash ? dot : resource.size();
    return QString(resource).insert(at, QStringLiteral("@2x"));
}

QPixmap Read(const QString& resource) {
    return QPixmap::fromImage(ReadInNamedFormat(resource));
}

QPixmap Decode(const QString& resource, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        const QString dense = TwiceTheSize(resource);
        if (QFile::exists(dense)) {
            QPixmap picture = Read(dense);
            if (!picture.isNull()) {
                // Qt's reader takes the ratio from "@2x" in the name too, but not where
                // QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING is set; the pixels are twice as many
                // either way, so the ratio is set here.
                picture.setDevicePixelRatio(2.0);
                return picture;
            }
        }
    }
    QPixmap picture = Read(resource);
    picture.setDevicePixelRatio(1.0);
    return picture;
}

} // namespace

QPixmap LoadPicture(const QString& resource, qreal devicePixelRatio) {
    // The two exit buttons show one picture: the second shares the first one's pixels.
    const QString key =
        QStringLiteral("velmora:%1:%2").arg(resource, devicePixelRatio > 1.0 ? u"2x" : u"1x");
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = Decode(resource, devicePixelRatio);
    if (!picture.isNull())
        QPixmapCache::insert(key, picture);
    return picture;
}

QIcon LoadIcon(std::initializer_list<IconFile> files) {
    QIcon icon;
    for (const IconFile& file : files) {
        const QPixmap picture = LoadPicture(QString::fromLatin1(file.resource), 1.0);
        if (!picture.isNull() && picture.size() == QSize(file.size, file.size))
            icon.addPixmap(picture);
    }
    return icon;
}

DeferredPicture::DeferredPicture(QString resource)
    : resource_(std::move(resource)) {}

const QPixmap& DeferredPicture::Get(qreal devicePixelRatio) {
    if (!decoded_) {
        decoded_ = true;
        if (!resource_.isEmpty())
            picture_ = LoadPicture(resource_, devicePixelRatio);
    }
    return picture_;
}

} // namespace zakat
