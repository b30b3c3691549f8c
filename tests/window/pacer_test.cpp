// SPDX-License-Identifier: GPL-3.0-or-later
// The program's pacer on a clock of the test's own: no real time passes, a sleep moves the time
// on to where it was asked to wake, and painting a frame can be made to take a while. The
// motions' numbers, the length of an idle count and the frames each motion takes are written
// here, worked out by hand.
#include "window/motion.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace zakat {
namespace {

using namespace std::chrono_literals;
using TimePoint = PacerClock::TimePoint;
using Duration = PacerClock::Duration;

// One idle count of the program's pause is a tenth of a microsecond.
constexpr Duration Idle = 100ns;
// A 60-frames-a-second screen, as a steady clock counts it.
constexpr Duration Frame60 = 16'666'666ns;

class FakeClock final : public PacerClock {
public:
    TimePoint now = Epoch;
    Duration frame = Frame60;
    Duration paint{}; // how long painting one frame takes

    std::vector<Duration> flushes; // when each frame began to paint, from the epoch
    int sleeps = 0;
    int sleepsThatDidNotWait = 0; // asked to wake at a time that had come already
    int mostCallsBetweenSleeps = 0;

    TimePoint Now() override {
        Call();
        return now;
    }
    void SleepUntil(TimePoint t) override {
        ++sleeps;
        if (t <= now) {
            ++sleepsThatDidNotWait;
            Call();
            return;
        }
        now = t;
        callsSinceSleep_ = 0;
    }
    void Flush() override {
        Call();
        flushes.push_back(Elapsed());
        now += paint;
    }
    Duration FrameInterval() override { return frame; }

