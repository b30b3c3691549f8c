// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls, one row each as the window is designed, and the builder that makes a
// control from its row.
#include "window/layout.h"

#include "window/accessibility.h"
#include "window/pictures.h"
#include "window/platform/classic_palette.h"
#include "window/platform/font_substitutes.h"
#include "window/text.h"
#include "window/texts.h"
#include "window/window.h"

#include <QPalette>
#include <algorithm>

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
namespace T = texts;
constexpr auto P = In::Panel;
constexpr auto F = In::Form;

} // namespace

// clang-format off
// The nisab panel's controls, relative to the panel.
constexpr Row Text6    {u"Text6",    K::TextBox, P, {840, 1440, 1695, 360},  18, u"", T::SilverPriceTip, Rgb(0x008000), NoColour, SansSerif, R, RTL};
constexpr Row Command9 {u"Command9", K::Button,  P, {5760, 3120, 735, 735},  25, u"", u"", NoColour, Rgb(0x8080FF), WindowFont, C, RTL | ExitPicture};
constexpr Row Command8 {u"Command8", K::Button,  P, {3600, 2160, 1095, 495}, 19, T::CalculateNisabCaption, u"", NoColour, Rgb(0x8080FF), WindowFont, C, RTL};
constexpr Row Text5    {u"Text5",    K::TextBox, P, {840, 960, 1695, 360},   17, u"", T::GoldPriceTip, Rgb(0x008000), NoColour, SansSerif, R, RTL};
constexpr Row Label12  {u"Label12",  K::Label,   P, {2400, 1440, 3180, 285}, 26, T::SilverPriceCaption, u"", Rgb(0xE0E0E0), NoColour, TimesNewRoman, R, RTL};
constexpr Row Shape1   {u"Shape1",   K::Shape,   P, {600, 2280, 2415, 375},  -1, u"", u"", Rgb(ShapeColour), NoColour, WindowFont, C, 0};
constexpr Row Label11  {u"Label11",  K::Label,   P, {570, 3240, 4230, 240},  24, T::NoZakatNote, u"", Rgb(0xC0FFFF), NoColour, Tahoma, R, RTL | Hidden | AutoSize};
constexpr Row Label10  {u"Label10",  K::Label,   P, {630, 2640, 2490, 435},  23, T::BelowNisabNote, u"", Rgb(0x00FF00), NoColour, TraditionalArabic, R, RTL | Hidden | AutoSize};
constexpr Row Label9   {u"Label9",   K::Label,   P, {1755, 2280, 135, 435},  22, u"", u"", Rgb(0xFF00FF), NoColour, LargeSansSerif, C, RTL | Hidden | AutoSize};
constexpr Row Label8   {u"Label8",   K::Label,   P, {1215, 1920, 1185, 240}, 21, T::NisabIsCaption, u"", Rgb(0xFFFF00), NoColour, Tahoma, R, RTL | AutoSize};
constexpr Row Label7   {u"Label7",   K::Label,   P, {2340, 960, 3300, 285},  20, T::GoldPriceCaption, u"", Rgb(0xC0C000), NoColour, TimesNewRoman, R, RTL};

