// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace zakat {

// The window's return to active as a message box closes reaches screen readers, and Orca 43
// (Qt 6.4) says the window's title again, as if the user came back from elsewhere; Orca 48 (Qt 6.8)
// does so when the focus moves on at once after the box (after the below-nisab calculation's),
// and then drops the results' announcement. That one activation is dropped (Qt gives the window
// its focus by events of its own); where none comes (no window manager), the user's first key or
// click after the box ends the wait.
class ReturnUnannounced final : public QObject {
public:
    // Call as a box opens over the window.
    static QPointer<ReturnUnannounced> Opening(QWidget& window);
    // The box has closed: from now on the user's input ends the wait.
    void BoxClosed() { closed_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ReturnUnannounced(QWidget& window);
    void Stop();

    QWidget& window_;
    bool closed_ = false;
};

} // namespace zakat
