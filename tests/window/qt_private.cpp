// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_private.h"

#include <QEvent>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>

namespace zakat::testing::qt_private {

namespace {
using Delivery = QWindowSystemInterface::AsynchronousDelivery;
} // namespace

// Both halves go through asynchronous delivery, so neither has reached the window when this
// returns; the press is queued first and keeps its place ahead of the release.
void QueueKey(QWindow* window, Qt::Key key, const QString& text) {
    QWindowSystemInterface::handleKeyEvent<Delivery>(window, QEvent::KeyPress, key, Qt::NoModifier,
                                                     text);
    QWindowSystemInterface::handleKeyEvent<Delivery>(window, QEvent::KeyRelease, key,
                                                     Qt::NoModifier, text);
}

void SendKey(QWindow* window, quint64 atMs, QEvent::Type type, Qt::Key key, const QString& text,
             bool autoRepeat) {
    // Synchronous delivery runs the window's handlers before this call returns, so a caller can
    // check the outcome straight away without turning the event loop.
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, atMs, type, key, Qt::NoModifier, text, autoRepeat);
}

void QueueLeftClick(QWindow* window, QPointF local, QPointF global) {
    // The first button argument is the state after the event, the second the button that changed:
    // left and left for the press, none and left for the release.
    QWindowSystemInterface::handleMouseEvent<Delivery>(window, local, global, Qt::LeftButton,
                                                       Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Delivery>(window, local, global, Qt::NoButton,
                                                       Qt::LeftButton, QEvent::MouseButtonRelease);
}

void QueueLeftClick(QWindow* window, QPointF local, QPointF global, quint64 pressedAtMs) {
    QWindowSystemInterface::handleMouseEvent<Delivery>(window, pressedAtMs, local, global,
                                                       Qt::LeftButton, Qt::LeftButton,
                                                       QEvent::MouseButtonPress);
    // A press stamped 1000 gets its release at 1100. Stamps are the caller's, so a following click
    // needs a later one.
    QWindowSystemInterface::handleMouseEvent<Delivery>(window, pressedAtMs + 100, local, global,
                                                       Qt::NoButton, Qt::LeftButton,
                                                       QEvent::MouseButtonRelease);
}

void QueueWheel(QWindow* window, QPointF local, QPointF global) {
    // The pixel delta stays null; the angle delta counts eighths of a degree, so 120 is 15
    // degrees, and a positive y turns away from the user.
    QWindowSystemInterface::handleWheelEvent(window, local, global, QPoint(), QPoint(0, 120));
}

void QueueMove(QWindow* window, QPointF local, QPointF global) {
    QWindowSystemInterface::handleMouseEvent<Delivery>(window, local, global, Qt::NoButton,
                                                       Qt::NoButton, QEvent::MouseMove);
}

void QueueClose(QWindow* window) {
    QWindowSystemInterface::handleCloseEvent<Delivery>(window);
}

int QueuedWindowSystemEvents() {
    return QWindowSystemInterface::windowSystemEventsQueued();
}

void ReportWindowStates(QWindow* window, Qt::WindowStates states) {
    QWindowSystemInterface::handleWindowStateChanged(window, states);
    // The flush empties the whole queue, so input queued earlier is delivered here too, ahead of
    // the state change.
    QWindowSystemInterface::flushWindowSystemEvents();
}

void ChangeScreen(QScreen* screen, const QRect& geometry, const QRect& available) {
    QWindowSystemInterface::handleScreenGeometryChange(screen, geometry, available);
    // Without the flush the new geometry could still be waiting when the caller looks at the
    // screen.
    QWindowSystemInterface::flushWindowSystemEvents();
}

void SetAccessibilityActive(bool active) {
    // Needs a running QGuiApplication, as the integration is dereferenced unchecked; a platform
    // without accessibility support leaves the call without effect.
    if (QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(active);
}

} // namespace zakat::testing::qt_private
