// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/label.h"

#include "window/fonts.h"

namespace zakat {

// Keeps a label's box in twips and puts off measuring its text until the label is visible: on a
// hidden label, setText and NarrowTo only mark the work as due, and showEvent does it.
Label::Label(QWidget* parent, const TwipsRect& rect, bool autoSize)
    : QLabel(parent)
    , twips_(rect)
    , autoSize_(autoSize) {
    Place(*this, twips_);
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Label::setText(const QString& caption) {
    QLabel::setText(caption);
    FitToText();
}

void Label::SetLeftTwips(float twips) {
    twips_.left = twips;
    Place(*this, twips_);
}

void Label::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    if (narrowDue_)
        Narrow();
    if (fitDue_)
        FitToText();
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

void Label::FitToText() {
    if (!autoSize_)
        return;
    // Qt already counts the label as visible inside showEvent, so the call made from there gets
    // past this test and measures.
    fitDue_ = !isVisible();
    if (fitDue_)
        return;
    const QSize size = sizeHint();
    twips_.width = static_cast<float>(size.width()) * TwipsPerPixel;
    twips_.height = static_cast<float>(size.height()) * TwipsPerPixel;
    Place(*this, twips_);
}

} // namespace zakat
