// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zakat {

// Watches the making of the QApplication, from its construction to Started(). Where Qt can
// open no display it would abort the program ("Reinstalling the application may fix this
// problem", exit status 134); instead the program says so in one line, in Arabic and English,
// and ends with exit status 1. What Qt says meanwhile is held back, and passed on once the
// application has started.
class StartupWatch {
public:
    StartupWatch(int argc, const char* const argv[]);
    ~StartupWatch();
    StartupWatch(const StartupWatch&) = delete;
    StartupWatch& operator=(const StartupWatch&) = delete;
    void Started();
};

} // namespace zakat
