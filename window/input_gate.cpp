// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/input_gate.h"

#include "window/platform/wake_up.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace zakat {

namespace {

// Posted when the gate opens: what it held is handed on from the event loop, once the handler
// has returned. Posting it also wakes the event loop, which may otherwise sleep with the input
// that arrived meanwhile unread until some further event comes (a mouse move).
QEvent::Type ReplayEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Enter presses wherever it is given (a focused button, or a box whose handler moves on or
// presses a button); Space presses a button and types in a box.
bool Presses(int key, const QWidget* aim) {
    return IsEnter(key) || (key == Qt::Key_Space && qobject_cast<const QAbstractButton*>(aim));
}

bool IsPointer(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

bool IsDrag(QEvent::Type type) {
    return type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop;
}

} // namespace

InputGate::InputGate(QWidget& window, std::function<void()> released)
    : QObject(&window)
    , window_(window)
    , released_(std::move(released)) {
    QCoreApplication::instance()->installEventFilter(this);
}

InputGate::~InputGate() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputGate::Holding() const {
    return closed_ > 0 || draining_ || replaying_ || !queue_.empty();
}

bool InputGate::Capturing() const {
    return closed_ > 0 || draining_ || (!queue_.empty() && !replaying_);
}

void InputGate::Close() {
    if (closed_++ == 0) {
        // Keys made from now on were made on the control the user last gave input to.
        aim_ = lastFocus_ ? lastFocus_ : QPointer<QWidget>(window_.focusWidget());
        pressedSinceClosed_.clear();
        heldRelease_ = {};
    }
}

void InputGate::Open() {
    // What the platform queued while the handler ran comes in now, to wait in the queue; the
    // handler goes on once it is all in.
    if (closed_ == 1)
        TakeInQueued();
    if (--closed_ > 0 || replaying_ || ended_)
        return;
    if (queue_.empty()) {
        swept_ = QRegion();
        if (released_)
            released_();
    } else if (!std::exchange(replayPosted_, true)) {
        QCoreApplication::postEvent(this, new QEvent(ReplayEvent()));
    }
}

void InputGate::TakeInQueued() {
    if (draining_)
        return;
    draining_ = true;
    // Qt's event loop looks at the platform's queue again only once woken.
    WakeEventLoop();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    draining_ = false;
}

void InputGate::MotionBegins() {
    motions_.push_back(Placements());
}

void InputGate::MotionEnds() {
    if (motions_.empty())
        return;
    const std::vector<Placed> before = std::move(motions_.back());
    motions_.pop_back();
    const std::vector<Placed> after = Placements();
    const QRect inside = window_.rect();
    // What moved, or came or went, or was enabled or disabled, swept everything between where it
    // stood and where it stands; a control hidden all along swept nothing. The motions move their
    // control one way only, so what it swept lies between where it started and where it ended.
    for (const Placed& then : before) {
        const auto now = std::find_if(after.begin(), after.end(),
                                      [&](const Placed& p) { return p.control == then.control; });
        if (now == after.end()) {
            if (then.visible)
                swept_ += then.rect & inside;
        } else if ((then.visible || now->visible) &&
                   (now->rect != then.rect || now->visible != then.visible ||
                    now->enabled != then.enabled)) {
            swept_ += then.rect.united(now->rect) & inside;
        }
    }
}

std::vector<InputGate::Placed> InputGate::Placements() const {
    std::vector<Placed> placed;
    for (QWidget* control : window_.findChildren<QWidget*>()) {
        if (control->isWindow())
            continue;
        placed.push_back({control, QRect(control->mapTo(&window_, QPoint(0, 0)), control->size()),
                          control->isVisible(), control->isEnabled()});
    }
    return placed;
}

void InputGate::Hold(std::function<void()> call) {
    if (ended_)
        return;
    if (Holding()) {
        // After what the platform queued before it.
        if (closed_ > 0)
            TakeInQueued();
        queue_.push_back({nullptr, nullptr, std::move(call)});
        return;
    }
    // From the event loop; should a handler have closed the gate meanwhile, it waits its turn.
    QMetaObject::invokeMethod(
        this,
        [this, call = std::move(call)]() mutable {
            if (ended_)
                return;
            if (Holding())
                queue_.push_back({nullptr, nullptr, std::move(call)});
            else
                call();
        },
        Qt::QueuedConnection);
}

void InputGate::End() {
    ended_ = true;
    queue_.clear();
}

bool InputGate::InWindow(const QObject* watched) const {
    if (watched == window_.windowHandle())
        return watched != nullptr;
    return watched->isWidgetType() && static_cast<const QWidget*>(watched)->window() == &window_;
}

bool InputGate::InBox(const QObject* watched) const {
    if (!watched->isWidgetType())
        return false;
    const QWidget* top = static_cast<const QWidget*>(watched)->window();
    if (top == &window_)
        return false;
    for (const QWidget* owner = top->parentWidget(); owner; owner = owner->parentWidget()) {
        if (owner == &window_)
            return true;
    }
    return false;
}

bool InputGate::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (ended_) {
        return event->isInputEvent() || IsDrag(type) || type == QEvent::InputMethod ||
               type == QEvent::Close || type == QEvent::Shortcut ||
               type == QEvent::ShortcutOverride;
    }
    if (IsDrag(type)) {
        // Refused: the drag's source is told so and keeps its data.
        if (!(closed_ > 0 || draining_) || !(InWindow(watched) || InBox(watched)))
            return false;
        static_cast<QDropEvent*>(event)->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return true;
    }
    switch (type) {
    case QEvent::ShortcutOverride:
        // The key itself comes next and waits; its shortcut runs when it is handed on.
        if (Capturing() && InWindow(watched)) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return Key(watched, *static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod:
        if (!Capturing() || !InWindow(watched))
            return false;
        if (static_cast<QInputMethodEvent*>(event)->commitString().isEmpty())
            return false;
        if (closed_ > 0)
            TakeInQueued();
        Queue(*event);
        event->accept();
        return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return Capturing() && InWindow(watched);
    case QEvent::Close:
        if (watched == window_.windowHandle())
            lastFocus_ = window_.focusWidget();
        return false;
    default:
        break;
    }
    if (!IsPointer(type) || !InWindow(watched))
        return false;
    // The platform gives pointer input to the window, which gives it to the control under the
    // pointer; held, it is taken from the window and handed on to it again.
    if (watched != window_.windowHandle()) {
        if (!Capturing()) {
            lastFocus_ = window_.focusWidget();
            return false;
        }
        // Given to a control directly: held as if given to the window at that spot.
        if (type == QEvent::Wheel)
            return true;
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        const QPointF at = static_cast<QWidget*>(watched)->mapTo(&window_, mouse.position());
        QMouseEvent moved(type, at, at, mouse.globalPosition(), mouse.button(), mouse.buttons(),
                          mouse.modifiers(), mouse.pointingDevice());
        moved.setTimestamp(mouse.timestamp());
        Queue(moved);
        return true;
    }
    if (Capturing()) {
        Queue(*event);
        return true;
    }
    lastFocus_ = window_.focusWidget();
    return false;
}

bool InputGate::IsRepeat(const QKeyEvent& key) {
    if (key.type() == QEvent::KeyRelease) {
        lastRelease_ = {key.key(), key.timestamp()};
        return false;
    }
    // On X, where Qt cannot tell a repeat when the next event has not come yet as it looks, a
    // repeat comes as a release and a press at the same moment, neither flagged. (Other
    // platforms flag their repeats; two presses there may share a millisecond.)
    static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    return key.isAutoRepeat() || (x11 && key.key() == lastRelease_.key &&
                                  key.timestamp() == lastRelease_.time && key.timestamp() != 0);
}

bool InputGate::Key(QObject* watched, QKeyEvent& key) {
    if (InBox(watched))
        return closed_ > 0 && BoxKey(key);
    if (!InWindow(watched))
        return false;
    // Keys the platform queued come to the window first; so are they held.
    if (watched == window_.windowHandle()) {
        if (!Capturing())
            return false;
        Queue(key);
        key.accept();
        return true;
    }
    if (!Capturing())
        lastFocus_ = window_.focusWidget();
    if (IsRepeat(key) && Presses(key.key(), static_cast<QWidget*>(watched))) {
        key.accept();
        return true;
    }
    return false;
}

// The message box's own keys, except one that was down when it opened: its repeats and its
// release do not reach the box, so that Enter held on the button that opened it cannot close it.
bool InputGate::BoxKey(QKeyEvent& key) {
    const int code = key.key();
    bool drop = false;
    if (key.type() == QEvent::KeyRelease) {
        if (!pressedSinceClosed_.contains(code)) {
            heldRelease_ = {code, key.timestamp()};
            drop = true;
        }
    } else if (key.isAutoRepeat()) {
        drop = !pressedSinceClosed_.contains(code);
    } else if (code == heldRelease_.key && key.timestamp() == heldRelease_.time &&
               key.timestamp() != 0) {
        // Where the platform cannot tell a repeat, as on X when the next event has not come yet
        // as Qt looks, a repeat comes as a release and a press at the same moment.
        drop = true;
    } else {
        pressedSinceClosed_.insert(code);
    }
    if (drop)
        key.accept();
    return drop;
}

void InputGate::Queue(const QEvent& event) {
    Held held;
    if (event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease) {
        const auto& key = static_cast<const QKeyEvent&>(event);
        // A new event, not a copy: handed on, it goes through the window's shortcuts.
        auto copy = std::make_unique<QKeyEvent>(
            key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
            key.nativeModifiers(), key.text(), key.isAutoRepeat(), key.count(), key.device());
        copy->setTimestamp(key.timestamp());
        held.event = std::move(copy);
        held.aim = aim_;
    } else {
        held.event.reset(event.clone());
    }
    queue_.push_back(std::move(held));
}

bool InputGate::event(QEvent* event) {
    if (event->type() != ReplayEvent())
        return QObject::event(event);
    replayPosted_ = false;
    Replay();
    return true;
}

void InputGate::Replay() {
    if (ended_ || closed_ > 0 || replaying_)
        return;
    replaying_ = true;
    // A handed-on event may start another motion: what comes during it joins the end of the
    // queue, and what it sweeps is judged for the rest.
    while (!queue_.empty() && closed_ == 0 && !ended_) {
        Held held = std::move(queue_.front());
        queue_.pop_front();
        Deliver(held);
    }
    replaying_ = false;
    if (ended_ || closed_ > 0 || !queue_.empty())
        return;
    swept_ = QRegion();
    droppedPresses_.clear();
    if (released_)
        released_();
}

void InputGate::Deliver(Held& held) {
    if (held.call) {
        lastFocus_ = window_.focusWidget();
        held.call();
        return;
    }
    QEvent& event = *held.event;
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return DeliverKey(static_cast<QKeyEvent&>(event), held.aim);
    case QEvent::InputMethod: {
        // Typing: it goes where the focus is.
        QWidget* focus = window_.focusWidget();
        if (focus && focus->testAttribute(Qt::WA_InputMethodEnabled) && focus->isEnabled())
            QCoreApplication::sendEvent(focus, &event);
        return;
    }
    default:
        return DeliverPointer(event);
    }
}

void InputGate::DeliverKey(const QKeyEvent& key, QWidget* aim) {
    QWidget* focus = window_.focusWidget();
    const int code = key.key();
    const bool repeat = IsRepeat(key);
    if (key.type() == QEvent::KeyPress) {
        if (Presses(code, aim) && (repeat || aim == nullptr || aim != focus)) {
            droppedPresses_.insert(code);
            return;
        }
        droppedPresses_.remove(code);
    } else if (droppedPresses_.remove(code)) {
        return;
    }
    lastFocus_ = focus;
    QKeyEvent copy(key.type(), code, key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                   key.nativeModifiers(), key.text(), key.isAutoRepeat(), key.count(),
                   key.device());
    copy.setTimestamp(key.timestamp());
    QCoreApplication::sendEvent(focus ? focus : &window_, &copy);
}

bool InputGate::Reachable(QPoint at) const {
    if (swept_.contains(at))
        return false;
    const QWidget* target = window_.childAt(at);
    return target == nullptr || target->isEnabled();
}

void InputGate::DeliverPointer(QEvent& event) {
    QWindow* handle = window_.windowHandle();
    if (!handle)
        return;
    const QPoint at = static_cast<QSinglePointEvent&>(event).position().toPoint();
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!droppingGesture_)
            droppingGesture_ = !Reachable(at);
        if (droppingGesture_)
            return;
        break;
    case QEvent::MouseMove:
        if (droppingGesture_)
            return;
        if (static_cast<QMouseEvent&>(event).buttons() == Qt::NoButton && !Reachable(at))
            return;
        break;
    case QEvent::MouseButtonRelease:
        if (droppingGesture_) {
            if (static_cast<QMouseEvent&>(event).buttons() == Qt::NoButton)
                droppingGesture_ = false;
            return;
        }
        break;
    case QEvent::Wheel:
        if (!Reachable(at))
            return;
        break;
    default:
        return;
    }
    lastFocus_ = window_.focusWidget();
    QCoreApplication::sendEvent(handle, &event);
}

} // namespace zakat
