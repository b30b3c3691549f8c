// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace zakat {

// Calls `activate` once, from the event loop, when the window is first activated. With no window
// manager nothing activates it, and one may map it without activating it: then its first painted
// frame counts, at once or after UnactivatedUnderWindowManagerMs. While `held` is true the call
// waits for Release().
class FirstActivation final : public QObject {
public:
    FirstActivation(QWidget& window, std::function<bool()> held, std::function<void()> activate);

    // The window is free again.
    void Release();
    // After this nothing more is called.
    void Stop() { stopped_ = true; }

    // How long a window manager may take to activate the window it mapped.
    static constexpr int UnactivatedUnderWindowManagerMs = 250;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FirstFrameShown();
    void Request();

    QWidget& window_;
    std::function<bool()> held_;
    std::function<void()> activate_;
    bool activated_ = false;
    bool painted_ = false;
    bool pending_ = false;
    bool stopped_ = false;
};

} // namespace zakat
