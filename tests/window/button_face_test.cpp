// SPDX-License-Identifier: GPL-3.0-or-later
// Button faces rendered into images at device pixel ratios 1, 1.5 and 2 and read back pixel by
// pixel: the face in its exact colour, the edge, the focus mark, the disabled caption and the
// picture's place.
#include "window/button_face.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace {

using zakat::ButtonFace;

// No button has this colour, so that the tests see where a button was painted.
constexpr QRgb Backdrop = 0xFF00FF00;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb MidGrey = 0xFF808080;
constexpr QRgb PictureRed = 0xFFFF0000;

const qreal Ratios[] = {1.0, 1.5, 2.0};

std::string RatioName(qreal ratio) {
    return ratio == 1.0 ? "1x" : ratio == 1.5 ? "1_5x" : "2x";
}

struct Canvas {
    QImage image;
    QRect drawn; // the device pixels the button covers
};

Canvas Paint(QSize size, qreal ratio, const ButtonFace& face,
             Qt::LayoutDirection direction = Qt::RightToLeft, QPoint origin = {}) {
    const QSize extent = size + QSize(origin.x(), origin.y());
    QImage image(qCeil(extent.width() * ratio), qCeil(extent.height() * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Backdrop);
    {
        QPainter painter(&image);
        painter.setLayoutDirection(direction);
        zakat::PaintButtonFace(painter, QRect(origin, size), face);
    }
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != Backdrop) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    return {image, QRect(QPoint(left, top), QPoint(right, bottom))};
}

// Inside the two-pixel edge, rounded outwards at any ratio.
QRect Inside(const Canvas& canvas, qreal ratio) {
    const int edge = 2 * static_cast<int>(std::ceil(ratio));
    return canvas.drawn.adjusted(edge, edge, -edge, -edge);
}

QPixmap RedPicture(qreal pictureRatio) {
    QPixmap picture(QSize(32, 32) * pictureRatio);
    picture.setDevicePixelRatio(pictureRatio);
    picture.fill(QColor::fromRgb(PictureRed));
    return picture;
}

// Where the caption's and the picture's ink may lie, in device pixels: the picture centred above
// the caption's line, the two centred together in the button; a pixel of margin around, and
// one more to the right and below for the etched copy and for a pressed button's shift.
QRect ContentBox(QSize size, qreal ratio, const ButtonFace& face, const QImage& device) {
    const QFontMetricsF metrics(face.font, &device);
    const QSizeF picture = face.picture.isNull() ? QSizeF() : face.picture.deviceIndependentSize();
    const qreal line = face.caption.isEmpty() ? 0 : metrics.height();
    const qreal top = (size.height() - picture.height() - line) / 2;
    QRectF box(QPointF((size.width() - picture.width()) / 2, top), picture);
    if (!face.caption.isEmpty()) {
        const qreal baseline = top + picture.height() + metrics.ascent();
        const QRectF ink = metrics.tightBoundingRect(face.caption);
        const qreal advance = std::max(metrics.horizontalAdvance(face.caption), ink.width());
        box |= QRectF((size.width() - advance) / 2, baseline + ink.top(), advance, ink.height());
    }
    box.adjust(-1, -1, 2, 2);
    return QRect(QPoint(std::floor(box.left() * ratio), std::floor(box.top() * ratio)),
                 QPoint(std::ceil(box.right() * ratio), std::ceil(box.bottom() * ratio)));
}

// ---- The face in its colour -------------------------------------------------------------

struct FaceRow {
    const char* name;
    QSize size;
    QRgb colour;
    const char16_t* caption;
    bool picture;
    bool enabled;
};

