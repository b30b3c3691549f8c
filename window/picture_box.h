// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/pictures.h"
#include "window/twips.h"

#include <QWidget>

namespace zakat {

// A panel: a picture at its top-left corner over its background colour, and controls of its own.
// The picture is decoded when the panel is first shown.
class PictureBox final : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const TwipsRect& rect, QColor background, DeferredPicture picture);

    float TopTwips() const { return twips_.top; }
    void SetTopTwips(float twips);
    bool PictureDecoded() const { return picture_.Decoded(); }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TwipsRect twips_;
    QColor background_;
    DeferredPicture picture_;
};

} // namespace zakat
