// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/picture_box.h"

#include <QPainter>

namespace zakat {

PictureBox::PictureBox(QWidget* parent, const TwipsRect& rect, QColor background,
                       DeferredPicture picture)
    : QWidget(parent)
    , twips_(rect)
    , background_(background)
    , picture_(std::move(picture)) {
    Place(*this, twips_);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetTopTwips(float twips) {
    twips_.top = twips;
    Place(*this, twips_);
}

void PictureBox::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    picture_.Get(devicePixelRatioF());
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // At a scale between the pictures' two sizes the larger one is scaled down smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), background_);
    painter.drawPixmap(0, 0, picture_.Get(devicePixelRatioF()));
}

} // namespace zakat
