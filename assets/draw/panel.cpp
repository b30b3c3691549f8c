// SPDX-License-Identifier: GPL-3.0-or-later
// The nisab panel, 452 x 270 logical pixels. Its labels stand on it from y = 64 down in light
// colours, so the starry field stays dark; the title keeps to the top 50 pixels and the frame to
// the edges.
#include "kit.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace zakat::draw {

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

} // namespace zakat::draw
