// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/twips.h"

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <vector>

namespace zakat {

class Button;

// The top-level window. Its outer size is held in twips on the frame it was designed with (three
// pixels at each side and a caption bar of nineteen): whatever frame the window manager draws,
// the client area is the outer size less that frame, so the window's content is never cut. The
// user cannot resize it.
//
// Activate is raised once, at the top of the event loop after the window is first shown and
// activated (or shown, where no window manager activates it); Unload when the user closes it.
// While the program is busy in a handler that lets events through (a message box, a motion), a
// close request and the first activation wait until it is done.
class Window : public QWidget {
    Q_OBJECT
public:
    static constexpr float FrameWidth = 2 * 3 * TwipsPerPixel;         // both sides
    static constexpr float FrameHeight = (3 + 19 + 3) * TwipsPerPixel; // caption bar included

    Window(float clientWidthTwips, float outerHeightTwips);

    float HeightTwips() const { return outerHeight_; }
    void SetHeightTwips(float twips);
    float WidthTwips() const { return clientWidth_ + FrameWidth; }
    // Moves the window's outer top-left corner, keeping its size.
    void MoveTwips(float left, float top);

    void SetBackground(QColor colour, QPixmap picture);
    // The button that Esc presses wherever the focus is in the window.
    void SetCancelButton(Button* button);
    // Ends the program at once: no further event reaches a handler.
    void End();
    bool Ended() const { return ended_; }

    // Runs the action from the event loop, once no handler runs an event loop of its own.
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
    bool event(QEvent* event) override;

private:
    void ApplyGeometry();
    void RequestActivate();
    void Release();

    float clientWidth_;
    float outerHeight_;
    bool activated_ = false;
    bool activatePending_ = false;
    bool ended_ = false;
    int busy_ = 0;
    bool closePending_ = false;
    std::vector<std::function<void()>> whenFree_;
    QColor background_ = Qt::white;
    QPixmap picture_;
};

// The size and the top-left corner of the screen the window stands on, in twips.
struct ScreenTwips {
    float left = 0, top = 0, width = 0, height = 0;
};
ScreenTwips ScreenOf(const QWidget& window);

} // namespace zakat
