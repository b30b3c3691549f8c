// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The layout of the main window as data: one row per control, in the words of the window's
// design (name, kind, place in twips, tab position, caption, colours, font, flags), and the
// builder that makes each control from its row. Form1 builds its controls with it from these
// rows (window/layout.cpp) and from nothing else; their texts are in window/texts.h.

#include "window/button.h"
#include "window/label.h"
#include "window/picture_box.h"
#include "window/shape.h"
#include "window/text_box.h"
#include "window/twips.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace zakat {
class Window;
}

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
// The window's own font, which the buttons take (not bold): their captions fit them in it.
inline constexpr std::u16string_view WindowFontFamily = u"MS Sans Serif";
inline constexpr float WindowFontPoints = 8.25f;
inline constexpr std::uint32_t ShapeColour = 0xFF0000;
inline constexpr int ShapePenPixels = 2;

// The rows, in the order of the window's design: the nisab panel's controls (placed relative to
// the panel) after the panel, then the window's own.
extern const Row Picture1, Text6, Command9, Command8, Text5, Label12, Shape1, Label11, Label10,
    Label9, Label8, Label7;
extern const Row Command7, Command6, Command5, Command4, Command3, Command2, Command1, Text4, Text3,
    Text2, Text1, Label6, Label4, Label3, Label2, Label1;

// Makes the controls of a window from their rows, one at a time, each with its name, colours,
// font, direction and visibility; the panel's controls go on the panel, which must come first.
class Builder {
public:
    explicit Builder(Window& window);

    PictureBox* Picture(const Row& row);
    TextBox* Box(const Row& row);
    Button* Push(const Row& row);
    Label* Caption(const Row& row);
    Shape* Oval(const Row& row);

    // Once every row is built: the tab order of the tab column; boxes and buttons above the
    // labels and the oval, and the panel above every control of the window; the labels of fixed
    // size narrowed to the room the boxes and buttons beside them leave.
    void Finish();

private:
    struct Built {
        const Row* row;
        QWidget* widget;
    };

    template <typename Widget> Widget* Add(Widget* widget, const Row& row);
    QWidget* Parent(const Row& row) const;
    qreal Ratio() const;

    Window& window_;
    PictureBox* panel_ = nullptr;
    std::vector<Built> built_;
};

// A box is known to screen readers by the caption of the label that describes it.
void Describe(TextBox* box, Label* label);

} // namespace zakat::layout
