// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

namespace zakat {

// The window was drawn on the classic light desktop, so every colour it does not give itself is
// the classic one, never the desktop's: a dark theme would mix white text into pastel faces.
inline constexpr QRgb ClassicMenuColour = 0xD4D0C8;    // menus and button faces
inline constexpr QRgb ClassicDesktopColour = 0x3A6EA5; // the desktop behind the windows
inline constexpr QRgb ClassicWindowColour = 0xFFFFFF;  // the inside of a text box
inline constexpr QRgb ClassicTextColour = 0x000000;    // text, captions and lines
inline constexpr QRgb ClassicGreyTextColour = 0x808080;

// Every role of every group in the classic scheme, so that a window that takes it inherits
// nothing of the desktop's, even when the theme changes. Message boxes follow the desktop.
QPalette ClassicPalette();

} // namespace zakat
