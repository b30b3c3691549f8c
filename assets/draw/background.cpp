// SPDX-License-Identifier: GPL-3.0-or-later
// The window background, 450 x 450 logical pixels. The window shows its top 448 x 357 pixels. The
// labels of the window stand on it with dark blue and olive text, so everything below the band
// stays light and quiet; the band, the title and the address keep to the places no control covers.
#include "kit.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

using namespace Qt::Literals::StringLiterals;

namespace zakat::draw {

namespace {

// The web address of the program, as the window caption and the about text give it.
const QString webAddress = u"www.velmora.example"_s;

} // namespace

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

} // namespace zakat::draw
