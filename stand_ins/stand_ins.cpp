// SPDX-License-Identifier: GPL-3.0-or-later
#include "stand_ins/stand_ins.h"

#include <algorithm>
#include <utility>

namespace zakat::testing {

void RecordingMessageBox::Show(QWidget*, const Message& message) {
    shown.push_back({message, {}, {}, {}});
    // The hook gets the stored record itself, so what it notes there stays in shown.
    if (onShow)
        onShow(shown.back());
}

void InstantPacer::Run(const SteppedMotion& motion, const std::function<void(float)>& apply) {
    MotionRun run{std::u16string(motion.name), {}, motion.pauseCount};
    // A negative step count would become a huge size in the cast.
    run.values.reserve(static_cast<std::size_t>(std::max(0, motion.steps)));
    for (int i = 0; i < motion.steps; ++i) {
        const float value = motion.first + motion.step * static_cast<float>(i);
        run.values.push_back(value);
        apply(value);
        if (i == 0 && duringRun)
            duringRun();
    }
    // Stored only once finished, so duringRun does not yet find this run in runs.
    runs.push_back(std::move(run));
}

} // namespace zakat::testing
