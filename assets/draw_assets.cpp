// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture that ships with Velmora: the window background, the nisab panel, the exit
// picture of the two exit buttons and the money-bag icon. The output is committed; run this only
// to draw them anew:  velmora_draw_assets <folder>
//
// Everything is drawn from code with a fixed seed, so the same fonts give the same files. The
// Arabic texts are set in Amiri (Debian's fonts-hosny-amiri); the program refuses to draw when
// that font is missing rather than writing pictures in a fallback font.
//
// The window's pictures come twice: at their own size and, with "@2x" in the name, at twice the
// pixels for screens scaled by 1.5 or 2. The larger ones are the same drawing made at double
// resolution (every shape, text and texture lies at the same place of the picture), not an
// enlargement; only the exit picture, which is pixel art, is enlarged, by whole pixels.
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QString>
#include <QTextStream>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// ---------------------------------------------------------------------------------------------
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

QColor mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(std::lerp(a.redF(), b.redF(), t)),
                            static_cast<float>(std::lerp(a.greenF(), b.greenF(), t)),
                            static_cast<float>(std::lerp(a.blueF(), b.blueF(), t)));
}

// A picture of `size` logical pixels drawn at `scale` device pixels to each: a painter on it works
// in logical pixels, so that one drawing serves both sizes.
QImage canvas(QSize size, int scale, QImage::Format format) {
    QImage image(size * scale, format);
    image.setDevicePixelRatio(scale);
    return image;
}

// The finished picture as plain pixels, for the file.
QImage pixels(QImage image) {
    image.setDevicePixelRatio(1.0);
    return image;
}

// Where the texture of a device pixel is read, in logical pixels: the centre of a device pixel
// is read where the logical pixel it falls in is read at `scale` 1, so the texture lies at the
// same place in both sizes.
double textureAt(int device, int scale) {
    return (device + 0.5) / scale - 0.5;
}

// A soft shadow: the alpha of `shape` blurred by a few box passes of `radius` device pixels.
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
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                double s = 0.0;
                for (int k = -radius; k <= radius; ++k) {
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
    out.setDevicePixelRatio(in.devicePixelRatio());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int alpha = std::clamp(static_cast<int>(std::lround(a[at(x, y)])), 0, 255);
            out.setPixel(x, y, qRgba(0, 0, 0, alpha));
        }
    }
    return out;
}

