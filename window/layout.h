// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's controls as one table, a row each in the words of the window's design: everything
// about a control (building it, its tab order, whether the panel covers it, its spoken name, its
// texts and events) comes from its row. Adding a control is a row in Form1::Controls()
// (window/layout.cpp), a member of Form1 and its handlers, and a new text's translations (the
// target update_translations adds it to the translation files). Texts are used exactly as they
// stand.
//
// Each text is the design's Arabic, marked for the translation files by QT_TR_NOOP (Form1's
// translations); Text() gives it in the language of the window.

#include "window/twips.h"

#include <QString>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

class QWidget;

namespace zakat {

class Button;
class Form1;
class Label;
class PictureBox;
class Shape;
class TextBox;

namespace layout {

// The member of Form1 that holds the control; its type is the control's kind.
using Member = std::variant<PictureBox * Form1::*, TextBox * Form1::*, Button * Form1::*,
                            Label * Form1::*, Shape * Form1::*>;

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
    Covered = 1u << 8,      // a control of the window that the shown nisab panel covers
};

// How screen readers name a control: by its caption as it is said (a box with no label: by
// nothing), by a name of its own where the caption says too little, or, on a label, as the name
// of the box it describes.
struct Spoken {
    const char* name = nullptr;
    TextBox* Form1::*describes = nullptr;
};
inline constexpr Spoken ByCaption{};
constexpr Spoken SpokenAs(const char* name) {
    return {name, nullptr};
}
constexpr Spoken Names(TextBox* Form1::*box) {
    return {nullptr, box};
}

// The handlers of a control's events: a button's Click; a text box's KeyPress, which sees each
// character typed before the box takes it, and its Change.
struct Events {
    void (Form1::*click)() = nullptr;
    void (Form1::*keyPress)(int& keyAscii) = nullptr;
    void (Form1::*change)() = nullptr;
};
inline constexpr Events NoEvents{};
constexpr Events Click(void (Form1::*click)()) {
    return {click, nullptr, nullptr};
}
constexpr Events Typing(void (Form1::*keyPress)(int&), void (Form1::*change)()) {
    return {nullptr, keyPress, change};
}

struct Row {
    Member member;
    const char* name; // the control's object name, as the member's
    In in;
    TwipsRect rect;
    int tab;          // -1: never takes the focus and has no tab position
    const char* text; // the caption, or the box's text at start
    const char* tip;
    Colour fore, back;
    Font font;
    Align align;
    unsigned flags;
    Spoken spoken;
    Events events;
};

inline constexpr float ClientWidth = 6720;  // twips
inline constexpr float DesignHeight = 5730; // outer height at design time
inline constexpr std::uint32_t WindowBackground = 0xFFFFFF;
// The window's own font, which the buttons take (not bold): their captions fit them in it.
inline constexpr std::u16string_view WindowFontFamily = u"MS Sans Serif";
inline constexpr float WindowFontPoints = 8.25f;
inline constexpr std::uint32_t ShapeColour = 0xFF0000;
inline constexpr int ShapePenPixels = 2;

// A control's text, from its source string in the table: its translation into the language of
// the window, the Arabic itself where there is none.
QString Text(const char* source);

// Makes every control from its row, in the table's order (the panel first, as the parent of its
// own), then sets the tab order, the stacking, the fixed labels' narrowing to the room their
// neighbours leave, the spoken names and the cancel button.
void Build(Form1& form, std::span<const Row> rows);

// The control a row made.
QWidget* ControlOf(const Form1& form, const Row& row);

} // namespace layout
} // namespace zakat
