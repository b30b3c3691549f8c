// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/layout.h"

#include <array>
#include <stdexcept>

namespace zakat::layout {

namespace {

constexpr Font SansSerif{u"MS Sans Serif", 9.75f};
constexpr Font System{u"System", 9.75f};
constexpr Font Tahoma{u"Tahoma", 9.75f};
constexpr Font TimesNewRoman{u"Times New Roman", 12.75f};
constexpr Font TraditionalArabic{u"Traditional Arabic", 14.25f};
constexpr Font LargeSansSerif{u"MS Sans Serif", 18.0f};
constexpr Font WindowFont{};

constexpr auto R = Align::Right;
constexpr auto L = Align::Left;
constexpr auto C = Align::Centre;
constexpr unsigned RTL = RightToLeft;

using K = Kind;
constexpr auto P = In::Panel;
constexpr auto F = In::Form;

// clang-format off
constexpr std::array rows{
    // The nisab panel's controls, relative to the panel.
    Row{u"Text6",    K::TextBox, P, {840, 1440, 1695, 360},  18, u"", u"إكتب هنا سعر الغرام الواحد من الفضة الخالص لهذا اليوم", Rgb(0x008000), NoColour, SansSerif, R, RTL},
    Row{u"Command9", K::Button,  P, {5760, 3120, 735, 735},  25, u"", u"", NoColour, Rgb(0x8080FF), WindowFont, C, RTL | ExitPicture},
    Row{u"Command8", K::Button,  P, {3600, 2160, 1095, 495}, 19, u"إحسب النصاب", u"", NoColour, Rgb(0x8080FF), WindowFont, C, RTL},
    Row{u"Text5",    K::TextBox, P, {840, 960, 1695, 360},   17, u"", u"إكتب هنا سعر الغرام الواحد من الذهب الخالص لهذا اليوم", Rgb(0x008000), NoColour, SansSerif, R, RTL},
    Row{u"Label12",  K::Label,   P, {2400, 1440, 3180, 285}, 26, u" سعر الغرام اليوم من الفضة الخام هو ", u"", Rgb(0xE0E0E0), NoColour, TimesNewRoman, R, RTL},
    Row{u"Shape1",   K::Shape,   P, {600, 2280, 2415, 375},  -1, u"", u"", Rgb(ShapeColour), NoColour, WindowFont, C, 0},
    Row{u"Label11",  K::Label,   P, {570, 3240, 4230, 240},  24, u"المبلغ الذي أدخلته حسب إدخالاتك لا زكاة عليه", u"", Rgb(0xC0FFFF), NoColour, Tahoma, R, RTL | Hidden | AutoSize},
    Row{u"Label10",  K::Label,   P, {630, 2640, 2490, 435},  23, u" ما دون هذا المبلغ لا زكاة عليه", u"", Rgb(0x00FF00), NoColour, TraditionalArabic, R, RTL | Hidden | AutoSize},
    Row{u"Label9",   K::Label,   P, {1755, 2280, 135, 435},  22, u"", u"", Rgb(0xFF00FF), NoColour, LargeSansSerif, C, RTL | Hidden | AutoSize},
    Row{u"Label8",   K::Label,   P, {1215, 1920, 1185, 240}, 21, u" النٍصاب هـو  ", u"", Rgb(0xFFFF00), NoColour, Tahoma, R, RTL | AutoSize},
    Row{u"Label7",   K::Label,   P, {2340, 960, 3300, 285},  20, u" سعر الغرام اليوم من الذهب  الخام هو ", u"", Rgb(0xC0C000), NoColour, TimesNewRoman, R, RTL},

    // The window's own controls.
    Row{u"Picture1", K::Picture, F, {-120, -2400, 6735, 4095}, 16, u"", u"", NoColour, Rgb(0x008080), WindowFont, L, RTL | Hidden},
    Row{u"Command7", K::Button,  F, {2760, 4080, 1095, 375}, 15, u"حساب النِصاب", u"", NoColour, Rgb(0x00C0C0), WindowFont, C, RTL},
    Row{u"Command6", K::Button,  F, {1200, 4440, 855, 375},  14, u"ما الجديد ؟", u"", NoColour, Rgb(0xFFC0FF), WindowFont, C, RTL},
    Row{u"Command5", K::Button,  F, {3960, 4080, 975, 375},  13, u"نِصاب المال", u"", NoColour, Rgb(0x00C0C0), WindowFont, C, RTL},
    Row{u"Command4", K::Button,  F, {240, 4080, 375, 375},   12, u"?", u"", NoColour, DesktopColour, WindowFont, C, RTL},
    Row{u"Command3", K::Button,  F, {4200, 1200, 975, 375},  11, u"حساب جديد", u"", NoColour, Rgb(0x00C0C0), WindowFont, C, RTL},
    Row{u"Command2", K::Button,  F, {5400, 3720, 855, 855},  9,  u"خروج", u"", NoColour, Rgb(0xC0C0FF), WindowFont, C, ExitPicture | CancelButton},
    Row{u"Command1", K::Button,  F, {960, 3480, 1215, 495},  4,  u"إحسب  الزكاة", u"", NoColour, Rgb(0xC0C000), WindowFont, C, Disabled},
    Row{u"Text4",    K::TextBox, F, {360, 2760, 1935, 375},  3,  u"", u"", Rgb(0x004040), MenuColour, SansSerif, R, RTL | ReadOnly | Flat},
    Row{u"Text3",    K::TextBox, F, {360, 2280, 1935, 375},  2,  u"", u"", Rgb(0xC00000), Rgb(0xFFFFC0), SansSerif, R, RTL | ReadOnly | Flat},
    Row{u"Text2",    K::TextBox, F, {1680, 1800, 615, 375},  1,  u"1", u"", NoColour, Rgb(0xE0E0E0), SansSerif, C, RTL},
    Row{u"Text1",    K::TextBox, F, {360, 1320, 1935, 375},  0,  u"", u"", NoColour, MenuColour, SansSerif, R, RTL},
    Row{u"Label6",   K::Label,   F, {5865, 120, 735, 240},   10, u"قال تعالى", u"", Rgb(0x808000), NoColour, System, C, AutoSize},
    Row{u"Label4",   K::Label,   F, {2385, 2760, 1605, 240}, 8,  u"الباقي بعد خصم الزكاة", u"", Rgb(0x0000C0), NoColour, System, C, AutoSize},
    Row{u"Label3",   K::Label,   F, {2430, 2280, 1515, 240}, 7,  u"زكاة المبلغ الذي كتبته", u"", Rgb(0x0000C0), NoColour, System, C, AutoSize},
    Row{u"Label2",   K::Label,   F, {2430, 1800, 1515, 240}, 6,  u"المدة بالسنين الماضية", u"", Rgb(0x0000C0), NoColour, System, C, AutoSize},
    Row{u"Label1",   K::Label,   F, {2340, 1320, 1815, 240}, 5,  u" المبلغ المراد معرفة زكاته", u"", Rgb(0x0000C0), NoColour, System, C, AutoSize},
};

constexpr std::array buddies{
    Buddy{u"Text1", u"Label1"}, Buddy{u"Text2", u"Label2"}, Buddy{u"Text3", u"Label3"},
    Buddy{u"Text4", u"Label4"}, Buddy{u"Text5", u"Label7"}, Buddy{u"Text6", u"Label12"},
};
// clang-format on

} // namespace

std::span<const Row> Rows() {
    return rows;
}

const Row& RowNamed(std::u16string_view name) {
    for (const Row& row : rows) {
        if (row.name == name)
            return row;
    }
    throw std::out_of_range("no control of that name in the layout");
}

std::span<const Buddy> Buddies() {
    return buddies;
}

} // namespace zakat::layout
