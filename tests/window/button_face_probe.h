// SPDX-License-Identifier: GPL-3.0-or-later
// Probes for button faces: a face rendered into an image at a device pixel ratio, the pixels
// found in it, the window's buttons as rows, and where a face's content may lie.
#pragma once

#include "window/button_face.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <string>
#include <tuple>

namespace zakat::testing {

// No button has this colour, so that the tests see where a button was painted.
inline constexpr QRgb Backdrop = 0xFF00FF00;
inline constexpr QRgb White = 0xFFFFFFFF;
inline constexpr QRgb Black = 0xFF000000;
inline constexpr QRgb MidGrey = 0xFF808080;
inline constexpr QRgb PictureRed = 0xFFFF0000;

inline const qreal Ratios[] = {1.0, 1.5, 2.0};

// The pixels of an area for which wanted(colour) holds: how many, and where.
struct Found {
    int count = 0;
    QRect bounds;
};

template <typename Wanted> Found Find(const QImage& image, const QRect& area, Wanted wanted) {
    Found found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (wanted(image.pixel(x, y)))
                ++found.count, found.bounds |= QRect(x, y, 1, 1);
    return found;
}

inline auto Is(QRgb colour) {
    return [colour](QRgb c) { return c == colour; };
}

// Each channel within tolerance of the target's.
inline auto Near(QRgb target, int tolerance) {
    return [=](QRgb c) {
        return std::abs(qRed(c) - qRed(target)) <= tolerance &&
               std::abs(qGreen(c) - qGreen(target)) <= tolerance &&
               std::abs(qBlue(c) - qBlue(target)) <= tolerance;
    };
}

struct Canvas {
    QImage image;
    QRect drawn; // the device pixels the button covers
};

inline Canvas Paint(QSize size, qreal ratio, const ButtonFace& face,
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
    return {image, Find(image, image.rect(), [](QRgb c) { return c != Backdrop; }).bounds};
}

// Inside the two-pixel edge, rounded outwards at any ratio.
inline QRect Inside(const Canvas& canvas, qreal ratio) {
    const int edge = 2 * static_cast<int>(std::ceil(ratio));
    return canvas.drawn.adjusted(edge, edge, -edge, -edge);
}

inline QPixmap RedPicture(qreal pictureRatio) {
    QPixmap picture(QSize(32, 32) * pictureRatio);
    picture.setDevicePixelRatio(pictureRatio);
    picture.fill(QColor::fromRgb(PictureRed));
    return picture;
}

// Where the caption's and the picture's ink may lie, in device pixels: the picture centred above
// the caption's line, the two centred together in the button; a pixel of margin around, and
// one more to the right and below for the etched copy and for a pressed button's shift.
inline QRect ContentBox(QSize size, qreal ratio, const ButtonFace& face, const QImage& device) {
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

struct FaceRow {
    const char* name;
    QSize size;
    QRgb colour;
    const char16_t* caption;
    bool picture;
    bool enabled;
};

// The window's buttons, at their sizes in pixels, each in its own colour.
inline const FaceRow FaceRows[] = {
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

// Test names from the parameters.
inline std::string Name(const FaceRow& row) {
    return row.name;
}
inline std::string Name(qreal ratio) {
    return ratio == 1.0 ? "1x" : ratio == 1.5 ? "1_5x" : "2x";
}
inline std::string Name(QPoint origin) {
    return origin.isNull() ? "atOrigin" : "offset";
}
inline std::string Name(int pictureRatio) {
    return "picture" + std::to_string(pictureRatio) + "x";
}
template <typename... Params> std::string Name(const std::tuple<Params...>& params) {
    return std::apply(
        [](const auto&... param) {
            std::string name;
            ((name += (name.empty() ? "" : "_") + Name(param)), ...);
            return name;
        },
        params);
}
inline const auto TestName = [](const auto& test) { return Name(test.param); };

inline ButtonFace FaceOf(const FaceRow& row) {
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

} // namespace zakat::testing
