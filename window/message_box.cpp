// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/message_box.h"

#include "window/message_dialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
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

} // namespace

void QtMessageBoxShower::Show(QWidget* owner, const Message& message) {
    MessageDialog dialog(owner, message);
    dialog.Place(owner);
    const HeldKeysIgnored heldKeys(dialog);
    dialog.exec();
}

} // namespace zakat
