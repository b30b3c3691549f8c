// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls, one row each as the window was designed, and the one place that builds
// Form1's controls from them.
#include "window/layout.h"

#include "window/accessibility.h"
#include "window/application.h"
#include "window/fonts.h"
#include "window/form1.h"
#include "window/pictures.h"
#include "window/text.h"

#include <QPalette>
#include <algorithm>
#include <vector>

namespace zakat {

namespace layout {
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
// The nisab panel's controls, relative to the panel.
constexpr Row Text6    {u"Text6",    K::TextBox, P, {840, 1440, 1695, 360},  18, u"", SilverPriceTip, Rgb(0x008000), NoColour, SansSerif, R, RTL};
constexpr Row Command9 {u"Command9", K::Button,  P, {5760, 3120, 735, 735},  25, u"", u"", NoColour, Rgb(0x8080FF), WindowFont, C, RTL | ExitPicture};
constexpr Row Command8 {u"Command8", K::Button,  P, {3600, 2160, 1095, 495}, 19, u"إحسب النصاب", u"", NoColour, Rgb(0x8080FF), WindowFont, C, RTL};
constexpr Row Text5    {u"Text5",    K::TextBox, P, {840, 960, 1695, 360},   17, u"", GoldPriceTip, Rgb(0x008000), NoColour, SansSerif, R, RTL};
constexpr Row Label12  {u"Label12",  K::Label,   P, {2400, 1440, 3180, 285}, 26, u" سعر الغرام اليوم من الفضة الخام هو ", u"", Rgb(0xE0E0E0), NoColour, TimesNewRoman, R, RTL};
constexpr Row Shape1   {u"Shape1",   K::Shape,   P, {600, 2280, 2415, 375},  -1, u"", u"", Rgb(ShapeColour), NoColour, WindowFont, C, 0};
constexpr Row Label11  {u"Label11",  K::Label,   P, {570, 3240, 4230, 240},  24, u"المبلغ الذي أدخلته حسب إدخالاتك لا زكاة عليه", u"", Rgb(0xC0FFFF), NoColour, Tahoma, R, RTL | Hidden | AutoSize};
constexpr Row Label10  {u"Label10",  K::Label,   P, {630, 2640, 2490, 435},  23, u" ما دون هذا المبلغ لا زكاة عليه", u"", Rgb(0x00FF00), NoColour, TraditionalArabic, R, RTL | Hidden | AutoSize};
constexpr Row Label9   {u"Label9",   K::Label,   P, {1755, 2280, 135, 435},  22, u"", u"", Rgb(0xFF00FF), NoColour, LargeSansSerif, C, RTL | Hidden | AutoSize};
constexpr Row Label8   {u"Label8",   K::Label,   P, {1215, 1920, 1185, 240}, 21, u" النٍصاب هـو  ", u"", Rgb(0xFFFF00), NoColour, Tahoma, R, RTL | AutoSize};
constexpr Row Label7   {u"Label7",   K::Label,   P, {2340, 960, 3300, 285},  20, u" سعر الغرام اليوم من الذهب  الخام هو ", u"", Rgb(0xC0C000), NoColour, TimesNewRoman, R, RTL};

// The window's own controls.
constexpr Row Picture1 {u"Picture1", K::Picture, F, {-120, -2400, 6735, 4095}, 16, u"", u"", NoColour, Rgb(0x008080), WindowFont, L, RTL | Hidden};
constexpr Row Command7 {u"Command7", K::Button,  F, {2760, 4080, 1095, 375}, 15, u"حساب النِصاب", u"", NoColour, Rgb(0x00C0C0), WindowFont, C, RTL};
constexpr Row Command6 {u"Command6", K::Button,  F, {1200, 4440, 855, 375},  14, u"ما الجديد ؟", u"", NoColour, Rgb(0xFFC0FF), WindowFont, C, RTL};
constexpr Row Command5 {u"Command5", K::Button,  F, {3960, 4080, 975, 375},  13, u"نِصاب المال", u"", NoColour, Rgb(0x00C0C0), WindowFont, C, RTL};
constexpr Row Command4 {u"Command4", K::Button,  F, {240, 4080, 375, 375},   12, u"?", u"", NoColour, DesktopColour, WindowFont, C, RTL};
constexpr Row Command3 {u"Command3", K::Button,  F, {4200, 1200, 975, 375},  11, u"حساب جديد", u"", NoColour, Rgb(0x00C0C0), WindowFont, C, RTL};
constexpr Row Command2 {u"Command2", K::Button,  F, {5400, 3720, 855, 855},  9,  u"خروج", u"", NoColour, Rgb(0xC0C0FF), WindowFont, C, ExitPicture | CancelButton};
constexpr Row Command1 {u"Command1", K::Button,  F, {960, 3480, 1215, 495},  4,  u"إحسب  الزكاة", u"", NoColour, Rgb(0xC0C000), WindowFont, C, Disabled};
constexpr Row Text4    {u"Text4",    K::TextBox, F, {360, 2760, 1935, 375},  3,  u"", u"", Rgb(0x004040), MenuColour, SansSerif, R, RTL | ReadOnly | Flat};
constexpr Row Text3    {u"Text3",    K::TextBox, F, {360, 2280, 1935, 375},  2,  u"", u"", Rgb(0xC00000), Rgb(0xFFFFC0), SansSerif, R, RTL | ReadOnly | Flat};
constexpr Row Text2    {u"Text2",    K::TextBox, F, {1680, 1800, 615, 375},  1,  u"1", u"", NoColour, Rgb(0xE0E0E0), SansSerif, C, RTL};
constexpr Row Text1    {u"Text1",    K::TextBox, F, {360, 1320, 1935, 375},  0,  u"", u"", NoColour, MenuColour, SansSerif, R, RTL};
constexpr Row Label6   {u"Label6",   K::Label,   F, {5865, 120, 735, 240},   10, u"قال تعالى", u"", Rgb(0x808000), NoColour, System, C, AutoSize};
constexpr Row Label4   {u"Label4",   K::Label,   F, {2385, 2760, 1605, 240}, 8,  u"الباقي بعد خصم الزكاة", u"", Rgb(0x0000C0), NoColour, System, C, AutoSize};
constexpr Row Label3   {u"Label3",   K::Label,   F, {2430, 2280, 1515, 240}, 7,  u"زكاة المبلغ الذي كتبته", u"", Rgb(0x0000C0), NoColour, System, C, AutoSize};
constexpr Row Label2   {u"Label2",   K::Label,   F, {2430, 1800, 1515, 240}, 6,  u"المدة بالسنين الماضية", u"", Rgb(0x0000C0), NoColour, System, C, AutoSize};
constexpr Row Label1   {u"Label1",   K::Label,   F, {2340, 1320, 1815, 240}, 5,  u" المبلغ المراد معرفة زكاته", u"", Rgb(0x0000C0), NoColour, System, C, AutoSize}; // clang-format on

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

// Builds the controls one row at a time, keeping each with its row for the tab order.
class Builder {
public:
    explicit Builder(Window& window)
        : window_(window) {}

