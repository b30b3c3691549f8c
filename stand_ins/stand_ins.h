// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's two seams as the tests, the benchmarks and the tools fill them: a message box that
// records what it is shown and returns at once, and a pacer that sets every value of a motion at
// once and records the run. Form1 takes one of each when it is built.

#include "window/message_box.h"
#include "window/motion.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace zakat::testing {

struct ShownMessage {
    Message message;
    // What the boxes held while the message was up, for a test that notes them in onShow: the
    // order of events shows in it.
    QString text1, text3, text4;
};

class RecordingMessageBox final : public MessageBoxShower {
public:
    void Show(QWidget* owner, const Message& message) override;

    std::vector<ShownMessage> shown;
    // Called as each message is shown, while its box would be up.
    std::function<void(ShownMessage&)> onShow;
};

struct MotionRun {
    std::u16string name;
    std::vector<float> values;
    int pauseCount = 0;
};

class InstantPacer final : public MotionPacer {
public:
    void Run(const SteppedMotion& motion, const std::function<void(float)>& apply) override;

    std::vector<MotionRun> runs;
    // Called once in each run, after its first value: what happens while a motion runs.
    std::function<void()> duringRun;
};

} // namespace zakat::testing
