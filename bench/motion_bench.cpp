// SPDX-License-Identifier: GPL-3.0-or-later
// The five stepped motions in real time, each through the window's own handlers with the
// RealTimePacer, and right after it Qt's QVariantAnimation moving the same target over the same
// values and time. Per motion: wall and CPU time, frames and wakes of both, the pacer's CPU as a
// share of the animation's, and how the motion kept its rules (frames apart, values in order and
// on time, one geometry push per pixel).
//
// Without QT_SCALE_FACTOR it runs itself twice, at scales 1 and 2; with it, at that scale alone.
// Runs on the offscreen platform unless QT_QPA_PLATFORM is set. Build a release build and run
//   build/bench/motion_bench [rounds]
//   xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb build/bench/motion_bench
//   [rounds]
#include "stand_ins/stand_ins.h"
#include "window/application.h"
#include "window/form1.h"
#include "window/motion.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVariantAnimation>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace zakat;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Size constraints pushed to a top-level window. The offscreen platform cannot pass them on and
// says so each time, which makes every push of the window's fixed size countable.
int sizeHintPushes = 0;
QtMessageHandler previousHandler = nullptr;

void CountingMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QStringLiteral("propagateSizeHints"))) {
        ++sizeHintPushes;
        return;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

// Counts the geometry changes of the moved widget, and times the screen updates of the window
// (each update request repaints what has changed and puts it on the screen).
class EventCounter final : public QObject {
public:
    int geometry = 0;
    std::vector<Clock::time_point> updates;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            ++geometry;
        else if (event->type() == QEvent::UpdateRequest)
            updates.push_back(Clock::now());
        return false;
    }
};

std::chrono::nanoseconds ProcessCpuTime() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
}

// Counts the thread's returns from the event dispatcher: each is a wake of the thread, or a
// pass through the events that were already waiting.
class WakeCounter final : public QObject {
public:
    WakeCounter() {
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this,
                [this] { ++wakes; });
    }
    int wakes = 0;
};

double FrameHertz() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return std::clamp(screen ? screen->refreshRate() : 60.0, 50.0, 240.0);
}

// What Qt's animation of the same target gave.
struct QtRun {
    std::chrono::nanoseconds wall{}, cpu{};
    int updates = 0; // screen updates of the window
    int wakes = 0;   // returns from the event dispatcher
};

// Qt's own animation of the motion's target: from its first value to its last over the planned
// time, each value rounded to a whole twip and set through the motion's own setter. The thread
// meanwhile runs Qt's event loop as the program's main loop does, but without user input (as
// the motion does), until the animation has finished.
QtRun AnimateAsQtDoes(const SteppedMotion& motion, const std::function<void(float)>& apply,
                      QWidget* window) {
    const auto planned = IdleCount * motion.pauseCount * motion.steps;
    QVariantAnimation animation;
    animation.setStartValue(motion.first);
    animation.setEndValue(motion.last());
    animation.setDuration(
        static_cast<int>(std::chrono::round<std::chrono::milliseconds>(planned).count()));
    QObject::connect(&animation, &QVariantAnimation::valueChanged,
                     [&](const QVariant& value) { apply(std::round(value.toFloat())); });
    EventCounter windowEvents;
    window->installEventFilter(&windowEvents);
    WakeCounter wakes;

    QtRun run;
    const auto cpuStart = ProcessCpuTime();
    const auto start = Clock::now();
    animation.start();
    while (animation.state() == QAbstractAnimation::Running)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    // The last value is on the screen once the window has painted it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    run.wall = Clock::now() - start;
    run.cpu = ProcessCpuTime() - cpuStart;
    window->removeEventFilter(&windowEvents);
    run.updates = static_cast<int>(windowEvents.updates.size());
    run.wakes = wakes.wakes;
    return run;
}

// What one run of a motion gave.
struct Sample {
    RealTimePacer::Stats stats;
    QtRun qt;                // Qt's animation of the same target, right after
    int dispatcherWakes = 0; // the pacer's returns from the event dispatcher
    bool inOrder = true;     // every value of the motion, each once, in its order
    int early = 0;           // set before its time
    int late = 0;            // set more than one display frame after its time
    double latestMs = 0;     // how far the latest value was behind its time
    int pixelSteps = 0;      // changes of the moved widget's pixel geometry, the first jump too
    int geometryEvents = 0;  // move and resize events the widget received
    int sizeHints = -1;      // fixed-size pushes of the window (offscreen only), or -1
    int updates = 0;
    double minGapMs = 0; // the shortest time between two screen updates
};

