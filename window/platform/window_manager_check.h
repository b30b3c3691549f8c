// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace zakat {

// Whether a window manager runs on the window's desktop, one that activates the windows it maps.
// On X that is a window manager of the freedesktop.org kind (openbox, metacity, xfwm4, fluxbox,
// KWin...), which names itself on the root window; with none, or with an old one that does not
// (twm), nothing activates a new window. Wayland, Windows and macOS always have one; Qt's
// offscreen, framebuffer and VNC platforms never do.
bool WindowManagerRuns(const QWidget& window);

} // namespace zakat
