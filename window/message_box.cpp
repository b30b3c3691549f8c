// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/message_box.h"

#include "window/message_dialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace zakat {

namespace {

// As a message box closes, the window it came from becomes active again, and Qt tells screen
// readers so as the window's activation goes through the application's event filters. Orca 43
// then says the window's title, as it does when the user comes to another program, before the
// control that has the focus: the title was heard after every message box, and after the exit
// reminder as if the program went on. The user has not left the program; the control is all there
// is to hear. So that activation is not passed on: from the moment the box opens, the window's
// next activation is dropped before the filters that would pass it on (the window needs nothing
// of it: Qt activates the window and its focus with events of their own). Qt gives it as the box
// hides; where none comes (no window manager), the user's first key or click after the box ends
// the wait. Orca 48 (Qt 6.8) says the title again less often, but does so too when the focus
// moves on at once after a box (after the below-nisab calculation's), and then drops the results'
// announcement.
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

} // namespace

void QtMessageBoxShower::Show(QWidget* owner, const Message& message) {
    const QPointer<ReturnUnannounced> unannounced =
        owner != nullptr ? new ReturnUnannounced(*owner->window()) : nullptr;
    {
        MessageDialog dialog(owner, message);
        dialog.Place(owner);
        // A key that was down as the box opened does not reach it (window/input_gate.h).
        dialog.exec();
    }
    if (unannounced != nullptr)
        unannounced->BoxClosed();
}

} // namespace zakat
