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
//
// The drawer is split by picture: kit.h has the painting helpers they share (randomness, noise,
// canvases, shadows, gold lettering), pictures.h names the pictures, and background.cpp,
// panel.cpp, icon.cpp and exit_picture.cpp draw one each. This file saves them.
#include "pictures.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <QStringList>
#include <QTextStream>

using namespace Qt::Literals::StringLiterals;

namespace {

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

    using namespace zakat::draw;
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
