// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/form1.h"

#include "calc/nisab.h"
#include "calc/numeric_text.h"
#include "calc/zakat.h"
#include "messages/catalogue.h"
#include "window/accessibility.h"
#include "window/digits.h"
#include "window/fonts.h"
#include "window/layout.h"
#include "window/pictures.h"
#include "window/platform/font_substitutes.h"
#include "window/text.h"
#include "window/texts.h"
#include "window/translation.h"

#include <QIcon>
#include <algorithm>
#include <utility>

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
    const QString version = Tr(texts::VersionWord) + u' ' + Q(texts::VersionNumber);
    setWindowTitle(Q(ProgramWebAddress) + QString(texts::BlanksBeforeName, u' ') +
                   Q(texts::ProgramName) + QString(texts::BlanksBeforeVersion, u' ') + version);
    // The name and the version, without the web address that leads the title.
    setAccessibleName(Q(texts::ProgramName) + Tr(texts::SpokenPartsSeparator) + version);
    setWindowIcon(WindowIcon());
    setLayoutDirection(Qt::RightToLeft);
    QFont font(FaceFor(Q(layout::WindowFontFamily)));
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
    layout::Build(*this, Controls());
    SetBackground(QColor::fromRgb(layout::WindowBackground),
                  DeferredPicture(QStringLiteral(":/background.jpg")));
}

const layout::Row& Form1::RowOf(const QWidget* control) {
    const std::span<const layout::Row> rows = Controls();
    const auto row = std::find_if(rows.begin(), rows.end(), [control](const layout::Row& r) {
        return control->objectName() == QLatin1String(r.name);
    });
    Q_ASSERT(row != rows.end());
    return *row;
}

// ---- Connections -----------------------------------------------------------------------

void Form1::Connect() {
    // The window and its controls live in one thread: every connection runs its handler at once,
    // inside the setter or the press that raised it.
    connect(this, &Window::Activate, this, &Form1::Form_Activate);
    connect(this, &Window::Unload, this, &Form1::Form_Unload);
    for (const layout::Row& row : Controls()) {
        const layout::Events& on = row.events;
        QWidget* control = layout::ControlOf(*this, row);
        if (auto* button = qobject_cast<Button*>(control); button != nullptr && on.click != nullptr)
            connect(button, &QAbstractButton::clicked, this,
                    [this, click = on.click] { (this->*click)(); });
        auto* box = qobject_cast<TextBox*>(control);
        if (box == nullptr)
            continue;
        if (on.keyPress != nullptr)
            new KeyPressFilter(box, [this, keyPress = on.keyPress](int& keyAscii) {
                (this->*keyPress)(keyAscii);
            });
        if (on.change != nullptr)
            connect(box, &TextBox::textChanged, this,
                    [this, change = on.change] { (this->*change)(); });
        if (!box->isReadOnly())
            connect(box, &TextBox::TextTooLong, this, &Form1::Box_TextTooLong);
    }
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
    // The panel's picture hides what it covers, so the controls under it are hidden too: then
    // they take no click, no Tab and no focus, and screen readers see what the eye sees. Those
    // hidden here, and only those, come back when it slides away.
    if (!covered) {
        for (QWidget* control : std::exchange(hiddenUnderPanel_, {}))
            control->show();
        return;
    }
    for (const layout::Row& row : Controls()) {
        QWidget* control = layout::ControlOf(*this, row);
        if ((row.flags & layout::Covered) && !control->isHidden()) {
            control->hide();
            hiddenUnderPanel_.push_back(control);
        }
    }
}

void Form1::Box_TextTooLong() {
    ShowMessage(catalogue_.MsgNumberTooLarge());
}

