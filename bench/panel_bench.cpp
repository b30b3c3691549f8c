// SPDX-License-Identifier: GPL-3.0-or-later
// What the nisab panel costs when it first opens, its picture and fonts loaded only then, and
// what its pictures would cost in another format:
// 1. from the press of Command7 to the slide's first value, the first time and again (the slide's
//    values set at once, as the tests' pacer sets them);
// 2. each picture decoded as it ships (JPEG) and as PNG, which needs no image plugin, best of 20.
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM is set. Build a release build and run
//   build/bench/panel_bench
//   QT_SCALE_FACTOR=2 build/bench/panel_bench
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build/bench/panel_bench
#include "stand_ins/stand_ins.h"
#include "window/application.h"
#include "window/form1.h"
#include "window/motion.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace zakat;
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void PanelOpening() {
    testing::RecordingMessageBox messages;
    // Every value at once; the time of the first value of each run is noted.
    testing::InstantPacer pacer;
    Clock::time_point firstValue;
    pacer.duringRun = [&] { firstValue = Clock::now(); };
    Form1 form(messages, pacer, u'.');
    form.Show();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    std::printf("The panel opened (Command7 to the slide's first value), at scale %.2f:\n",
                form.devicePixelRatioF());
    for (const char* when : {"first time", "again"}) {
        const Clock::time_point press = Clock::now();
        form.Command7->click();
        const double ms = std::chrono::duration<double, std::milli>(firstValue - press).count();
        std::printf("  %-10s %6.2f ms\n", when, ms);
        form.Command9->click();
        QApplication::processEvents();
    }
}

double BestDecodeMs(const QByteArray& data, const char* format) {
    double best = 1e9;
    for (int i = 0; i < 20; ++i) {
        QByteArray copy = data;
        QBuffer buffer(&copy);
        QImageReader reader(&buffer, format);
        reader.setAutoDetectImageFormat(false);
        const Clock::time_point start = Clock::now();
        const QImage image = reader.read();
        const double ms = MillisecondsSince(start);
        if (image.isNull())
            return -1;
        best = std::min(best, ms);
    }
    return best;
}

void Formats() {
    std::printf("\nDecoding each picture, best of 20:\n");
    std::printf("  %-20s %10s %8s %10s %8s\n", "picture", "JPEG bytes", "ms", "PNG bytes", "ms");
    for (const char* name : {"background.jpg", "background@2x.jpg", "panel.jpg", "panel@2x.jpg"}) {
        QFile file(QStringLiteral(":/") + QString::fromLatin1(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray jpeg = file.readAll();
        QByteArray jpegCopy = jpeg;
        QBuffer source(&jpegCopy);
        const QImage image = QImageReader(&source, "jpeg").read();
        QByteArray png;
        QBuffer sink(&png);
        sink.open(QIODevice::WriteOnly);
        image.convertToFormat(QImage::Format_RGB888).save(&sink, "png");
        std::printf("  %-20s %10lld %8.2f %10lld %8.2f\n", name,
                    static_cast<long long>(jpeg.size()), BestDecodeMs(jpeg, "jpeg"),
                    static_cast<long long>(png.size()), BestDecodeMs(png, "png"));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpApplication();
    PanelOpening();
    Formats();
    return EXIT_SUCCESS;
}
