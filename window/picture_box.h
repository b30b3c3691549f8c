// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/pictures.h"
#include "window/twips.h"

#include <QWidget>

namespace zakat {

// A panel that shows a picture at its top-left corner over its background colour, and holds
// controls of its own. The picture is decoded when the panel is first shown, before anything of
// it is painted: a panel that starts hidden costs neither the time nor the memory until then.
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
