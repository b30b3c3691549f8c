// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/platform/window_manager_undo.h"

#include <QEvent>
#include <QResizeEvent>
#include <QWidget>
#include <utility>

namespace zakat {

WindowManagerUndo::WindowManagerUndo(QWidget& window, std::function<QSize()> designed,
                                     std::function<bool()> resizing, std::function<void()> putBack)
    : QObject(&window)
    , window_(window)
    , designed_(std::move(designed))
    , resizing_(std::move(resizing))
    , putBack_(std::move(putBack)) {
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
        QMetaObject::invokeMethod(this, &WindowManagerUndo::Undo, Qt::QueuedConnection);
    }
    return false;
}

void WindowManagerUndo::Undo() {
    pending_ = false;
    if (stopped_)
        return;
    if (window_.windowState() != Qt::WindowNoState)
        window_.setWindowState(Qt::WindowNoState);
    putBack_();
}

} // namespace zakat
