// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/platform/wake_up.h"

#include <QAbstractEventDispatcher>

namespace zakat {

// Wakes the calling thread's event dispatcher; a thread without one is left alone.
void WakeEventLoop() {
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
}

} // namespace zakat
