// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>

namespace zakat {

// The picture at `resource` (":/background.jpg") for a screen of the given device pixel ratio.
// Above 1 it is the twin drawn at twice the pixels (":/background@2x.jpg"), where there is one,
// with a device pixel ratio of 2: Qt then draws it pixel for pixel at 2 and scales it down at
// 1.5, where an enlarged 1x picture would blur. Otherwise, and where no twin exists, it is the
// picture itself. Either way the picture lays out at the size of the 1x picture.
QPixmap LoadPicture(const QString& resource, qreal devicePixelRatio);

} // namespace zakat
