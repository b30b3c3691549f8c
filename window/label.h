// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/twips.h"

#include <QLabel>

namespace zakat {

// A transparent label. A self-sizing one takes the size of its text, keeping its left and top
// edges. Labels measure their text when they are about to be seen, so that the fonts of the
// labels hidden at start are not loaded before the window shows.
class Label final : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const TwipsRect& rect, bool autoSize);

    // Sets the caption; a self-sizing label takes the size of the new text. (QLabel::setText,
    // which this hides, keeps the label's size.)
    void setText(const QString& caption);
    float LeftTwips() const { return twips_.left; }
    void SetLeftTwips(float twips);

    // A label of fixed size whose box other controls partly cover: its face is narrowed until
    // the caption fits the room they leave, when it is first seen.
    void NarrowTo(int roomPixels);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FitToText();
    void Narrow();

    TwipsRect twips_;
    bool autoSize_;
    bool fitDue_ = false;
    int room_ = -1; // pixels; -1: the whole box
    bool narrowDue_ = false;
};

} // namespace zakat
