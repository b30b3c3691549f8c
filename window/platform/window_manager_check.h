// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace zakat {

// Whether a window manager that activates the windows it maps runs on the window's desktop. On X
// one of the freedesktop.org kind names itself on the root window (an old one such as twm does
// not); Wayland always has one; Qt's offscreen, framebuffer and VNC platforms never do.
bool WindowManagerRuns(const QWidget& window);

} // namespace zakat
