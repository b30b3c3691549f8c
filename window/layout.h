// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The layout of the main window as data: one row per control, in the words of the window's
// design (name, kind, place in twips, tab position, caption, colours, font, flags). Form1 builds
// its controls from these rows (window/layout.cpp) and from nothing else.

#include "window/twips.h"

#include <cstdint>
#include <string_view>

namespace zakat::layout {

enum class Kind : std::uint8_t { TextBox, Button, Label, Picture, Shape };
enum class In : std::uint8_t { Form, Panel }; // panel rows are placed relative to Picture1

struct Colour {
    enum Source : std::uint8_t { None, Rgb, Menu, Desktop };
    Source source = None;
    std::uint32_t rgb = 0;
};
constexpr Colour Rgb(std::uint32_t rgb) {
    return {Colour::Rgb, rgb};
}
inline constexpr Colour NoColour{};
inline constexpr Colour MenuColour{Colour::Menu, 0};       // the system menu colour
inline constexpr Colour DesktopColour{Colour::Desktop, 0}; // the system desktop colour

struct Font {
    std::u16string_view family; // empty: the window's default font, not bold
    float points = 0;
};

enum class Align : std::uint8_t { Left, Right, Centre };

enum Flag : unsigned {
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    ReadOnly = 1u << 2,
    Flat = 1u << 3,        // a thin single-line border instead of the sunken one
    AutoSize = 1u << 4,    // the label takes the size of its text
    RightToLeft = 1u << 5, // the control's text runs right to left
    ExitPicture = 1u << 6,
    CancelButton = 1u << 7, // Esc presses it
};

struct Row {
    std::u16string_view name;
    Kind kind;
    In in;
    TwipsRect rect;
    int tab; // -1: never takes the focus and has no tab position
    std::u16string_view text;
    std::u16string_view tip;
    Colour fore, back;
    Font font;
    Align align;
    unsigned flags;
};

inline constexpr float ClientWidth = 6720;  // twips
inline constexpr float DesignHeight = 5730; // outer height at design time
inline constexpr std::uint32_t WindowBackground = 0xFFFFFF;
inline constexpr std::uint32_t ShapeColour = 0xFF0000;
inline constexpr int ShapePenPixels = 2;

// The instructions on the two price boxes, which opening the panel puts back.
inline constexpr std::u16string_view GoldPriceTip =
    u"إكتب هنا سعر الغرام الواحد من الذهب الخالص لهذا اليوم";
inline constexpr std::u16string_view SilverPriceTip =
    u"إكتب هنا سعر الغرام الواحد من الفضة الخالص لهذا اليوم";

// Names that screen readers say where a caption says too little or there is none.
inline constexpr std::u16string_view CloseButtonName = u"إغلاق حساب النِصاب";    // Command9
inline constexpr std::u16string_view AboutButtonName = u"عن البرنامج وللتواصل"; // Command4, "?"
inline constexpr std::u16string_view PanelName = u"حساب النِصاب";                // Picture1
// The window's spoken name: the program and its version, without the web address of its title.
inline constexpr std::u16string_view WindowName = u"Velmora، الإصدار 2.1";

} // namespace zakat::layout
