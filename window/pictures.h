// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <initializer_list>

namespace zakat {

// The picture at `resource` (":/background.jpg") for a screen of the given device pixel ratio.
// Above 1 it is the twin drawn at twice the pixels (":/background@2x.jpg"), where there is one,
// with a device pixel ratio of 2: Qt then draws it pixel for pixel at 2 and scales it down at
// 1.5, where an enlarged 1x picture would blur. Otherwise, and where no twin exists, it is the
// picture itself. Either way the picture lays out at the size of the 1x picture.
// It is read in the format its name gives (window/platform/image_format.h).
QPixmap LoadPicture(const QString& resource, qreal devicePixelRatio);

// An icon of the PNG files given with their sizes, each read as PNG.
struct IconFile {
    const char* resource;
    int size;
};
QIcon LoadIcon(std::initializer_list<IconFile> files);

// A picture that is decoded when it is first needed, not when its control is built: the
// pictures of a panel that starts hidden cost no time or memory before the window is shown.
class DeferredPicture {
public:
    explicit DeferredPicture(QString resource = {});

    // The picture for a screen of the given ratio, decoded on the first call; later calls give
    // the same picture.
    const QPixmap& Get(qreal devicePixelRatio);
    bool Decoded() const { return decoded_; }

private:
    QString resource_;
    QPixmap picture_;
    bool decoded_ = false;
};

} // namespace zakat