// The outline of `text` in `font`, laid out and shaped as Qt lays out a line (right to left
// and joined for Arabic), with its left edge at 0 and its baseline at 0.
QPainterPath textPath(const QFont& font, const QString& text) {
    QPainterPath path;
    path.addText(0.0, 0.0, font, text);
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

// Gold lettering: a soft shadow, a dark rim and a metallic fill banded from pale to deep gold.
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
        sp.translate(-area.topLeft() + shadowOffset);
        sp.setPen(QPen(Qt::black, rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        sp.setBrush(Qt::black);
        sp.drawPath(path);
        sp.end();
        p.save();
        p.setOpacity(shadowAlpha);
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
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(path);
    p.restore();
}

// ---------------------------------------------------------------------------------------------
// The window background, 450 x 450 logical pixels. The window shows its top 448 x 357 pixels. The
// labels of the window stand on it with dark blue and olive text, so everything below the band
// stays light and quiet; the band, the title and the address keep to the places no control covers.

// The web address of the program, as the window caption and the about text give it.
const QString webAddress = u"www.velmora.example"_s;

QImage drawBackground(int scale) {
    constexpr int size = 450;
    QImage image = canvas(QSize(size, size), scale, QImage::Format_RGB32);
    // Marble by warped noise: the noise is read at a place moved by noise, twice over, which
    // draws it out into the long folded streaks of polished stone; veins follow one level.
    const Noise n1(11);
    const Noise n2(23);
    const Noise n3(37);
    const QColor cream(0xFC, 0xF4, 0xDA);
    const QColor gold(0xEE, 0xCE, 0x82);
    const QColor deep(0xD9, 0xAE, 0x52);
    const QColor vein(0xA8, 0x76, 0x22);
    const QColor shine(0xFF, 0xFC, 0xF0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double px = textureAt(x, scale) / 160.0;
            const double py = textureAt(y, scale) / 230.0;
            const double qx = n1.fbm(px, py, 4);
            const double qy = n1.fbm(px + 5.2, py + 1.3, 4);
            const double rx = n2.fbm(px + 3.5 * qx + 1.7, py + 3.5 * qy + 9.2, 4);
            const double ry = n2.fbm(px + 3.5 * qx + 8.3, py + 3.5 * qy + 2.8, 4);
            const double f = n3.fbm(px + 3.0 * rx, py + 3.0 * ry, 5);
            QColor c = mix(cream, gold, (f - 0.3) * 2.4);
            c = mix(c, deep, std::pow(std::max(0.0, rx - 0.5) * 3.0, 2.0));
            const double line1 = std::exp(-std::pow((f - 0.52) / 0.013, 2.0));
            const double line2 = std::exp(-std::pow((ry - 0.47) / 0.006, 2.0));
            c = mix(c, vein, line1 * 0.45 + line2 * 0.25);
            c = mix(c, shine, std::exp(-std::pow((f - 0.40) / 0.03, 2.0)) * 0.6);
            image.setPixel(x, y, c.rgb());
        }
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // A soft light where the labels of the entry stand.
    {
        QRadialGradient veil(QPointF(200.0, 190.0), 190.0);
        veil.setColorAt(0.0, QColor(0xFF, 0xFD, 0xF4, 90));
        veil.setColorAt(1.0, QColor(0xFF, 0xFD, 0xF4, 0));
        p.fillRect(QRectF(0.0, 0.0, size, size), veil);
    }

    // The band: a warmer strip under the calligraphy, closed by a double gold rule.
    {
        QLinearGradient band(0.0, 0.0, 0.0, 74.0);
        band.setColorAt(0.0, QColor(0xE8, 0xC2, 0x6A, 120));
        band.setColorAt(0.8, QColor(0xE8, 0xC2, 0x6A, 70));
        band.setColorAt(1.0, QColor(0xE8, 0xC2, 0x6A, 0));
        p.fillRect(QRectF(0.0, 0.0, size, 74.0), band);
        QLinearGradient rule(0.0, 0.0, size, 0.0);
        rule.setColorAt(0.0, QColor(0xA8, 0x74, 0x10, 0));
        rule.setColorAt(0.08, QColor(0xA8, 0x74, 0x10));
        rule.setColorAt(0.92, QColor(0xA8, 0x74, 0x10));
        rule.setColorAt(1.0, QColor(0xA8, 0x74, 0x10, 0));
        p.setPen(QPen(QBrush(rule), 1.6));
        p.drawLine(QPointF(0.0, 68.5), QPointF(size, 68.5));
        p.setPen(QPen(QBrush(rule), 0.8));
        p.drawLine(QPointF(0.0, 72.0), QPointF(size, 72.0));
        // Small lozenges along the rule.
        p.setPen(QPen(QColor(0x8A, 0x5C, 0x08), 0.8));
        p.setBrush(QColor(0xF2, 0xC8, 0x4C));
        for (double cx = 30.0; cx < size - 20.0; cx += 48.0) {
            QPainterPath d;
            d.moveTo(cx, 66.0);
            d.lineTo(cx + 4.0, 70.2);
            d.lineTo(cx, 74.4);
            d.lineTo(cx - 4.0, 70.2);
            d.closeSubpath();
            p.drawPath(d);
        }
    }

    // The calligraphy, read after the label "قال تعالى" at the top right corner.
    {
        const QFont f = font(u"Amiri"_s, 36.0, true);
        QPainterPath verse = textPath(f, u"وَأَقِيمُوا الصَّلَاةَ وَآتُوا الزَّكَاةَ"_s);
        const QRectF box = verse.boundingRect();
        const double fit = std::min(370.0 / box.width(), 58.0 / box.height());
        QTransform tr;
        tr.translate(382.0 - box.width() * fit, 34.0 - box.center().y() * fit);
        tr.scale(fit, fit);
        verse = tr.map(verse);
        drawGoldText(p, scale, verse, QColor(0x4A, 0x2C, 0x00), 2.0, QPointF(1.5, 2.0), 0.45);
    }

    // The title and the address, slanted up towards the upper right corner, in the place that
    // the controls leave free: right of the labels, below the band, above the exit button.
    {
        auto centred = [](const QFont& f, const QString& text, double baseline) {
            QPainterPath path = textPath(f, text);
            return path.translated(-path.boundingRect().width() / 2.0, baseline);
        };
        QPainterPath title = centred(font(u"Amiri"_s, 34.0, true), u"حساب الزكاة"_s, -6.0);
        QPainterPath name = centred(font(u"Amiri"_s, 27.0, true), u"Velmora"_s, 22.0);
        QPainterPath address = centred(font(u"DejaVu Sans"_s, 11.0, true), webAddress, 40.0);
        QTransform slant;
        slant.rotate(-34.0);
        const QRectF free(294.0, 104.0, 148.0, 134.0);
        QRectF all = slant.map(title).boundingRect();
        all |= slant.map(name).boundingRect();
        all |= slant.map(address).boundingRect();
        const double k = std::min({1.0, free.width() / all.width(), free.height() / all.height()});
        QTransform place;
        place.translate(free.center().x(), free.center().y());
        place.scale(k, k);
        place.translate(-all.center().x(), -all.center().y());
        place = slant * place;
        title = place.map(title);
        name = place.map(name);
        address = place.map(address);

        const QColor halo(0xFF, 0xFC, 0xEC, 210);
        for (const QPainterPath* path : {&title, &name, &address}) {
            p.setPen(QPen(halo, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(*path);
        }
        p.setPen(Qt::NoPen);
        const QRectF box = title.boundingRect() | name.boundingRect();
        QLinearGradient green(box.topRight(), box.bottomLeft());
        green.setColorAt(0.0, QColor(0x22, 0xA0, 0x40));
        green.setColorAt(1.0, QColor(0x04, 0x5C, 0x1C));
        p.setBrush(green);
        p.drawPath(title);
        p.drawPath(name);
        p.setBrush(QColor(0x10, 0x34, 0xC8));
        p.drawPath(address);
    }
    p.end();
    return pixels(image);
}

// ---------------------------------------------------------------------------------------------
// The nisab panel, 452 x 270 logical pixels. Its labels stand on it from y = 64 down in light
// colours, so the starry field stays dark; the title keeps to the top 50 pixels and the frame to
// the edges.

QImage drawPanel(int scale) {
    constexpr int width = 452;
    constexpr int height = 270;
    QImage image = canvas(QSize(width, height), scale, QImage::Format_RGB32);
    const Noise cloud(41);
    const Noise wisp(53);
    const QColor deep(0x03, 0x07, 0x22);
    const QColor navy(0x0B, 0x1A, 0x52);
    const QColor nebula(0x2A, 0x2C, 0x7A);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double tx = textureAt(x, scale);
            const double ty = textureAt(y, scale);
            const double c = cloud.fbm(tx / 120.0, ty / 120.0, 5);
            const double w = wisp.fbm(tx / 45.0 + 9.0, ty / 45.0, 4);
            QColor col = mix(deep, navy, (c - 0.25) * 1.8);
            col = mix(col, nebula, std::pow(std::max(0.0, w - 0.45) * 2.2, 2.0) * 0.45);
            image.setPixel(x, y, col.rgb());
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Stars: many faint points, fewer bright ones, a handful with a glow and four rays.
    Random random(67);
    for (int i = 0; i < 420; ++i) {
        const double x = random.between(0.0, width);
        const double y = random.between(0.0, height);
        const double b = std::pow(random.unit(), 3.0);
        const double tint = random.unit();
        QColor star = tint < 0.3   ? QColor(0xC8, 0xD8, 0xFF)
                      : tint < 0.5 ? QColor(0xFF, 0xF0, 0xC8)
                                   : QColor(0xFF, 0xFF, 0xFF);
        star.setAlphaF(static_cast<float>(0.25 + 0.75 * b));
        const double r = 0.35 + 0.9 * b;
        p.setPen(Qt::NoPen);
        p.setBrush(star);
        p.drawEllipse(QPointF(x, y), r, r);
    }
    // The bright ones keep clear of the controls, which stand on the panel at these places.
    const std::array<QRectF, 9> controls = {
        QRectF(56, 64, 113, 56),  QRectF(156, 64, 220, 51), QRectF(81, 128, 79, 16),
        QRectF(40, 152, 161, 25), QRectF(42, 176, 166, 29), QRectF(38, 216, 282, 16),
        QRectF(240, 144, 73, 33), QRectF(384, 208, 49, 49), QRectF(150, 4, 160, 50),
    };
    for (int placed = 0, tries = 0; placed < 12 && tries < 1000; ++tries) {
        const double x = random.between(26.0, width - 24.0);
        const double y = random.between(20.0, height - 20.0);
        const double r = random.between(3.0, 7.0);
        const QRectF reach(x - r * 2.4, y - r * 2.4, r * 4.8, r * 4.8);
        if (std::any_of(controls.begin(), controls.end(),
                        [&reach](const QRectF& c) { return c.intersects(reach); })) {
            continue;
        }
        ++placed;
        QRadialGradient glow(QPointF(x, y), r * 1.6);
        glow.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF, 200));
        glow.setColorAt(0.25, QColor(0xC8, 0xD8, 0xFF, 90));
        glow.setColorAt(1.0, QColor(0x80, 0xA0, 0xFF, 0));
        p.setBrush(glow);
        p.drawEllipse(QPointF(x, y), r * 1.6, r * 1.6);
        QLinearGradient rayH(x - r * 2.2, y, x + r * 2.2, y);
        rayH.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF, 0));
        rayH.setColorAt(0.5, QColor(0xFF, 0xFF, 0xFF, 190));
        rayH.setColorAt(1.0, QColor(0xFF, 0xFF, 0xFF, 0));
        p.fillRect(QRectF(x - r * 2.2, y - 0.4, r * 4.4, 0.8), rayH);
        QLinearGradient rayV(x, y - r * 2.2, x, y + r * 2.2);
        rayV.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF, 0));
        rayV.setColorAt(0.5, QColor(0xFF, 0xFF, 0xFF, 190));
        rayV.setColorAt(1.0, QColor(0xFF, 0xFF, 0xFF, 0));
        p.fillRect(QRectF(x - 0.4, y - r * 2.2, 0.8, r * 4.4), rayV);
    }

    // The frame: an orange band along the edges whose inner edge is a row of teeth. The panel
    // box shows this picture from x = 8 to 449 (it stands 8 pixels left of the window and is
    // 449 wide), so the band is laid out on that part.
    {
        const QRectF shown(8.0, 0.0, 441.0, height);
        QPainterPath inner;
        const double base = 6.0;
        const double step = 9.0;
        auto edge = [&](QPointF from, QPointF to, QPointF inward, double tooth) {
            const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
            const int teeth = std::max(1, static_cast<int>(std::lround(length / step)));
            const QPointF along = (to - from) / teeth;
            for (int i = 0; i < teeth; ++i) {
                const QPointF a = from + along * i;
                const double jitter = random.between(-1.6, 1.6);
                const double lean = random.between(-0.12, 0.12);
                inner.lineTo(a + along * (0.5 + lean) + inward * (tooth + jitter));
                inner.lineTo(a + along);
            }
        };
        const QRectF in = shown.adjusted(base, base, -base, -base);
        inner.moveTo(in.topLeft());
        edge(in.topLeft(), in.topRight(), QPointF(0, 1), 6.0);
        edge(in.topRight(), in.bottomRight(), QPointF(-1, 0), 5.0);
        edge(in.bottomRight(), in.bottomLeft(), QPointF(0, -1), 5.0);
        edge(in.bottomLeft(), in.topLeft(), QPointF(1, 0), 6.0);
        inner.closeSubpath();
        QPainterPath frame;
        frame.addRect(QRectF(0, 0, width, height));
        frame = frame.subtracted(inner);

        // A soft dark edge inside the teeth, so the frame stands off the sky.
        QImage rim = canvas(QSize(width, height), scale, QImage::Format_ARGB32_Premultiplied);
        rim.fill(Qt::transparent);
        {
            QPainter rp(&rim);
            rp.setRenderHint(QPainter::Antialiasing);
            rp.setPen(QPen(Qt::black, 3.0));
            rp.setBrush(Qt::black);
            rp.drawPath(frame);
        }
        p.save();
        p.setOpacity(0.7);
        p.drawImage(0, 0, blurred(rim, 2 * scale));
        p.restore();

        QLinearGradient orange(0.0, 0.0, width, height);
        orange.setColorAt(0.0, QColor(0xFF, 0xA2, 0x2E));
        orange.setColorAt(0.5, QColor(0xF5, 0x7C, 0x0A));
        orange.setColorAt(1.0, QColor(0xFF, 0x96, 0x20));
        p.setPen(QPen(QColor(0x7A, 0x30, 0x00), 1.0));
        p.setBrush(orange);
        p.drawPath(frame);
        // A bright line just inside the outer edge, for a little relief.
        p.setPen(QPen(QColor(0xFF, 0xD0, 0x80, 170), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(shown.adjusted(2.0, 2.0, -2.0, -2.0));
    }

    // The title at the top centre.
    {
        QPainterPath title = textPath(font(u"Amiri"_s, 34.0, true), u"حساب النِصاب"_s);
        const QRectF box = title.boundingRect();
        title.translate(228.5 - box.center().x(), 31.0 - box.center().y());
        drawGoldText(p, scale, title, QColor(0x3A, 0x1E, 0x00), 2.0, QPointF(1.5, 2.0), 0.7);
    }
    p.end();
    return pixels(image);
}

// ---------------------------------------------------------------------------------------------
// The money-bag icon, drawn as a vector at each size so that the small ones stay crisp.

// The dollar sign as a centre line: an S of two elliptic bowls and a bar through it.
QPainterPath dollarLine(double cx, double top, double halfHeight, double halfWidth, double bar) {
    const QRectF upper(cx - halfWidth, top, 2.0 * halfWidth, halfHeight);
    const QRectF lower(cx - halfWidth, top + halfHeight, 2.0 * halfWidth, halfHeight);
    QPainterPath line;
    line.arcMoveTo(upper, 25.0);
    line.arcTo(upper, 25.0, 245.0);
    line.arcTo(lower, 90.0, -245.0);
    line.moveTo(cx, top - bar);
    line.lineTo(cx, top + 2.0 * halfHeight + bar);
    return line;
}

// The sack, on a 32-unit grid: a round body narrowing to a tied neck...
QPainterPath bagBody() {
    QPainterPath body;
    body.moveTo(12.8, 11.0);
    body.cubicTo(6.4, 14.0, 2.9, 19.2, 3.1, 23.8);
    body.cubicTo(3.3, 28.6, 8.6, 30.9, 16.0, 30.9);
    body.cubicTo(23.4, 30.9, 28.7, 28.6, 28.9, 23.8);
    body.cubicTo(29.1, 19.2, 25.6, 14.0, 19.2, 11.0);
    body.closeSubpath();
    return body;
}

// ... with a frilled mouth above the cord ...
QPainterPath bagMouth() {
    QPainterPath mouth;
    mouth.moveTo(12.9, 10.6);
    mouth.cubicTo(10.6, 9.0, 8.2, 6.4, 8.0, 3.6);
    mouth.cubicTo(9.6, 4.6, 11.2, 4.4, 12.4, 2.8);
    mouth.cubicTo(13.4, 1.4, 14.9, 1.0, 16.0, 2.2);
    mouth.cubicTo(17.1, 1.0, 18.6, 1.4, 19.6, 2.8);
    mouth.cubicTo(20.8, 4.4, 22.4, 4.6, 24.0, 3.6);
    mouth.cubicTo(23.8, 6.4, 21.4, 9.0, 19.1, 10.6);
    mouth.closeSubpath();
    return mouth;
}

// ... and the cord round the neck.
const QRectF bagCord(11.0, 9.3, 10.0, 2.9);
constexpr double bagCordRadius = 1.4;

// The dollar sign of the larger icons, as a filled outline.
QPainterPath largeDollar() {
    QPainterPathStroker stroker;
    stroker.setWidth(2.5);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(dollarLine(16.0, 14.6, 6.6, 4.3, 1.8)).simplified();
}

const QColor bagInk(0x2C, 0x2C, 0x30);
const QColor cordGrey(0x50, 0x50, 0x56);
const QColor signRim(0x4A, 0x30, 0x00);
const QColor signGold(0xFF, 0xD4, 0x1C);
// The stops of the gradients, shared by the pictures and the SVG.
const std::array<std::pair<double, QColor>, 3> bodyStops = {{
    {0.0, QColor(0xF4, 0xF4, 0xF6)},
    {0.5, QColor(0xB8, 0xB8, 0xBE)},
    {1.0, QColor(0x74, 0x74, 0x7C)},
}};
const std::array<std::pair<double, QColor>, 3> smallBodyStops = {{
    {0.0, QColor(0xC4, 0xC4, 0xC8)},
    {0.5, QColor(0x98, 0x98, 0x9E)},
    {1.0, QColor(0x6A, 0x6A, 0x70)},
}};
const std::array<std::pair<double, QColor>, 2> frillStops = {{
    {0.0, QColor(0xD8, 0xD8, 0xDC)},
    {1.0, QColor(0x8C, 0x8C, 0x92)},
}};
const std::array<std::pair<double, QColor>, 3> goldStops = {{
    {0.0, QColor(0xFF, 0xF0, 0x8C)},
    {0.45, QColor(0xFF, 0xCC, 0x22)},
    {1.0, QColor(0xD8, 0x94, 0x06)},
}};

template <std::size_t N>
void setStops(QGradient& g, const std::array<std::pair<double, QColor>, N>& stops) {
    for (const auto& [at, colour] : stops) {
        g.setColorAt(at, colour);
    }
}

QImage drawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Small icons get a sign laid on whole pixels and no rim round it, or it blurs into a blob,
    // and a darker sack, so that the gold stands out without the rim.
    const bool small = size <= 24;
    const double unit = size / 32.0;
    const double pixel = 1.0 / unit;
    const double outline = std::max(pixel, 0.7);

    p.scale(unit, unit);
    QRadialGradient grey(QPointF(16.0, 21.0), 15.5, QPointF(11.0, 17.5));
    if (small) {
        setStops(grey, smallBodyStops);
    } else {
        setStops(grey, bodyStops);
    }
    QLinearGradient frill(QPointF(0.0, 1.0), QPointF(0.0, 11.0));
    setStops(frill, frillStops);
    p.setPen(QPen(bagInk, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(frill);
    p.drawPath(bagMouth());
    p.setBrush(grey);
    p.drawPath(bagBody());
    p.setBrush(cordGrey);
    p.drawRoundedRect(bagCord, bagCordRadius, bagCordRadius);

    if (size <= 16) {
        // Too small for curves: the sign pixel by pixel, as a bitmap font would draw it.
        p.resetTransform();
        static constexpr std::array<const char*, 9> glyph = {
            "..#..", ".####", "#.#..", "#.#..", ".###.", "..#.#", "..#.#", "####.", "..#..",
        };
        const int left = size / 2 - 2;
        const int top = size - 10;
        for (int y = 0; y < static_cast<int>(glyph.size()); ++y) {
            for (int x = 0; x < 5; ++x) {
                if (glyph[static_cast<std::size_t>(y)][x] == '#') {
                    p.fillRect(QRect(left + x, top + y, 1, 1), signGold);
                }
            }
        }
    } else if (small) {
        // Strokes two pixels wide, laid on whole pixels.
        p.resetTransform();
        const double cx = size / 2;
        const double top = std::round(size * 0.45);
        const double halfHeight = std::round(size * 0.19);
        const double halfWidth = std::round(size * 0.14);
        const QPainterPath sign = dollarLine(cx, top, halfHeight, halfWidth, 2.0);
        p.setPen(QPen(signGold, 2.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(sign);
    } else {
        QLinearGradient gold(QPointF(0.0, 13.0), QPointF(0.0, 30.0));
        setStops(gold, goldStops);
        p.setPen(QPen(signRim, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(gold);
        p.drawPath(largeDollar());
    }
    p.end();
    return image;
}

// The icon as SVG, from the same outlines as the larger pictures.
QString svgPath(const QPainterPath& path) {
    QString d;
    auto num = [](double v) { return QString::number(v, 'f', 2); };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (i > 0 && path.elementAt(i - 1).type != QPainterPath::MoveToElement) {
                d += u"Z"_s;
            }
            d += u"M"_s + num(e.x) + u' ' + num(e.y);
        } else if (e.isLineTo()) {
            d += u"L"_s + num(e.x) + u' ' + num(e.y);
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element to = path.elementAt(i + 2);
            d += u"C"_s + num(e.x) + u' ' + num(e.y) + u' ' + num(c2.x) + u' ' + num(c2.y) + u' ' +
                 num(to.x) + u' ' + num(to.y);
            i += 2;
        }
    }
    return d + u"Z"_s;
}

template <std::size_t N> QString svgStops(const std::array<std::pair<double, QColor>, N>& stops) {
    QString s;
    for (const auto& [at, colour] : stops) {
        s += u"<stop offset=\"%1\" stop-color=\"%2\"/>"_s.arg(at).arg(colour.name());
    }
    return s;
}

QByteArray iconSvg() {
    QString svg;
    svg += u"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
           u"viewBox=\"0 0 32 32\">\n<defs>\n"_s;
    svg += u"<radialGradient id=\"body\" gradientUnits=\"userSpaceOnUse\" cx=\"16\" cy=\"21\" "
           u"r=\"15.5\" fx=\"11\" fy=\"17.5\">"_s +
           svgStops(bodyStops) + u"</radialGradient>\n"_s;
    svg += u"<linearGradient id=\"frill\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"1\" "
           u"x2=\"0\" y2=\"11\">"_s +
           svgStops(frillStops) + u"</linearGradient>\n"_s;
    svg += u"<linearGradient id=\"gold\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"13\" "
           u"x2=\"0\" y2=\"30\">"_s +
           svgStops(goldStops) + u"</linearGradient>\n</defs>\n"_s;
    svg +=
        u"<g stroke=\"%1\" stroke-width=\"0.7\" stroke-linejoin=\"round\">\n"_s.arg(bagInk.name());
    svg += u"<path fill=\"url(#frill)\" d=\"%1\"/>\n"_s.arg(svgPath(bagMouth()));
    svg += u"<path fill=\"url(#body)\" d=\"%1\"/>\n"_s.arg(svgPath(bagBody()));
    svg += u"<rect fill=\"%1\" x=\"%2\" y=\"%3\" width=\"%4\" height=\"%5\" rx=\"%6\"/>\n"_s
               .arg(cordGrey.name())
               .arg(bagCord.x())
               .arg(bagCord.y())
               .arg(bagCord.width())
               .arg(bagCord.height())
               .arg(bagCordRadius);
    svg += u"</g>\n<path fill=\"url(#gold)\" stroke=\"%1\" stroke-width=\"0.7\" "
           u"stroke-linejoin=\"round\" d=\"%2\"/>\n</svg>\n"_s.arg(signRim.name(),
                                                                   svgPath(largeDollar()));
    return svg.toUtf8();
}

// ---------------------------------------------------------------------------------------------
// The exit picture, 32 x 32 in the sixteen colours of the classic VGA palette: a white figure
// stepping out of a grey door under the word EXIT, on black. At this size every pixel counts, so
// it is drawn pixel by pixel.

const std::array<QRgb, 16> vgaPalette = {
    qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00), qRgb(0x80, 0x80, 0x00),
    qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80), qRgb(0x00, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0),
    qRgb(0x80, 0x80, 0x80), qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00),
    qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0x00, 0xFF), qRgb(0x00, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF),
};

