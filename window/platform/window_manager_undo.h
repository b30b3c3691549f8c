// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>
#include <functional>

class QWidget;

namespace zakat {

// Undoes what a window manager grants against the window's hints: a state other than the normal
// one (maximised, minimised, full screen) or another size. Some window managers grant them
// whatever the hints say; the window goes back at once to its state, then `putBack` restores its
// size and its place.
class WindowManagerUndo final : public QObject {
public:
    // `designed` is the client size the window has now by design; while `resizing` is true (the
    // window grows or shrinks), the size reported may be a step behind and is left alone.
    WindowManagerUndo(QWidget& window, std::function<QSize()> designed,
                      std::function<bool()> resizing, std::function<void()> putBack);

    // After this nothing more is undone.
    void Stop() { stopped_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Undo();

    QWidget& window_;
    std::function<QSize()> designed_;
    std::function<bool()> resizing_;
    std::function<void()> putBack_;
    bool pending_ = false;
    bool stopped_ = false;
};

} // namespace zakat