// The window's buttons, at their sizes in pixels, each in its own colour.
const FaceRow FaceRows[] = {
    {"Command9", {49, 49}, 0xFF8080FF, u"", true, true},
    {"Command8", {73, 33}, 0xFF8080FF, u"إحسب النصاب", false, true},
    {"Command7", {73, 25}, 0xFF00C0C0, u"حساب النِصاب", false, true},
    {"Command6", {57, 25}, 0xFFFFC0FF, u"ما الجديد ؟", false, true},
    {"Command5", {65, 25}, 0xFF00C0C0, u"نِصاب المال", false, true},
    {"Command4", {25, 25}, 0xFF3A6EA5, u"?", false, true},
    {"Command3", {65, 25}, 0xFF00C0C0, u"حساب جديد", false, true},
    {"Command2", {57, 57}, 0xFFC0C0FF, u"خروج", true, true},
    {"Command1", {81, 33}, 0xFFC0C000, u"إحسب  الزكاة", false, false},
};

ButtonFace FaceOf(const FaceRow& row) {
    ButtonFace face;
    face.face = QColor::fromRgb(row.colour);
    face.caption = QString::fromUtf16(row.caption);
    if (row.picture)
        face.picture = RedPicture(1);
    face.enabled = row.enabled;
    // A caption smaller than the window's leaves face to read around it on the smallest buttons.
    face.font.setPixelSize(9);
    return face;
}

class FaceColourTest : public ::testing::TestWithParam<std::tuple<FaceRow, qreal, bool>> {};

TEST_P(FaceColourTest, EveryPixelInsideTheEdgeAndAwayFromTheContentIsTheColour) {
    const auto& [row, ratio, pressed] = GetParam();
    ButtonFace face = FaceOf(row);
    face.pressed = pressed;
    const Canvas canvas = Paint(row.size, ratio, face);
    const QRect inside = Inside(canvas, ratio);
    const QRect content = ContentBox(row.size, ratio, face, canvas.image);
    int checked = 0, wrong = 0;
    QRgb firstWrong = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (content.contains(x, y))
                continue;
            ++checked;
            const QRgb pixel = canvas.image.pixel(x, y);
            if (pixel != row.colour && wrong++ == 0)
                firstWrong = pixel;
        }
    EXPECT_EQ(wrong, 0) << "first wrong pixel #" << std::hex << firstWrong;
    // Enough of the face is left to see a gradient or a tint.
    EXPECT_GE(checked, inside.width() * inside.height() / 4);
}

INSTANTIATE_TEST_SUITE_P(Buttons, FaceColourTest,
                         ::testing::Combine(::testing::ValuesIn(FaceRows),
                                            ::testing::ValuesIn(Ratios), ::testing::Bool()),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) + "_" +
                                    RatioName(std::get<1>(test.param)) +
                                    (std::get<2>(test.param) ? "_pressed" : "");
                         });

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

class EdgeTest : public ::testing::TestWithParam<std::tuple<qreal, bool, QPoint>> {};

TEST_P(EdgeTest, TwoCrispRingsLightAboveAndLeftDarkBelowAndRightInvertedWhenPressed) {
    const auto& [ratio, pressed, origin] = GetParam();
    constexpr QRgb colour = 0xFF8080FF;
    const QSize size(73, 33);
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
        EXPECT_EQ(side.runs[0].colour, light ? White : Black) << std::hex << side.runs[0].colour;
        EXPECT_TRUE(light ? IsLightGrey(side.runs[1].colour) : IsDarkGrey(side.runs[1].colour))
            << std::hex << side.runs[1].colour;
    }

    // Crisp: no pixel of the button blends two of its colours.
    const QRgb allowed[] = {White, Black, sides[0].runs[1].colour, sides[2].runs[1].colour, colour};
    int blended = 0;
    for (int y = drawn.top(); y <= drawn.bottom(); ++y)
        for (int x = drawn.left(); x <= drawn.right(); ++x)
            blended += std::find(std::begin(allowed), std::end(allowed),
                                 canvas.image.pixel(x, y)) == std::end(allowed);
    EXPECT_EQ(blended, 0);
}

INSTANTIATE_TEST_SUITE_P(Ratios, EdgeTest,
                         ::testing::Combine(::testing::ValuesIn(Ratios), ::testing::Bool(),
                                            ::testing::Values(QPoint(0, 0), QPoint(5, 3))),
                         [](const auto& test) {
                             return RatioName(std::get<0>(test.param)) +
                                    (std::get<1>(test.param) ? "_pressed" : "_raised") +
                                    (std::get<2>(test.param).isNull() ? "" : "_offset");
                         });

