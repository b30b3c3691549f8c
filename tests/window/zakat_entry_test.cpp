// SPDX-License-Identifier: GPL-3.0-or-later
// The zakat entry: the user's paths through the amount and years boxes and the buttons.
#include "scenario.h"

namespace zakat::testing {
namespace {

// One row of the table: the steps played on a fresh form, then the state they must leave. The
// messages are compared in order, so a message too many, too few or out of turn fails the row. The
// strings are views and own nothing: a row may name a literal or a string that lives as long as
// the program, never a temporary.
struct EntryCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<Message> messages;
    std::u16string_view text1, text2, text3, text4;
    // The name of the control that ends with the focus. When a calculation is refused, this is the
    // box the user has to correct: Text2 for years of 1e309, Text1 for an amount of 1e309.
    std::u16string_view focus;
    // False at the start, after a calculation and after Command3. A key or a paste turns it true,
    // even one that is refused, as the row that types a lone minus sign shows.
    bool command1Enabled;
};

// ScenarioTest is already a fixture, so only the parameter interface is added to it.
class ZakatEntryTest : public ScenarioTest, public ::testing::WithParamInterface<EntryCase> {};
class ZakatEntryLookTest : public ScenarioTest {};

// The checks are all EXPECT, so one run of a failing row reports every difference in it.
TEST_P(ZakatEntryTest, Scenario) {
    const EntryCase& c = GetParam();
    ShowAndActivate();
    Play(c.steps);
    EXPECT_EQ(Shown(), c.messages);
    EXPECT_EQ(form->Text1->text(), Q(c.text1));
    EXPECT_EQ(form->Text2->text(), Q(c.text2));
    EXPECT_EQ(form->Text3->text(), Q(c.text3));
    EXPECT_EQ(form->Text4->text(), Q(c.text4));
    EXPECT_EQ(FocusName(), Q(c.focus));
    EXPECT_EQ(form->Command1->isEnabled(), c.command1Enabled);
}

// A box takes a paste of up to 1024 characters; a longer one is refused whole, never cut (a cut
// could leave a number behind where the text is not one).
const std::u16string longTextEndingInALetter = std::u16string(1023, u'1') + u'x';
// Arabic-Indic ones, each a single UTF-16 unit but two bytes in UTF-8, so the limit of 1024 has to
// be counted in UTF-16 units for this paste to fit. Its value is far beyond the range of a double:
// the box keeps the text, and only the calculation refuses it.
const std::u16string longestNumber = std::u16string(1024, u'\u0661');
const std::u16string tooLongNumber = std::u16string(1025, u'1');

const EntryCase entryCases[] = {
    // clang-format off
    {"KeyboardOnlyTwoYears", {T(u"10000"), Enter, Backspace, T(u"2"), Enter, Enter},
     {}, u"10000", u"2", u"500", u"9500", u"Command3", false},
    {"EnterGivesTheYearsSelectedSoTypingReplacesThem", {T(u"10000"), Enter, T(u"2"), Enter, Enter},
     {}, u"10000", u"2", u"500", u"9500", u"Command3", false},
    {"SmallAmountShowsNisabInformationFirst", {T(u"1000"), Enter, Enter, Enter},
     {MsgNisabInfo()}, u"1000", u"1", u"25", u"975", u"Command3", false},
    {"EnterAfterACalculationStartsANewOne", {T(u"1000"), Enter, Enter, Enter, Enter},
     {MsgNisabInfo()}, u"", u"1", u"", u"", u"Text1", false},
    {"ExactlyTheHintAmountIsNotBelowIt", {T(u"2380"), Enter, Enter, Enter},
     {}, u"2380", u"1", u"59.5", u"2320.5", u"Command3", false},
    {"ArabicIndicDigits", {T(u"١٠٠٠٠"), Enter, Enter, Enter},
     {}, u"١٠٠٠٠", u"1", u"٢٥٠", u"٩٧٥٠", u"Command3", false},
    {"YearsCleared", {T(u"10000"), FocusOn(u"Text2"), Backspace, ClickOn(u"Command1")},
     {MsgYearsMissing()}, u"10000", u"", u"", u"", u"Text2", true},
    {"AmountMissingAfterAKeyInTheYearsBox", {FocusOn(u"Text2"), T(u"3"), ClickOn(u"Command1")},
     {MsgAmountMissing()}, u"", u"13", u"", u"", u"Text1", true},
    {"LetterEmptiesTheWholeBox", {T(u"12a")},
     {MsgNotNumeric()}, u"", u"1", u"", u"", u"Text1", true},
    {"SignFirstIsRefused", {T(u"-")},
     {MsgNotNumeric()}, u"", u"1", u"", u"", u"Text1", true},
    {"PointFirstIsRefused", {T(u".")},
     {MsgNotNumeric()}, u"", u"1", u"", u"", u"Text1", true},
    {"SecondSeparatorIsRefused", {T(u"1.5.")},
     {MsgNotNumeric()}, u"", u"1", u"", u"", u"Text1", true},
    {"PastedNegativeAmount", {PasteInto(u"Text1", u"-100"), Enter, Enter, Enter},
     {MsgNisabInfo()}, u"-100", u"1", u"-2.5", u"-97.5", u"Command3", false},
    {"PastingATextIntoTheYearsBoxEmptiesIt", {PasteInto(u"Text2", u"two")},
     {MsgNotNumeric()}, u"", u"", u"", u"", u"Text2", true},
    {"LongPastedTextEndingInALetterIsRefusedWhole", {PasteInto(u"Text1", longTextEndingInALetter)},
     {MsgNotNumeric()}, u"", u"1", u"", u"", u"Text1", true},
    {"TheLongestPasteIsKeptWhole", {PasteInto(u"Text1", longestNumber), FocusOn(u"Text2"), T(u"0"), ClickOn(u"Command1")},
     {MsgNumberTooLarge()}, longestNumber, u"10", u"", u"", u"Text1", true},
    {"ALongerPasteIsRefusedAndTheBoxKeepsItsText", {T(u"12"), PasteInto(u"Text1", tooLongNumber)},
     {MsgNumberTooLarge()}, u"12", u"1", u"", u"", u"Text1", true},
    {"APastedSpreadsheetCellLosesItsLineBreak", {PasteInto(u"Text1", u"1234\r\n"), Enter, Enter, Enter},
     {MsgNisabInfo()}, u"1234", u"1", u"30.85", u"1203.15", u"Command3", false},
    {"APasteLosesDirectionMarksAndNoBreakBlanks", {PasteInto(u"Text1", u"\u200F10000\u200E\u00A0"), Enter, Enter, Enter},
     {}, u"10000", u"1", u"250", u"9750", u"Command3", false},
    {"ALineBreakInsideAPasteIsRefused", {PasteInto(u"Text1", u"12\n34")},
     {MsgNotNumeric()}, u"", u"1", u"", u"", u"Text1", true},
    {"ALongNegativeResult", {T(u"10000"), Enter, PasteInto(u"Text2", u"1E+15"), Enter, Enter},
     {}, u"10000", u"1E+15", u"2.5E+17", u"-2.4999999999999E+17", u"Command3", false},
    {"TooLargeToCalculate", {PasteInto(u"Text1", u"1e308"), FocusOn(u"Text2"), Backspace, T(u"10"), ClickOn(u"Command1")},
     {MsgNumberTooLarge()}, u"1e308", u"10", u"", u"", u"Text1", true},
    {"YearsTooLargeGoToTheYearsBox", {T(u"10000"), Enter, PasteInto(u"Text2", u"1e309"), ClickOn(u"Command1")},
     {MsgNumberTooLarge()}, u"10000", u"1e309", u"", u"", u"Text2", true},
    {"AnAmountTooLargeGoesToTheAmountBox", {PasteInto(u"Text1", u"1e309"), ClickOn(u"Command1")},
     {MsgNumberTooLarge()}, u"1e309", u"1", u"", u"", u"Text1", true},
    {"AProductTooLargeGoesToTheAmountBox", {PasteInto(u"Text1", u"1e300"), PasteInto(u"Text2", u"1e300"), ClickOn(u"Command1")},
     {MsgNumberTooLarge()}, u"1e300", u"1e300", u"", u"", u"Text1", true},
    {"ADisabledCalculateButtonIgnoresAClick", {T(u"10000"), Enter, Enter, Enter, ClickOn(u"Command1")},
     {}, u"10000", u"1", u"250", u"9750", u"Command3", false},
    {"ASecondCalculationNeedsANewKeystroke", {T(u"10000"), Enter, Enter, Enter, FocusOn(u"Text2"), Backspace, T(u"2"), ClickOn(u"Command1")},
     {}, u"10000", u"2", u"500", u"9500", u"Command3", false},
    {"NewCalculationKeepsTheYears", {T(u"10000"), FocusOn(u"Text2"), Backspace, T(u"3"), Enter, Enter, ClickOn(u"Command3")},
     {}, u"", u"3", u"", u"", u"Text1", false},
    // Keys enabled the calculate button; a new calculation disables it again.
    {"NewCalculationBeforeCalculatingDisablesIt", {T(u"750"), ClickOn(u"Command3")},
     {}, u"", u"1", u"", u"", u"Text1", false},
    // A click gives the button the focus.
    {"InformationButtons", {ClickOn(u"Command4"), ClickOn(u"Command5"), ClickOn(u"Command6")},
     {MsgAbout(), MsgNisabInfo(), MsgWhatsNew()}, u"", u"1", u"", u"", u"Command6", false},
    // clang-format on
};

// Googletest builds each test's full name from what CaseName returns, which must be unique in the
// table and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Paths, ZakatEntryTest, ::testing::ValuesIn(entryCases), CaseName);

// The table sees only the state at the end. These tests also look at the boxes while a message is
// up, through messages.onShow.
class ZakatEntryOrderTest : public ScenarioTest {};

TEST_F(ZakatEntryOrderTest, NisabInformationIsDismissedBeforeAnyResultIsWritten) {
    ShowAndActivate();
    Play({T(u"10000"), Enter, Enter, Enter}); // a first result: 250
    // Set only after the first calculation. The hook copies the result boxes at the moment of the
    // message, since they are overwritten once it is dismissed.
    messages.onShow = [this](ShownMessage& m) {
        m.text3 = form->Text3->text();
        m.text4 = form->Text4->text();
    };
    // Two Backspaces at the end of 10000 leave 100. For one year that gives 2.5 and leaves 97.5.
    Play({FocusOn(u"Text1"), Backspace, Backspace, Enter, Enter, Enter}); // 100: below the hint
    // An ASSERT, because the lines below index the first message and must not run without one.
    ASSERT_EQ(Shown(), std::vector<Message>{MsgNisabInfo()});
    EXPECT_EQ(messages.shown[0].text3, QStringLiteral("250"));
    EXPECT_EQ(messages.shown[0].text4, QStringLiteral("9750"));
    EXPECT_EQ(form->Text3->text(), QStringLiteral("2.5"));
    EXPECT_EQ(form->Text4->text(), QStringLiteral("97.5"));
}

TEST_F(ZakatEntryOrderTest, TheRefusedTextIsStillInTheBoxWhileTheMessageIsUp) {
    ShowAndActivate();
    // The text has to be copied here: by the time Play returns, the box has been emptied.
    messages.onShow = [this](ShownMessage& m) { m.text1 = form->Text1->text(); };
    Play({T(u"7x")});
    ASSERT_EQ(Shown(), std::vector<Message>{MsgNotNumeric()});
    EXPECT_EQ(messages.shown[0].text1, QStringLiteral("7x"));
    EXPECT_EQ(form->Text1->text(), QString());
}

// A result wider than its box shows where it starts: the sign and the leading digits.
TEST_F(ZakatEntryOrderTest, AWideResultShowsItsBeginning) {
    ShowAndActivate();
    Play({T(u"-1234567890123456789012345"), Enter, Enter, Enter});
    for (const TextBox* box : {form->Text3, form->Text4}) {
        SCOPED_TRACE(box->objectName().toStdString());
        // Guards the next check: if the text fitted the box, a cursor at 0 would prove nothing
        // about a wide result.
        ASSERT_GT(box->fontMetrics().horizontalAdvance(box->text()), box->width());
        EXPECT_EQ(box->cursorPosition(), 0);
    }
}

// No fixture here, as the decimal separator is given to the form's constructor. The message box
// and the pacer are declared before the form, so they are destroyed after it.
TEST(ZakatEntryLocale, ACommaLocaleReadsAndWritesCommas) {
    RecordingMessageBox messages;
    InstantPacer pacer;
    Form1 form(messages, pacer, u',');
    form.Show();
    form.Text1->setText(QStringLiteral("100,5"));
    // setText is no keystroke and leaves the button disabled, and click() does nothing on a
    // disabled button.
    form.Command1->setEnabled(true);
    form.Command1->click();
    // 100.5 for the one year the box starts with: 2.5125 due, 97.9875 left.
    EXPECT_EQ(form.Text3->text(), QStringLiteral("2,5125"));
    EXPECT_EQ(form.Text4->text(), QStringLiteral("97,9875"));
    ASSERT_EQ(messages.shown.size(), 1u); // 100.5 is below the hint
    EXPECT_EQ(messages.shown[0].message, MsgNisabInfo());
}

} // namespace
} // namespace zakat::testing