    // Times are given from an epoch of the clock's own, the start of its first motion.
    static constexpr TimePoint Epoch = TimePoint{} + 1h;
    Duration Elapsed() const { return now - Epoch; }

private:
    // A pacer that spins reads the clock or paints again and again without sleeping. Time
    // passes while it does: past a few calls in a row each one costs a microsecond, so that a
    // spinning pacer comes to an end too and shows in the count of calls.
    void Call() {
        ++callsSinceSleep_;
        mostCallsBetweenSleeps = std::max(mostCallsBetweenSleeps, callsSinceSleep_);
        if (callsSinceSleep_ > 16)
            now += 1us;
    }
    int callsSinceSleep_ = 0;
};

struct MotionCase {
    const char* name;
    SteppedMotion motion; // the program's
    // What the motion is, from its description: its first and last values, the number of
    // values, the idle counts after each, and the frames of a 60 Hz screen that its planned
    // time takes (steps × pause × 100 ns / 16.67 ms, rounded up).
    float first, last;
    int steps, pauseCount;
    int frames60;
};

void PrintTo(const MotionCase& c, std::ostream* out) {
    *out << c.name;
}

const MotionCase Motions[] = {
    // 4901 × 3000 × 100 ns = 1.4703 s: 88.2 frames.
    {"WindowGrow", WindowGrow(405), 405, 5305, 4901, 3000, 89},
    // 5200 × 1000 × 100 ns = 0.52 s: 31.2 frames.
    {"WindowShrink", WindowShrink, 5499, 300, 5200, 1000, 32},
    // 3061 × 1000 × 100 ns = 0.3061 s: 18.4 frames.
    {"PanelSlideIn", PanelSlideIn, 3899, 839, 3061, 1000, 19},
    // 4981 × 1000 × 100 ns = 0.4981 s: 29.9 frames.
    {"PanelSlideOut", PanelSlideOut, 889, -4091, 4981, 1000, 30},
    // 4691 × 2000 × 100 ns = 0.9382 s: 56.3 frames.
    {"NoZakatSlide", NoZakatSlide, -4440, 250, 4691, 2000, 57},
};

// One run of a motion on the fake clock: every value set, and when.
struct Paced {
    Duration start{}, end{}; // as planned from the motion's numbers
    std::vector<float> values;
    std::vector<Duration> setAt;
};

Paced RunOn(FakeClock& clock, const MotionCase& c) {
    Paced run;
    run.start = clock.Elapsed();
    run.end = run.start + c.steps * (c.pauseCount * Idle);
    RealTimePacer pacer(clock);
    pacer.Run(c.motion, [&](float value) {
        run.values.push_back(value);
        run.setAt.push_back(clock.Elapsed());
    });
    return run;
}

// The value of each step, from the motion's numbers.
std::vector<float> ExpectedValues(const MotionCase& c) {
    std::vector<float> values;
    const float step = c.last > c.first ? 1.0f : -1.0f;
    for (int i = 0; i < c.steps; ++i)
        values.push_back(c.first + step * static_cast<float>(i));
    return values;
}

// Checks what holds however long painting takes: every value once and in order, none before
// its time (the start plus the pauses before it), each set by the first frame that comes at or
// after its time, and the last one shown by a last frame no earlier than the planned end.
void ExpectEveryValueOnTime(const MotionCase& c, const FakeClock& clock, const Paced& run) {
    const std::vector<float> expected = ExpectedValues(c);
    ASSERT_EQ(run.values.size(), expected.size());
    EXPECT_EQ(run.values.front(), c.first);
    EXPECT_EQ(run.values.back(), c.last);
    EXPECT_EQ(run.values, expected);

    const Duration pause = c.pauseCount * Idle;
    int early = 0;
    for (int i = 0; i < c.steps; ++i) {
        if (run.setAt[static_cast<std::size_t>(i)] < run.start + i * pause)
            ++early;
    }
    EXPECT_EQ(early, 0) << "values set before their time";

    // At each frame, the values that have come due are the ones set: none left for later.
    ASSERT_FALSE(clock.flushes.empty());
    for (std::size_t f = 0; f < clock.flushes.size(); ++f) {
        const Duration at = clock.flushes[f];
        const auto due = std::min<Duration::rep>(c.steps, (at - run.start) / pause + 1);
        const auto set =
            std::count_if(run.setAt.begin(), run.setAt.end(), [&](Duration t) { return t <= at; });
        EXPECT_EQ(set, due) << "at frame " << f;
    }
    EXPECT_LE(run.setAt.back(), clock.flushes.back()) << "the last value never painted";
    EXPECT_GE(clock.flushes.back(), run.end) << "a frame after the planned end is the last";
}

class PacerOnTime : public ::testing::TestWithParam<MotionCase> {};

TEST_P(PacerOnTime, SetsEveryValueAtItsFrameAndEndsOnThePlan) {
    const MotionCase& c = GetParam();
    FakeClock clock;
    clock.paint = 4ms; // well within a frame
    const Paced run = RunOn(clock, c);
    ExpectEveryValueOnTime(c, clock, run);

    // One frame of the screen apart, laid back from the planned end: the last frame is on it.
    ASSERT_EQ(clock.flushes.size(), static_cast<std::size_t>(c.frames60));
    EXPECT_EQ(clock.flushes.back(), run.end);
    for (std::size_t f = 1; f < clock.flushes.size(); ++f)
        EXPECT_EQ(clock.flushes[f] - clock.flushes[f - 1], Frame60) << "frame " << f;
    EXPECT_GT(clock.flushes.front(), run.start);
    EXPECT_LE(clock.flushes.front(), run.start + Frame60);
    EXPECT_EQ(clock.Elapsed() - clock.paint, run.end) << "the motion took longer than planned";
}

TEST_P(PacerOnTime, SleepsFromFrameToFrame) {
    const MotionCase& c = GetParam();
    FakeClock clock;
    RunOn(clock, c);
    // One wake a frame, each a real wait, and nothing in between but a few clock reads and one
    // paint.
    EXPECT_EQ(clock.sleeps, c.frames60);
    EXPECT_EQ(clock.sleepsThatDidNotWait, 0);
    EXPECT_LE(clock.mostCallsBetweenSleeps, 4);
    EXPECT_EQ(clock.flushes.size(), static_cast<std::size_t>(c.frames60));
}

INSTANTIATE_TEST_SUITE_P(Motions, PacerOnTime, ::testing::ValuesIn(Motions),
                         [](const auto& row) { return std::string(row.param.name); });

// Painting takes longer than a frame: the frames it overruns are skipped, the others stay on
// the screen's beat, and the last one is never skipped.
struct SlowCase {
    MotionCase motion;
    Duration paint;
};

void PrintTo(const SlowCase& c, std::ostream* out) {
    *out << c.motion.name << " painting "
         << std::chrono::duration_cast<std::chrono::milliseconds>(c.paint).count() << " ms";
}

class PacerSlowFrames : public ::testing::TestWithParam<SlowCase> {};

TEST_P(PacerSlowFrames, SkipsFramesButNeverTheLast) {
    const MotionCase& c = GetParam().motion;
    FakeClock clock;
    clock.paint = GetParam().paint;
    const Paced run = RunOn(clock, c);
    ExpectEveryValueOnTime(c, clock, run);

    const auto frames = clock.flushes.size();
    EXPECT_LT(frames, static_cast<std::size_t>(c.frames60)) << "no frame was skipped";
    // No more skipped than the painting takes: a frame at least in each stretch of one paint
    // and one frame.
    EXPECT_GE(frames, static_cast<std::size_t>(c.frames60) * Frame60 / (clock.paint + Frame60));
    // Every frame but the last begins on a frame of the screen counted back from the end.
    for (std::size_t f = 0; f + 1 < frames; ++f)
        EXPECT_EQ((run.end - clock.flushes[f]) % Frame60, Duration(0)) << "frame " << f;
    // The last frame comes at the planned end, or as soon as the frame before it is painted.
    const Duration previousDone = clock.flushes[frames - 2] + clock.paint;
    EXPECT_EQ(clock.flushes.back(), std::max(run.end, previousDone));
    // At most one sleep a frame, each a real wait.
    EXPECT_LE(clock.sleeps, static_cast<int>(frames));
    EXPECT_EQ(clock.sleepsThatDidNotWait, 0);
    EXPECT_LE(clock.mostCallsBetweenSleeps, 6);
}

std::vector<SlowCase> SlowCases() {
    std::vector<SlowCase> cases;
    for (const MotionCase& m : Motions) {
        // A frame and a half, and two and a half frames.
        cases.push_back({m, 25ms});
        cases.push_back({m, 42ms});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(
    Motions, PacerSlowFrames, ::testing::ValuesIn(SlowCases()), [](const auto& row) {
        return std::string(row.param.motion.name) + "Painting" +
               std::to_string(
                   std::chrono::duration_cast<std::chrono::milliseconds>(row.param.paint).count()) +
               "ms";
    });

// A motion that is shorter than a frame still shows its last value, at its planned end.
TEST(Pacer, AMotionShorterThanAFrameHasOneFrameAtItsEnd) {
    const MotionCase c{"Short", {u"Short", 10, 1, 5, 1000}, 10, 14, 5, 1000, 1};
    FakeClock clock;
    const Paced run = RunOn(clock, c);
    ExpectEveryValueOnTime(c, clock, run);
    ASSERT_EQ(clock.flushes.size(), 1u);
    EXPECT_EQ(clock.flushes.front(), run.end);
}

} // namespace
} // namespace zakat
