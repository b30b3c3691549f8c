// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/motion.h"

#include "window/platform/wake_up.h"

#include <QCoreApplication>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

namespace zakat {

namespace {

std::chrono::nanoseconds ProcessCpuTime() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
}

// Holds no state, so every pacer that runs on the screen can share it.
ScreenClock theScreenClock;

// The part of a window that an expose event reports: Qt hands it only to its own widgets'
// windows.
struct ExposedRegion : QExposeEvent {
    static const QRegion& Of(const QExposeEvent& event) {
        return event.*(&ExposedRegion::m_region);
    }
};

// Holds back the repaints asked for while the pacer waits between two frames, and the exposures
// the platform reports meanwhile, and hands them back when the wait ends, so that the next frame
// paints once what changed. Without it a window that the motion resizes would paint several
// times a frame: at the frame, and again at each answer of the platform to one of its resizes
// (each exposes a strip), which come one by one while the thread waits.
class RepaintsHeldForTheFrame final : public QObject {
public:
    RepaintsHeldForTheFrame() {
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (window->isExposed())
                shown_.emplace_back(window);
        }
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~RepaintsHeldForTheFrame() override {
        QCoreApplication::instance()->removeEventFilter(this);
        for (const QPointer<QObject>& receiver : held_) {
            if (receiver)
                QCoreApplication::postEvent(receiver, new QEvent(QEvent::UpdateRequest),
                                            Qt::LowEventPriority);
        }
        for (const auto& [window, region] : exposed_) {
            if (window)
                QCoreApplication::postEvent(window, new QExposeEvent(region));
        }
    }
    RepaintsHeldForTheFrame(const RepaintsHeldForTheFrame&) = delete;
    RepaintsHeldForTheFrame& operator=(const RepaintsHeldForTheFrame&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType()) {
            auto* window = static_cast<QWindow*>(watched);
            // A window that is hidden, or shown for the first time, learns it at once.
            if (!window->isExposed() ||
                std::find(shown_.begin(), shown_.end(), window) == shown_.end())
                return false;
            const QRegion& region = ExposedRegion::Of(*static_cast<QExposeEvent*>(event));
            const auto held = std::find_if(exposed_.begin(), exposed_.end(),
                                           [&](const auto& e) { return e.first == window; });
            if (held == exposed_.end())
                exposed_.emplace_back(window, region);
            else
                held->second += region;
            return true;
        }
        if (event->type() != QEvent::UpdateRequest)
            return false;
        if (std::find(held_.begin(), held_.end(), watched) == held_.end())
            held_.emplace_back(watched);
        return true;
    }

private:
    std::vector<QPointer<QObject>> held_;
    std::vector<QPointer<QWindow>> shown_; // on the screen when the wait began
    std::vector<std::pair<QPointer<QWindow>, QRegion>> exposed_;
};

} // namespace

PacerClock::TimePoint ScreenClock::Now() {
    return std::chrono::steady_clock::now();
}

void ScreenClock::SleepUntil(TimePoint t) {
    // Waits in Qt's event dispatcher, without user input, so that a screen reader's questions
    // (calls posted to this thread) are answered as they come, not one a frame. Not a nested
    // QEventLoop, which returns at once once the program has been told to end.
    const RepaintsHeldForTheFrame repaints;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(t - Now());
    if (wait <= std::chrono::milliseconds::zero()) {
        // Time is up already: what has been posted is answered all the same.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    QTimer deadline;
    deadline.setTimerType(Qt::PreciseTimer);
    deadline.setSingleShot(true);
    bool due = false;
    QObject::connect(&deadline, &QTimer::timeout, [&due] { due = true; });
    deadline.start(wait);
    while (!due && Now() < t) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    }
}

bool ScreenClock::GeometryAtFrames() {
    return true;
}

namespace {
FrameGeometry::Hold* theHold = nullptr; // the innermost motion's
} // namespace

bool FrameGeometry::Waits() {
    return theHold && theHold->waits_;
}

void FrameGeometry::AtTheFrame(QObject& receiver, std::function<void()> push) {
    if (!Waits()) {
        push();
        return;
    }
    auto& waiting = theHold->waiting_;
    const auto asked = std::find_if(waiting.begin(), waiting.end(),
                                    [&](const auto& w) { return w.first == &receiver; });
    if (asked == waiting.end())
        waiting.emplace_back(&receiver, std::move(push));
    else
        asked->second = std::move(push);
}

FrameGeometry::Hold::Hold(bool waits)
    : outer_(theHold)
    , waits_(waits) {
    theHold = this;
}

FrameGeometry::Hold::~Hold() {
    Push();
    theHold = outer_;
}

void FrameGeometry::Hold::Push() {
    // A push may ask for another (a window that the window system answers at once): it waits
    // for the next frame.
    auto waiting = std::exchange(waiting_, {});
    for (auto& [receiver, push] : waiting) {
        if (receiver)
            push();
    }
}

void ScreenClock::Flush() {
    // Paints what has changed; the platform's input events stay in its queue.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The frames see the wakes of the input they leave queued.
    WakeEventLoop();
}

// Never longer than a fiftieth of a second, so that a screen that reports no rate, or a slow
// one, still sees the motion move smoothly.
PacerClock::Duration ScreenClock::FrameInterval() {
    double hertz = 60;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        hertz = screen->refreshRate();
    hertz = std::clamp(hertz, 50.0, 240.0);
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(1.0 / hertz));
}

RealTimePacer::RealTimePacer()
    : clock_(theScreenClock) {}

void RealTimePacer::Run(const SteppedMotion& motion, const std::function<void(float)>& apply) {
    using Duration = PacerClock::Duration;
    const auto pause =
        std::chrono::duration_cast<Duration>(IdleCount * std::max(0, motion.pauseCount));
    const int steps = std::max(0, motion.steps);
    const Duration frame = std::max(Duration(1), clock_.FrameInterval());
    const auto cpuStart = ProcessCpuTime();
    const auto start = clock_.Now();
    const auto end = start + pause * steps;

    // The frames are laid one display frame apart and counted back from the end, so that the
    // last one falls on the end of the motion and shows its last value without making it longer.
    const auto frameCount = std::max<Duration::rep>(1, (end - start + frame - Duration(1)) / frame);
    auto nextFrame = end - frame * (frameCount - 1);

    // The pauses are far finer than a frame, and no value is seen before a frame shows it: waking
    // for each value would cost as much CPU as the painting, for nothing more on the screen.
    int next = 0; // the next value to set
    int frames = 0;
    int wakes = 0;
    FrameGeometry::Hold geometry(clock_.GeometryAtFrames());
    for (;;) {
        auto now = clock_.Now();
        for (; next < steps && start + pause * next <= now; ++next)
            apply(motion.first + motion.step * static_cast<float>(next));
        if (now < nextFrame) {
            clock_.SleepUntil(nextFrame);
            ++wakes;
            continue;
        }
        geometry.Push();
        clock_.Flush();
        ++frames;
        if (nextFrame >= end)
            break;
        // Frames missed while painting are skipped, but never the last one.
        now = clock_.Now();
        do
            nextFrame += frame;
        while (nextFrame <= now && nextFrame < end);
        nextFrame = std::min(nextFrame, end);
    }

    last_.planned = pause * steps;
    last_.wall = clock_.Now() - start;
    last_.cpu = ProcessCpuTime() - cpuStart;
    last_.frames = frames;
    last_.wakes = wakes;
}

} // namespace zakat
