// SPDX-License-Identifier: GPL-3.0-or-later
// The money-bag icon, drawn as a vector at each size so that the small ones stay crisp.
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace zakat::draw {

namespace {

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

} // namespace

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

namespace {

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

} // namespace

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

} // namespace zakat::draw
