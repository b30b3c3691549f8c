// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/label.h"

#include "window/fonts.h"

namespace zakat {

Label::Label(QWidget* parent, const TwipsRect& rect, bool autoSize)
    : QLabel(parent)
    , left_(rect.left)
    , autoSize_(autoSize) {
    Place(*this, rect);
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Label::SetLeftTwips(float twips) {
    left_ = twips;
    const int x = TwipsToPixels(twips);
    if (x != this->x())
        move(x, y());
}

void Label::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    if (narrowDue_)
        Narrow();
    if (autoSize_)
        adjustSize();
}

void Label::NarrowTo(int roomPixels) {
    room_ = roomPixels;
    narrowDue_ = true;
    if (isVisible())
        Narrow();
}

void Label::Narrow() {
    narrowDue_ = false;
    setFont(NarrowedToFit(font(), text(), room_));
}

} // namespace zakat
