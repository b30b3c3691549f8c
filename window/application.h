// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>
#include <string>

namespace zakat {

// What the command line asks for. It is read before Qt sees it, so that --help and --version need
// no display. Qt's own options (-platform NAME, -style NAME, -reverse and the others Qt documents)
// are passed over with their values and left to Qt; anything else is a mistake.
struct CommandLine {
    enum class Request { Run, Help, Version, Mistake };
    Request request = Request::Run;
    std::string mistake; // for Mistake: what is wrong, in one line
};
CommandLine ReadCommandLine(int argc, const char* const argv[]);
std::string HelpText();
std::string VersionText();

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

// The look every window of the program has, set once on the new QApplication: the Fusion style,
// which shows the controls' own colours on every desktop, right to left, and the program's texts
// and Qt's own (a text box's context menu) in the language of the desktop where the program has
// a translation into it, in Arabic otherwise (window/translation.h). The program, its tests and its
// tools all call it, so that what they see is what the user sees.
void SetUpApplication();

// On a desktop that offers both an X display (through XWayland) and a Wayland one, the program
// runs on X, where a window can place itself and the window manager draws its title bar; a
// platform the user chose (QT_QPA_PLATFORM, -platform) always wins. Call before the
// QApplication is made.
void ChoosePlatform(int argc, char* argv[]);

// The window was drawn on the classic light desktop, and its picture, labels and faces keep
// their colours whatever the desktop: so every colour it does not give itself is the classic
// one too, never the desktop's (a dark theme would otherwise mix white text into pastel faces).
inline constexpr QRgb ClassicMenuColour = 0xD4D0C8;    // menus and button faces
inline constexpr QRgb ClassicDesktopColour = 0x3A6EA5; // the desktop behind the windows
inline constexpr QRgb ClassicWindowColour = 0xFFFFFF;  // the inside of a text box
inline constexpr QRgb ClassicTextColour = 0x000000;    // text, captions and lines
inline constexpr QRgb ClassicGreyTextColour = 0x808080;

// A palette with every role of every group set to the classic scheme: a window that takes it
// inherits nothing from the desktop's palette, neither at start nor when the desktop's theme
// changes. Message boxes and menus are windows of their own and follow the desktop.
QPalette ClassicPalette();

} // namespace zakat
