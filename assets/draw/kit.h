// SPDX-License-Identifier: GPL-3.0-or-later
// The painting helpers every picture of the drawer shares: our own randomness and noise, colour
// mixing, canvases drawn at one or two device pixels to a logical pixel, soft shadows, text
// outlines and gold lettering.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QSize>
#include <QString>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

class QPainter;

namespace zakat::draw {

// Randomness and noise. Our own generator, so that the pictures do not change with the library.

class Random {
public:
    explicit Random(std::uint64_t seed)
        : state_(seed) {}

    std::uint64_t next() {
        // splitmix64
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31U);
    }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11U) * 0x1.0p-53; }
    double between(double low, double high) { return low + (high - low) * unit(); }

private:
    std::uint64_t state_;
};

// Smooth value noise on an integer lattice, summed over octaves.
class Noise {
public:
    explicit Noise(std::uint64_t seed) {
        Random random(seed);
        for (auto& v : values_) {
            v = random.unit();
        }
        for (std::size_t i = 0; i < perm_.size(); ++i) {
            perm_[i] = static_cast<std::uint8_t>(i);
        }
        for (std::size_t i = perm_.size() - 1; i > 0; --i) {
            std::swap(perm_[i], perm_[random.next() % (i + 1)]);
        }
    }

    // In [0, 1].
    double value(double x, double y) const {
        const double fx = std::floor(x);
        const double fy = std::floor(y);
        const int ix = static_cast<int>(fx);
        const int iy = static_cast<int>(fy);
        const double tx = smooth(x - fx);
        const double ty = smooth(y - fy);
        const double a = lattice(ix, iy);
        const double b = lattice(ix + 1, iy);
        const double c = lattice(ix, iy + 1);
        const double d = lattice(ix + 1, iy + 1);
        return std::lerp(std::lerp(a, b, tx), std::lerp(c, d, tx), ty);
    }

    // In [0, 1], about 0.5 on average.
    double fbm(double x, double y, int octaves) const {
        double sum = 0.0;
        double weight = 0.5;
        double total = 0.0;
        for (int i = 0; i < octaves; ++i) {
            sum += weight * value(x, y);
            total += weight;
            x = x * 2.03 + 17.1;
            y = y * 2.03 + 5.7;
            weight *= 0.5;
        }
        return sum / total;
    }

private:
    static double smooth(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }
    double lattice(int x, int y) const {
        const auto ux = static_cast<unsigned>(x) & 255U;
        const auto uy = static_cast<unsigned>(y) & 255U;
        return values_[perm_[(perm_[ux] + uy) & 255U]];
    }

    std::array<double, 256> values_{};
    std::array<std::uint8_t, 256> perm_{};
};

QColor mix(const QColor& a, const QColor& b, double t);

// A picture of `size` logical pixels drawn at `scale` device pixels to each: a painter on it works
// in logical pixels, so that one drawing serves both sizes.
QImage canvas(QSize size, int scale, QImage::Format format);

// The finished picture as plain pixels, for the file.
QImage pixels(QImage image);

// Where the texture of a device pixel is read, in logical pixels: the centre of a device pixel
// is read where the logical pixel it falls in is read at `scale` 1, so the texture lies at the
// same place in both sizes.
double textureAt(int device, int scale);

// A soft shadow: the alpha of `shape` blurred by a few box passes of `radius` device pixels.
QImage blurred(const QImage& shape, int radius);

// The outline of `text` in `font`, laid out and shaped as Qt lays out a line (right to left
// and joined for Arabic), with its left edge at 0 and its baseline at 0.
QPainterPath textPath(const QFont& font, const QString& text);

QFont font(const QString& family, double pixelSize, bool bold);

// Gold lettering: a soft shadow, a dark rim and a metallic fill banded from pale to deep gold.
void drawGoldText(QPainter& p, int scale, const QPainterPath& path, const QColor& rim,
                  double rimWidth, QPointF shadowOffset, double shadowAlpha);

} // namespace zakat::draw
