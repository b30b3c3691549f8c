// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/screens.h"

#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zakat {

DesktopScreens::DesktopScreens(QObject* parent)
    : ScreenSource(parent) {
    for (QScreen* screen : QGuiApplication::screens())
        Watch(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        Watch(screen);
        Q_EMIT Changed();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScreenSource::Changed);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &ScreenSource::Changed);
}

void DesktopScreens::Watch(QScreen* screen) {
    // A turned screen reports its new geometry too.
    connect(screen, &QScreen::geometryChanged, this, &ScreenSource::Changed);
    connect(screen, &QScreen::availableGeometryChanged, this, &ScreenSource::Changed);
}

ScreenArea DesktopScreens::ScreenFor(const QWidget& window) const {
    // A window not yet shown stands nowhere yet: its screen is the one it was given.
    const QRect frame = window.isVisible() ? window.frameGeometry() : QRect();
    const QScreen* best = nullptr;
    qint64 bestShare = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry() & frame;
        const qint64 share = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        if (share > bestShare) {
            best = screen;
            bestShare = share;
        }
    }
    if (!best)
        best = window.screen();
    if (!best)
        best = QGuiApplication::primaryScreen();
    if (!best)
        return {QRect(0, 0, 800, 600), QRect(0, 0, 800, 600)};
    return {best->geometry(), best->availableGeometry()};
}

ScreenSource& Desktop() {
    // Owned by the application, and made again for another one (a process may make several in
    // turn, as some tests do).
    static QPointer<DesktopScreens> screens;
    if (!screens)
        screens = new DesktopScreens(qGuiApp);
    return *screens;
}

namespace {

// The windows given a source of their own, each until it or its source is gone.
QHash<const QWidget*, QPointer<ScreenSource>>& Given() {
    static QHash<const QWidget*, QPointer<ScreenSource>> given;
    return given;
}

} // namespace

void GiveScreens(const QWidget& window, ScreenSource& screens) {
    if (&screens == &Desktop()) {
        Given().remove(&window);
        return;
    }
    if (!Given().contains(&window)) {
        QObject::connect(&window, &QObject::destroyed, &screens,
                         [key = &window] { Given().remove(key); });
    }
    Given().insert(&window, &screens);
}

ScreenSource& ScreensOf(const QWidget& widget) {
    const QPointer<ScreenSource> given = Given().value(widget.window());
    return given ? *given : Desktop();
}

QPoint KeepInside(const QRect& area, QPoint wanted, QSize outer) {
    const auto along = [](int wantedStart, int size, int areaStart, int areaSize, bool endFirst) {
        const int lastStart = areaStart + areaSize - size;
        if (size > areaSize)
            return endFirst ? lastStart : areaStart;
        return std::clamp(wantedStart, areaStart, lastStart);
    };
    return {along(wanted.x(), outer.width(), area.x(), area.width(), true),
            along(wanted.y(), outer.height(), area.y(), area.height(), false)};
}

} // namespace zakat
