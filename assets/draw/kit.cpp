// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace zakat::draw {

// Clamping t lets callers pass raw noise arithmetic: the background's (f - 0.3) * 2.4 is negative
// for f below 0.3 and then gives plain a. The alpha of a and b is not carried over; the result is
// opaque.
QColor mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(std::lerp(a.redF(), b.redF(), t)),
                            static_cast<float>(std::lerp(a.greenF(), b.greenF(), t)),
                            static_cast<float>(std::lerp(a.blueF(), b.blueF(), t)));
}

// The pixels start uninitialised, so the caller must fill the image or set every pixel before
// painting blends with it.
QImage canvas(QSize size, int scale, QImage::Format format) {
    QImage image(size * scale, format);
    image.setDevicePixelRatio(scale);
    return image;
}

// Only the ratio changes, nothing is resampled: a 450-pixel canvas at scale 2 stays 900 device
// pixels wide.
QImage pixels(QImage image) {
    image.setDevicePixelRatio(1.0);
    return image;
}

// At scale 1 pixel 3 reads 3.0; at scale 2 its two halves, 6 and 7, read 2.75 and 3.25, evenly
// about the same place.
double textureAt(int device, int scale) {
    return (device + 0.5) / scale - 0.5;
}

QImage blurred(const QImage& shape, int radius) {
    QImage in = shape.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = in.width();
    const int h = in.height();
    std::vector<double> a(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            a[static_cast<std::size_t>(y * w + x)] = qAlpha(in.pixel(x, y));
        }
    }
    std::vector<double> tmp(a.size());
    auto at = [w](int x, int y) { return static_cast<std::size_t>(y * w + x); };
    // Each pass averages along rows into tmp, then down columns back into a, which costs far less
    // than a square window. Three box passes come close to a Gaussian. With radius 2, one pass
    // spreads a lone 255 along its row as five values of 51.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                double s = 0.0;
                for (int k = -radius; k <= radius; ++k) {
                    // Beyond the border the edge pixel repeats, so the divisor stays 2 * radius +
                    // 1 everywhere.
                    s += a[at(std::clamp(x + k, 0, w - 1), y)];
                }
                tmp[at(x, y)] = s / (2 * radius + 1);
            }
        }
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                double s = 0.0;
                for (int k = -radius; k <= radius; ++k) {
                    s += tmp[at(x, std::clamp(y + k, 0, h - 1))];
                }
                a[at(x, y)] = s / (2 * radius + 1);
            }
        }
    }
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    // Keeps the logical size, so a painter draws the shadow at the scale of its shape.
    out.setDevicePixelRatio(in.devicePixelRatio());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int alpha = std::clamp(static_cast<int>(std::lround(a[at(x, y)])), 0, 255);
            out.setPixel(x, y, qRgba(0, 0, 0, alpha));
        }
    }
    return out;
}

QPainterPath textPath(const QFont& font, const QString& text) {
    QPainterPath path;
    path.addText(0.0, 0.0, font, text);
    // Only x is shifted; y stays relative to the baseline, which callers use to place lines.
    return path.translated(-path.boundingRect().left(), 0.0);
}

QFont font(const QString& family, double pixelSize, bool bold) {
    QFont f(family);
    f.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void drawGoldText(QPainter& p, int scale, const QPainterPath& path, const QColor& rim,
                  double rimWidth, QPointF shadowOffset, double shadowAlpha) {
    const QRectF box = path.boundingRect();
    {
        const int margin = 8;
        const QRect area = box.toAlignedRect().adjusted(-margin, -margin, margin, margin);
        QImage shape = canvas(area.size(), scale, QImage::Format_ARGB32_Premultiplied);
        shape.fill(Qt::transparent);
        QPainter sp(&shape);
        sp.setRenderHint(QPainter::Antialiasing);
        // The offset is applied inside the shadow image, so the image itself is drawn at area's
        // unshifted corner.
        sp.translate(-area.topLeft() + shadowOffset);
        sp.setPen(QPen(Qt::black, rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        sp.setBrush(Qt::black);
        sp.drawPath(path);
        sp.end();
        p.save();
        p.setOpacity(shadowAlpha);
        // The radius counts device pixels, so it grows with scale to keep the same softness.
        p.drawImage(area.topLeft(), blurred(shape, 2 * scale));
        p.restore();
    }
    QLinearGradient gold(box.topLeft(), box.bottomLeft());
    gold.setColorAt(0.00, QColor(0xFF, 0xF6, 0xC4));
    gold.setColorAt(0.30, QColor(0xF7, 0xD0, 0x5A));
    gold.setColorAt(0.55, QColor(0xD0, 0x98, 0x1E));
    gold.setColorAt(0.75, QColor(0xF2, 0xC6, 0x48));
    gold.setColorAt(1.00, QColor(0xB0, 0x78, 0x10));
    p.save();
    p.setPen(QPen(rim, rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The stroke straddles the outline and the gold fill then covers its inner half, so a rimWidth
    // of 2.0 shows about 1 pixel outside the letters.
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(path);
    p.restore();
}

} // namespace zakat::draw