// Hands each run to the program's pacer and notes when every value arrives and what the widget
// then stands at: a clock read and a geometry read per value. The start is taken just before
// the pacer's own, so a value counted early is certainly early.
class ObservingPacer final : public MotionPacer {
public:
    explicit ObservingPacer(RealTimePacer& real)
        : real_(real) {}

    QWidget* window = nullptr; // the window of the round
    QWidget* target = nullptr; // the widget the next run moves
    std::map<std::u16string, std::vector<Sample>> samples;
    int runs = 0;

    void Run(const SteppedMotion& motion, const std::function<void(float)>& apply) override {
        const auto steps = static_cast<std::size_t>(motion.steps);
        std::vector<Clock::time_point> times;
        std::vector<float> values;
        times.reserve(steps);
        values.reserve(steps);
        QRect shown = target->geometry();
        int pixelSteps = 0;
        EventCounter targetEvents, windowEvents;
        target->installEventFilter(&targetEvents);
        window->installEventFilter(&windowEvents);
        const int hintsBefore = sizeHintPushes;

        WakeCounter wakes;
        const auto start = Clock::now();
        real_.Run(motion, [&](float value) {
            times.push_back(Clock::now());
            values.push_back(value);
            apply(value);
            if (target->geometry() != shown) {
                shown = target->geometry();
                ++pixelSteps;
            }
        });

        // On the screen the window takes the last frame's geometry after the last value.
        if (target->geometry() != shown)
            ++pixelSteps;
        const int dispatcherWakes = wakes.wakes;
        target->removeEventFilter(&targetEvents);
        window->removeEventFilter(&windowEvents);
        ++runs;

        Sample s;
        s.stats = real_.LastRun();
        s.dispatcherWakes = dispatcherWakes;
        s.inOrder = values.size() == steps;
        const auto pause = IdleCount * motion.pauseCount;
        const Seconds frame(1.0 / FrameHertz());
        for (std::size_t i = 0; i < values.size(); ++i) {
            const int n = static_cast<int>(i);
            if (values[i] != motion.first + motion.step * static_cast<float>(n))
                s.inOrder = false;
            const Seconds behind = times[i] - (start + pause * n);
            if (behind.count() < 0)
                ++s.early;
            if (behind > frame)
                ++s.late;
            s.latestMs = std::max(s.latestMs, behind.count() * 1000);
        }
        s.pixelSteps = pixelSteps;
        s.geometryEvents = targetEvents.geometry;
        if (QGuiApplication::platformName() == QStringLiteral("offscreen") && target == window)
            s.sizeHints = sizeHintPushes - hintsBefore;
        s.updates = static_cast<int>(windowEvents.updates.size());
        s.minGapMs = 1e9;
        for (std::size_t i = 1; i < windowEvents.updates.size(); ++i) {
            const Seconds gap = windowEvents.updates[i] - windowEvents.updates[i - 1];
            s.minGapMs = std::min(s.minGapMs, gap.count() * 1000);
        }
        // Qt's animation of the same target, from the same first value to the same last one;
        // the target ends where the motion left it.
        s.qt = AnimateAsQtDoes(motion, apply, window);
        samples[std::u16string(motion.name)].push_back(s);
    }

private:
    RealTimePacer& real_;
};

