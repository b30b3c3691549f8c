// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/form1.h"

#include "calc/nisab.h"
#include "calc/numeric_text.h"
#include "calc/zakat.h"
#include "messages/catalogue.h"
#include "window/accessibility.h"
#include "window/digits.h"
#include "window/layout.h"
#include "window/pictures.h"
#include "window/platform/font_substitutes.h"
#include "window/text.h"
#include "window/texts.h"
#include "window/translation.h"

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
    return LoadIcon({{":/icon-16.png", 16},
                     {":/icon-22.png", 22},
                     {":/icon-24.png", 24},
                     {":/icon.png", 32},
                     {":/icon-48.png", 48},
                     {":/icon-64.png", 64}});
}

} // namespace

Form1::Form1(MessageBoxShower& messages, MotionPacer& pacer, char16_t decimalSeparator)
    : Window(layout::ClientWidth, layout::DesignHeight)
    , messages_(messages)
    , pacer_(pacer)
    , separator_(decimalSeparator)
    , catalogue_(ApplicationTranslator()) {
    setObjectName(QStringLiteral("Form1"));
    InstallAccessibility();
    setWindowTitle(Q(ProgramWebAddress) + QString(texts::BlanksBeforeName, u' ') +
                   Q(texts::ProgramName) + QString(texts::BlanksBeforeVersion, u' ') +
                   Q(texts::VersionText));
    setAccessibleName(Q(texts::WindowName));
    setWindowIcon(WindowIcon());
    setLayoutDirection(Qt::RightToLeft);
    QFont font(InstalledFamily(Q(layout::WindowFontFamily)));
    font.setPointSizeF(layout::WindowFontPoints);
    setFont(font);
    BuildControls();
    Connect();
    Text1->FocusSelectingAll();
}

void Form1::Show() {
    Form_Load();
    // The strip is first seen where Activate puts it.
    PlaceCentredHigh();
    show();
    Text1->FocusSelectingAll();
}

// ---- Building -----------------------------------------------------------------------

void Form1::BuildControls() {
    layout::Builder build(*this);
    BuildNisabPanel(build);
    BuildButtons(build);
    BuildEntryBoxes(build);
    BuildCaptions(build);
    build.Finish();
    NameForScreenReaders();
    SetCancelButton(Command2);
    SetBackground(QColor::fromRgb(layout::WindowBackground),
                  DeferredPicture(QStringLiteral(":/background.jpg")));
}

// The panel first, so that its own controls have a parent.
void Form1::BuildNisabPanel(layout::Builder& build) {
    Picture1 = build.Picture(layout::Picture1);
    Text6 = build.Box(layout::Text6);
    Command9 = build.Push(layout::Command9);
    Command8 = build.Push(layout::Command8);
    Text5 = build.Box(layout::Text5);
    Label12 = build.Caption(layout::Label12);
    Shape1 = build.Oval(layout::Shape1);
    Label11 = build.Caption(layout::Label11);
    Label10 = build.Caption(layout::Label10);
    Label9 = build.Caption(layout::Label9);
    Label8 = build.Caption(layout::Label8);
    Label7 = build.Caption(layout::Label7);
}

void Form1::BuildButtons(layout::Builder& build) {
    Command7 = build.Push(layout::Command7);
    Command6 = build.Push(layout::Command6);
    Command5 = build.Push(layout::Command5);
    Command4 = build.Push(layout::Command4);
    Command3 = build.Push(layout::Command3);
    Command2 = build.Push(layout::Command2);
    Command1 = build.Push(layout::Command1);
}

void Form1::BuildEntryBoxes(layout::Builder& build) {
    Text4 = build.Box(layout::Text4);
    Text3 = build.Box(layout::Text3);
    Text2 = build.Box(layout::Text2);
    Text1 = build.Box(layout::Text1);
}

void Form1::BuildCaptions(layout::Builder& build) {
    Label6 = build.Caption(layout::Label6);
    Label4 = build.Caption(layout::Label4);
    Label3 = build.Caption(layout::Label3);
    Label2 = build.Caption(layout::Label2);
    Label1 = build.Caption(layout::Label1);
}

// Each box by the caption beside it; the panel's close button, a picture, by a name of its own.
void Form1::NameForScreenReaders() {
    layout::Describe(Text1, Label1);
    layout::Describe(Text2, Label2);
    layout::Describe(Text3, Label3);
    layout::Describe(Text4, Label4);
    layout::Describe(Text5, Label7);
    layout::Describe(Text6, Label12);
    Command9->setAccessibleName(Q(texts::CloseButtonName));
    Command4->setAccessibleName(Q(texts::AboutButtonName));
    Picture1->setAccessibleName(Q(texts::PanelName));
}

// ---- Connections -----------------------------------------------------------------------

