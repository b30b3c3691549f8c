// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/platform/image_format.h"

#include <QByteArray>
#include <QImageReader>

namespace zakat {
namespace {

// The format that a picture's name gives; empty for a name this program never ships.
QByteArray FormatOf(const QString& resource) {
    if (resource.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive) ||
        resource.endsWith(QStringLiteral(".jpeg"), Qt::CaseInsensitive))
        return QByteArrayLiteral("jpeg");
    if (resource.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return QByteArrayLiteral("png");
    return {};
}

} // namespace

QImage ReadInNamedFormat(const QString& resource) {
    const QByteArray format = FormatOf(resource);
    if (format.isEmpty())
        return {};
    QImageReader reader(resource, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace zakat
