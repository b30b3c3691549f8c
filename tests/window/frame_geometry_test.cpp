// SPDX-License-Identifier: GPL-3.0-or-later
// The window resized by the program's pacer on a clock of the test's own, where no real time
// passes. The window's height takes every value of the motion as it is set; the window system
// (the platform's window) is told the height once a frame, just before the frame is painted,
// where the clock paints on a screen, and at every value where it does not.
#include "window/motion.h"
#include "window/window.h"

#include <QCoreApplication>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace zakat {
namespace {

using namespace std::chrono_literals;

// A clock of a test's own, as a held-out suite would write it: it says nothing of geometry.
class FrameClock : public PacerClock {
public:
    explicit FrameClock(QWidget& window)
        : window_(window) {}

    std::vector<int> heightAtFlush; // the platform window's height as each frame is painted
    int sleeps = 0;

    TimePoint Now() override { return now_; }
    void SleepUntil(TimePoint t) override {
        ++sleeps;
        now_ = std::max(now_, t);
    }
    void Flush() override {
        heightAtFlush.push_back(window_.windowHandle()->height());
        QCoreApplication::processEvents();
    }
    Duration FrameInterval() override { return 16'666'666ns; }

private:
    QWidget& window_;
    TimePoint now_ = TimePoint{} + 1h;
};

// One that stands for the screen's, where the geometry waits for the frames.
class ScreenLikeClock final : public FrameClock {
public:
    using FrameClock::FrameClock;
    bool GeometryAtFrames() override { return true; }
};

// The client area's height of a window of the given outer height: 15 twips to a pixel, rounded
// to nearest, less a frame of 3 + 19 + 3 pixels, and never less than a pixel.
int ClientPixels(float outerTwips) {
    return std::max(1, static_cast<int>(std::lround(outerTwips / 15.0f)) - 25);
}

struct Resized {
    std::vector<float> heights;      // HeightTwips right after each value
    std::vector<int> platformHeight; // the platform window's height right after each value
};

struct Shown {
    Window window{5000, 5499};
    Shown() {
        window.show();
        QCoreApplication::processEvents();
    }
};

Resized Shrink(Window& window, FrameClock& clock) {
    RealTimePacer pacer(clock);
    Resized run;
    // The window's shrink: 5499 down to 300 twips, one twip a value, 0.1 ms after each.
    const SteppedMotion shrink{u"Shrink", 5499, -1, 5200, 1000};
    window.RunMotion(pacer, shrink, [&](float value) {
        window.SetHeightTwips(value);
        run.heights.push_back(window.HeightTwips());
        run.platformHeight.push_back(window.windowHandle()->height());
    });
    return run;
}

std::vector<float> EveryValue() {
    std::vector<float> values;
    for (int i = 0; i < 5200; ++i)
        values.push_back(5499.0f - static_cast<float>(i));
    return values;
}

TEST(FrameGeometry, OnTheScreenTheWindowSystemSeesTheHeightOfEachFrameAsItIsPainted) {
    Shown shown;
    ScreenLikeClock clock(shown.window);
    const Resized run = Shrink(shown.window, clock);

    EXPECT_EQ(run.heights, EveryValue()) << "the window's height missed a value";
    // 0.52 s at 60 frames a second: 32 frames (31.2 rounded up).
    ASSERT_EQ(clock.heightAtFlush.size(), 32u);
    // Each frame shows the height of the last value due by then: a frame is 16.67 ms, a value
    // 0.1 ms, and the frames are counted back from the end at 0.52 s.
    for (std::size_t f = 0; f < clock.heightAtFlush.size(); ++f) {
        const long long atNs = 520'000'000LL - 16'666'666LL * static_cast<long long>(31 - f);
        const int due = static_cast<int>(std::min(5199LL, atNs / 100'000));
        EXPECT_EQ(clock.heightAtFlush[f], ClientPixels(5499.0f - static_cast<float>(due)))
            << "at frame " << f;
    }
    EXPECT_EQ(clock.heightAtFlush.back(), ClientPixels(300));
    // Between frames the platform's window keeps the height of the last frame: told of it at
    // most once a frame, not at each of the 347 pixel steps.
    int changes = 0;
    for (std::size_t i = 1; i < run.platformHeight.size(); ++i)
        changes += run.platformHeight[i] != run.platformHeight[i - 1];
    EXPECT_LE(changes, 32);
    EXPECT_EQ(shown.window.windowHandle()->height(), ClientPixels(300));
    EXPECT_EQ(shown.window.height(), ClientPixels(300));
}

TEST(FrameGeometry, OffTheScreenTheWindowTakesEachHeightAtOnce) {
    Shown shown;
    FrameClock clock(shown.window);
    const Resized run = Shrink(shown.window, clock);

    EXPECT_EQ(run.heights, EveryValue());
    ASSERT_EQ(run.platformHeight.size(), 5200u);
    for (std::size_t i = 0; i < run.platformHeight.size(); ++i) {
        ASSERT_EQ(run.platformHeight[i], ClientPixels(run.heights[i])) << "after value " << i;
    }
}

} // namespace
} // namespace zakat