bool Form1::focusNextPrevChild(bool next) {
    const bool moved = Window::focusNextPrevChild(next);
    if (auto* box = qobject_cast<TextBox*>(focusWidget()))
        box->SelectAfterTab();
    return moved;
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
    // The reminder is the last thing a screen reader says: no control takes the focus from now
    // on, and the focus goes while the reminder is up; what is left goes once it has closed.
    EndUnheard(*this);
    ShowMessage(catalogue_.MsgExitReminder());
    EndUnheard(*this);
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

void Form1::Text1_Change() {
    EntryBox_Change(Text1);
}

void Form1::Text2_Change() {
    EntryBox_Change(Text2);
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
    // Each from its beginning: a result wider than its box shows its sign and its leading digits.
    Text3->setText(InFamily(Q(outcome.zakatText), digits, separator_));
    Text3->setCursorPosition(0);
    Text4->setText(InFamily(Q(outcome.remainderText), digits, separator_));
    Text4->setCursorPosition(0);
    Announce(*this, {Heard(*Label3, Text3->text()), Heard(*Label4, Text4->text())});
    Command3->setFocus();
    Command1->setEnabled(false);
}

void Form1::Command3_Click() {
    // The focus first: a screen reader then says the amount box as the focus reaches it. Emptied
    // after, the box is the same, but Orca 43 takes the focus of a box that has just been emptied
    // for a move of its cursor, and says nothing.
    Text1->FocusSelectingAll();
    Text1->setText(QString());
    Text3->setText(QString());
    Text4->setText(QString());
    Command1->setEnabled(false);
}

void Form1::Command4_Click() {
    ShowMessage(catalogue_.MsgAbout());
}

void Form1::Command5_Click() {
    ShowMessage(catalogue_.MsgNisabInfo());
}

void Form1::Command6_Click() {
    ShowMessage(catalogue_.MsgWhatsNew());
}

// ---- The nisab panel -------------------------------------------------------------------

void Form1::Command7_Click() {
    Picture1->setVisible(true);
    Label9->setText(QString());
    Label9->adjustSize();
    Label10->setVisible(false);
    Text5->setText(QString());
    Text6->setText(QString());
    // The instructions again, in place of the nisab tips of an earlier calculation; set before
    // the motion and the focus, since a screen reader reads a box's tip as the focus reaches it.
    Text5->setToolTip(layout::Text(RowOf(Text5).tip));
    Text6->setToolTip(layout::Text(RowOf(Text6).tip));
    RunMotion(PanelSlideIn, [this](float value) { Picture1->SetTopTwips(value); });
    Label11->setVisible(false);
    Text5->FocusSelectingAll();
    // Seen until the panel stands over them, then covered.
    CoverWindow(true);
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
    Label9->adjustSize();
    Label9->setVisible(true);
    Label10->setVisible(true);
    // The tips first: a screen reader reads the gold box's tip as the focus reaches it, and may
    // ask for either during the note's slide.
    // They are worded as the calculation words them, in the language of the window.
    Text5->setToolTip(Tr(GoldTipLabel) +
                      InFamily(Q(WholeToText(outcome.goldNisab)), goldDigits, separator_));
    Text6->setToolTip(Tr(SilverTipLabel) +
                      InFamily(Q(WholeToText(outcome.silverNisab)), silverDigits, separator_));
    Announce(*this, {Heard(*Label8, Label9->text()), Label10->text()});
    Text5->FocusSelectingAll();
    if (outcome.belowNisab) {
        Label11->setVisible(true);
        Announce(*this, {Label11->text()});
        RunMotion(NoZakatSlide, [this](float value) { Label11->SetLeftTwips(value); });
    } else {
        Label11->setVisible(false);
    }
}

void Form1::Command9_Click() {
    // What the panel covers is seen again as it slides away.
    CoverWindow(false);
    RunMotion(PanelSlideOut, [this](float value) { Picture1->SetTopTwips(value); });
    // Back to the button that opened the panel, so that the keyboard goes on at once; before the
    // panel goes, or hiding it would pass the focus to the next control first (and a screen
    // reader would say that one).
    Command7->setFocus();
    Picture1->setVisible(false);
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

void Form1::Text5_Change() {
    PriceBox_Change(Text5);
}

void Form1::Text6_Change() {
    PriceBox_Change(Text6);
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