void Form1::Connect() {
    // The window and its controls live in one thread: every connection runs its handler at once,
    // inside the setter or the press that raised it.
    connect(this, &Window::Activate, this, &Form1::Form_Activate);
    connect(this, &Window::Unload, this, &Form1::Form_Unload);
    connect(Command2, &Button::clicked, this, &Form1::Command2_Click);

    new KeyPressFilter(Text1, [this](int& keyAscii) { Text1_KeyPress(keyAscii); });
    new KeyPressFilter(Text2, [this](int& keyAscii) { Text2_KeyPress(keyAscii); });
    connect(Text1, &TextBox::textChanged, this, [this] { EntryBox_Change(Text1); });
    connect(Text2, &TextBox::textChanged, this, [this] { EntryBox_Change(Text2); });
    connect(Command1, &Button::clicked, this, &Form1::Command1_Click);
    connect(Command3, &Button::clicked, this, &Form1::Command3_Click);
    connect(Command4, &Button::clicked, this, [this] { ShowMessage(catalogue_.MsgAbout()); });
    connect(Command5, &Button::clicked, this, [this] { ShowMessage(catalogue_.MsgNisabInfo()); });
    connect(Command6, &Button::clicked, this, [this] { ShowMessage(catalogue_.MsgWhatsNew()); });

    connect(Command7, &Button::clicked, this, &Form1::Command7_Click);
    connect(Command8, &Button::clicked, this, &Form1::Command8_Click);
    connect(Command9, &Button::clicked, this, &Form1::Command9_Click);
    new KeyPressFilter(Text5, [this](int& keyAscii) { Text5_KeyPress(keyAscii); });
    new KeyPressFilter(Text6, [this](int& keyAscii) { Text6_KeyPress(keyAscii); });
    connect(Text5, &TextBox::textChanged, this, [this] { PriceBox_Change(Text5); });
    connect(Text6, &TextBox::textChanged, this, [this] { PriceBox_Change(Text6); });
    for (TextBox* box : {Text1, Text2, Text5, Text6})
        connect(box, &TextBox::TextTooLong, this,
                [this] { ShowMessage(catalogue_.MsgNumberTooLarge()); });
}

void Form1::ShowMessage(const Message& message) {
    const Busy busy(*this);
    messages_.Show(this, message);
}

void Form1::Refuse(const Message& message, TextBox* box) {
    ShowMessage(message);
    box->FocusSelectingAll();
}

void Form1::RunMotion(const SteppedMotion& motion, const std::function<void(float)>& apply) {
    Window::RunMotion(pacer_, motion, apply);
}

void Form1::PlaceCentredHigh() {
    const ScreenTwips screen = ScreenOf(*this);
    const float width = WidthTwips();
    const float height = HeightTwips();
    // Centred across the screen, and higher than a centred strip would stand, so that the grown
    // window ends up near the middle; kept inside the screen once grown.
    const float left = (screen.width - width) / 2;
    const float top = (screen.height - height) / 2 - RaiseAboveCentre;
    MoveTwips(screen.left + left, screen.top + top, WindowGrow(height).last());
}

void Form1::CoverWindow(bool covered) {
    // The controls beneath the panel take no focus while it covers them, and screen readers see
    // what the eye sees: the panel's controls, and not those beneath it.
    const std::initializer_list<QWidget*> focusable = {Text1,    Text2,    Text3,    Text4,
                                                       Command1, Command2, Command3, Command4,
                                                       Command5, Command6, Command7};
    for (QWidget* control : focusable) {
        control->setFocusPolicy(covered ? Qt::NoFocus : Qt::StrongFocus);
        SetCovered(*control, covered);
    }
    for (QWidget* caption : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label4})
        SetCovered(*caption, covered);
}

// ---- Start-up and exit -----------------------------------------------------------------

void Form1::Form_Load() {
    SetHeightTwips(LoadHeight);
}

void Form1::Form_Activate() {
    PlaceCentredHigh();
    Picture1->SetTopTwips(PanelTopAfterStart);
    RunMotion(WindowGrow(HeightTwips()), [this](float value) { SetHeightTwips(value); });
}

void Form1::Form_Unload() {
    Command2->click();
}

void Form1::Command2_Click() {
    ShowMessage(catalogue_.MsgExitReminder());
    RunMotion(WindowShrink, [this](float value) { SetHeightTwips(value); });
    End();
}

// ---- The zakat entry -------------------------------------------------------------------

void Form1::Text1_KeyPress(int& keyAscii) {
    Command1->setEnabled(true);
    if (keyAscii == Enter) {
        keyAscii = 0;
        Text2->FocusSelectingAll();
    }
}

void Form1::Text2_KeyPress(int& keyAscii) {
    Command1->setEnabled(true);
    if (keyAscii == Enter) {
        keyAscii = 0;
        Command1->setFocus();
    }
}

void Form1::EntryBox_Change(TextBox* box) {
    // A box never keeps a text that is not a number: the whole text goes, not only the key.
    const QString text = box->text();
    if (!text.isEmpty() && !IsNumericText(View(text), separator_)) {
        ShowMessage(catalogue_.MsgNotNumeric());
        box->setText(QString());
    }
}

