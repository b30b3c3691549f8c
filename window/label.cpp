// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/label.h"

#include "window/fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace zakat {

namespace {

// Where the outlines of the text's letters and marks reach, from its baseline: the marks where
// the face's shaping puts them, which the font's metrics alone do not tell.
QRectF StrokesOf(const QFont& font, const QString& text) {
    QPainterPath outline;
    outline.addText(0, 0, font, text);
    return outline.boundingRect();
}

} // namespace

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

QSize Label::sizeHint() const {
    QSize size = QLabel::sizeHint();
    if (!autoSize_ || text().isEmpty())
        return size;
    // QLabel measures its text by its advance, in whole pixels. Some letters reach past it (the
    // tail of a final yeh or kaf, a stroke at the start of a line), and at a scale above 1 the
    // text is laid out at the screen's resolution, where the fractions that whole pixels round
    // away add up: either way the label would cut its last pixels off.
    const QRectF reach = QFontMetricsF(font()).boundingRect(text());
    const int advance = fontMetrics().horizontalAdvance(text());
    const int needed = static_cast<int>(std::ceil(reach.right())) -
                       std::min(0, static_cast<int>(std::floor(reach.left())));
    size.rwidth() += std::max(0, needed - advance);
    // And the marks above a letter (a superscript alef, the dots of a teh marbuta) may stand
    // higher than the face's line: the label grows by as much and draws its text that much
    // lower; strokes below the line grow it at the bottom.
    const QFontMetricsF metrics(font());
    const QRectF strokes = StrokesOf(font(), text());
    const qreal top = metrics.ascent() + strokes.top();
    const qreal bottom = metrics.ascent() + strokes.bottom();
    shift_ = top < 0 ? static_cast<int>(std::ceil(-top)) : 0;
    const int below = static_cast<int>(std::ceil(bottom)) - size.height();
    size.rheight() += shift_ + std::max(0, below);
    return size;
}

void Label::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    if (narrowDue_)
        Narrow();
    if (autoSize_)
        adjustSize();
    else
        KeepStrokesInside();
}

void Label::KeepStrokesInside() {
    // The text stands at the top of the box, as designed. Where its strokes would reach out of a
    // low box (the tall stroke of a gaf, a face whose line is deeper than its letters), it is
    // drawn higher or lower, just far enough for them to stay inside, as far as the box has room.
    shift_ = 0;
    if (text().isEmpty())
        return;
    const QFontMetricsF metrics(font());
    const QRectF reach = StrokesOf(font(), text());
    const qreal top = metrics.ascent() + reach.top();
    const qreal bottom = metrics.ascent() + reach.bottom();
    if (top < 0)
        shift_ = static_cast<int>(std::ceil(-top));
    else if (bottom > height())
        shift_ = -static_cast<int>(std::min(std::ceil(bottom - height()), std::floor(top)));
}

void Label::paintEvent(QPaintEvent* event) {
    if (shift_ == 0 || wordWrap()) {
        QLabel::paintEvent(event);
        return;
    }
    // A plain text as QLabel draws it, in the room its margin and indent leave on the edges its
    // alignment holds it to, moved by the shift.
    const Qt::LayoutDirection direction =
        text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const Qt::Alignment align = QStyle::visualAlignment(direction, alignment());
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    if (const int in = indent(); in > 0) {
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + in);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - in);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + in);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - in);
    }
    // Moved, the text leaves the room it is aligned in: it must not be cut at that room's edge,
    // only at the label's.
    const int flags =
        int(align) | Qt::TextDontClip |
        (direction == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    QPainter painter(this);
    style()->drawItemText(&painter, room.translated(0, shift_), flags, palette(), isEnabled(),
                          text(), foregroundRole());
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
