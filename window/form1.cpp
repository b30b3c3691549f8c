// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/form1.h"

#include "calc/nisab.h"
#include "calc/numeric_text.h"
#include "calc/zakat.h"
#include "messages/catalogue.h"
#include "window/fonts.h"
#include "window/layout.h"
#include "window/text.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace zakat {

namespace {

using layout::Row;

constexpr float LoadHeight = 405;
constexpr float RaiseAboveCentre = 1500;
constexpr float PanelTopAfterStart = 3720;

// The classic desktop colour; this platform has no such system colour of its own.
constexpr QRgb DesktopRgb = 0x3A6EA5;

QColor ToColour(layout::Colour colour) {
    switch (colour.source) {
    case layout::Colour::Rgb:
        return QColor::fromRgb(colour.rgb);
    case layout::Colour::Menu:
        return QGuiApplication::palette().color(QPalette::Window);
    case layout::Colour::Desktop:
        return QColor::fromRgb(DesktopRgb);
    case layout::Colour::None:
        break;
    }
    return {};
}

void SetColour(QWidget& widget, QPalette::ColorRole role, layout::Colour colour) {
    if (colour.source == layout::Colour::None)
        return;
    QPalette palette = widget.palette();
    palette.setColor(role, ToColour(colour));
    widget.setPalette(palette);
}

Qt::Alignment ToAlignment(layout::Align align) {
    switch (align) {
    case layout::Align::Right:
        return Qt::AlignRight | Qt::AlignAbsolute;
    case layout::Align::Centre:
        return Qt::AlignHCenter;
    case layout::Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignAbsolute;
}

void Style(QWidget& widget, const Row& row) {
    widget.setObjectName(Q(row.name));
    if (!row.font.family.empty()) {
        QFont font(InstalledFamily(Q(row.font.family)));
        font.setPointSizeF(row.font.points);
        font.setBold(true);
        widget.setFont(font);
    }
    // The application runs right to left; a control not marked so reads left to right.
    widget.setLayoutDirection((row.flags & layout::RightToLeft) ? Qt::RightToLeft
                                                                : Qt::LeftToRight);
    if (row.flags & layout::Hidden)
        widget.hide();
}

std::unique_ptr<Control> Build(const Row& row, QWidget* parent) {
    switch (row.kind) {
    case layout::Kind::TextBox: {
        auto box = std::make_unique<TextBox>(parent, row.rect);
        QLineEdit& edit = *box->edit();
        Style(edit, row);
        SetColour(edit, QPalette::Text, row.fore);
        SetColour(edit, QPalette::Base, row.back);
        edit.setAlignment(ToAlignment(row.align) | Qt::AlignVCenter);
        edit.setReadOnly(row.flags & layout::ReadOnly);
        box->SetFlat(row.flags & layout::Flat);
        edit.setText(Q(row.text));
        box->SetToolTipText(Q(row.tip));
        return box;
    }
    case layout::Kind::Button: {
        auto button = std::make_unique<Button>(parent, row.rect);
        QPushButton& push = *button->button();
        Style(push, row);
        SetColour(push, QPalette::Button, row.back);
        push.setText(Q(row.text));
        if (row.flags & layout::ExitPicture)
            button->SetPicture(QPixmap(QStringLiteral(":/exit.png")));
        button->SetEnabled(!(row.flags & layout::Disabled));
        return button;
    }
    case layout::Kind::Label: {
        auto label = std::make_unique<Label>(parent, row.rect, row.flags & layout::AutoSize);
        QLabel& text = *label->label();
        Style(text, row);
        SetColour(text, QPalette::WindowText, row.fore);
        text.setAlignment(ToAlignment(row.align) | Qt::AlignTop);
        label->SetCaption(Q(row.text));
        return label;
    }
    case layout::Kind::Picture: {
        auto picture = std::make_unique<PictureBox>(parent, row.rect, ToColour(row.back),
                                                    QPixmap(QStringLiteral(":/panel.jpg")));
        Style(*picture->widget(), row);
        return picture;
    }
    case layout::Kind::Shape: {
        auto shape =
            std::make_unique<Shape>(parent, row.rect, ToColour(row.fore), layout::ShapePenPixels);
        Style(*shape->widget(), row);
        return shape;
    }
    }
    return nullptr;
}

// A label of fixed size keeps its design size, but its text is narrowed to the room it has: its
// width less what the boxes and buttons beside it cover, which stand above it.
void NarrowToRoom(QLabel& label) {
    QRect room = label.geometry();
    const int centre = room.center().x();
    for (QWidget* sibling :
         label.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect other = sibling->geometry();
        if (!(qobject_cast<QLineEdit*>(sibling) || qobject_cast<QPushButton*>(sibling)) ||
            !other.intersects(room))
            continue;
        if (other.center().x() < centre)
            room.setLeft(other.right() + 1);
        else
            room.setRight(other.left() - 1);
    }
    label.setFont(NarrowedToFit(label.font(), label.text(), room.width()));
}

// The money bag at the sizes a title bar, a task bar or a window list draws it. Each file is
// decoded as it is added and every size goes to the window system as the window is created, so
// the large ones (128, 256) are left to the desktop entry's icon, which the install puts in the
// icon theme at every size.
QIcon WindowIcon() {
    QIcon icon(QStringLiteral(":/icon.png"));
    for (const int size : {16, 22, 24, 48, 64})
        icon.addFile(QStringLiteral(":/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

Controls::Controls(Window& window) {
    // The panel first, so that its own controls have a parent; it is raised above the window's
    // controls once all are built, and inside it the boxes and buttons stand above the labels
    // and the oval.
    const auto rows = layout::Rows();
    QWidget* panel = nullptr;
    for (const Row& row : rows) {
        if (row.kind == layout::Kind::Picture) {
            owned_.push_back(Build(row, &window));
            panel = owned_.back()->widget();
            byName_[row.name] = owned_.back().get();
        }
    }
    for (const Row& row : rows) {
        if (row.kind == layout::Kind::Picture)
            continue;
        owned_.push_back(Build(row, row.in == layout::In::Panel ? panel : &window));
        byName_[row.name] = owned_.back().get();
    }
    for (const Row& row : rows) {
        if (row.kind == layout::Kind::TextBox || row.kind == layout::Kind::Button)
            byName_.at(row.name)->widget()->raise();
    }
    panel->raise();
    for (const Row& row : rows) {
        if (row.kind == layout::Kind::Label && !(row.flags & layout::AutoSize))
            NarrowToRoom(*dynamic_cast<Label&>(*byName_.at(row.name)).label());
    }

    std::vector<const Row*> tabOrder;
    for (const Row& row : rows) {
        QWidget* widget = byName_.at(row.name)->widget();
        const bool focusable =
            row.kind == layout::Kind::TextBox || row.kind == layout::Kind::Button;
        widget->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
        if (focusable)
            tabOrder.push_back(&row);
    }
    std::sort(tabOrder.begin(), tabOrder.end(),
              [](const Row* a, const Row* b) { return a->tab < b->tab; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(byName_.at(tabOrder[i - 1]->name)->widget(),
                             byName_.at(tabOrder[i]->name)->widget());

    for (const layout::Buddy& buddy : layout::Buddies()) {
        auto* label = dynamic_cast<Label*>(byName_.at(buddy.label));
        QWidget* box = byName_.at(buddy.box)->widget();
        label->label()->setBuddy(box);
        box->setAccessibleName(label->Caption().trimmed());
    }
}

Form1::Form1(MessageBoxShower& messages, MotionPacer& pacer, char16_t decimalSeparator)
    : window_((InstallFontSubstitutes(),
               std::make_unique<Window>(layout::ClientWidth, layout::DesignHeight)))
    , controls_(*window_)
    , messages_(messages)
    , pacer_(pacer)
    , separator_(decimalSeparator) {
    Window& w = *window_;
    w.setObjectName(QStringLiteral("Form1"));
    w.setWindowTitle(Q(ProgramWebAddress) + QString(8, u' ') + QStringLiteral("Velmora") +
                     QString(12, u' ') + Q(u"الإصدار 2.1"));
    w.setWindowIcon(WindowIcon());
    w.setLayoutDirection(Qt::RightToLeft);
    w.SetBackground(QColor::fromRgb(layout::WindowBackground),
                    QPixmap(QStringLiteral(":/background.jpg")));
    w.SetCancelButton(&Command2);
    Command9.button()->setAccessibleName(Q(layout::CloseButtonName));
    Connect();
    Text1.SetFocus();
}

Form1::~Form1() {
    // The widgets go first, while the controls they report to still exist.
    window_.reset();
}

void Form1::Show() {
    Form_Load();
    window_->show();
    Text1.SetFocus();
}

void Form1::Connect() {
    window_->Activate = [this] { Form_Activate(); };
    window_->Unload = [this] { Form_Unload(); };
    Command2.Click = [this] { Command2_Click(); };

    Text1.KeyPress = [this](int& key) { Text1_KeyPress(key); };
    Text2.KeyPress = [this](int& key) { Text2_KeyPress(key); };
    Text1.Change = [this] { EntryBox_Change(Text1); };
    Text2.Change = [this] { EntryBox_Change(Text2); };
    Command1.Click = [this] { Command1_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { ShowMessage(MsgAbout()); };
    Command5.Click = [this] { ShowMessage(MsgNisabInfo()); };
    Command6.Click = [this] { ShowMessage(MsgWhatsNew()); };

    Command7.Click = [this] { Command7_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    Command9.Click = [this] { Command9_Click(); };
    Text5.KeyPress = [this](int& key) {
        if (key == 13) {
            key = 0;
            Text6.SetFocus();
        }
    };
    Text6.KeyPress = [this](int& key) {
        if (key == 13) {
            key = 0;
            Command8.Press();
        }
    };
    Text5.Change = [this] { PriceBox_Change(Text5); };
    Text6.Change = [this] { PriceBox_Change(Text6); };
}

void Form1::ShowMessage(const Message& message) {
    messages_.Show(window_.get(), message);
}

void Form1::Refuse(const Message& message, TextBox& box) {
    ShowMessage(message);
    box.SetFocus();
}

void Form1::RunMotion(const SteppedMotion& motion, const std::function<void(float)>& apply) {
    window_->SetBusy(true);
    pacer_.Run(motion, apply);
    window_->SetBusy(false);
}

// ---- Start-up and exit -----------------------------------------------------------------

void Form1::Form_Load() {
    window_->SetHeight(LoadHeight);
}

void Form1::Form_Activate() {
    Window& w = *window_;
    const float screenWidth = ScreenWidth(&w);
    const float screenHeight = ScreenHeight(&w);
    const float width = w.Width();
    const float height = w.Height();
    // Centred across the screen, and higher than a centred strip would stand, so that the
    // grown window ends up near the middle.
    const float left = (screenWidth - width) / 2;
    const float top = (screenHeight - height) / 2 - RaiseAboveCentre;
    w.Move(left, top);
    Picture1.SetTop(PanelTopAfterStart);
    RunMotion(WindowGrow(height), [&w](float value) { w.SetHeight(value); });
}

void Form1::Form_Unload() {
    Command2.Press();
}

void Form1::Command2_Click() {
    ShowMessage(MsgExitReminder());
    Window& w = *window_;
    RunMotion(WindowShrink, [&w](float value) { w.SetHeight(value); });
    w.End();
}

// ---- The zakat entry -------------------------------------------------------------------

void Form1::Text1_KeyPress(int& keyAscii) {
    Command1.SetEnabled(true);
    if (keyAscii == 13) {
        keyAscii = 0;
        Text2.SetFocus();
    }
}

void Form1::Text2_KeyPress(int& keyAscii) {
    Command1.SetEnabled(true);
    if (keyAscii == 13) {
        keyAscii = 0;
        Command1.SetFocus();
    }
}

void Form1::EntryBox_Change(TextBox& box) {
    // A box never keeps a text that is not a number: the whole text goes, not only the key.
    const QString text = box.Text();
    if (!text.isEmpty() && !IsNumericText(View(text), separator_)) {
        ShowMessage(MsgNotNumeric());
        box.SetText(QString());
    }
}

void Form1::Command1_Click() {
    const QString amount = Text1.Text();
    const QString years = Text2.Text();
    const ZakatOutcome outcome = CalculateZakat(View(amount), View(years), separator_);
    switch (outcome.kind) {
    case ZakatCase::AmountMissing:
        return Refuse(MsgAmountMissing(), Text1);
    case ZakatCase::YearsMissing:
        return Refuse(MsgYearsMissing(), Text2);
    case ZakatCase::TooLarge:
        return Refuse(MsgNumberTooLarge(), Text1);
    case ZakatCase::Computed:
        break;
    }
    if (outcome.belowHint)
        Command5.Press();
    Text3.SetText(Q(outcome.zakatText));
    Text4.SetText(Q(outcome.remainderText));
    Command3.SetFocus();
    Command1.SetEnabled(false);
}

void Form1::Command3_Click() {
    Text1.SetText(QString());
    Text3.SetText(QString());
    Text4.SetText(QString());
    Command1.SetEnabled(false);
    Text1.SetFocus();
}

// ---- The nisab panel -------------------------------------------------------------------

void Form1::Command7_Click() {
    Picture1.SetVisible(true);
    Label9.SetCaption(QString());
    Label10.SetVisible(false);
    Text5.SetText(QString());
    Text6.SetText(QString());
    RunMotion(PanelSlideIn, [this](float value) { Picture1.SetTop(value); });
    Label11.SetVisible(false);
    Text5.SetFocus();
    // The instructions again, in place of the nisab tips of an earlier calculation.
    Text5.SetToolTipText(Q(layout::RowNamed(u"Text5").tip));
    Text6.SetToolTipText(Q(layout::RowNamed(u"Text6").tip));
}

void Form1::Command8_Click() {
    const QString gold = Text5.Text();
    const QString silver = Text6.Text();
    const QString amount = Text1.Text();
    const NisabOutcome outcome = CalculateNisab(View(gold), View(silver), View(amount), separator_);
    switch (outcome.kind) {
    case NisabCase::SilverOnly:
        return Refuse(MsgSilverOnly(outcome.silverNisab), Text5);
    case NisabCase::GoldPriceFirst:
        return Refuse(MsgGoldPriceFirst(), Text5);
    case NisabCase::GoldOnly:
        return Refuse(MsgGoldOnly(outcome.goldNisab), Text6);
    case NisabCase::GoldTooLarge:
        return Refuse(MsgNumberTooLarge(), Text5);
    case NisabCase::SilverTooLarge:
        return Refuse(MsgNumberTooLarge(), Text6);
    case NisabCase::Both:
        break;
    }
    Label9.SetCaption(Q(outcome.nisabText));
    Label9.SetVisible(true);
    Label10.SetVisible(true);
    Text5.SetFocus();
    if (outcome.belowNisab) {
        Label11.SetVisible(true);
        RunMotion(NoZakatSlide, [this](float value) { Label11.SetLeft(value); });
    } else {
        Label11.SetVisible(false);
    }
    Text5.SetToolTipText(Q(outcome.goldTip));
    Text6.SetToolTipText(Q(outcome.silverTip));
}

void Form1::Command9_Click() {
    RunMotion(PanelSlideOut, [this](float value) { Picture1.SetTop(value); });
    Picture1.SetVisible(false);
}

void Form1::PriceBox_Change(TextBox& box) {
    EntryBox_Change(box);
    // A nisab on display always belongs to the prices on display.
    HideNisabResult();
}

void Form1::HideNisabResult() {
    Label9.SetVisible(false);
    Label10.SetVisible(false);
    Label11.SetVisible(false);
}

} // namespace zakat
