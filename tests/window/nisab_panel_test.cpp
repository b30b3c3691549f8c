// SPDX-License-Identifier: GPL-3.0-or-later
// The nisab panel: opening, calculating, the notes and tips, closing.
#include "designed_layout.h"
#include "scenario.h"

namespace zakat::testing {
namespace {

using namespace Qt::StringLiterals;

// Drives the nisab panel through the form's own controls: one parameterised test plays each row of
// panelCases, and a second group of tests follows the panel's slide, focus and reset. The row test
// types an amount, opens the panel with Command7, plays the steps, then compares messages, focus,
// result labels and tips with the row. The expected numbers rest on 85 grams of gold and 595 of
// silver, so prices of 50 and 2 give 4250 and 1190, and the lower is shown. The window must be
// shown and activated before anything is clicked or typed.
const QString GoldTip(std::u16string_view value) {
    // The tips are compared for equality, so the two spaces after the equals sign count.
    return QString::fromUtf8("حساب زكاة المال حسب غرام الذهب =  ") + Q(value);
}
const QString SilverTip(std::u16string_view value) {
    return QString::fromUtf8("حساب زكاة المال حسب غرام الفضة =  ") + Q(value);
}
// The tip Text5 carries until a calculation succeeds; a calculation that ends in a message leaves
// it in place.
const QString GoldInstruction() {
    return QStringLiteral("إكتب هنا سعر الغرام الواحد من الذهب الخالص لهذا اليوم");
}
const QString SilverInstruction() {
    return QStringLiteral("إكتب هنا سعر الغرام الواحد من الفضة الخالص لهذا اليوم");
}

struct PanelCase {
    const char* name;
    std::u16string_view amount; // typed into Text1 before the panel opens
    std::vector<Step> steps;    // with the panel open, focus in Text5
    std::vector<Message> messages;
    // Object name of the control that has the focus after the last step.
    std::u16string_view focus;
    std::u16string_view nisab; // Label9's caption; empty: no result shown
    // True only where an amount was entered and lies below the nisab: 1000 against 1190 brings the
    // note, 1190 against 1190 does not.
    bool noZakatNote;
    // Kept apart from nisab because the tips outlive the result: a digit typed after a calculation
    // hides the labels but leaves the calculated tips.
    QString goldTip, silverTip;
};

class NisabPanelTest : public ScenarioTest, public ::testing::WithParamInterface<PanelCase> {
protected:
    // The amount goes in first, since the panel covers the window once it is open. An empty amount
    // types nothing and leaves Text1 untouched.
    void Open(std::u16string_view amount) {
        ShowAndActivate();
        if (!amount.empty())
            TypeInto(form->Text1, Q(amount));
        Click(form->Command7);
    }
};

TEST_P(NisabPanelTest, Scenario) {
    const PanelCase& c = GetParam();
    Open(c.amount);
    Play(c.steps);
    // The whole list is compared, so an extra message fails a row just as a missing one does.
    EXPECT_EQ(Shown(), c.messages);
    EXPECT_EQ(FocusName(), Q(c.focus));
    EXPECT_EQ(form->Label9->isVisible(), !c.nisab.empty());
    EXPECT_EQ(form->Label10->isVisible(), !c.nisab.empty());
    if (!c.nisab.empty()) {
        EXPECT_EQ(form->Label9->text(), Q(c.nisab));
    }
    EXPECT_EQ(form->Label11->isVisible(), c.noZakatNote);
    if (c.noZakatNote) {
        // 250 twips is where the note's slide ends, so this also shows that the motion ran to its
        // last value.
        EXPECT_EQ(form->Label11->LeftTwips(), 250.0f);
    }
    EXPECT_EQ(form->Text5->toolTip(), c.goldTip);
    EXPECT_EQ(form->Text6->toolTip(), c.silverTip);
    EXPECT_TRUE(form->Picture1->isVisible());
    EXPECT_EQ(form->Text1->text(), Q(c.amount)); // the panel never changes the amount
}

// The longest paste a box takes, and one character more.
const std::u16string longTextEndingInALetter = std::u16string(1023, u'5') + u'k';
// 1024 characters are still read, so the k at their end is reported as not numeric; 1025 digits
// are refused for their length with the other message.
const std::u16string tooLongPrice = std::u16string(1025, u'5');

// Enter in Text5 moves to Text6, and Enter there calculates. After a result the focus is back in
// Text5; after a message it is in the box to fill or correct. Prices of 40 and 10 give 3400 and
// 5950, so 3400 is shown; 6.5 × 595 = 3867.5 is shown as 3868. A zero in any of the three digit
// sets used here counts as no price.
const PanelCase panelCases[] = {
    // clang-format off
    {"BelowTheNisab", u"1000", {T(u"50"), Enter, T(u"2"), Enter},
     {}, u"Text5", u"1190", true, GoldTip(u"4250"), SilverTip(u"1190")},
    {"NoAmount", u"", {T(u"50"), Enter, T(u"2"), Enter},
     {}, u"Text5", u"1190", false, GoldTip(u"4250"), SilverTip(u"1190")},
    {"AmountEqualToTheNisab", u"1190", {T(u"50"), Enter, T(u"2"), Enter},
     {}, u"Text5", u"1190", false, GoldTip(u"4250"), SilverTip(u"1190")},
    {"GoldIsLower", u"5000", {T(u"40"), Enter, T(u"10"), Enter},
     {}, u"Text5", u"3400", false, GoldTip(u"3400"), SilverTip(u"5950")},
    {"NoPrices", u"", {Enter, Enter},
     {MsgGoldPriceFirst()}, u"Text5", u"", false, GoldInstruction(), SilverInstruction()},
    {"ZeroPrices", u"", {T(u"0"), Enter, T(u"0"), Enter},
     {MsgGoldPriceFirst()}, u"Text5", u"", false, GoldInstruction(), SilverInstruction()},
    {"GoldOnly", u"", {T(u"50"), Enter, Enter},
     {MsgGoldOnly(4250)}, u"Text6", u"", false, GoldInstruction(), SilverInstruction()},
    {"SilverOnly", u"", {Enter, T(u"2"), Enter},
     {MsgSilverOnly(1190)}, u"Text5", u"", false, GoldInstruction(), SilverInstruction()},
    {"PriceAboveTheOldLimitOfWholeNumbers", u"", {T(u"540"), Enter, T(u"6.5"), Enter},
     {}, u"Text5", u"3868", false, GoldTip(u"45900"), SilverTip(u"3868")},
    {"GoldTooLarge", u"", {PasteInto(u"Text5", u"1e18"), FocusOn(u"Text6"), T(u"1"), Enter},
     {MsgNumberTooLarge()}, u"Text5", u"", false, GoldInstruction(), SilverInstruction()},
    {"SilverTooLarge", u"", {T(u"50"), PasteInto(u"Text6", u"1e17"), Enter},
     {MsgNumberTooLarge()}, u"Text6", u"", false, GoldInstruction(), SilverInstruction()},
    {"LongPastedPriceEndingInALetter", u"", {PasteInto(u"Text5", longTextEndingInALetter)},
     {MsgNotNumeric()}, u"Text5", u"", false, GoldInstruction(), SilverInstruction()},
    {"ALongerPastedPriceIsRefusedWhole", u"", {T(u"5"), PasteInto(u"Text5", tooLongPrice)},
     {MsgNumberTooLarge()}, u"Text5", u"", false, GoldInstruction(), SilverInstruction()},
    {"ArabicZeroGoldIsNoPrice", u"", {T(u"\u0660"), Enter, T(u"2"), Enter},
     {MsgSilverOnly(1190)}, u"Text5", u"", false, GoldInstruction(), SilverInstruction()},
    {"ExtendedArabicZeroGoldIsNoPrice", u"", {T(u"\u06F0"), Enter, T(u"2"), Enter},
     {MsgSilverOnly(1190)}, u"Text5", u"", false, GoldInstruction(), SilverInstruction()},
    {"LetterInAPriceBox", u"", {T(u"5k")},
     {MsgNotNumeric()}, u"Text5", u"", false, GoldInstruction(), SilverInstruction()},
    {"ADigitAfterAResultHidesIt", u"1000", {T(u"50"), Enter, T(u"2"), Enter, T(u"1")},
     {}, u"Text5", u"", false, GoldTip(u"4250"), SilverTip(u"1190")},
    // clang-format on
};

// CaseName makes the test names from the rows; GoogleTest needs them unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Paths, NisabPanelTest, ::testing::ValuesIn(panelCases), CaseName);

class NisabPanelMotionTest : public ScenarioTest {};

TEST_F(NisabPanelMotionTest, OpeningSlidesThePanelUpWithEmptyBoxes) {
    ShowAndActivate();
    Click(form->Command7);
    EXPECT_TRUE(form->Picture1->isVisible());
    EXPECT_EQ(form->Picture1->TopTwips(), 839.0f);
    EXPECT_EQ(FocusName(), QStringLiteral("Text5"));
}

// The controls under the panel are seen while it slides over them and while it slides away, and
// hidden while it stands over them, so that no click, Tab or screen reader reaches them. Hiding
// them changes nothing on screen: the panel's picture covers them whole.
TEST_F(NisabPanelMotionTest, TheControlsUnderThePanelAreHiddenOnlyWhileItStandsOverThem) {
    const std::vector<const char*> covered = designed::CoveredByThePanel();
    // With an empty list the comparisons below would hold without testing anything.
    ASSERT_FALSE(covered.empty());
    const auto visibleUnder = [&] {
        std::vector<std::string> visible;
        for (const char* name : covered) {
            if (Named(QString::fromLatin1(name).toStdU16String())->isVisible())
                visible.push_back(name);
        }
        return visible;
    };
    const std::vector<std::string> all(covered.begin(), covered.end());
    ShowAndActivate();
    std::vector<std::vector<std::string>> duringMotions;
    // Set once the window is up, so that only the motions started by the two clicks are recorded:
    // one entry for opening, one for closing.
    pacer.duringRun = [&] { duringMotions.push_back(visibleUnder()); };
    Click(form->Command7);
    EXPECT_EQ(visibleUnder(), std::vector<std::string>{});

    // Grabs the form with the covered controls hidden, then shown; equal images prove that hiding
    // them cannot be seen.
    const QImage hidden = form->grab().toImage();
    for (const char* name : covered)
        Named(QString::fromLatin1(name).toStdU16String())->show();
    const QImage shown = form->grab().toImage();
    // Hidden again before closing, or the check after Command9 would pass even if closing did not
    // bring them back.
    for (const char* name : covered)
        Named(QString::fromLatin1(name).toStdU16String())->hide();
    EXPECT_TRUE(hidden == shown) << "a covered control shows past the panel";

    Click(form->Command9);
    EXPECT_EQ(visibleUnder(), all);
    EXPECT_EQ(duringMotions, (std::vector<std::vector<std::string>>{all, all}));
}

TEST_F(NisabPanelMotionTest, ClosingAndOpeningAgainStartsAfresh) {
    ShowAndActivate();
    TypeInto(form->Text1, QStringLiteral("1000"));
    Click(form->Command7);
    // Leaves everything there is to reset: prices, a nisab of 1190, both tips and, as 1000 is
    // lower, the note.
    Play({T(u"50"), Enter, T(u"2"), Enter});
    Click(form->Command9);
    EXPECT_FALSE(form->Picture1->isVisible());
    EXPECT_EQ(form->Picture1->TopTwips(), -4091.0f);

    Click(form->Command7);
    EXPECT_EQ(form->Text5->text(), QString());
    EXPECT_EQ(form->Text6->text(), QString());
    EXPECT_FALSE(form->Label9->isVisible());
    EXPECT_FALSE(form->Label10->isVisible());
    EXPECT_FALSE(form->Label11->isVisible());
    // The caption must be emptied too, not just hidden.
    EXPECT_EQ(form->Label9->text(), QString());
    EXPECT_EQ(form->Text5->toolTip(), GoldInstruction());
    EXPECT_EQ(form->Text6->toolTip(), SilverInstruction());
    EXPECT_TRUE(messages.shown.empty());
}

// While the panel covers the window, Tab and Shift+Tab stay on the panel: a key typed into a
// covered box would change what the user cannot see.
TEST_F(NisabPanelMotionTest, TabCyclesThroughThePanelWhileItIsShown) {
    ShowAndActivate();
    Click(form->Command7);
    ASSERT_EQ(FocusName(), QStringLiteral("Text5"));
    std::vector<QString> forward, backward;
    // Eight presses are two rounds of the four controls and end on Text5, where the backward walk
    // starts.
    for (int i = 0; i < 8; ++i) {
        Press(Qt::Key_Tab);
        forward.push_back(FocusName());
    }
    for (int i = 0; i < 4; ++i) {
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        backward.push_back(FocusName());
    }
    const std::vector<QString> cycle{u"Text6"_s, u"Command8"_s, u"Command9"_s, u"Text5"_s};
    std::vector<QString> twice = cycle;
    twice.insert(twice.end(), cycle.begin(), cycle.end());
    EXPECT_EQ(forward, twice);
    EXPECT_EQ(backward,
              (std::vector<QString>{u"Command9"_s, u"Command8"_s, u"Text6"_s, u"Text5"_s}));
    // Closed again, Tab walks the window as before.
    Click(form->Command9);
    // Closing leaves the focus on Command7, so the walk through the window is started from Text1
    // explicitly.
    form->Text1->FocusSelectingAll();
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), QStringLiteral("Text2"));
}

TEST_F(NisabPanelMotionTest, AChangeToAPriceHidesTheResultThroughItsChange) {
    ShowAndActivate();
    TypeInto(form->Text1, QStringLiteral("1000"));
    Click(form->Command7);
    Play({T(u"50"), Enter, T(u"2"), Enter});
    // Makes sure there is a result and a note to hide; otherwise the checks below would prove
    // nothing.
    ASSERT_TRUE(form->Label11->isVisible());
    // No key is pressed here, so hiding the result has to hang on the text's change and not on key
    // handling.
    form->Text6->setText(QStringLiteral("3")); // by code, as a paste would
    EXPECT_FALSE(form->Label9->isVisible());
    EXPECT_FALSE(form->Label10->isVisible());
    EXPECT_FALSE(form->Label11->isVisible());
}

} // namespace
} // namespace zakat::testing
