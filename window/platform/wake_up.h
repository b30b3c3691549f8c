// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zakat {

// Wakes the thread's event loop, so that it looks in the platform's queue as soon as the handler
// running now returns. Qt's GLib event loop looks there only after a wake it has not yet seen:
// input that arrived while a handler ran a loop of its own that left input queued (a motion)
// would otherwise wait for the next event of any kind, such as a mouse move.
void WakeEventLoop();

} // namespace zakat
