// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/platform/window_manager_undo.h"

#include <QEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace zakat {

// Watches the window's state and size and queues Undo when either departs from the design. Undo
// restores the normal state, then either accepts a larger size as a cell or notes it in refused_
// and calls putBack_. The same size given again, or still there when the timer fires, is kept
// until LeavesCell sees the designed size.
WindowManagerUndo::WindowManagerUndo(QWidget& window, std::function<QSize()> designed,
                                     std::function<bool()> resizing, std::function<void()> putBack,
                                     std::function<void(QSize)> keepCell,
                                     std::function<void()> centre)
    : QObject(&window)
    , window_(window)
    , designed_(std::move(designed))
    , resizing_(std::move(resizing))
    , putBack_(std::move(putBack))
    , keepCell_(std::move(keepCell))
    , centre_(std::move(centre)) {
    window_.installEventFilter(this);
}

bool WindowManagerUndo::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_)
        return false;
    bool undo = false;
    if (event->type() == QEvent::WindowStateChange)
        undo = window_.windowState() != Qt::WindowNoState;
    else if (event->type() == QEvent::Resize)
        undo =
            static_cast<QResizeEvent*>(event)->size() != designed_() && !resizing_() && !pending_;
    if (undo) {
        pending_ = true;
        // Queued, so that the window is changed only after this event is delivered; pending_ keeps
        // further resizes from queueing more.
        QMetaObject::invokeMethod(this, &WindowManagerUndo::Undo, Qt::QueuedConnection);
    }
    return false;
}

QSize WindowManagerUndo::Given() const {
    const QWindow* shown = window_.windowHandle();
    return shown && shown->isVisible() ? shown->size() : window_.size();
}

bool WindowManagerUndo::LeavesCell(QSize size) {
    if (!cellKept_ || size != designed_())
        return false;
    cellKept_ = false;
    refused_ = QSize();
    return true;
}

void WindowManagerUndo::Undo() {
    pending_ = false;
    if (stopped_)
        return;
    if (window_.windowState() != Qt::WindowNoState)
        window_.setWindowState(Qt::WindowNoState);
    const QSize design = designed_();
    const QSize given = Given();
    // Larger means no side is smaller: against a 400x300 design, 500x300 counts, while 500x200
    // does not and is simply put back.
    const bool larger = given != design && given.expandedTo(design) == given &&
                        window_.windowState() == Qt::WindowNoState;
    // The cell is already kept at this size, so only the centring is redone.
    if (larger && cellKept_ && given == window_.maximumSize()) {
        centre_();
        return;
    }
    if (larger && given == refused_) {
        cellKept_ = true;
        keepCell_(given);
        return;
    }
    cellKept_ = false;
    refused_ = larger ? given : QSize();
    putBack_();
    // One that does not even answer (i3) leaves the window at the larger size; by the time a
    // window manager that obeys has answered, it is not.
    if (larger) {
        // The conditions are checked again because the window may have been hidden, resized or
        // stopped meanwhile.
        QTimer::singleShot(CellKeptAfterMs, this, [this, given] {
            const QWindow* shown = window_.windowHandle();
            if (!stopped_ && shown && shown->isVisible() && shown->size() == given &&
                window_.windowState() == Qt::WindowNoState) {
                cellKept_ = true;
                keepCell_(given);
            }
        });
    }
}

} // namespace zakat
