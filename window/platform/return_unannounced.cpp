// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/platform/return_unannounced.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace zakat {

// Filters the whole application's events until a spontaneous activation of the window is swallowed
// or, once BoxClosed was called, a key or mouse press arrives, which still goes through.
QPointer<ReturnUnannounced> ReturnUnannounced::Opening(QWidget& window) {
    return new ReturnUnannounced(window);
}

ReturnUnannounced::ReturnUnannounced(QWidget& window)
    : QObject(&window)
    , window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool ReturnUnannounced::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (watched != &window_ || !event->spontaneous())
            return false;
        Stop();
        return true;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
        if (closed_)
            Stop();
        return false;
    default:
        return false;
    }
}

void ReturnUnannounced::Stop() {
    QCoreApplication::instance()->removeEventFilter(this);
    // Stop runs inside this object's own eventFilter, so deletion waits for the event loop.
    deleteLater();
}

} // namespace zakat