// ---- The focus mark ---------------------------------------------------------------------

int Count(const QImage& image, const QRect& area, QRgb colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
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
    QRect mark;
    for (int y = 0; y < plain.image.height(); ++y)
        for (int x = 0; x < plain.image.width(); ++x)
            if (plain.image.pixel(x, y) != focused.image.pixel(x, y))
                mark |= QRect(x, y, 1, 1);
    ASSERT_FALSE(mark.isEmpty()) << "no focus mark";
    EXPECT_TRUE(inside.contains(mark));
    EXPECT_LE(mark.left() - inside.left(), 2 * unit);
    EXPECT_LE(mark.top() - inside.top(), 2 * unit);
    EXPECT_LE(inside.right() - mark.right(), 2 * unit);
    EXPECT_LE(inside.bottom() - mark.bottom(), 2 * unit);
    const QRect hollow = mark.adjusted(unit, unit, -unit, -unit);
    int within = 0;
    for (int y = hollow.top(); y <= hollow.bottom(); ++y)
        for (int x = hollow.left(); x <= hollow.right(); ++x)
            within += plain.image.pixel(x, y) != focused.image.pixel(x, y);
    EXPECT_EQ(within, 0) << "the mark is not a ring";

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
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) + "_" +
                                    RatioName(std::get<1>(test.param));
                         });

// ---- The disabled caption ---------------------------------------------------------------

bool IsNearGrey(QRgb c) {
    return std::abs(qRed(c) - 0x80) <= 0x10 && std::abs(qGreen(c) - 0x80) <= 0x10 &&
           std::abs(qBlue(c) - 0x80) <= 0x10;
}
// Mostly white: on the yellow face, white text or white mixed with the grey text's edge.
bool IsWhitish(QRgb c) {
    return qRed(c) >= 0xD8 && qGreen(c) >= 0xD8 && qBlue(c) >= 0xC0;
}
bool IsNearBlack(QRgb c) {
    return qRed(c) < 0x30 && qGreen(c) < 0x30 && qBlue(c) < 0x30;
}

int CountWhere(const QImage& image, const QRect& area, bool (*wanted)(QRgb)) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += wanted(image.pixel(x, y));
    return count;
}

