// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/message_box.h"

#include "window/message_dialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <QWindow>

namespace zakat {

namespace {

// A key that was down when the box opened does not reach it: its repeats and its release are
// dropped, so that Enter held on the button that opened the box cannot close it at once. Every
// key pressed while the box is open works as ever, its own repeats included.
class HeldKeysIgnored final : public QObject {
public:
    explicit HeldKeysIgnored(QDialog& box)
        : box_(box) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    HeldKeysIgnored(const HeldKeysIgnored&) = delete;
    HeldKeysIgnored& operator=(const HeldKeysIgnored&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        // The platform gives a key to the box's window, which gives it to the focused button.
        const bool inBox =
            watched == box_.windowHandle() ||
            (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &box_);
        if (!inBox)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        const int code = key->key();
        if (event->type() == QEvent::KeyRelease) {
            if (pressedHere_.contains(code))
                return false;
            heldRelease_ = {code, key->timestamp()};
            return true;
        }
        if (key->isAutoRepeat())
            return !pressedHere_.contains(code);
        // Where the platform cannot tell a repeat, as on X when the next event has not come yet
        // as Qt looks, a repeat comes as a release and a press at the same moment.
        if (code == heldRelease_.key && key->timestamp() == heldRelease_.time &&
            key->timestamp() != 0)
            return true;
        pressedHere_.insert(code);
        return false;
    }

private:
    QDialog& box_;
    struct {
        int key = 0;
        quint64 time = 0;
    } heldRelease_;         // the last release of a key that was down when the box opened
    QSet<int> pressedHere_; // keys pressed since the box opened
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// As a message box closes, the window it came from becomes active again, and Qt tells screen
// readers so as the window's activation goes through the application's event filters. Orca 43
// then says the window's title, as it does when the user comes to another program, before the
// control that has the focus: the title was heard after every message box, and after the exit
// reminder as if the program went on. The user has not left the program; the control is all there
// is to hear. So that activation is not passed on: from the moment the box opens, the window's
// next activation is dropped before the filters that would pass it on (the window needs nothing
// of it: Qt activates the window and its focus with events of their own). Qt gives it as the box
// hides; where none comes (no window manager), the user's first key or click after the box ends
// the wait. Orca 48, with Qt 6.8, says the control alone, and is told as ever.
class ReturnUnannounced final : public QObject {
public:
    explicit ReturnUnannounced(QWidget& window)
        : QObject(&window)
        , window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    // From now on the user's input ends the wait.
    void BoxClosed() { closed_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::WindowActivate:
            if (watched != &window_ || !event->spontaneous())
                return false;
            Stop();
            return true;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
            if (closed_)
                Stop();
            return false;
        default:
            return false;
        }
    }

private:
    void Stop() {
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
    }

    QWidget& window_;
    bool closed_ = false;
};
#endif

} // namespace

void QtMessageBoxShower::Show(QWidget* owner, const Message& message) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    const QPointer<ReturnUnannounced> unannounced =
        owner != nullptr ? new ReturnUnannounced(*owner->window()) : nullptr;
#endif
    {
        MessageDialog dialog(owner, message);
        dialog.Place(owner);
        const HeldKeysIgnored heldKeys(dialog);
        dialog.exec();
    }
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (unannounced != nullptr)
        unannounced->BoxClosed();
#endif
}

} // namespace zakat