    PictureBox* Picture(const Row& row) {
        auto* picture = new PictureBox(&window_, row.rect, ToColour(row.back),
                                       LoadPicture(QStringLiteral(":/panel.jpg"), Ratio()));
        panel_ = picture;
        return Add(picture, row);
    }

    TextBox* Box(const Row& row) {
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

    Button* Push(const Row& row) {
        auto* button = new Button(Parent(row), row.rect);
        SetColour(*button, QPalette::Button, row.back);
        button->setText(Q(row.text));
        if (row.flags & ExitPicture)
            button->SetPicture(LoadPicture(QStringLiteral(":/exit.png"), Ratio()));
        button->setEnabled(!(row.flags & Disabled));
        return Add(button, row);
    }

    Label* Caption(const Row& row) {
        auto* label = new Label(Parent(row), row.rect, row.flags & AutoSize);
        SetColour(*label, QPalette::WindowText, row.fore);
        label->setAlignment(ToAlignment(row.align) | Qt::AlignTop);
        Style(*label, row);
        label->setText(Q(row.text));
        built_.push_back({&row, label});
        return label;
    }

    Shape* Oval(const Row& row) {
        return Add(new Shape(Parent(row), row.rect, ToColour(row.fore), ShapePenPixels), row);
    }

    // The tab order of the Tab column; boxes and buttons above the labels and the oval, and
    // the panel above every control of the window.
    void Finish() {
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

private:
    struct Built {
        const Row* row;
        QWidget* widget;
    };

    template <typename Widget> Widget* Add(Widget* widget, const Row& row) {
        Style(*widget, row);
        built_.push_back({&row, widget});
        return widget;
    }
    QWidget* Parent(const Row& row) const {
        return row.in == In::Panel ? static_cast<QWidget*>(panel_) : &window_;
    }
    qreal Ratio() const { return window_.devicePixelRatioF(); }

    Window& window_;
    PictureBox* panel_ = nullptr;
    std::vector<Built> built_;
};

// A box is known to screen readers by the caption of the label that describes it.
void Describe(TextBox* box, Label* label) {
    label->setBuddy(box);
    box->setAccessibleName(SpokenText(label->text()));
}

} // namespace
} // namespace layout

void Form1::BuildControls() {
    namespace l = layout;
    l::Builder b(*this);
    // The panel first, so that its own controls have a parent.
    Picture1 = b.Picture(l::Picture1);
    Text6 = b.Box(l::Text6);
    Command9 = b.Push(l::Command9);
    Command8 = b.Push(l::Command8);
    Text5 = b.Box(l::Text5);
    Label12 = b.Caption(l::Label12);
    Shape1 = b.Oval(l::Shape1);
    Label11 = b.Caption(l::Label11);
    Label10 = b.Caption(l::Label10);
    Label9 = b.Caption(l::Label9);
    Label8 = b.Caption(l::Label8);
    Label7 = b.Caption(l::Label7);

    Command7 = b.Push(l::Command7);
    Command6 = b.Push(l::Command6);
    Command5 = b.Push(l::Command5);
    Command4 = b.Push(l::Command4);
    Command3 = b.Push(l::Command3);
    Command2 = b.Push(l::Command2);
    Command1 = b.Push(l::Command1);
    Text4 = b.Box(l::Text4);
    Text3 = b.Box(l::Text3);
    Text2 = b.Box(l::Text2);
    Text1 = b.Box(l::Text1);
    Label6 = b.Caption(l::Label6);
    Label4 = b.Caption(l::Label4);
    Label3 = b.Caption(l::Label3);
    Label2 = b.Caption(l::Label2);
    Label1 = b.Caption(l::Label1);
    b.Finish();

    l::Describe(Text1, Label1);
    l::Describe(Text2, Label2);
    l::Describe(Text3, Label3);
    l::Describe(Text4, Label4);
    l::Describe(Text5, Label7);
    l::Describe(Text6, Label12);
    Command9->setAccessibleName(Q(l::CloseButtonName));
    Command4->setAccessibleName(Q(l::AboutButtonName));
    Picture1->setAccessibleName(Q(l::PanelName));
    SetCancelButton(Command2);
    SetBackground(QColor::fromRgb(l::WindowBackground),
                  LoadPicture(QStringLiteral(":/background.jpg"), devicePixelRatioF()));
}

} // namespace zakat
