// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/platform/activation.h"

#include "window/platform/window_manager_check.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace zakat {

FirstActivation::FirstActivation(QWidget& window, std::function<bool()> held,
                                 std::function<void()> activate)
    : QObject(&window)
    , window_(window)
    , held_(std::move(held))
    , activate_(std::move(activate)) {
    window_.installEventFilter(this);
}

bool FirstActivation::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || activated_)
        return false;
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        // Once this first frame is on the screen: at the top of the event loop.
        QTimer::singleShot(0, this, &FirstActivation::FirstFrameShown);
    }
    // Not inside the activation's own delivery.
    if (event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, &FirstActivation::Request);
    return false;
}

void FirstActivation::FirstFrameShown() {
    if (activated_ || stopped_)
        return;
    // Activated meanwhile, the call is on the way.
    if (window_.isActiveWindow()) {
        Request();
    } else if (!WindowManagerRuns(window_)) {
        // With no window manager nothing gives the window the keyboard: it takes it itself, so
        // that it has a caret and its controls their focus events (Tab then selects a box's text).
        window_.activateWindow();
        Request();
    } else {
        QTimer::singleShot(UnactivatedUnderWindowManagerMs, this, &FirstActivation::Request);
    }
}

void FirstActivation::Request() {
    if (activated_ || stopped_)
        return;
    if (held_()) {
        pending_ = true;
        return;
    }
    activated_ = true;
    activate_();
}

void FirstActivation::Release() {
    if (pending_) {
        pending_ = false;
        QTimer::singleShot(0, this, &FirstActivation::Request);
    }
}

} // namespace zakat
