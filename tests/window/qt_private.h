// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Input queued as the platform queues a user's, to wait until the event loop takes it (QTest's is
// delivered at once). The one place the tests reach Qt's private headers, which may change
// between minor releases.

#include <QEvent>
#include <QPointF>
#include <QRect>
#include <QString>
#include <Qt>

class QScreen;
class QWindow;

namespace zakat::testing::qt_private {

// A key pressed and released, queued for the window.
void QueueKey(QWindow* window, Qt::Key key, const QString& text);
// One key event handed to the window at once, as the platform hands it over: a press, a
// repeat of a held key (autoRepeat) or a release, at the platform's time in milliseconds.
void SendKey(QWindow* window, quint64 atMs, QEvent::Type type, Qt::Key key, const QString& text,
             bool autoRepeat);
// A left click at a point of the window (local) and of the screen (global), queued.
void QueueLeftClick(QWindow* window, QPointF local, QPointF global);
// The same, stamped with the platform's time of the press in milliseconds (the release follows
// a tenth of a second later): two clicks on one spot less than the double-click interval apart
// make a double click.
void QueueLeftClick(QWindow* window, QPointF local, QPointF global, quint64 pressedAtMs);
// A turn of the mouse wheel, one notch up, at a point of the window, queued (the platform
// queues the wheel unless told to hand events over at once).
void QueueWheel(QWindow* window, QPointF local, QPointF global);
// The pointer moved to a point of the window with no button down, queued.
void QueueMove(QWindow* window, QPointF local, QPointF global);
// The close box, queued.
void QueueClose(QWindow* window);

// How many events the platform has queued for the program that its event loop has not yet taken.
int QueuedWindowSystemEvents();

// A window manager's word that the window is now in these states (maximised, full screen), given
// as X gives it when a window manager marks a window without resizing it, and delivered at once.
void ReportWindowStates(QWindow* window, Qt::WindowStates states);

// The platform's word that a screen's rectangle or free area changed (a monitor's mode changed, a
// panel took a strip), delivered at once.
void ChangeScreen(QScreen* screen, const QRect& geometry, const QRect& available);

// The platform's accessibility on or off, as a screen reader on the accessibility bus turns it
// on: only while it is on do the controls raise their accessibility events.
void SetAccessibilityActive(bool active);

} // namespace zakat::testing::qt_private
