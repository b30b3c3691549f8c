// SPDX-License-Identifier: GPL-3.0-or-later
// The exit picture, 32 x 32 in the sixteen colours of the classic VGA palette: a white figure
// stepping out of a grey door under the word EXIT, on black. At this size every pixel counts, so
// it is drawn pixel by pixel.
#include "pictures.h"

#include <QByteArray>
#include <QList>
#include <array>
#include <vector>

namespace zakat::draw {

namespace {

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

} // namespace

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

} // namespace zakat::draw