// The window's own controls.
constexpr Row Picture1 {u"Picture1", K::Picture, F, {-120, -2400, 6735, 4095}, 16, u"", u"", NoColour, Rgb(0x008080), WindowFont, L, RTL | Hidden};
constexpr Row Command7 {u"Command7", K::Button,  F, {2760, 4080, 1095, 375}, 15, T::OpenPanelCaption, u"", NoColour, Rgb(0x00C0C0), WindowFont, C, RTL};
constexpr Row Command6 {u"Command6", K::Button,  F, {1200, 4440, 855, 375},  14, T::WhatsNewCaption, u"", NoColour, Rgb(0xFFC0FF), WindowFont, C, RTL};
constexpr Row Command5 {u"Command5", K::Button,  F, {3960, 4080, 975, 375},  13, T::NisabInfoCaption, u"", NoColour, Rgb(0x00C0C0), WindowFont, C, RTL};
constexpr Row Command4 {u"Command4", K::Button,  F, {240, 4080, 375, 375},   12, T::AboutCaption, u"", NoColour, DesktopColour, WindowFont, C, RTL};
constexpr Row Command3 {u"Command3", K::Button,  F, {4200, 1200, 975, 375},  11, T::NewCalculationCaption, u"", NoColour, Rgb(0x00C0C0), WindowFont, C, RTL};
constexpr Row Command2 {u"Command2", K::Button,  F, {5400, 3720, 855, 855},  9,  T::ExitCaption, u"", NoColour, Rgb(0xC0C0FF), WindowFont, C, ExitPicture | CancelButton};
constexpr Row Command1 {u"Command1", K::Button,  F, {960, 3480, 1215, 495},  4,  T::CalculateZakatCaption, u"", NoColour, Rgb(0xC0C000), WindowFont, C, Disabled};
constexpr Row Text4    {u"Text4",    K::TextBox, F, {360, 2760, 1935, 375},  3,  u"", u"", Rgb(0x004040), MenuColour, SansSerif, R, RTL | ReadOnly | Flat};
constexpr Row Text3    {u"Text3",    K::TextBox, F, {360, 2280, 1935, 375},  2,  u"", u"", Rgb(0xC00000), Rgb(0xFFFFC0), SansSerif, R, RTL | ReadOnly | Flat};
constexpr Row Text2    {u"Text2",    K::TextBox, F, {1680, 1800, 615, 375},  1,  T::YearsAtStart, u"", NoColour, Rgb(0xE0E0E0), SansSerif, C, RTL};
constexpr Row Text1    {u"Text1",    K::TextBox, F, {360, 1320, 1935, 375},  0,  u"", u"", NoColour, MenuColour, SansSerif, R, RTL};
constexpr Row Label6   {u"Label6",   K::Label,   F, {5865, 120, 735, 240},   10, T::VerseCaption, u"", Rgb(0x808000), NoColour, System, C, AutoSize};
constexpr Row Label4   {u"Label4",   K::Label,   F, {2385, 2760, 1605, 240}, 8,  T::RemainderCaption, u"", Rgb(0x0000C0), NoColour, System, C, AutoSize};
constexpr Row Label3   {u"Label3",   K::Label,   F, {2430, 2280, 1515, 240}, 7,  T::ZakatCaption, u"", Rgb(0x0000C0), NoColour, System, C, AutoSize};
constexpr Row Label2   {u"Label2",   K::Label,   F, {2430, 1800, 1515, 240}, 6,  T::YearsCaption, u"", Rgb(0x0000C0), NoColour, System, C, AutoSize};
constexpr Row Label1   {u"Label1",   K::Label,   F, {2340, 1320, 1815, 240}, 5,  T::AmountCaption, u"", Rgb(0x0000C0), NoColour, System, C, AutoSize}; // clang-format on

