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
// size and its place. A tiling window manager keeps the window in its cell whatever size the
// window asks for: given the same larger size twice, or left at it when asked for the designed
// one, the window keeps it (`keepCell`), its design centred in it (`centre`).
class WindowManagerUndo final : public QObject {
public:
    // `designed` is the client size the window has now by design; while `resizing` is true (the
    // window grows or shrinks), the size reported may be a step behind and is left alone.
    WindowManagerUndo(QWidget& window, std::function<QSize()> designed,
                      std::function<bool()> resizing, std::function<void()> putBack,
                      std::function<void(QSize)> keepCell, std::function<void()> centre);

    // After this nothing more is undone.
    void Stop() { stopped_ = true; }

    // Whether the window stands in a tiling window manager's cell larger than its design.
    bool InCell() const { return cellKept_; }
    // The window has come to `size`; at its designed size it is out of the cell (floating
    // again), and true is returned once, when it leaves.
    bool LeavesCell(QSize size);

    // A window manager that keeps the window larger than designed, and says nothing more when
    // asked for the designed size (a tiling one, i3), is taken at its word after this long.
    static constexpr int CellKeptAfterMs = 300;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Undo();
    // The size the window system gives the window, once it is on screen.
    QSize Given() const;

    QWidget& window_;
    std::function<QSize()> designed_;
    std::function<bool()> resizing_;
    std::function<void()> putBack_;
    std::function<void(QSize)> keepCell_;
    std::function<void()> centre_;
    // A larger size a window manager gave and the window refused once; given again, it is kept.
    QSize refused_;
    bool cellKept_ = false;
    bool pending_ = false;
    bool stopped_ = false;
};

} // namespace zakat
