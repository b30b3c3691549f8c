// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/pictures.h"
#include "window/screens.h"
#include "window/twips.h"

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <vector>

namespace zakat {

class Button;
class FirstActivation;
class InputGate;
class MotionPacer;
class WindowManagerUndo;
struct SteppedMotion;

// The top-level window: its geometry and its life. Its outer size is in twips on the frame it was
// designed with (3 pixels a side, a caption bar of 19), so that no frame a window manager draws
// cuts its content. It cannot be resized, minimised or maximised (what a window manager grants
// anyway is undone: window/platform/window_manager_undo.h). Activate comes once, when the window
// is first activated (window/platform/activation.h); Unload when the user closes it. A close
// waits while a handler runs an event loop of its own (a message box, a motion).
class Window : public QWidget {
    Q_OBJECT
public:
    static constexpr float FrameWidth = 2 * 3 * TwipsPerPixel;         // both sides
    static constexpr float FrameHeight = (3 + 19 + 3) * TwipsPerPixel; // caption bar included

    Window(float clientWidthTwips, float outerHeightTwips);

    float HeightTwips() const { return outerHeight_; }
    void SetHeightTwips(float twips);
    float WidthTwips() const { return clientWidth_ + FrameWidth; }
    // Puts the window's outer top-left corner at left, top, or as near as keeps it, at the height
    // it is about to reach, inside its screen's free area (a window too wide keeps its right-hand
    // side, where right to left starts, one too high its top). That place, or the one the user
    // drags it to, stays its own: when the screens change, it goes back there or as near as it can.
    void MoveTwips(float left, float top, float reachHeightTwips);

    // Where the window learns its screen and its changes: the desktop's, unless another is given
    // (tests give one of their own). The source must outlive the window.
    void SetScreens(ScreenSource& screens);
    ScreenArea Screen() const { return screens_->ScreenFor(*this); }

    // The picture is decoded as the window is first painted, for the screen it is painted on.
    void SetBackground(QColor colour, DeferredPicture picture);
    // The button that Esc presses wherever the focus is in the window.
    void SetCancelButton(Button* button);
    // Ends the program at once: no further event reaches a handler.
    void End();
    bool Ended() const { return ended_; }

    // Runs a stepped motion inside the handler, holding Busy. The input gate (input_gate.h)
    // holds what the user gives meanwhile and judges it once the handler has returned.
    void RunMotion(MotionPacer& pacer, const SteppedMotion& motion,
                   const std::function<void(float)>& apply);
    // Runs the action from the event loop, once no handler runs an event loop of its own, in its
    // order among the input the gate holds.
    void WhenFree(std::function<void()> action);

    // Held while a handler runs an event loop of its own (a message box, a motion).
    class Busy {
    public:
        explicit Busy(Window& window);
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        Window& window_;
    };

Q_SIGNALS:
    void Activate();
    void Unload();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QSize ClientSize(float outerHeightTwips) const;
    // The platform's window, once it is on screen.
    QWindow* Shown() const;

    void ApplyGeometry();
    // Puts the window at its own place, or as near as its screen's free area allows.
    void KeepPlaced();
    void ScreensChanged();
    // The designed size, and the place lost on the way where a window manager took it.
    void PutBack();
    // The design centred in the window, where the window is larger than designed.
    void CentreDesign();
    // Keeps the size of a tiling window manager's cell, the design centred in it.
    void KeepCell(QSize cell);
    void Release();

    float clientWidth_;
    float outerHeight_;
    bool ended_ = false;
    bool closePending_ = false;
    InputGate* gate_;
    FirstActivation* activation_;
    WindowManagerUndo* undo_;
    // The outer top-left corner the window was last placed at, or dragged to at its own size:
    // its own place, which it keeps inside its screen's free area.
    QPoint place_;
    // The client area's top-left corner where the window last stood at its own size.
    QPoint clientPlace_;
    float reachHeight_ = 0; // the outer height, in twips, that the place was chosen for
    bool placed_ = false;
    ScreenSource* screens_;
    QMetaObject::Connection screensWatch_;
    bool screensPending_ = false;
    QColor background_ = Qt::white;
    DeferredPicture picture_;
};

// The size and the top-left corner of the screen the window stands on, in twips.
struct ScreenTwips {
    float left = 0, top = 0, width = 0, height = 0;
};
ScreenTwips ScreenOf(const QWidget& window);

} // namespace zakat
