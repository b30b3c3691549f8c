// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of a key typed into the amount box, with its handlers, beside a plain QLineEdit of
// the same size, font and direction: from the key's delivery until the box has painted it. Keys
// go to both in turns, so that the machine's noise falls on both alike.
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM is set. Build a release build and run
//   build/bench/key_bench [keys]
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build/bench/key_bench [keys]
#include "stand_ins/stand_ins.h"
#include "window/application.h"
#include "window/form1.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace zakat;
using Clock = std::chrono::steady_clock;

struct KeyTimes {
    std::vector<double> handled, painted, total; // ms
};

// One key into the box: the time to handle it and to paint it, measured apart. The paint is
// forced rather than left to the platform's update interval, which is the same for every box;
// on xcb it still lands in the platform's next update, so "painted" comes out near zero there.
void TimedKey(QWidget* box, KeyTimes& times, Qt::Key key, char text) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    const auto start = Clock::now();
    if (text != 0)
        QTest::keyClick(box, text);
    else
        QTest::keyClick(box, key);
    const auto handled = Clock::now();
    box->repaint();
    const auto painted = Clock::now();
    const auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
    times.handled.push_back(ms(handled - start));
    times.painted.push_back(ms(painted - handled));
    times.total.push_back(ms(painted - start));
}

struct Figures {
    double median, p90, mean;
};

Figures Summary(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (const double x : v)
        sum += x;
    return {v[v.size() / 2], v[v.size() * 9 / 10], sum / static_cast<double>(v.size())};
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpApplication();
    const int keys = argc > 1 ? std::max(20, std::atoi(argv[1])) : 2000;

    testing::RecordingMessageBox messages;
    testing::InstantPacer pacer;
    Form1 form(messages, pacer, u'.');
    form.Show();
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();

    QWidget bare;
    bare.setLayoutDirection(Qt::RightToLeft);
    bare.setFixedSize(form.size());
    auto* plain = new QLineEdit(&bare);
    plain->setGeometry(form.Text1->geometry());
    plain->setFont(form.Text1->font());
    plain->setAlignment(form.Text1->alignment());
    bare.move(form.pos() + QPoint(form.width() + 10, 0));
    bare.show();
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();

    // Each window keeps its own focus widget; neither window is activated in between.
    form.Text1->setFocus();
    plain->setFocus();
    KeyTimes oursMs, theirsMs;
    const auto type = [](QWidget* box, KeyTimes& out, int i) {
        // Ten digits, then ten Backspaces: the text stays a number of at most ten digits.
        if (i % 20 < 10)
            TimedKey(box, out, Qt::Key_0, static_cast<char>('1' + i % 9));
        else
            TimedKey(box, out, Qt::Key_Backspace, 0);
    };
    for (int i = 0; i < keys; ++i) {
        type(form.Text1, oursMs, i);
        type(plain, theirsMs, i);
    }

    std::printf("platform %s, %d keys each, ms per key (median / p90)\n",
                QGuiApplication::platformName().toUtf8().constData(), keys);
    std::printf("%-20s %15s %15s %15s\n", "box", "handled", "painted", "total");
    const auto row = [](const char* name, const KeyTimes& t) {
        const Figures h = Summary(t.handled), p = Summary(t.painted), a = Summary(t.total);
        std::printf("%-20s %7.3f / %5.3f %7.3f / %5.3f %7.3f / %5.3f\n", name, h.median, h.p90,
                    p.median, p.p90, a.median, a.p90);
        return a.median;
    };
    const double ours = row("amount box (Text1)", oursMs);
    const double theirs = row("plain QLineEdit", theirsMs);
    std::printf("ratio of the total medians %.2f\n", ours / theirs);
    return 0;
}
