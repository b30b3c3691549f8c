// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls, one row each as the window is designed, and the builder that makes the
// controls from their rows.
#include "window/layout.h"

#include "window/button.h"
#include "window/fonts.h"
#include "window/form1.h"
#include "window/label.h"
#include "window/picture_box.h"
#include "window/pictures.h"
#include "window/platform/classic_palette.h"
#include "window/platform/font_substitutes.h"
#include "window/shape.h"
#include "window/spoken_text.h"
#include "window/text.h"
#include "window/text_box.h"

#include <QIcon>
#include <QPalette>
#include <algorithm>
#include <vector>

namespace zakat {

namespace {

using namespace layout;

// A row's family and point size. Style() makes a font that names a family bold, so the weight is
// not given here.
constexpr Font SansSerif{u"MS Sans Serif", 9.75f};
constexpr Font System{u"System", 9.75f};
constexpr Font Tahoma{u"Tahoma", 9.75f};
constexpr Font TimesNewRoman{u"Times New Roman", 12.75f};
constexpr Font TraditionalArabic{u"Traditional Arabic", 14.25f};
constexpr Font LargeSansSerif{u"MS Sans Serif", 18.0f};
// With no family, Style() leaves the control's font alone. Rows of buttons, the panel and the
// shape use it.
constexpr Font WindowFont{};

// Alignment and RTL are separate settings. Alignment picks the side of the box the text stands at;
// RTL sets the layout direction. Label6, for one, is centred and reads left to right.
constexpr auto R = Align::Right;
constexpr auto L = Align::Left;
constexpr auto C = Align::Centre;
constexpr unsigned RTL = RightToLeft;

// A row marked P is placed relative to Picture1 and becomes its child, so it must come after
// Picture1's row in the table.
constexpr auto P = In::Panel;
constexpr auto F = In::Form;

} // namespace

// The rows, in the order of the window's design: the panel, then its own controls (placed
// relative to it), then the window's own. The texts are the window's own, with every blank.
std::span<const layout::Row> Form1::Controls() {
    using F1 = Form1;
    // clang-format off
    static constexpr Row rows[] = {
    {&F1::Picture1, "Picture1", F, {-120, -2400, 6735, 4095}, 16, "", "", NoColour, Rgb(0x008080), WindowFont, L, RTL | Hidden, SpokenAs(QT_TR_NOOP("حساب النِصاب")), NoEvents},

    // The nisab panel's controls.
    {&F1::Text6,    "Text6",    P, {840, 1440, 1695, 360},  18, "", QT_TR_NOOP("إكتب هنا سعر الغرام الواحد من الفضة الخالص لهذا اليوم"), Rgb(0x008000), NoColour, SansSerif, R, RTL, ByCaption, Typing(&F1::Text6_KeyPress, &F1::Text6_Change)},
    {&F1::Command9, "Command9", P, {5760, 3120, 735, 735},  25, "", "", NoColour, Rgb(0x8080FF), WindowFont, C, RTL | ExitPicture, SpokenAs(QT_TR_NOOP("إغلاق حساب النِصاب")), Click(&F1::Command9_Click)},
    {&F1::Command8, "Command8", P, {3600, 2160, 1095, 495}, 19, QT_TR_NOOP("إحسب النصاب"), "", NoColour, Rgb(0x8080FF), WindowFont, C, RTL, ByCaption, Click(&F1::Command8_Click)},
    {&F1::Text5,    "Text5",    P, {840, 960, 1695, 360},   17, "", QT_TR_NOOP("إكتب هنا سعر الغرام الواحد من الذهب الخالص لهذا اليوم"), Rgb(0x008000), NoColour, SansSerif, R, RTL, ByCaption, Typing(&F1::Text5_KeyPress, &F1::Text5_Change)},
    {&F1::Label12,  "Label12",  P, {2400, 1440, 3180, 285}, 26, QT_TR_NOOP(" سعر الغرام اليوم من الفضة الخام هو "), "", Rgb(0xE0E0E0), NoColour, TimesNewRoman, R, RTL, Names(&F1::Text6), NoEvents},
    {&F1::Shape1,   "Shape1",   P, {600, 2280, 2415, 375},  -1, "", "", Rgb(ShapeColour), NoColour, WindowFont, C, 0, ByCaption, NoEvents},
    {&F1::Label11,  "Label11",  P, {570, 3240, 4230, 240},  24, QT_TR_NOOP("المبلغ الذي أدخلته حسب إدخالاتك لا زكاة عليه"), "", Rgb(0xC0FFFF), NoColour, Tahoma, R, RTL | Hidden | AutoSize, ByCaption, NoEvents},
    {&F1::Label10,  "Label10",  P, {630, 2640, 2490, 435},  23, QT_TR_NOOP(" ما دون هذا المبلغ لا زكاة عليه"), "", Rgb(0x00FF00), NoColour, TraditionalArabic, R, RTL | Hidden | AutoSize, ByCaption, NoEvents},
    {&F1::Label9,   "Label9",   P, {1755, 2280, 135, 435},  22, "", "", Rgb(0xFF00FF), NoColour, LargeSansSerif, C, RTL | Hidden | AutoSize, ByCaption, NoEvents},
    {&F1::Label8,   "Label8",   P, {1215, 1920, 1185, 240}, 21, QT_TR_NOOP(" النٍصاب هـو  "), "", Rgb(0xFFFF00), NoColour, Tahoma, R, RTL | AutoSize, ByCaption, NoEvents},
    {&F1::Label7,   "Label7",   P, {2340, 960, 3300, 285},  20, QT_TR_NOOP(" سعر الغرام اليوم من الذهب  الخام هو "), "", Rgb(0xC0C000), NoColour, TimesNewRoman, R, RTL, Names(&F1::Text5), NoEvents},

    // The window's own controls.
    {&F1::Command7, "Command7", F, {2760, 4080, 1095, 375}, 15, QT_TR_NOOP("حساب النِصاب"), "", NoColour, Rgb(0x00C0C0), WindowFont, C, RTL | Covered, ByCaption, Click(&F1::Command7_Click)},
    {&F1::Command6, "Command6", F, {1200, 4440, 855, 375},  14, QT_TR_NOOP("ما الجديد ؟"), "", NoColour, Rgb(0xFFC0FF), WindowFont, C, RTL | Covered, ByCaption, Click(&F1::Command6_Click)},
    {&F1::Command5, "Command5", F, {3960, 4080, 975, 375},  13, QT_TR_NOOP("نِصاب المال"), "", NoColour, Rgb(0x00C0C0), WindowFont, C, RTL | Covered, ByCaption, Click(&F1::Command5_Click)},
    {&F1::Command4, "Command4", F, {240, 4080, 375, 375},   12, QT_TR_NOOP("?"), "", NoColour, DesktopColour, WindowFont, C, RTL | Covered, SpokenAs(QT_TR_NOOP("عن البرنامج وللتواصل")), Click(&F1::Command4_Click)},
    {&F1::Command3, "Command3", F, {4200, 1200, 975, 375},  11, QT_TR_NOOP("حساب جديد"), "", NoColour, Rgb(0x00C0C0), WindowFont, C, RTL | Covered, ByCaption, Click(&F1::Command3_Click)},
    {&F1::Command2, "Command2", F, {5400, 3720, 855, 855},  9,  QT_TR_NOOP("خروج"), "", NoColour, Rgb(0xC0C0FF), WindowFont, C, ExitPicture | CancelButton | Covered, ByCaption, Click(&F1::Command2_Click)},
    {&F1::Command1, "Command1", F, {960, 3480, 1215, 495},  4,  QT_TR_NOOP("إحسب  الزكاة"), "", NoColour, Rgb(0xC0C000), WindowFont, C, Disabled | Covered, ByCaption, Click(&F1::Command1_Click)},
    {&F1::Text4,    "Text4",    F, {360, 2760, 1935, 375},  3,  "", "", Rgb(0x004040), MenuColour, SansSerif, R, RTL | ReadOnly | Flat | Covered, ByCaption, NoEvents},
    {&F1::Text3,    "Text3",    F, {360, 2280, 1935, 375},  2,  "", "", Rgb(0xC00000), Rgb(0xFFFFC0), SansSerif, R, RTL | ReadOnly | Flat | Covered, ByCaption, NoEvents},
    {&F1::Text2,    "Text2",    F, {1680, 1800, 615, 375},  1,  "1", "", NoColour, Rgb(0xE0E0E0), SansSerif, C, RTL | Covered, ByCaption, Typing(&F1::Text2_KeyPress, &F1::Text2_Change)},
    {&F1::Text1,    "Text1",    F, {360, 1320, 1935, 375},  0,  "", "", NoColour, MenuColour, SansSerif, R, RTL | Covered, ByCaption, Typing(&F1::Text1_KeyPress, &F1::Text1_Change)},
    {&F1::Label6,   "Label6",   F, {5865, 120, 735, 240},   10, QT_TR_NOOP("قال تعالى"), "", Rgb(0x808000), NoColour, System, C, AutoSize, ByCaption, NoEvents},
    {&F1::Label4,   "Label4",   F, {2385, 2760, 1605, 240}, 8,  QT_TR_NOOP("الباقي بعد خصم الزكاة"), "", Rgb(0x0000C0), NoColour, System, C, AutoSize | Covered, Names(&F1::Text4), NoEvents},
    {&F1::Label3,   "Label3",   F, {2430, 2280, 1515, 240}, 7,  QT_TR_NOOP("زكاة المبلغ الذي كتبته"), "", Rgb(0x0000C0), NoColour, System, C, AutoSize | Covered, Names(&F1::Text3), NoEvents},
    {&F1::Label2,   "Label2",   F, {2430, 1800, 1515, 240}, 6,  QT_TR_NOOP("المدة بالسنين الماضية"), "", Rgb(0x0000C0), NoColour, System, C, AutoSize | Covered, Names(&F1::Text2), NoEvents},
    {&F1::Label1,   "Label1",   F, {2340, 1320, 1815, 240}, 5,  QT_TR_NOOP(" المبلغ المراد معرفة زكاته"), "", Rgb(0x0000C0), NoColour, System, C, AutoSize | Covered, Names(&F1::Text1), NoEvents},
    };
    // clang-format on
    return rows;
}

namespace layout {

QString Text(const char* source) {
    // The lookup uses Form1's context, the one QT_TR_NOOP marks the table's texts under; through
    // another class's tr() they would not be found and the Arabic would show. The translation is
    // looked up at the call, so a translator has to be installed before Build() runs.
    return Form1::tr(source);
}

namespace {

// The table writes colours as 0xRRGGBB with no alpha: 0xC00000 is red 192, green 0, blue 0.
// QColor::fromRgb ignores the alpha byte and gives an opaque colour. None gives an invalid QColor,
// which the picture box and the shape are handed as it is, while SetColour() stops before it.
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
    // Starting from the widget's present palette lets calls add up: a text box has its Text role
    // set first and then its Base role, and keeps both. Setting a role without naming a group
    // changes it for the active, inactive and disabled states alike.
    QPalette palette = widget.palette();
    palette.setColor(role, ToColour(colour));
    widget.setPalette(palette);
}

Qt::Alignment ToAlignment(Align align) {
    switch (align) {
    case Align::Right:
        // Qt swaps left and right in a right-to-left widget unless AlignAbsolute is given. Text6
        // is both R and RTL; without the flag its text would stand at the left.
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
    widget.setObjectName(QString::fromLatin1(row.name));
    if (!row.font.family.empty()) {
        // FaceFor() has the last word on the face, so the family in the table need not be the one
        // the font is made with.
        QFont font(FaceFor(Q(row.font.family)));
        // The sizes are fractions of a point, such as 9.75, which the integer setPointSize() could
        // not hold.
        font.setPointSizeF(row.font.points);
        font.setBold(true);
        widget.setFont(font);
    }
    // The application runs right to left; a control not marked so reads left to right.
    widget.setLayoutDirection((row.flags & RightToLeft) ? Qt::RightToLeft : Qt::LeftToRight);
    // A child that is not hidden explicitly appears together with its parent. Hiding it here,
    // before the window is shown, keeps it out of sight until something shows it by name.
    if (row.flags & Hidden)
        widget.hide();
}

// A label of fixed size keeps its design size, but its text is narrowed to the room it has: its
// width less what the boxes and buttons beside it cover, which stand above it.
void NarrowToRoom(Label& label) {
    // For example, Label7 runs from 2340 to 5640 twips and Text5 from 840 to 2535 on the same
    // line. Text5's centre is left of the label's, so the room's left edge moves to 2535 and about
    // 3105 of the 3300 twips remain. Geometry counts whether or not a sibling is visible, so this
    // works while the panel is hidden.
    QRect room = label.geometry();
    // Taken once from the whole box: the room shrinks in the loop, and a moving centre could
    // change which side a later sibling is judged to be on.
    const int centre = room.center().x();
    for (QWidget* sibling :
         label.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect other = sibling->geometry();
        // Other labels and the shape do not take room away. The overlap is tested against what is
        // left of the room, so a sibling outside that part changes nothing.
        if (!(qobject_cast<TextBox*>(sibling) || qobject_cast<Button*>(sibling)) ||
            !other.intersects(room))
            continue;
        // QRect::right() is the last pixel inside the rectangle, so the room begins one pixel
        // after it; on the other side it ends one pixel before the sibling's left.
        if (other.center().x() < centre)
            room.setLeft(other.right() + 1);
        else
            room.setRight(other.left() - 1);
    }
    label.NarrowTo(room.width());
}

// The kind of control decides, not its tab number: labels and the panel have numbers too (Label12
// has 26) but stay out of the tab order. Read-only boxes and disabled buttons count as taking
// focus.
bool TakesFocus(const Row& row) {
    return std::holds_alternative<TextBox * Form1::*>(row.member) ||
           std::holds_alternative<Button * Form1::*>(row.member);
}

// Makes one control of each kind from its row and stores it in the form's member.
class Builder {
public:
    explicit Builder(Form1& form)
        : form_(form) {}

    // The panel's parent is the form whatever its row says. Storing it in panel_ is what lets
    // later panel rows find their parent.
    void operator()(PictureBox* Form1::*member) {
        auto* picture = new PictureBox(&form_, row_->rect, ToColour(row_->back),
                                       DeferredPicture(QStringLiteral(":/panel.jpg")));
        panel_ = picture;
        form_.*member = picture;
    }

    void operator()(TextBox* Form1::*member) {
        auto* box = new TextBox(Parent(), row_->rect);
        SetColour(*box, QPalette::Text, row_->fore);
        SetColour(*box, QPalette::Base, row_->back);
        box->setAlignment(ToAlignment(row_->align) | Qt::AlignVCenter);
        // The masked flag is zero or a single bit, and converts to false or true.
        box->setReadOnly(row_->flags & ReadOnly);
        box->SetFlat(row_->flags & Flat);
        box->setText(Text(row_->text));
        box->setToolTip(Text(row_->tip));
        form_.*member = box;
    }

    void operator()(Button* Form1::*member) {
        auto* button = new Button(Parent(), row_->rect);
        SetColour(*button, QPalette::Button, row_->back);
        button->setText(Text(row_->text));
        if (row_->flags & ExitPicture) {
            // The picture is asked for at the form's pixel ratio, to be sharp on dense screens.
            // The icon size is in logical pixels: a pixmap 64 pixels wide with a ratio of 2 gives
            // 32. Without setIconSize() the style's default size would apply.
            const QPixmap exit =
                LoadPicture(QStringLiteral(":/exit.png"), form_.devicePixelRatioF());
            button->setIcon(QIcon(exit));
            button->setIconSize(exit.deviceIndependentSize().toSize());
        }
        button->setEnabled(!(row_->flags & Disabled));
        if (row_->flags & CancelButton)
            form_.SetCancelButton(button);
        form_.*member = button;
    }

    void operator()(Label* Form1::*member) {
        // The text is set before Style() gives the label its font. That order is harmless because
        // labels measure their text only when they are about to be seen.
        auto* label = new Label(Parent(), row_->rect, row_->flags & AutoSize);
        SetColour(*label, QPalette::WindowText, row_->fore);
        label->setAlignment(ToAlignment(row_->align) | Qt::AlignTop);
        label->setText(Text(row_->text));
        form_.*member = label;
    }

    void operator()(Shape* Form1::*member) {
        // The outline's colour comes from the row's fore colour and goes to the constructor, not
        // through the palette.
        form_.*member = new Shape(Parent(), row_->rect, ToColour(row_->fore), ShapePenPixels);
    }

    // The member pointer's type selects the overload, which creates the control and stores it in
    // the form; ControlOf() then reads it back as a plain QWidget for Style(). std::visit takes
    // the builder by reference, so panel_ lasts from one row to the next. A new kind in Member
    // needs an overload here, or this does not compile.
    QWidget* Make(const Row& row) {
        row_ = &row;
        std::visit(*this, row.member);
        QWidget* control = ControlOf(form_, row);
        Style(*control, row);
        return control;
    }

private:
    QWidget* Parent() const {
        // panel_ is null until Picture1's row has been made.
        return row_->in == In::Panel ? static_cast<QWidget*>(panel_) : &form_;
    }

    Form1& form_;
    // The overloads receive only the member pointer, so Make() sets this first for them to read
    // the rest of the row.
    const Row* row_ = nullptr;
    PictureBox* panel_ = nullptr;
};

} // namespace

QWidget* ControlOf(const Form1& form, const Row& row) {
    // A const form makes its pointers const, not the controls they point to, so the result can be
    // changed. The row's control must have been made already.
    return std::visit([&](auto member) -> QWidget* { return form.*member; }, row.member);
}

// Works in passes, because stacking, tab order and narrowing depend on controls that come later in
// the table. The row's events are not read here.
void Build(Form1& form, std::span<const Row> rows) {
    Builder builder(form);
    struct Built {
        const Row* row;
        QWidget* control;
    };
    std::vector<Built> built;
    for (const Row& row : rows)
        built.push_back({&row, builder.Make(row)});

    // These point into built, which must not grow from here on.
    std::vector<const Built*> focusable;
    for (const Built& b : built) {
        const bool takesFocus = TakesFocus(*b.row);
        b.control->setFocusPolicy(takesFocus ? Qt::StrongFocus : Qt::NoFocus);
        if (takesFocus) {
            // Siblings stack in the order they were created, so Label7, made after Text5, would
            // otherwise lie over the part of the box it overlaps.
            b.control->raise();
            focusable.push_back(&b);
        }
    }
    // The table is not in tab order: its first box is Text6, with 18, while Text1 has 0. Gaps do
    // not matter; Command1 with 4 is followed by Command2 with 9. Equal numbers would keep the
    // table's order.
    std::stable_sort(focusable.begin(), focusable.end(),
                     [](const Built* a, const Built* b) { return a->row->tab < b->row->tab; });
    // Links neighbours from front to back, each control placed after the one before it. Starting
    // at 1 means a list of none or one makes no call.
    for (std::size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1]->control, focusable[i]->control);
    // Has to follow the loop, which raised the window's own boxes and buttons above the panel.
    form.Picture1->raise();

    for (const Built& b : built) {
        const Row& row = *b.row;
        if (std::holds_alternative<Label * Form1::*>(row.member) && !(row.flags & AutoSize))
            NarrowToRoom(*static_cast<Label*>(b.control));
        // A box is known to screen readers by the caption of the label that describes it.
        if (row.spoken.describes != nullptr) {
            // The cast is unchecked, so Names() may be used only on a label's row.
            auto* label = static_cast<Label*>(b.control);
            TextBox* box = form.*row.spoken.describes;
            label->setBuddy(box);
            // Uses the label's text as already translated, so the box is named in the window's
            // language.
            box->setAccessibleName(SpokenText(label->text()));
        }
        if (row.spoken.name != nullptr)
            b.control->setAccessibleName(Text(row.spoken.name));
    }
}

} // namespace layout
} // namespace zakat
