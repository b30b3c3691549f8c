// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/twips.h"

#include <QLabel>

namespace zakat {

// A transparent label. A self-sizing one takes the size of its text, keeping its left and top
// edges, each time it is shown; while it is shown, adjustSize() fits it to a new text. Labels
// measure their text only when they are about to be seen, so that the fonts of the labels
// hidden at start are not loaded before the window shows.
class Label final : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const TwipsRect& rect, bool autoSize);

    float LeftTwips() const { return left_; }
    void SetLeftTwips(float twips);

    // A label of fixed size whose box other controls partly cover: its face is narrowed until
    // the caption fits the room they leave, when it is first seen.
    void NarrowTo(int roomPixels);

    // A self-sizing label's size takes in the whole reach of its text's strokes as well as its
    // advance (see label.cpp).
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Narrow();
    void KeepStrokesInside();

    float left_;
    bool autoSize_;
    int room_ = -1; // pixels; -1: the whole box
    bool narrowDue_ = false;
    // Pixels down (up when negative) that the text is drawn: set as a fixed label is shown, and as
    // a self-sizing one measures itself.
    mutable int shift_ = 0;
};

} // namespace zakat