// Handles the pending events every few milliseconds until `done` or `ms` have passed. (A nested
// QEventLoop would not do: once the window has ended the program, such loops return at once.)
bool RunEventsUntil(int ms, const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

// Lets the event loop run for a while, so that one motion's paints do not fall into the next.
void Settle(int ms) {
    RunEventsUntil(ms, [] { return false; });
}

// One round through the handlers: the window opens and grows; the panel slides in; a nisab
// above the amount slides the no-zakat note in; the panel slides out; the exit shrinks the
// window and ends.
bool Round(ObservingPacer& pacer) {
    testing::RecordingMessageBox messages;
    Form1 form(messages, pacer, u'.');
    const int before = pacer.runs;
    pacer.window = &form;

    pacer.target = &form;
    form.Show();
    if (!RunEventsUntil(5000, [&] { return pacer.runs > before; })) {
        std::fprintf(stderr, "the window was never activated\n");
        return false;
    }
    Settle(200);

    pacer.target = form.Picture1;
    form.Command7->click();
    Settle(200);

    form.Text1->setText(QStringLiteral("1000"));
    form.Text5->setText(QStringLiteral("50"));
    form.Text6->setText(QStringLiteral("2"));
    pacer.target = form.Label11;
    form.Command8->click();
    Settle(200);

    pacer.target = form.Picture1;
    form.Command9->click();
    Settle(200);

    pacer.target = &form;
    form.Command2->click();
    if (pacer.runs != before + 5 || !form.Ended()) {
        std::fprintf(stderr, "a round ran %d motions, not 5, or did not end\n",
                     pacer.runs - before);
        return false;
    }
    Settle(100);
    return true;
}

template <typename T, typename F> T Median(const std::vector<Sample>& samples, F field) {
    std::vector<T> v;
    for (const Sample& s : samples)
        v.push_back(static_cast<T>(field(s)));
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Wall(const Sample& s) {
    return Seconds(s.stats.wall).count();
}

} // namespace

// Runs this benchmark again at each scale, one process each: a scale is fixed when the
// application starts.
int RunAtEachScale(char* argv[]) {
    int result = 0;
    for (const char* scale : {"1", "2"}) {
        std::printf("scale %s\n", scale);
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            setenv("QT_SCALE_FACTOR", scale, 1);
            execv("/proc/self/exe", argv);
            _exit(127);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0)
            result = 1;
        std::printf("\n");
    }
    return result;
}

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        return RunAtEachScale(argv);
    previousHandler = qInstallMessageHandler(CountingMessages);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zakat::SetUpApplication();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    RealTimePacer real;
    ObservingPacer pacer(real);
    for (int r = 0; r < rounds; ++r) {
        if (!Round(pacer))
            return 1;
    }

    const double hertz = FrameHertz();
    const double frameMs = 1000 / hertz;
    std::printf("platform %s, scale %s, display frame %.2f ms (%.1f Hz), %d rounds; medians unless "
                "said\n\n",
                QGuiApplication::platformName().toUtf8().constData(),
                qgetenv("QT_SCALE_FACTOR").constData(), frameMs, hertz, rounds);
    const char16_t* const names[] = {u"WindowGrow", u"PanelSlideIn", u"NoZakatSlide",
                                     u"PanelSlideOut", u"WindowShrink"};

    bool timeMet = true, cpuMet = true, fpsMet = true, orderMet = true, geometryMet = true;
    std::printf("%-13s %8s %8s %8s %8s %6s %7s %6s %6s %6s %7s\n", "motion", "planned", "wall",
                "min", "max", "dev %", "CPU s", "CPU %", "frames", "fps", "wakes/s");
    for (const char16_t* name : names) {
        const std::vector<Sample>& runs = pacer.samples.at(name);
        const double planned = Seconds(runs.front().stats.planned).count();
        const double wall = Median<double>(runs, Wall);
        double lo = wall, hi = wall, worstDeviation = 0;
        for (const Sample& s : runs) {
            lo = std::min(lo, Wall(s));
            hi = std::max(hi, Wall(s));
            worstDeviation = std::max(worstDeviation, std::abs(Wall(s) - planned) / planned);
        }
        const double cpu =
            Median<double>(runs, [](const Sample& s) { return Seconds(s.stats.cpu).count(); });
        double worstCpu = 0, worstFps = 1e9;
        for (const Sample& s : runs) {
            worstCpu = std::max(worstCpu, Seconds(s.stats.cpu).count() / Wall(s));
            worstFps = std::min(worstFps, s.stats.frames / Wall(s));
        }
        const double cpuShare = Median<double>(
            runs, [](const Sample& s) { return Seconds(s.stats.cpu) / s.stats.wall; });
        const int frames = Median<int>(runs, [](const Sample& s) { return s.stats.frames; });
        const double fps =
            Median<double>(runs, [](const Sample& s) { return s.stats.frames / Wall(s); });
        const double wakes =
            Median<double>(runs, [](const Sample& s) { return s.stats.wakes / Wall(s); });
        const double deviation = (wall - planned) / planned * 100;
        std::printf("%-13s %8.4f %8.4f %8.4f %8.4f %+6.2f %7.4f %6.1f %6d %6.1f %7.0f\n",
                    QString::fromUtf16(name).toStdString().c_str(), planned, wall, lo, hi,
                    deviation, cpu, cpuShare * 100, frames, fps, wakes);
        timeMet = timeMet && worstDeviation <= 0.03;
        cpuMet = cpuMet && worstCpu < 0.25;
        fpsMet = fpsMet && worstFps >= 50;
    }

    // Beside Qt's animation of the same target over the same time, round by round.
    bool besideQtMet = true;
    std::printf("\n%-13s %8s %8s %8s %8s %6s %7s %7s %7s %7s\n", "beside Qt", "wall", "Qt wall",
                "CPU s", "Qt CPU s", "CPU x", "updates", "Qt upd", "wakes", "Qt wake");
    for (const char16_t* name : names) {
        const std::vector<Sample>& runs = pacer.samples.at(name);
        const auto seconds = [](std::chrono::nanoseconds d) { return Seconds(d).count(); };
        const double qtWall =
            Median<double>(runs, [&](const Sample& s) { return seconds(s.qt.wall); });
        const double cpu =
            Median<double>(runs, [&](const Sample& s) { return seconds(s.stats.cpu); });
        const double qtCpu =
            Median<double>(runs, [&](const Sample& s) { return seconds(s.qt.cpu); });
        const double ratio = Median<double>(runs, [&](const Sample& s) {
            return seconds(s.stats.cpu) / std::max(1e-9, seconds(s.qt.cpu));
        });
        std::printf(
            "%-13s %8.4f %8.4f %8.4f %8.4f %6.2f %7d %7d %7d %7d\n",
            QString::fromUtf16(name).toStdString().c_str(), Median<double>(runs, Wall), qtWall, cpu,
            qtCpu, ratio, Median<int>(runs, [](const Sample& s) { return s.updates; }),
            Median<int>(runs, [](const Sample& s) { return s.qt.updates; }),
            Median<int>(runs,
                        [](const Sample& s) { return std::max(s.stats.wakes, s.dispatcherWakes); }),
            Median<int>(runs, [](const Sample& s) { return s.qt.wakes; }));
        besideQtMet = besideQtMet && ratio <= 1.0;
    }

    std::printf("\n%-13s %7s %7s %6s %7s %6s %5s %12s %10s\n", "motion", "updates", "gap ms",
                "late", "max ms", "early", "order", "geometry/px", "size hints");
    for (const char16_t* name : names) {
        const std::vector<Sample>& runs = pacer.samples.at(name);
        int late = 0, early = 0;
        double latest = 0, minGap = 1e9;
        bool inOrder = true, geometryOnce = true;
        for (const Sample& s : runs) {
            late += s.late;
            early += s.early;
            latest = std::max(latest, s.latestMs);
            minGap = std::min(minGap, s.minGapMs);
            inOrder = inOrder && s.inOrder;
            geometryOnce = geometryOnce && s.geometryEvents <= s.pixelSteps &&
                           (s.sizeHints < 0 || s.sizeHints <= s.pixelSteps);
        }
        const int updates = Median<int>(runs, [](const Sample& s) { return s.updates; });
        const int geometry = Median<int>(runs, [](const Sample& s) { return s.geometryEvents; });
        const int pixels = Median<int>(runs, [](const Sample& s) { return s.pixelSteps; });
        const int hints = Median<int>(runs, [](const Sample& s) { return s.sizeHints; });
        const std::string geometryText = std::to_string(geometry) + "/" + std::to_string(pixels);
        const std::string hintsText = hints < 0 ? "-" : std::to_string(hints);
        std::printf("%-13s %7d %7.2f %6d %7.2f %6d %5s %12s %10s\n",
                    QString::fromUtf16(name).toStdString().c_str(), updates, minGap, late, latest,
                    early, inOrder ? "ok" : "WRONG", geometryText.c_str(), hintsText.c_str());
        // A frame's update may come a little late and the next one on time; closer than three
        // quarters of a frame would be two updates in one frame.
        fpsMet = fpsMet && minGap >= 0.75 * frameMs;
        orderMet = orderMet && inOrder && early == 0;
        geometryMet = geometryMet && geometryOnce;
    }

    std::printf(R"(
wall: from the first value to the last frame; dev %%: the median wall against the planned time;
CPU %%: of the wall; frames: screen refreshes by the pacer; wakes/s: its sleeps a second.
beside Qt: the same motion moved by Qt's QVariantAnimation right after, over the same time;
CPU x: the pacer's CPU over the animation's, the median of the rounds; updates: repaints the
window put on the screen; wakes: the thread's returns from Qt's event dispatcher (or the
pacer's sleeps, whichever is more).
updates: repaints the window put on the screen; gap ms: the shortest time between two, all
rounds; late: values set more than a frame after their time, all rounds; max ms: the latest;
early: values set before their time; order: every value once, in order; geometry/px: move and
resize events of the moved widget / changes of its pixel geometry; size hints: fixed-size
pushes of the window (offscreen only).

)");
    const auto verdict = [](bool met) { return met ? "met" : "NOT MET"; };
    std::printf(
        "goals, every round: within 3 %% of the planned time %s; CPU under 25 %% %s;\n"
        "50 frames a second to one update a frame %s; values in order, none early %s;\n"
        "geometry pushed only on a pixel step %s; medians: CPU at most Qt's animation's %s\n",
        verdict(timeMet), verdict(cpuMet), verdict(fpsMet), verdict(orderMet), verdict(geometryMet),
        verdict(besideQtMet));
    return 0;
}
