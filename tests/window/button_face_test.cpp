// SPDX-License-Identifier: GPL-3.0-or-later
// Button faces rendered into images at device pixel ratios 1, 1.5 and 2 and read back pixel by
// pixel: the face in its exact colour, the edge, the focus mark, the disabled caption and the
// picture's place.
#include "button_face_probe.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace zakat::testing {
namespace {

// ---- The face in its colour -------------------------------------------------------------

class FaceColourTest : public ::testing::TestWithParam<std::tuple<FaceRow, qreal>> {};

TEST_P(FaceColourTest, EveryPixelInsideTheEdgeAndAwayFromTheContentIsTheColour) {
    const auto& [row, ratio] = GetParam();
    for (const bool pressed : {false, true}) {
        SCOPED_TRACE(pressed ? "pressed" : "raised");
        ButtonFace face = FaceOf(row);
        face.pressed = pressed;
        const Canvas canvas = Paint(row.size, ratio, face);
        const QRect inside = Inside(canvas, ratio);
        const QRect content = ContentBox(row.size, ratio, face, canvas.image);
        // The content blotted out in the face's colour, every pixel inside the edge is that colour.
        QImage face_only = canvas.image;
        face_only.setDevicePixelRatio(1);
        QPainter(&face_only).fillRect(content, QColor::fromRgb(row.colour));
        const Found wrong = Find(face_only, inside, [&](QRgb c) { return c != row.colour; });
        EXPECT_EQ(wrong.count, 0) << "first wrong pixel #" << std::hex
                                  << face_only.pixel(wrong.bounds.topLeft());
        // Enough of the face is left to see a gradient or a tint.
        const QRect blotted = content & inside;
        EXPECT_GE(inside.width() * inside.height() - blotted.width() * blotted.height(),
                  inside.width() * inside.height() / 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, FaceColourTest,
                         ::testing::Combine(::testing::ValuesIn(FaceRows),
                                            ::testing::ValuesIn(Ratios)),
                         TestName);

// ---- The edge ---------------------------------------------------------------------------

struct PixelRun {
    QRgb colour;
    int length;
};

// The runs of like pixels from (x, y) a step at a time, for count pixels.
std::vector<PixelRun> Runs(const QImage& image, int x, int y, int dx, int dy, int count) {
    std::vector<PixelRun> runs;
    for (int i = 0; i < count; ++i, x += dx, y += dy) {
        const QRgb pixel = image.pixel(x, y);
        if (runs.empty() || runs.back().colour != pixel)
            runs.push_back({pixel, 0});
        ++runs.back().length;
    }
    return runs;
}

bool IsGrey(QRgb c) {
    return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
}
bool IsLightGrey(QRgb c) {
    return IsGrey(c) && qRed(c) >= 0xC0 && c != White;
}
bool IsDarkGrey(QRgb c) {
    return IsGrey(c) && qRed(c) >= 0x40 && qRed(c) <= 0xA0;
}

class EdgeTest : public ::testing::TestWithParam<std::tuple<qreal, QPoint>> {};

TEST_P(EdgeTest, TwoCrispRingsLightAboveAndLeftDarkBelowAndRightInvertedWhenPressed) {
    const auto& [ratio, origin] = GetParam();
    constexpr QRgb colour = 0xFF8080FF;
    const QSize size(73, 33);
    for (const bool pressed : {false, true}) {
        SCOPED_TRACE(pressed ? "pressed" : "raised");
        ButtonFace face;
        face.face = QColor::fromRgb(colour);
        face.pressed = pressed;
        const Canvas canvas = Paint(size, ratio, face, Qt::RightToLeft, origin);

        // The button covers its own pixels, a whole number of device pixels either way.
        const QRect& drawn = canvas.drawn;
        const QRectF exact(QPointF(origin) * ratio, QSizeF(size) * ratio);
        EXPECT_LE(std::abs(drawn.left() - exact.left()), 0.5);
        EXPECT_LE(std::abs(drawn.top() - exact.top()), 0.5);
        EXPECT_LE(std::abs(drawn.right() + 1 - exact.right()), 0.5);
        EXPECT_LE(std::abs(drawn.bottom() + 1 - exact.bottom()), 0.5);

        struct Side {
            const char* name;
            std::vector<PixelRun> runs;
            bool lit; // top and left are lit on a raised button
        };
        const int midX = drawn.center().x(), midY = drawn.center().y();
        const int across = drawn.height() / 2, down = drawn.width() / 2;
        const Side sides[] = {
            {"top", Runs(canvas.image, midX, drawn.top(), 0, 1, across), true},
            {"left", Runs(canvas.image, drawn.left(), midY, 1, 0, down), true},
            {"bottom", Runs(canvas.image, midX, drawn.bottom(), 0, -1, across), false},
            {"right", Runs(canvas.image, drawn.right(), midY, -1, 0, down), false},
        };
        const int unit = sides[0].runs[0].length;
        EXPECT_GE(unit, static_cast<int>(std::floor(ratio)));
        EXPECT_LE(unit, static_cast<int>(std::ceil(ratio)));
        for (const Side& side : sides) {
            SCOPED_TRACE(side.name);
            ASSERT_EQ(side.runs.size(), 3u);
            EXPECT_EQ(side.runs[0].length, unit);
            EXPECT_EQ(side.runs[1].length, unit);
            EXPECT_EQ(side.runs[2].colour, colour);
            const bool light = side.lit != pressed;
            EXPECT_EQ(side.runs[0].colour, light ? White : Black)
                << std::hex << side.runs[0].colour;
            EXPECT_TRUE(light ? IsLightGrey(side.runs[1].colour) : IsDarkGrey(side.runs[1].colour))
                << std::hex << side.runs[1].colour;
        }

        // Crisp: no pixel of the button blends two of its colours.
        const QRgb allowed[] = {White, Black, sides[0].runs[1].colour, sides[2].runs[1].colour,
                                colour};
        EXPECT_EQ(Find(canvas.image, drawn,
                       [&](QRgb c) {
                           return std::find(std::begin(allowed), std::end(allowed), c) ==
                                  std::end(allowed);
                       })
                      .count,
                  0);
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, EdgeTest,
                         ::testing::Combine(::testing::ValuesIn(Ratios),
                                            ::testing::Values(QPoint(0, 0), QPoint(5, 3))),
                         TestName);

// ---- The focus mark ---------------------------------------------------------------------

// Black where the two images differ.
QImage Difference(const QImage& a, const QImage& b) {
    QImage difference(a.size(), QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            difference.setPixel(x, y, a.pixel(x, y) == b.pixel(x, y) ? White : Black);
    return difference;
}

class FocusTest : public ::testing::TestWithParam<std::tuple<FaceRow, qreal>> {};

TEST_P(FocusTest, ADottedRectangleInsideTheEdgeOnlyWhenFocused) {
    const auto& [row, ratio] = GetParam();
    ButtonFace face = FaceOf(row);
    const Canvas plain = Paint(row.size, ratio, face);
    face.focused = true;
    const Canvas focused = Paint(row.size, ratio, face);
    const QRect inside = Inside(focused, ratio);
    const int unit = static_cast<int>(std::ceil(ratio));

    // The mark is what focus adds: a ring of dots just inside the edge.
    const QImage added = Difference(plain.image, focused.image);
    const QRect mark = Find(added, added.rect(), Is(Black)).bounds;
    ASSERT_FALSE(mark.isEmpty()) << "no focus mark";
    EXPECT_TRUE(inside.contains(mark));
    EXPECT_LE(mark.left() - inside.left(), 2 * unit);
    EXPECT_LE(mark.top() - inside.top(), 2 * unit);
    EXPECT_LE(inside.right() - mark.right(), 2 * unit);
    EXPECT_LE(inside.bottom() - mark.bottom(), 2 * unit);
    EXPECT_EQ(Find(added, mark.adjusted(unit, unit, -unit, -unit), Is(Black)).count, 0)
        << "the mark is not a ring";

    // Each side dotted in the caption's colour: about half of it, in many separate dots.
    struct Side {
        const char* name;
        QPoint start, step;
        int length;
    };
    const Side sides[] = {
        {"top", mark.topLeft(), {1, 0}, mark.width()},
        {"bottom", mark.bottomLeft(), {1, 0}, mark.width()},
        {"left", mark.topLeft(), {0, 1}, mark.height()},
        {"right", mark.topRight(), {0, 1}, mark.height()},
    };
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name);
        int marked = 0, dots = 0;
        bool previous = false;
        for (int i = 0; i < side.length; ++i) {
            const QPoint p = side.start + side.step * i;
            const bool dot = focused.image.pixel(p) == Black;
            marked += dot;
            dots += dot && !previous;
            previous = dot;
        }
        EXPECT_GE(marked, side.length * 3 / 10);
        EXPECT_LE(marked, side.length * 7 / 10);
        EXPECT_GE(dots, side.length / (4 * unit));
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, FocusTest,
                         ::testing::Combine(::testing::ValuesIn(FaceRows),
                                            ::testing::ValuesIn(Ratios)),
                         TestName);

// ---- The disabled caption ---------------------------------------------------------------

// Mostly white: on the yellow face, white text or white mixed with the grey text's edge.
bool IsWhitish(QRgb c) {
    return qRed(c) >= 0xD8 && qGreen(c) >= 0xD8 && qBlue(c) >= 0xC0;
}

class DisabledTest : public ::testing::TestWithParam<qreal> {};

TEST_P(DisabledTest, TheCaptionIsEtchedGreyOnWhiteAndAsFullAsAnEnabledOne) {
    const qreal ratio = GetParam();
    const FaceRow& row = FaceRows[std::size(FaceRows) - 1]; // Command1
    ButtonFace face = FaceOf(row);
    ASSERT_FALSE(face.enabled);
    face.font = QFont(); // the window's, as the button has it
    const Canvas disabled = Paint(row.size, ratio, face);
    face.enabled = true;
    const Canvas enabled = Paint(row.size, ratio, face);
    const QRect inside = Inside(disabled, ratio);

    EXPECT_GT(Find(disabled.image, inside, Is(MidGrey)).count, 0);
    EXPECT_GT(Find(disabled.image, inside, Is(White)).count, 0);
    // The white copy lies right of and below the grey text, sticking out beyond it there.
    const Found grey = Find(disabled.image, inside, Near(MidGrey, 0x10));
    const QRect white = Find(disabled.image, inside, IsWhitish).bounds;
    EXPECT_GT(white.right(), grey.bounds.right());
    EXPECT_GT(white.bottom(), grey.bounds.bottom());
    EXPECT_EQ(Find(disabled.image, inside, Near(Black, 0x2F)).count, 0);
    // As much of the caption is drawn in grey as of the enabled one in black.
    EXPECT_GE(grey.count, Find(enabled.image, inside, Near(Black, 0x2F)).count / 2);
}

INSTANTIATE_TEST_SUITE_P(Ratios, DisabledTest, ::testing::ValuesIn(Ratios), TestName);

// ---- The picture ------------------------------------------------------------------------

const auto IsRed = Near(PictureRed, 0x3F);
const auto IsInk = Near(Black, 0x5F);

class PictureTest : public ::testing::TestWithParam<std::tuple<FaceRow, qreal, int>> {};

TEST_P(PictureTest, CentredAtItsOwnSizeAboveTheCaptionAndMovedWhenPressed) {
    const auto& [row, ratio, pictureRatio] = GetParam();
    const bool captioned = row.caption[0] != u'\0';
    ButtonFace face = FaceOf(row);
    face.picture = RedPicture(pictureRatio);
    const Canvas raised = Paint(row.size, ratio, face);
    face.pressed = true;
    const Canvas pressed = Paint(row.size, ratio, face);
    const QRect inside = Inside(raised, ratio);

    // Drawn at its device-independent size, 32 by 32.
    const QRect picture = Find(raised.image, inside, IsRed).bounds;
    EXPECT_NEAR(picture.width(), 32 * ratio, 1);
    EXPECT_NEAR(picture.height(), 32 * ratio, 1);
    const QRect& drawn = raised.drawn;
    EXPECT_LE(std::abs((picture.left() - drawn.left()) - (drawn.right() - picture.right())), 1);

    const qreal line = captioned ? QFontMetricsF(face.font, &raised.image).height() : 0;
    EXPECT_NEAR(picture.top(), (row.size.height() - 32 - line) / 2 * ratio, 1);
    const QRect caption = Find(raised.image, inside, IsInk).bounds;
    EXPECT_EQ(caption.isEmpty(), !captioned);
    if (captioned) {
        EXPECT_GT(caption.top(), picture.bottom());
    }

    // Pressed, picture and caption move one pixel right and down.
    const QRect movedPicture = Find(pressed.image, inside, IsRed).bounds;
    const int shift = movedPicture.left() - picture.left();
    EXPECT_GE(shift, static_cast<int>(std::floor(ratio)));
    EXPECT_LE(shift, static_cast<int>(std::ceil(ratio)));
    EXPECT_EQ(movedPicture, picture.translated(shift, shift));
    if (captioned) {
        EXPECT_EQ(Find(pressed.image, inside, IsInk).bounds, caption.translated(shift, shift));
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureTest,
                         ::testing::Combine(::testing::Values(FaceRows[0], FaceRows[7]),
                                            ::testing::ValuesIn(Ratios), ::testing::Values(1, 2)),
                         TestName);

// ---- The caption's direction ------------------------------------------------------------

// A caption of five tatweels and an exclamation mark: the tatweels are Arabic letters, drawn as a
// low stroke along the baseline, and the mark, which belongs to no direction, stands at the end of
// the line: left of the stroke in a right-to-left line, right of it in a left-to-right one. It is
// told from the stroke by its height. The line is centred in the button.
class DirectionTest : public ::testing::TestWithParam<qreal> {};

TEST_P(DirectionTest, TheCaptionIsCentredAndRunsInThePaintersDirection) {
    const qreal ratio = GetParam();
    ButtonFace face;
    face.face = QColor::fromRgb(0xFFFFC0FF);
    face.caption = QStringLiteral("ـــــ !");
    face.font.setPixelSize(18);
    const QSize size(120, 33);
    QImage images[2];
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        const Canvas canvas = Paint(size, ratio, face, direction);
        const QRect inside = Inside(canvas, ratio);
        // Each column's ink, and how high it reaches: the mark's columns, which reach high, and
        // the stroke's, which stay low, by their mean place.
        int left = -1, right = -1;
        double tallSum = 0, lowSum = 0;
        int tallCount = 0, lowCount = 0;
        int top = inside.bottom(), bottom = inside.top();
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const Found ink =
                Find(canvas.image, QRect(x, inside.top(), 1, inside.height()), Near(Black, 0x5F));
            if (ink.count == 0)
                continue;
            if (left < 0)
                left = x;
            right = x;
            top = std::min(top, ink.bounds.top());
            bottom = std::max(bottom, ink.bounds.bottom());
            const bool tall = ink.bounds.height() >= 6 * ratio;
            (tall ? tallSum : lowSum) += x;
            ++(tall ? tallCount : lowCount);
        }
        ASSERT_GE(left, 0) << "no caption";
        ASSERT_GT(tallCount, 0) << "no mark";
        ASSERT_GT(lowCount, 3 * tallCount) << "no stroke, or one as high as the mark";
        const double mark = tallSum / tallCount, stroke = lowSum / lowCount;
        if (direction == Qt::RightToLeft) {
            EXPECT_LT(mark, stroke) << "the mark is not left of the stroke";
        } else {
            EXPECT_GT(mark, stroke) << "the mark is not right of the stroke";
        }
        // Centred across the button and down it, within a pixel or two of side bearing.
        const qreal middle = canvas.drawn.left() + canvas.drawn.width() / 2.0;
        EXPECT_NEAR((left + right + 1) / 2.0, middle, 3 * ratio);
        EXPECT_GT(top - inside.top(), 2 * ratio);
        EXPECT_GT(inside.bottom() - bottom, 2 * ratio);
        images[direction == Qt::LeftToRight] = canvas.image;
    }
    EXPECT_NE(images[0], images[1]);
}

INSTANTIATE_TEST_SUITE_P(Ratios, DirectionTest, ::testing::ValuesIn(Ratios), TestName);

} // namespace
} // namespace zakat::testing