namespace zakat::testing {
namespace {

// The buttons of the real window, rendered: just inside the edge, the face shows the colour the
// window was designed with, exactly.
TEST_F(ZakatEntryLookTest, ButtonFacesShowTheirDesignColours) {
    // Colours as 0xRRGGBB, without alpha.
    const std::pair<std::u16string_view, QRgb> faces[] = {
        {u"Command1", 0xC0C000}, {u"Command2", 0xC0C0FF}, {u"Command3", 0x00C0C0},
        {u"Command4", 0x3A6EA5}, {u"Command5", 0x00C0C0}, {u"Command6", 0xFFC0FF},
        {u"Command7", 0x00C0C0}, {u"Command8", 0x8080FF}, {u"Command9", 0x8080FF},
    };
    ShowAndActivate();
    // Shown directly rather than through Command7, so no click handler runs before the buttons are
    // rendered.
    form->Picture1->setVisible(true);
    for (const auto& [name, rgb] : faces) {
        auto* button = Named(name);
        ASSERT_NE(button, nullptr);
        const QImage image = button->grab().toImage();
        // The image is measured in device pixels. At a ratio of 2, the point 3 in from the corner
        // is pixel 6.
        const int scale = static_cast<int>(image.devicePixelRatio());
        // The mask drops the alpha byte: an opaque 0xFFC0C000 compares as 0xC0C000.
        EXPECT_EQ(image.pixel(3 * scale, 3 * scale) & 0xFFFFFF, rgb) << Q(name).toStdString();
        // The same distance from the right edge: in an image 100 wide at ratio 1, x is 96, three
        // short of the last column, 99.
        EXPECT_EQ(image.pixel(image.width() - 4 * scale, 3 * scale) & 0xFFFFFF, rgb)
            << Q(name).toStdString();
    }
}

} // namespace
} // namespace zakat::testing
