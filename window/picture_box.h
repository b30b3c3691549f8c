// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/twips.h"

#include <QPixmap>
#include <QWidget>

namespace zakat {

// A panel that shows a picture at its top-left corner over its background colour, and holds
// controls of its own.
class PictureBox final : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const TwipsRect& rect, QColor background, QPixmap picture);

    float TopTwips() const { return twips_.top; }
    void SetTopTwips(float twips);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TwipsRect twips_;
    QColor background_;
    QPixmap picture_;
};

} // namespace zakat