QRect Bounds(const QImage& image, const QRect& area, bool (*wanted)(QRgb)) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (wanted(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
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

    EXPECT_GT(Count(disabled.image, inside, MidGrey), 0);
    EXPECT_GT(Count(disabled.image, inside, White), 0);
    // The white copy lies right of and below the grey text, sticking out beyond it there.
    const QRect grey = Bounds(disabled.image, inside, IsNearGrey);
    const QRect white = Bounds(disabled.image, inside, IsWhitish);
    EXPECT_GT(white.right(), grey.right());
    EXPECT_GT(white.bottom(), grey.bottom());
    EXPECT_EQ(CountWhere(disabled.image, inside, IsNearBlack), 0);
    // As much of the caption is drawn in grey as of the enabled one in black.
    EXPECT_GE(CountWhere(disabled.image, inside, IsNearGrey),
              CountWhere(enabled.image, inside, IsNearBlack) / 2);
}

INSTANTIATE_TEST_SUITE_P(Ratios, DisabledTest, ::testing::ValuesIn(Ratios),
                         [](const auto& test) { return RatioName(test.param); });

// ---- The picture ------------------------------------------------------------------------

bool IsRed(QRgb c) {
    return qRed(c) >= 0xF0 && qGreen(c) < 0x40 && qBlue(c) < 0x40;
}
bool IsInk(QRgb c) {
    return qRed(c) < 0x60 && qGreen(c) < 0x60 && qBlue(c) < 0x60;
}

class PictureTest : public ::testing::TestWithParam<std::tuple<qreal, qreal, bool>> {};

TEST_P(PictureTest, CentredAtItsOwnSizeAboveTheCaptionAndMovedWhenPressed) {
    const auto& [ratio, pictureRatio, captioned] = GetParam();
    const FaceRow& row = captioned ? FaceRows[7] : FaceRows[0]; // Command2, Command9
    ButtonFace face = FaceOf(row);
    face.picture = RedPicture(pictureRatio);
    const Canvas raised = Paint(row.size, ratio, face);
    face.pressed = true;
    const Canvas pressed = Paint(row.size, ratio, face);
    const QRect inside = Inside(raised, ratio);

    // Drawn at its device-independent size, 32 by 32.
    const QRect picture = Bounds(raised.image, inside, IsRed);
    EXPECT_NEAR(picture.width(), 32 * ratio, 1);
    EXPECT_NEAR(picture.height(), 32 * ratio, 1);
    const QRect& drawn = raised.drawn;
    EXPECT_LE(std::abs((picture.left() - drawn.left()) - (drawn.right() - picture.right())), 1);

    const qreal line = captioned ? QFontMetricsF(face.font, &raised.image).height() : 0;
    EXPECT_NEAR(picture.top(), (row.size.height() - 32 - line) / 2 * ratio, 1);
    const QRect caption = Bounds(raised.image, inside, IsInk);
    EXPECT_EQ(caption.isEmpty(), !captioned);
    if (captioned) {
        EXPECT_GT(caption.top(), picture.bottom());
    }

    // Pressed, picture and caption move one pixel right and down.
    const QRect movedPicture = Bounds(pressed.image, inside, IsRed);
    const int shift = movedPicture.left() - picture.left();
    EXPECT_GE(shift, static_cast<int>(std::floor(ratio)));
    EXPECT_LE(shift, static_cast<int>(std::ceil(ratio)));
    EXPECT_EQ(movedPicture, picture.translated(shift, shift));
    if (captioned) {
        EXPECT_EQ(Bounds(pressed.image, inside, IsInk), caption.translated(shift, shift));
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, PictureTest,
                         ::testing::Combine(::testing::ValuesIn(Ratios),
                                            ::testing::Values(1.0, 2.0), ::testing::Bool()),
                         [](const auto& test) {
                             return RatioName(std::get<0>(test.param)) + "_picture" +
                                    RatioName(std::get<1>(test.param)) +
                                    (std::get<2>(test.param) ? "_captioned" : "");
                         });

// ---- The caption's direction ------------------------------------------------------------

class DirectionTest : public ::testing::TestWithParam<qreal> {};

TEST_P(DirectionTest, TheCaptionIsCentredAndRunsInThePaintersDirection) {
    const qreal ratio = GetParam();
    // A neutral mark at the end stands at the line's end: its left in a right-to-left line.
    ButtonFace face;
    face.face = QColor::fromRgb(0xFFFFC0FF);
    face.caption = QStringLiteral("ما الجديد !");
    face.font.setPixelSize(9);
    const QSize size(120, 25);
    Canvas canvases[2];
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        const Canvas canvas = Paint(size, ratio, face, direction);
        QImage expected(canvas.image.size(), canvas.image.format());
        expected.setDevicePixelRatio(ratio);
        expected.fill(Backdrop);
        {
            QPainter painter(&expected);
            painter.setLayoutDirection(direction);
            painter.fillRect(QRect(QPoint(), size), face.face);
            painter.setFont(face.font);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(QPointF(), size), Qt::AlignCenter, face.caption);
        }
        const QRect inside = Inside(canvas, ratio);
        EXPECT_EQ(canvas.image.copy(inside), expected.copy(inside));
        canvases[direction == Qt::LeftToRight] = canvas;
    }
    const QRect inside = Inside(canvases[0], ratio);
    EXPECT_NE(canvases[0].image.copy(inside), canvases[1].image.copy(inside));
}

INSTANTIATE_TEST_SUITE_P(Ratios, DirectionTest, ::testing::ValuesIn(Ratios),
                         [](const auto& test) { return RatioName(test.param); });

} // namespace
