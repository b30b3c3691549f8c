// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A screen of the test's own for a window: its rectangle and free area are what the test says,
// and change when the test says, which the offscreen platform's screens never do.

#include "window/screens.h"

namespace zakat::testing {

class TestScreens final : public ScreenSource {
public:
    explicit TestScreens(ScreenArea area)
        : area_(area) {}
    ScreenArea ScreenFor(const QWidget&) const override { return area_; }
    void Change(ScreenArea area) {
        area_ = area;
        Q_EMIT Changed();
    }

private:
    ScreenArea area_;
};

} // namespace zakat::testing
