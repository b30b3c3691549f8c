// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/motion.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <ctime>
#include <thread>

namespace zakat {

namespace {

using Clock = std::chrono::steady_clock;

std::chrono::nanoseconds ProcessCpuTime() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
}

// One display frame, from the screen's refresh rate; never longer than a fiftieth of a second.
Clock::duration FrameInterval() {
    double hertz = 60;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        hertz = screen->refreshRate();
    hertz = std::clamp(hertz, 50.0, 240.0);
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hertz));
}

} // namespace

void RealTimePacer::Run(const SteppedMotion& motion, const std::function<void(float)>& apply) {
    const auto pause = IdleCount * motion.pauseCount;
    const auto frame = FrameInterval();
    const auto cpuStart = ProcessCpuTime();
    const auto start = Clock::now();
    auto nextFrame = start + frame;
    int frames = 0;

    // Paint what has changed; input waits until the motion is over.
    const auto refresh = [&] {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        ++frames;
    };
    // Sleeps until `due`, refreshing the screen at each frame on the way.
    const auto waitUntil = [&](Clock::time_point due) {
        for (auto now = Clock::now(); now < due; now = Clock::now()) {
            if (now >= nextFrame) {
                refresh();
                nextFrame += frame;
                if (nextFrame <= now)
                    nextFrame = now + frame;
                continue;
            }
            std::this_thread::sleep_until(std::min(due, nextFrame));
        }
    };

    for (int i = 0; i < motion.steps; ++i) {
        waitUntil(start + pause * i);
        apply(motion.first + motion.step * static_cast<float>(i));
    }
    waitUntil(start + pause * motion.steps);
    refresh();

    last_.planned = pause * motion.steps;
    last_.wall = Clock::now() - start;
    last_.cpu = ProcessCpuTime() - cpuStart;
    last_.frames = frames;
}

} // namespace zakat