namespace {

QColor ToColour(Colour colour) {
    switch (colour.source) {
    case Colour::Rgb:
        return QColor::fromRgb(colour.rgb);
    // The system colours are the classic ones the window was drawn with, not the desktop's.
    case Colour::Menu:
        return QColor::fromRgb(ClassicMenuColour);
    case Colour::Desktop:
        return QColor::fromRgb(ClassicDesktopColour);
    case Colour::None:
        break;
    }
    return {};
}

void SetColour(QWidget& widget, QPalette::ColorRole role, Colour colour) {
    if (colour.source == Colour::None)
        return;
    QPalette palette = widget.palette();
    palette.setColor(role, ToColour(colour));
    widget.setPalette(palette);
}

Qt::Alignment ToAlignment(Align align) {
    switch (align) {
    case Align::Right:
        return Qt::AlignRight | Qt::AlignAbsolute;
    case Align::Centre:
        return Qt::AlignHCenter;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignAbsolute;
}

// What every control takes from its row: its name, font, direction and visibility.
void Style(QWidget& widget, const Row& row) {
    widget.setObjectName(Q(row.name));
    if (!row.font.family.empty()) {
        QFont font(InstalledFamily(Q(row.font.family)));
        font.setPointSizeF(row.font.points);
        font.setBold(true);
        widget.setFont(font);
    }
    // The application runs right to left; a control not marked so reads left to right.
    widget.setLayoutDirection((row.flags & RightToLeft) ? Qt::RightToLeft : Qt::LeftToRight);
    if (row.flags & Hidden)
        widget.hide();
}

// A label of fixed size keeps its design size, but its text is narrowed to the room it has: its
// width less what the boxes and buttons beside it cover, which stand above it.
void NarrowToRoom(Label& label) {
    QRect room = label.geometry();
    const int centre = room.center().x();
    for (QWidget* sibling :
         label.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect other = sibling->geometry();
        if (!(qobject_cast<TextBox*>(sibling) || qobject_cast<Button*>(sibling)) ||
            !other.intersects(room))
            continue;
        if (other.center().x() < centre)
            room.setLeft(other.right() + 1);
        else
            room.setRight(other.left() - 1);
    }
    label.NarrowTo(room.width());
}

} // namespace

Builder::Builder(Window& window)
    : window_(window) {}

PictureBox* Builder::Picture(const Row& row) {
    auto* picture = new PictureBox(&window_, row.rect, ToColour(row.back),
                                   DeferredPicture(QStringLiteral(":/panel.jpg")));
    panel_ = picture;
    return Add(picture, row);
}

TextBox* Builder::Box(const Row& row) {
    auto* box = new TextBox(Parent(row), row.rect);
    SetColour(*box, QPalette::Text, row.fore);
    SetColour(*box, QPalette::Base, row.back);
    box->setAlignment(ToAlignment(row.align) | Qt::AlignVCenter);
    box->setReadOnly(row.flags & ReadOnly);
    box->SetFlat(row.flags & Flat);
    box->setText(Q(row.text));
    box->setToolTip(Q(row.tip));
    return Add(box, row);
}

Button* Builder::Push(const Row& row) {
    auto* button = new Button(Parent(row), row.rect);
    SetColour(*button, QPalette::Button, row.back);
    button->setText(Q(row.text));
    if (row.flags & ExitPicture)
        button->SetPicture(LoadPicture(QStringLiteral(":/exit.png"), Ratio()));
    button->setEnabled(!(row.flags & Disabled));
    return Add(button, row);
}

Label* Builder::Caption(const Row& row) {
    auto* label = new Label(Parent(row), row.rect, row.flags & AutoSize);
    SetColour(*label, QPalette::WindowText, row.fore);
    label->setAlignment(ToAlignment(row.align) | Qt::AlignTop);
    Style(*label, row);
    label->setText(Q(row.text));
    built_.push_back({&row, label});
    return label;
}

Shape* Builder::Oval(const Row& row) {
    return Add(new Shape(Parent(row), row.rect, ToColour(row.fore), ShapePenPixels), row);
}

void Builder::Finish() {
    std::vector<const Built*> focusable;
    for (const Built& b : built_) {
        const bool takesFocus = b.row->kind == Kind::TextBox || b.row->kind == Kind::Button;
        b.widget->setFocusPolicy(takesFocus ? Qt::StrongFocus : Qt::NoFocus);
        if (takesFocus) {
            b.widget->raise();
            focusable.push_back(&b);
        }
    }
    std::sort(focusable.begin(), focusable.end(),
              [](const Built* a, const Built* b) { return a->row->tab < b->row->tab; });
    for (std::size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1]->widget, focusable[i]->widget);
    panel_->raise();
    for (const Built& b : built_) {
        if (b.row->kind == Kind::Label && !(b.row->flags & AutoSize))
            NarrowToRoom(*static_cast<Label*>(b.widget));
    }
}

template <typename Widget> Widget* Builder::Add(Widget* widget, const Row& row) {
    Style(*widget, row);
    built_.push_back({&row, widget});
    return widget;
}

QWidget* Builder::Parent(const Row& row) const {
    return row.in == In::Panel ? static_cast<QWidget*>(panel_) : &window_;
}

qreal Builder::Ratio() const {
    return window_.devicePixelRatioF();
}

void Describe(TextBox* box, Label* label) {
    label->setBuddy(box);
    box->setAccessibleName(SpokenText(label->text()));
}

} // namespace zakat::layout
