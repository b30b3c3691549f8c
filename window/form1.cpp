// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/form1.h"

#include "calc/nisab.h"
#include "calc/numeric_text.h"
#include "calc/zakat.h"
#include "messages/catalogue.h"
#include "window/digits.h"
#include "window/fonts.h"
#include "window/layout.h"
#include "window/text.h"

#include <QIcon>
#include <algorithm>
#include <initializer_list>

namespace zakat {

namespace {

constexpr float LoadHeight = 405;
constexpr float RaiseAboveCentre = 1500;
constexpr float PanelTopAfterStart = 3720;
constexpr int Enter = 13;

// The money bag at the sizes a title bar, a task bar or a window list draws it. Each file is
// decoded as it is added and every size goes to the window system as the window is created, so
// the large ones are left to the desktop entry's icon, which the install puts in the icon theme.
QIcon WindowIcon() {
    QIcon icon(QStringLiteral(":/icon.png"));
    for (const int size : {16, 22, 24, 48, 64})
        icon.addFile(QStringLiteral(":/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

Form1::Form1(MessageBoxShower& messages, MotionPacer& pacer, char16_t decimalSeparator)
    : Window(layout::ClientWidth, layout::DesignHeight)
    , messages_(messages)
    , pacer_(pacer)
    , separator_(decimalSeparator) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Q(ProgramWebAddress) + QString(8, u' ') + QStringLiteral("Velmora") +
                   QString(12, u' ') + Q(u"الإصدار 2.1"));
    setWindowIcon(WindowIcon());
    setLayoutDirection(Qt::RightToLeft);
    // The window's own font, which its buttons take: the 8-point sans that forms of this kind
    // were drawn in, so that the buttons' captions fit them.
    QFont font(InstalledFamily(QStringLiteral("MS Sans Serif")));
    font.setPointSizeF(8.25);
    setFont(font);
    BuildControls();
    Connect();
    Text1->SetFocus();
}

void Form1::Show() {
    Form_Load();
    // The strip is first seen where Activate puts it.
    PlaceCentredHigh();
    show();
    Text1->SetFocus();
}

void Form1::Connect() {
    constexpr auto direct = Qt::DirectConnection;
    connect(this, &Window::Activate, this, &Form1::Form_Activate, direct);
    connect(this, &Window::Unload, this, &Form1::Form_Unload, direct);
    connect(Command2, &Button::Click, this, &Form1::Command2_Click, direct);

    connect(Text1, &TextBox::KeyPress, this, &Form1::Text1_KeyPress, direct);
    connect(Text2, &TextBox::KeyPress, this, &Form1::Text2_KeyPress, direct);
    connect(
        Text1, &TextBox::Change, this, [this] { EntryBox_Change(Text1); }, direct);
    connect(
        Text2, &TextBox::Change, this, [this] { EntryBox_Change(Text2); }, direct);
    connect(Command1, &Button::Click, this, &Form1::Command1_Click, direct);
    connect(Command3, &Button::Click, this, &Form1::Command3_Click, direct);
    connect(
        Command4, &Button::Click, this, [this] { ShowMessage(MsgAbout()); }, direct);
    connect(
        Command5, &Button::Click, this, [this] { ShowMessage(MsgNisabInfo()); }, direct);
    connect(
        Command6, &Button::Click, this, [this] { ShowMessage(MsgWhatsNew()); }, direct);

    connect(Command7, &Button::Click, this, &Form1::Command7_Click, direct);
    connect(Command8, &Button::Click, this, &Form1::Command8_Click, direct);
    connect(Command9, &Button::Click, this, &Form1::Command9_Click, direct);
    connect(Text5, &TextBox::KeyPress, this, &Form1::Text5_KeyPress, direct);
    connect(Text6, &TextBox::KeyPress, this, &Form1::Text6_KeyPress, direct);
    connect(
        Text5, &TextBox::Change, this, [this] { PriceBox_Change(Text5); }, direct);
    connect(
        Text6, &TextBox::Change, this, [this] { PriceBox_Change(Text6); }, direct);
    for (TextBox* box : {Text1, Text2, Text5, Text6})
        connect(
            box, &TextBox::PasteTooLong, this, [this] { ShowMessage(MsgNumberTooLarge()); },
            direct);
}

void Form1::ShowMessage(const Message& message) {
    const Busy busy(*this);
    messages_.Show(this, message);
}

void Form1::Refuse(const Message& message, TextBox* box) {
    ShowMessage(message);
    box->SetFocus();
}

void Form1::RunMotion(const SteppedMotion& motion, const std::function<void(float)>& apply) {
    const Busy busy(*this);
    pacer_.Run(motion, apply);
}

void Form1::PlaceCentredHigh() {
    const ScreenTwips screen = ScreenOf(*this);
    const float width = Width();
    const float height = Height();
    // Centred across the screen, and higher than a centred strip would stand, so that the grown
    // window ends up near the middle; never above or left of the screen.
    const float left = (screen.width - width) / 2;
    const float top = (screen.height - height) / 2 - RaiseAboveCentre;
    Move(screen.left + std::max(0.0f, left), screen.top + std::max(0.0f, top));
}

void Form1::CoverWindow(bool covered) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{Text1, Text2, Text3, Text4, Command1, Command2, Command3,
                                         Command4, Command5, Command6, Command7})
        control->setFocusPolicy(covered ? Qt::NoFocus : Qt::StrongFocus);
}

// ---- Start-up and exit -----------------------------------------------------------------

void Form1::Form_Load() {
    SetHeight(LoadHeight);
}

void Form1::Form_Activate() {
    PlaceCentredHigh();
    Picture1->SetTop(PanelTopAfterStart);
    RunMotion(WindowGrow(Height()), [this](float value) { SetHeight(value); });
}

void Form1::Form_Unload() {
    Command2->Press();
}

void Form1::Command2_Click() {
    ShowMessage(MsgExitReminder());
    RunMotion(WindowShrink, [this](float value) { SetHeight(value); });
    End();
}

// ---- The zakat entry -------------------------------------------------------------------

void Form1::Text1_KeyPress(int& keyAscii) {
    Command1->SetEnabled(true);
    if (keyAscii == Enter) {
        keyAscii = 0;
        Text2->SetFocus();
    }
}

void Form1::Text2_KeyPress(int& keyAscii) {
    Command1->SetEnabled(true);
    if (keyAscii == Enter) {
        keyAscii = 0;
        Command1->SetFocus();
    }
}

void Form1::EntryBox_Change(TextBox* box) {
    // A box never keeps a text that is not a number: the whole text goes, not only the key.
    const QString text = box->Text();
    if (!text.isEmpty() && !IsNumericText(View(text), separator_)) {
        ShowMessage(MsgNotNumeric());
        box->SetText(QString());
    }
}

void Form1::Command1_Click() {
    const QString amount = Text1->Text();
    const QString years = Text2->Text();
    const ZakatOutcome outcome = CalculateZakat(View(amount), View(years), separator_);
    switch (outcome.kind) {
    case ZakatCase::AmountMissing:
        return Refuse(MsgAmountMissing(), Text1);
    case ZakatCase::YearsMissing:
        return Refuse(MsgYearsMissing(), Text2);
    case ZakatCase::TooLarge:
        // The box whose text is too large; the amount's when only their product is.
        return Refuse(MsgNumberTooLarge(), outcome.atFault == ZakatEntry::Years ? Text2 : Text1);
    case ZakatCase::Computed:
        break;
    }
    if (outcome.belowHint)
        Command5->Press();
    // The results in the digits the amount was typed in.
    const DigitFamily digits = FamilyOf(amount);
    Text3->SetText(InFamily(Q(outcome.zakatText), digits, separator_));
    Text4->SetText(InFamily(Q(outcome.remainderText), digits, separator_));
    Command3->SetFocus();
    Command1->SetEnabled(false);
}

void Form1::Command3_Click() {
    Text1->SetText(QString());
    Text3->SetText(QString());
    Text4->SetText(QString());
    Command1->SetEnabled(false);
    Text1->SetFocus();
}

// ---- The nisab panel -------------------------------------------------------------------

void Form1::Command7_Click() {
    Picture1->SetVisible(true);
    CoverWindow(true);
    Label9->SetCaption(QString());
    Label10->SetVisible(false);
    Text5->SetText(QString());
    Text6->SetText(QString());
    RunMotion(PanelSlideIn, [this](float value) { Picture1->SetTop(value); });
    Label11->SetVisible(false);
    Text5->SetFocus();
    // The instructions again, in place of the nisab tips of an earlier calculation.
    Text5->SetToolTipText(Q(layout::GoldPriceTip));
    Text6->SetToolTipText(Q(layout::SilverPriceTip));
}

void Form1::Command8_Click() {
    const QString gold = Text5->Text();
    const QString silver = Text6->Text();
    const QString amount = Text1->Text();
    const NisabOutcome outcome = CalculateNisab(View(gold), View(silver), View(amount), separator_);
    // Each nisab in the digits of the price it comes from.
    const DigitFamily goldDigits = FamilyOf(gold);
    const DigitFamily silverDigits = FamilyOf(silver);
    switch (outcome.kind) {
    case NisabCase::SilverOnly:
        return Refuse(InFamily(MsgSilverOnly(outcome.silverNisab), silverDigits), Text5);
    case NisabCase::GoldPriceFirst:
        return Refuse(MsgGoldPriceFirst(), Text5);
    case NisabCase::GoldOnly:
        return Refuse(InFamily(MsgGoldOnly(outcome.goldNisab), goldDigits), Text6);
    case NisabCase::GoldTooLarge:
        return Refuse(MsgNumberTooLarge(), Text5);
    case NisabCase::SilverTooLarge:
        return Refuse(MsgNumberTooLarge(), Text6);
    case NisabCase::Both:
        break;
    }
    // The nisab shown is the lower of the two, the silver one when they are equal.
    const DigitFamily shownDigits =
        outcome.goldNisab < outcome.silverNisab ? goldDigits : silverDigits;
    Label9->SetCaption(InFamily(Q(outcome.nisabText), shownDigits, separator_));
    Label9->SetVisible(true);
    Label10->SetVisible(true);
    Text5->SetFocus();
    if (outcome.belowNisab) {
        Label11->SetVisible(true);
        RunMotion(NoZakatSlide, [this](float value) { Label11->SetLeft(value); });
    } else {
        Label11->SetVisible(false);
    }
    Text5->SetToolTipText(InFamily(Q(outcome.goldTip), goldDigits, separator_));
    Text6->SetToolTipText(InFamily(Q(outcome.silverTip), silverDigits, separator_));
}

void Form1::Command9_Click() {
    RunMotion(PanelSlideOut, [this](float value) { Picture1->SetTop(value); });
    Picture1->SetVisible(false);
    CoverWindow(false);
}

void Form1::Text5_KeyPress(int& keyAscii) {
    if (keyAscii == Enter) {
        keyAscii = 0;
        Text6->SetFocus();
    }
}

void Form1::Text6_KeyPress(int& keyAscii) {
    if (keyAscii == Enter) {
        keyAscii = 0;
        Command8->Press();
    }
}

void Form1::PriceBox_Change(TextBox* box) {
    EntryBox_Change(box);
    // A nisab on display always belongs to the prices on display.
    HideNisabResult();
}

void Form1::HideNisabResult() {
    Label9->SetVisible(false);
    Label10->SetVisible(false);
    Label11->SetVisible(false);
}

} // namespace zakat
