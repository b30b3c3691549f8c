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
    const auto pause =
        std::chrono::duration_cast<Clock::duration>(IdleCount * std::max(0, motion.pauseCount));
    const int steps = std::max(0, motion.steps);
    const auto frame = FrameInterval();
    const auto cpuStart = ProcessCpuTime();
    const auto start = Clock::now();
    const auto end = start + pause * steps;

    // The frames are laid one display frame apart and counted back from the end, so that the
    // last one falls on the end of the motion and shows its last value without making it longer.
    const auto frameCount =
        std::max<Clock::rep>(1, (end - start + frame - Clock::duration(1)) / frame);
    auto nextFrame = end - frame * (frameCount - 1);

    // The pauses (a tenth to three tenths of a millisecond) are far finer than a frame, and
    // nothing sees a value before the next frame shows it. So the pacer sleeps from frame to
    // frame and, at each, first sets every value whose time has come, in order and none before
    // its time, then refreshes the screen. Waking for each value instead would cost as much CPU
    // as all the painting, for nothing more on the screen.
    int next = 0; // the next value to set
    int frames = 0;
    int wakes = 0;
    for (;;) {
        auto now = Clock::now();
        for (; next < steps && start + pause * next <= now; ++next)
            apply(motion.first + motion.step * static_cast<float>(next));
        if (now < nextFrame) {
            std::this_thread::sleep_until(nextFrame);
            ++wakes;
            continue;
        }
        // Paint what has changed; input waits until the motion is over.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        ++frames;
        if (nextFrame >= end)
            break;
        // Frames missed while painting are skipped, but never the last one.
        now = Clock::now();
        do
            nextFrame += frame;
        while (nextFrame <= now && nextFrame < end);
        nextFrame = std::min(nextFrame, end);
    }

    last_.planned = pause * steps;
    last_.wall = Clock::now() - start;
    last_.cpu = ProcessCpuTime() - cpuStart;
    last_.frames = frames;
    last_.wakes = wakes;
}

} // namespace zakat
