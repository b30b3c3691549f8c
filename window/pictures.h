// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <initializer_list>

namespace zakat {

// The picture at `resource` (":/background.jpg") for a screen of the given device pixel ratio:
// above 1, its twin at twice the pixels (":/background@2x.jpg") where there is one, which stays
// sharp where an enlarged picture would blur. Either way it lays out at the 1x picture's size.
QPixmap LoadPicture(const QString& resource, qreal devicePixelRatio);

// An icon of the PNG files given with their sizes, each read as PNG.
struct IconFile {
    const char* resource;
    int size;
};
QIcon LoadIcon(std::initializer_list<IconFile> files);

// A picture decoded when it is first needed, so that a hidden panel's costs nothing at start.
class DeferredPicture {
public:
    explicit DeferredPicture(QString resource = {});

    // Decoded on the first call, for that call's ratio.
    const QPixmap& Get(qreal devicePixelRatio);
    bool Decoded() const { return decoded_; }

private:
    QString resource_;
    QPixmap picture_;
    bool decoded_ = false;
};

} // namespace zakat