// One character a pixel: '.' black, 'd' dark grey, 'g' light grey, 'W' white, 'G' green.
int paletteIndex(char c) {
    switch (c) {
    case 'd':
        return 8;
    case 'g':
        return 7;
    case 'W':
        return 15;
    case 'G':
        return 10;
    case 'r':
        return 9;
    default:
        return 0;
    }
}

QImage fromRows(const std::vector<const char*>& rows) {
    const int size = static_cast<int>(rows.size());
    QImage image(size, size, QImage::Format_Indexed8);
    QList<QRgb> table(vgaPalette.begin(), vgaPalette.end());
    image.setColorTable(table);
    for (int y = 0; y < size; ++y) {
        const QByteArray row(rows[static_cast<std::size_t>(y)]);
        for (int x = 0; x < size; ++x) {
            image.setPixel(x, y, static_cast<uint>(paletteIndex(x < row.size() ? row[x] : '.')));
        }
    }
    return image;
}

QImage drawExit() {
    return fromRows({
        "................................", //
        "...WWWWW.WW...WW.WWWW..WWWWWW...", //
        "...WWWWW.WW...WW..WW...WWWWWW...", //
        "...WW.....WW.WW...WW.....WW.....", //
        "...WWWW....WWW....WW.....WW.....", //
        "...WW.....WW.WW...WW.....WW.....", //
        "...WWWWW.WW...WW..WW.....WW.....", //
        "...WWWWW.WW...WW.WWWW....WW.....", //
        "................................", //
        "...gggggggggggggggg.............", //
        "...gggggggggggggggg.............", //
        "...ggddddddddddddgg.............", //
        "...ggdgg.........gg...WWW.......", //
        "...ggdddgg.......gg..WWWWW......", //
        "...ggdddddg......gg..WWWWW......", //
        "...ggdddddg......gg...WWW.......", //
        "...ggdddddg......gg.WWW.........", //
        "...ggdddddg......ggWWWWWW.......", //
        "...ggdddddg......gWWWWW.WW......", //
        "...ggdddddg......WWWWW...WW.....", //
        "...ggdddddg.....WWgWWW....WW....", //
        "...ggdddddg....WWggWWW..........", //
        "...ggddddWg...WW.ggWWW..........", //
        "...ggdddddg......ggWWWW.........", //
        "...ggdddddg......gWWWWW.........", //
        "...ggdddddg......WWW.WWW........", //
        "...ggdddddg.....WWW...WWW.......", //
        "...ggdddddg....WWWg....WWW......", //
        "...ggdddddg...WWWgg.....WW......", //
        "...ggdddddg..WWW.gg.....WW......", //
        "...ggddddd..WWW..gg.....WW......", //
        "...ggddd....WW...gg.....WWWW....", //
    });
}

