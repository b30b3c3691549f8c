// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zakat {

// Watches the making of the QApplication until Started(). Where Qt opens no display it aborts
// with advice to reinstall; instead the program says why in one line and exits with status 1.
// What Qt says meanwhile is passed on once the application has started.
class StartupWatch {
public:
    StartupWatch(int argc, const char* const argv[]);
    ~StartupWatch();
    StartupWatch(const StartupWatch&) = delete;
    StartupWatch& operator=(const StartupWatch&) = delete;
    void Started();
};

} // namespace zakat
