// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QSet>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace zakat {

// The one place that decides what the user's input reaches. While a handler runs an event loop of
// its own (a motion, a message box) the gate is closed: what the user gives the window meanwhile,
// keys and their repeats, mouse presses, moves and the wheel, input-method commits and a screen
// reader's actions and edits, waits in one queue, each with what it was aimed at; a drop is
// refused, so that its source keeps its data. Once the handler has returned, the queue is handed
// on in its order by one rule:
// - typing (every key but Enter, and Space on a button) goes where the focus is now;
// - a press (Enter, or Space on a button) goes on only if the focus is still on the control it
//   was made on, so that it never repeats the press that started the motion;
// - a mouse event goes on only where nothing moved, came or went, and onto an enabled control;
//   a press dropped takes its moves and release with it;
// - a key's auto-repeat never presses anything (nor runs a handler that presses by code);
// - a message box takes its own keys, but not a key that was already down when it opened.
// Once the program has ended, no input reaches anything.
class InputGate final : public QObject {
public:
    // `released` runs once everything held has been handed on and the gate is open again.
    InputGate(QWidget& window, std::function<void()> released);
    ~InputGate() override;
    InputGate(const InputGate&) = delete;
    InputGate& operator=(const InputGate&) = delete;

    // Closes the gate for a handler's own event loop; Open, once it is over, takes in what the
    // platform queued meanwhile and hands it on from the event loop.
    void Close();
    void Open();
    // Closed, or still handing on what it held.
    bool Holding() const;

    // Around a motion: what it moved, showed, hid, enabled or disabled was swept, and a click
    // there may have been aimed at what stood there then.
    void MotionBegins();
    void MotionEnds();

    // A call on the user's behalf (a screen reader's action): queued with the input while the
    // gate holds, else run from the event loop.
    void Hold(std::function<void()> call);

    // From now on no input reaches anything.
    void End();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Held {
        std::unique_ptr<QEvent> event; // a key, mouse, wheel or input-method event
        QPointer<QWidget> aim;         // keys: the focus they were made on
        std::function<void()> call;
    };
    struct Placed {
        QPointer<QWidget> control;
        QRect rect;
        bool visible;
        bool enabled;
    };

    bool Capturing() const;
    // Takes in, to wait in the queue, what the platform has queued for the program meanwhile.
    void TakeInQueued();
    bool InWindow(const QObject* watched) const;
    bool InBox(const QObject* watched) const;
    bool Key(QObject* watched, QKeyEvent& key);
    bool BoxKey(QKeyEvent& key);
    // Whether a key press repeats a key held down; a release is noted for the next press.
    bool IsRepeat(const QKeyEvent& key);
    void Queue(const QEvent& event);
    void Replay();
    void Deliver(Held& held);
    void DeliverKey(const QKeyEvent& key, QWidget* aim);
    void DeliverPointer(QEvent& event);
    bool Reachable(QPoint at) const;
    std::vector<Placed> Placements() const;

    QWidget& window_;
    std::function<void()> released_;
    int closed_ = 0;
    bool draining_ = false;
    bool replaying_ = false;
    bool replayPosted_ = false;
    bool ended_ = false;
    std::deque<Held> queue_;
    QPointer<QWidget> lastFocus_; // where the focus was as the latest input came
    QPointer<QWidget> aim_;       // where keys made while closed were aimed
    QRegion swept_;
    std::vector<std::vector<Placed>> motions_; // the placements as each running motion began
    bool droppingGesture_ = false;             // from a dropped press until its buttons are up
    QSet<int> droppedPresses_;                 // keys whose press was dropped: their release too
    QSet<int> pressedSinceClosed_;             // keys pressed in a message box
    struct {
        int key = 0;
        quint64 time = 0;
    } lastRelease_, heldRelease_;
};

} // namespace zakat
