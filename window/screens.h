// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace zakat {

// A screen as the window sees it, in logical pixels on the desktop: its whole rectangle, and the
// part of it that panels, docks and task bars leave free (on X, what the struts and
// _NET_WORKAREA leave; Qt's available geometry).
struct ScreenArea {
    QRect geometry;
    QRect available;
};

// Where the window may stand, and word whenever that changes (a screen added, removed, resized or
// turned, a panel coming or going, another made primary). Tests give one of their own.
class ScreenSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The screen the window belongs on: the one that holds the most of its frame, else the one Qt
    // gives it, else the primary.
    virtual ScreenArea ScreenFor(const QWidget& window) const = 0;

Q_SIGNALS:
    // Emitted after any of the changes above; the window then finds its place again.
    void Changed();
};

// The desktop's screens, as Qt reports them.
class DesktopScreens final : public ScreenSource {
    Q_OBJECT
public:
    explicit DesktopScreens(QObject* parent = nullptr);
    ScreenArea ScreenFor(const QWidget& window) const override;

private:
    void Watch(QScreen* screen);
};

// The screen source that the windows of the program share, made on first use.
ScreenSource& Desktop();

// The screen source of the top-level window that holds the widget: the one it was given
// (GiveScreens, as Window::SetScreens does), else the desktop's.
ScreenSource& ScreensOf(const QWidget& widget);
void GiveScreens(const QWidget& window, ScreenSource& screens);

// The outer top-left corner nearest to wanted at which a window of the given outer size lies
// inside area. Where the window is wider than the area, its right edge stands at the area's
// (the side a right-to-left window starts from); where it is higher, its top edge stands at the
// area's.
QPoint KeepInside(const QRect& area, QPoint wanted, QSize outer);

} // namespace zakat
