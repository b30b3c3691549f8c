// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window as designed, one row per control, as a user checks it on screen: pixels at 96
// dots per inch from the parent's top-left corner, captions with every blank, the design's
// colours and fonts. Written apart from the window's own table, so that a slip there shows here.

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QString>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace zakat::testing::designed {

enum class Kind { TextBox, Button, Label, Picture, Shape };
enum class On { Window, Panel }; // Panel: inside Picture1, placed relative to it

struct Colour {
    enum From { Unset, Rgb, Menu, Desktop, SystemWindow, SystemWindowText };
    From from = Unset;
    QRgb rgb = 0;
};
constexpr Colour Rgb(QRgb rgb) {
    return {Colour::Rgb, rgb};
}
inline constexpr Colour Unset{};
inline constexpr Colour Menu{Colour::Menu, 0};
inline constexpr Colour Desktop{Colour::Desktop, 0};
inline constexpr Colour SysWindow{Colour::SystemWindow, 0};
inline constexpr Colour SysText{Colour::SystemWindowText, 0};

// The system colours of the classic light scheme the window was drawn with; the window shows
// them whatever the desktop's palette.
inline constexpr QRgb MenuRgb = 0xD4D0C8;
inline constexpr QRgb DesktopRgb = 0x3A6EA5;
inline constexpr QRgb WindowRgb = 0xFFFFFF;
inline constexpr QRgb WindowTextRgb = 0x000000;

struct Font {
    std::u16string_view design; // empty: the window's default font, not bold
    double points = 0;
};
inline constexpr Font WindowFont{};
inline constexpr Font SansSerif{u"MS Sans Serif", 9.75};
inline constexpr Font SansSerif18{u"MS Sans Serif", 18};
inline constexpr Font System{u"System", 9.75};
inline constexpr Font Tahoma{u"Tahoma", 9.75};
inline constexpr Font Times{u"Times New Roman", 12.75};
inline constexpr Font Traditional{u"Traditional Arabic", 14.25};

enum class Align { None, Right, Centre };

enum Flag : unsigned {
    RTL = 1u << 0,      // its text runs right to left
    Hidden = 1u << 1,   // hidden at start
    Disabled = 1u << 2, // disabled at start
    ReadOnly = 1u << 3,
    Flat = 1u << 4,   // a thin single-line border, not the sunken one
    Sizing = 1u << 5, // a label that takes the size of its text
};

struct Row {
    const char* name;
    Kind kind;
    On on;
    int x, y, width, height; // pixels; a sizing label's size follows its text
    int tab;                 // -1: the shape, which has no tab position
    std::u16string_view text;
    std::u16string_view tip;
    Colour fore, back;
    Font font;
    Align align;
    unsigned flags;
};

using K = Kind;
constexpr auto P = On::Panel;
constexpr auto W = On::Window;
constexpr auto R = Align::Right;
constexpr auto C = Align::Centre;
constexpr auto N = Align::None;

// clang-format off
inline constexpr Row Rows[] = {
    // Inside the nisab panel.
    {"Text6",    K::TextBox, P, 56, 96, 113, 24,   18, u"", u"إكتب هنا سعر الغرام الواحد من الفضة الخالص لهذا اليوم", Rgb(0x008000), SysWindow, SansSerif, R, RTL},
    {"Command9", K::Button,  P, 384, 208, 49, 49,  25, u"", u"", Unset, Rgb(0x8080FF), WindowFont, N, RTL},
    {"Command8", K::Button,  P, 240, 144, 73, 33,  19, u"إحسب النصاب", u"", Unset, Rgb(0x8080FF), WindowFont, N, RTL},
    {"Text5",    K::TextBox, P, 56, 64, 113, 24,   17, u"", u"إكتب هنا سعر الغرام الواحد من الذهب الخالص لهذا اليوم", Rgb(0x008000), SysWindow, SansSerif, R, RTL},
    {"Label12",  K::Label,   P, 160, 96, 212, 19,  26, u" سعر الغرام اليوم من الفضة الخام هو ", u"", Rgb(0xE0E0E0), Unset, Times, R, RTL},
    {"Shape1",   K::Shape,   P, 40, 152, 161, 25,  -1, u"", u"", Rgb(0xFF0000), Unset, WindowFont, N, 0},
    {"Label11",  K::Label,   P, 38, 216, 0, 0,     24, u"المبلغ الذي أدخلته حسب إدخالاتك لا زكاة عليه", u"", Rgb(0xC0FFFF), Unset, Tahoma, R, RTL | Hidden | Sizing},
    {"Label10",  K::Label,   P, 42, 176, 0, 0,     23, u" ما دون هذا المبلغ لا زكاة عليه", u"", Rgb(0x00FF00), Unset, Traditional, R, RTL | Hidden | Sizing},
    {"Label9",   K::Label,   P, 117, 152, 0, 0,    22, u"", u"", Rgb(0xFF00FF), Unset, SansSerif18, C, RTL | Hidden | Sizing},
    {"Label8",   K::Label,   P, 81, 128, 0, 0,     21, u" النٍصاب هـو  ", u"", Rgb(0xFFFF00), Unset, Tahoma, R, RTL | Sizing},
    {"Label7",   K::Label,   P, 156, 64, 220, 19,  20, u" سعر الغرام اليوم من الذهب  الخام هو ", u"", Rgb(0xC0C000), Unset, Times, R, RTL},

    // On the window itself.
    {"Picture1", K::Picture, W, -8, -160, 449, 273, 16, u"", u"", Unset, Rgb(0x008080), WindowFont, N, RTL | Hidden},
    {"Command7", K::Button,  W, 184, 272, 73, 25,  15, u"حساب النِصاب", u"", Unset, Rgb(0x00C0C0), WindowFont, N, RTL},
    {"Command6", K::Button,  W, 80, 296, 57, 25,   14, u"ما الجديد ؟", u"", Unset, Rgb(0xFFC0FF), WindowFont, N, RTL},
    {"Command5", K::Button,  W, 264, 272, 65, 25,  13, u"نِصاب المال", u"", Unset, Rgb(0x00C0C0), WindowFont, N, RTL},
    {"Command4", K::Button,  W, 16, 272, 25, 25,   12, u"?", u"", Unset, Desktop, WindowFont, N, RTL},
    {"Command3", K::Button,  W, 280, 80, 65, 25,   11, u"حساب جديد", u"", Unset, Rgb(0x00C0C0), WindowFont, N, RTL},
    {"Command2", K::Button,  W, 360, 248, 57, 57,  9,  u"خروج", u"", Unset, Rgb(0xC0C0FF), WindowFont, N, 0},
    {"Command1", K::Button,  W, 64, 232, 81, 33,   4,  u"إحسب  الزكاة", u"", Unset, Rgb(0xC0C000), WindowFont, N, Disabled},
    {"Text4",    K::TextBox, W, 24, 184, 129, 25,  3,  u"", u"", Rgb(0x004040), Menu, SansSerif, R, RTL | ReadOnly | Flat},
    {"Text3",    K::TextBox, W, 24, 152, 129, 25,  2,  u"", u"", Rgb(0xC00000), Rgb(0xFFFFC0), SansSerif, R, RTL | ReadOnly | Flat},
    {"Text2",    K::TextBox, W, 112, 120, 41, 25,  1,  u"1", u"", SysText, Rgb(0xE0E0E0), SansSerif, C, RTL},
    {"Text1",    K::TextBox, W, 24, 88, 129, 25,   0,  u"", u"", SysText, Menu, SansSerif, R, RTL},
    {"Label6",   K::Label,   W, 391, 8, 0, 0,      10, u"قال تعالى", u"", Rgb(0x808000), Unset, System, C, Sizing},
    {"Label4",   K::Label,   W, 159, 184, 0, 0,    8,  u"الباقي بعد خصم الزكاة", u"", Rgb(0x0000C0), Unset, System, C, Sizing},
    {"Label3",   K::Label,   W, 162, 152, 0, 0,    7,  u"زكاة المبلغ الذي كتبته", u"", Rgb(0x0000C0), Unset, System, C, Sizing},
    {"Label2",   K::Label,   W, 162, 120, 0, 0,    6,  u"المدة بالسنين الماضية", u"", Rgb(0x0000C0), Unset, System, C, Sizing},
    {"Label1",   K::Label,   W, 156, 88, 0, 0,     5,  u" المبلغ المراد معرفة زكاته", u"", Rgb(0x0000C0), Unset, System, C, Sizing},
};
// clang-format on

// A design text as the widgets hold it.
inline QString Str(std::u16string_view text) {
    return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}

// The row of the control of that name.
inline const Row& Design(std::string_view name) {
    for (const Row& c : Rows) {
        if (c.name == name)
            return c;
    }
    throw std::out_of_range("no such control in the design");
}

// The colour a design colour is on screen: the system colours are the classic scheme's.
inline QColor OnScreen(Colour colour) {
    switch (colour.from) {
    case Colour::Rgb:
        return QColor::fromRgb(colour.rgb);
    case Colour::Menu:
        return QColor::fromRgb(MenuRgb);
    case Colour::Desktop:
        return QColor::fromRgb(DesktopRgb);
    case Colour::SystemWindow:
        return QColor::fromRgb(WindowRgb);
    case Colour::SystemWindowText:
        return QColor::fromRgb(WindowTextRgb);
    case Colour::Unset:
        break;
    }
    return {};
}

// The controls the shown panel covers: it slides up over the window and covers all of it but a
// strip of 839 twips at the top, so every control of the window itself (not the panel, not the
// panel's own controls) that stands below that strip is under it. Only the verse's caption
// stands in the strip.
inline std::vector<const char*> CoveredByThePanel() {
    constexpr int StripTwips = 839;
    std::vector<const char*> covered;
    for (const Row& row : Rows) {
        if (row.on == On::Window && row.kind != Kind::Picture && row.y * 15 >= StripTwips)
            covered.push_back(row.name);
    }
    return covered;
}

// Failures name the row.
inline void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

} // namespace zakat::testing::designed