// The exit picture at twice its size, each pixel made a square of four, so that it stays pixel art
// with sharp edges on a scaled screen.
QImage doubled(const QImage& image) {
    QImage out(image.size() * 2, QImage::Format_Indexed8);
    out.setColorTable(image.colorTable());
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            out.setPixel(x, y, static_cast<uint>(image.pixelIndex(x / 2, y / 2)));
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------

bool save(const QImage& image, const QDir& dir, const QString& name, int quality = -1) {
    const QString path = dir.filePath(name);
    QImageWriter writer(path);
    if (quality >= 0) {
        writer.setQuality(quality);
        writer.setOptimizedWrite(true);
    }
    if (!writer.write(image)) {
        QTextStream(stderr) << "cannot write " << path << ": " << writer.errorString() << '\n';
        return false;
    }
    QTextStream(stdout) << path << "  " << QFileInfo(path).size() << " bytes\n";
    return true;
}

bool saveBytes(const QByteArray& bytes, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        QTextStream(stderr) << "cannot write " << path << ": " << file.errorString() << '\n';
        return false;
    }
    file.close();
    QTextStream(stdout) << path << "  " << bytes.size() << " bytes\n";
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Fonts need a platform, a screen does not.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: velmora_draw_assets <output folder>\n";
        return 2;
    }
    const QFontInfo amiri(QFont(u"Amiri"_s));
    if (amiri.family() != u"Amiri"_s) {
        QTextStream(stderr) << "the Amiri font is not installed (Debian: fonts-hosny-amiri)\n";
        return 1;
    }
    QDir dir(args.at(1));
    if (!dir.mkpath(u"."_s)) {
        QTextStream(stderr) << "cannot create " << args.at(1) << '\n';
        return 1;
    }

    // The larger JPEGs take a lower quality: at twice the density their artefacts are half as
    // large on the screen, and the files stay small.
    bool ok = save(drawBackground(1), dir, u"background.jpg"_s, 90);
    ok = save(drawBackground(2), dir, u"background@2x.jpg"_s, 85) && ok;
    ok = save(drawPanel(1), dir, u"panel.jpg"_s, 90) && ok;
    ok = save(drawPanel(2), dir, u"panel@2x.jpg"_s, 85) && ok;
    const QImage exit = drawExit();
    ok = save(exit, dir, u"exit.png"_s) && ok;
    ok = save(doubled(exit), dir, u"exit@2x.png"_s) && ok;
    // The window takes the icon up to 64 pixels; the install puts every size in the icon theme.
    ok = save(drawIcon(32), dir, u"icon.png"_s) && ok;
    for (int size : {16, 22, 24, 48, 64, 128, 256}) {
        ok = save(drawIcon(size), dir, u"icon-%1.png"_s.arg(size)) && ok;
    }
    ok = saveBytes(iconSvg(), dir, u"icon.svg"_s) && ok;
    return ok ? 0 : 1;
}