void Form1::Command1_Click() {
    const QString amount = Text1->text();
    const QString years = Text2->text();
    const ZakatOutcome outcome = CalculateZakat(View(amount), View(years), separator_);
    switch (outcome.kind) {
    case ZakatCase::AmountMissing:
        return Refuse(catalogue_.MsgAmountMissing(), Text1);
    case ZakatCase::YearsMissing:
        return Refuse(catalogue_.MsgYearsMissing(), Text2);
    case ZakatCase::TooLarge:
        // The box whose text is too large; the amount's when only their product is.
        return Refuse(catalogue_.MsgNumberTooLarge(),
                      outcome.atFault == ZakatEntry::Years ? Text2 : Text1);
    case ZakatCase::Computed:
        break;
    }
    if (outcome.belowHint)
        Command5->click();
    // The results in the digits the amount was typed in.
    const DigitFamily digits = FamilyOf(amount);
    Text3->setText(InFamily(Q(outcome.zakatText), digits, separator_));
    Text3->ShowStart();
    Text4->setText(InFamily(Q(outcome.remainderText), digits, separator_));
    Text4->ShowStart();
    Announce(*this, {Heard(*Label3, Text3->text()), Heard(*Label4, Text4->text())});
    Command3->setFocus();
    Command1->setEnabled(false);
}

void Form1::Command3_Click() {
    Text1->setText(QString());
    Text3->setText(QString());
    Text4->setText(QString());
    Command1->setEnabled(false);
    Text1->FocusSelectingAll();
}

// ---- The nisab panel -------------------------------------------------------------------

void Form1::Command7_Click() {
    Picture1->setVisible(true);
    CoverWindow(true);
    Label9->setText(QString());
    Label10->setVisible(false);
    Text5->setText(QString());
    Text6->setText(QString());
    RunMotion(PanelSlideIn, [this](float value) { Picture1->SetTopTwips(value); });
    Label11->setVisible(false);
    Text5->FocusSelectingAll();
    // The instructions again, in place of the nisab tips of an earlier calculation.
    Text5->setToolTip(Q(texts::GoldPriceTip));
    Text6->setToolTip(Q(texts::SilverPriceTip));
}

void Form1::Command8_Click() {
    const QString gold = Text5->text();
    const QString silver = Text6->text();
    const QString amount = Text1->text();
    const NisabOutcome outcome = CalculateNisab(View(gold), View(silver), View(amount), separator_);
    // Each nisab in the digits of the price it comes from.
    const DigitFamily goldDigits = FamilyOf(gold);
    const DigitFamily silverDigits = FamilyOf(silver);
    switch (outcome.kind) {
    case NisabCase::SilverOnly:
        return Refuse(InFamily(catalogue_.MsgSilverOnly(outcome.silverNisab), silverDigits), Text5);
    case NisabCase::GoldPriceFirst:
        return Refuse(catalogue_.MsgGoldPriceFirst(), Text5);
    case NisabCase::GoldOnly:
        return Refuse(InFamily(catalogue_.MsgGoldOnly(outcome.goldNisab), goldDigits), Text6);
    case NisabCase::GoldTooLarge:
        return Refuse(catalogue_.MsgNumberTooLarge(), Text5);
    case NisabCase::SilverTooLarge:
        return Refuse(catalogue_.MsgNumberTooLarge(), Text6);
    case NisabCase::Both:
        break;
    }
    // The nisab shown is the lower of the two, the silver one when they are equal.
    const DigitFamily shownDigits =
        outcome.goldNisab < outcome.silverNisab ? goldDigits : silverDigits;
    Label9->setText(InFamily(Q(outcome.nisabText), shownDigits, separator_));
    Label9->setVisible(true);
    Label10->setVisible(true);
    Announce(*this, {Heard(*Label8, Label9->text()), Label10->text()});
    Text5->FocusSelectingAll();
    if (outcome.belowNisab) {
        Label11->setVisible(true);
        Announce(*this, {Label11->text()});
        RunMotion(NoZakatSlide, [this](float value) { Label11->SetLeftTwips(value); });
    } else {
        Label11->setVisible(false);
    }
    // The tips as the calculation words them, in the language of the window.
    Text5->setToolTip(Tr(GoldTipLabel) +
                      InFamily(Q(WholeToText(outcome.goldNisab)), goldDigits, separator_));
    Text6->setToolTip(Tr(SilverTipLabel) +
                      InFamily(Q(WholeToText(outcome.silverNisab)), silverDigits, separator_));
}

void Form1::Command9_Click() {
    RunMotion(PanelSlideOut, [this](float value) { Picture1->SetTopTwips(value); });
    Picture1->setVisible(false);
    CoverWindow(false);
    // Back to the button that opened the panel, so that the keyboard goes on at once.
    Command7->setFocus();
}

void Form1::Text5_KeyPress(int& keyAscii) {
    if (keyAscii == Enter) {
        keyAscii = 0;
        Text6->FocusSelectingAll();
    }
}

void Form1::Text6_KeyPress(int& keyAscii) {
    if (keyAscii == Enter) {
        keyAscii = 0;
        Command8->click();
    }
}

void Form1::PriceBox_Change(TextBox* box) {
    EntryBox_Change(box);
    // A nisab on display always belongs to the prices on display.
    HideNisabResult();
}

void Form1::HideNisabResult() {
    Label9->setVisible(false);
    Label10->setVisible(false);
    Label11->setVisible(false);
}

} // namespace zakat
