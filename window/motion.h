// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The stepped motions of the window: a property set to a run of values one twip apart, with a
// fixed pause after each value. The run happens inside the handler that starts it; while it
// runs only painting gets through, and input waits until the handler returns.

#include <QPointer>
#include <chrono>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace zakat {

struct SteppedMotion {
    std::u16string_view name;
    float first = 0; // the first value set; the target jumps to it at the first step
    float step = 1;  // +1 or -1 twip
    int steps = 0;
    int pauseCount = 0; // idle counts after each value
    float last() const { return first + step * static_cast<float>(steps - 1); }
};

// One idle count of pause.
inline constexpr std::chrono::nanoseconds IdleCount{100};

// The window grows from its present height h, so its motion is made when it starts.
inline SteppedMotion WindowGrow(float h) {
    return {u"WindowGrow", h, 1, 4901, 3000};
}
inline constexpr SteppedMotion WindowShrink{u"WindowShrink", 5499, -1, 5200, 1000};
inline constexpr SteppedMotion PanelSlideIn{u"PanelSlideIn", 3899, -1, 3061, 1000};
inline constexpr SteppedMotion PanelSlideOut{u"PanelSlideOut", 889, -1, 4981, 1000};
inline constexpr SteppedMotion NoZakatSlide{u"NoZakatSlide", -4440, 1, 4691, 2000};

// Runs a motion: calls apply with each value in order, pausing after each. The program's pacer
// waits in real time; tests use one that returns at once and records the run.
class MotionPacer {
public:
    virtual ~MotionPacer() = default;
    virtual void Run(const SteppedMotion& motion, const std::function<void(float)>& apply) = 0;
};

} // namespace zakat

namespace zakat {

// What the program's pacer needs of time and of the screen. The program uses ScreenClock; tests
// give the pacer a clock of their own, in which no real time passes.
class PacerClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Duration = std::chrono::steady_clock::duration;

    virtual ~PacerClock() = default;
    virtual TimePoint Now() = 0;
    // Returns at t, or at once if t has passed. Meanwhile the program may answer what is not
    // the user's input (a screen reader's questions); input stays queued.
    virtual void SleepUntil(TimePoint t) = 0;
    // Puts what has changed on the screen. Input that has arrived stays queued: it waits until
    // the handler that runs the motion returns.
    virtual void Flush() = 0;
    // One display frame.
    virtual Duration FrameInterval() = 0;
    // Whether a window that the motion resizes tells the window system its new size once a
    // frame, just before the frame is painted, rather than at every value. The screen's clock
    // does; a clock that paints nowhere need not.
    virtual bool GeometryAtFrames() { return false; }
};

// A change of a window's geometry that waits for the next frame of the motion that runs, where
// its pacer says so: each change costs the window system a round of requests and answers, and
// a value one twip apart from the last is seen only at the frame anyway. The window's own
// properties take every value at once.
class FrameGeometry {
public:
    // Whether a change of geometry made now waits for the frame.
    static bool Waits();
    // Runs push at the next frame (or when the motion ends), once however often it is asked
    // for the same receiver.
    static void AtTheFrame(QObject& receiver, std::function<void()> push);

    // Held by the pacer while it runs a motion: changes wait while it is held with waits set.
    class Hold {
    public:
        explicit Hold(bool waits);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        // Pushes what waits, in the order it was first asked for.
        void Push();

    private:
        friend class FrameGeometry;
        Hold* outer_;
        bool waits_;
        std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiting_;
    };
};

// The steady clock, a sleep in Qt's event dispatcher without user input (posted calls run as they
// come), painting without user input, and the primary screen's refresh rate (50 to 240 Hz). A
// window's geometry reaches the window system once a frame.
class ScreenClock final : public PacerClock {
public:
    TimePoint Now() override;
    void SleepUntil(TimePoint t) override;
    void Flush() override;
    Duration FrameInterval() override;
    bool GeometryAtFrames() override;
};

// The program's pacer: at each display frame it sets, in order, every value whose time has come,
// then repaints, so that the motion keeps its time and the program wakes once a frame. The frames
// are counted back from the end, so that the last one shows the last value.
class RealTimePacer final : public MotionPacer {
public:
    // Figures of the last run, for the benchmark.
    struct Stats {
        std::chrono::nanoseconds planned{}, wall{}, cpu{};
        int frames = 0; // screen refreshes
        int wakes = 0;  // sleeps
    };

    // Paced by the screen and the steady clock.
    RealTimePacer();
    explicit RealTimePacer(PacerClock& clock)
        : clock_(clock) {}

    void Run(const SteppedMotion& motion, const std::function<void(float)>& apply) override;
    const Stats& LastRun() const { return last_; }

private:
    PacerClock& clock_;
    Stats last_;
};

} // namespace zakat
