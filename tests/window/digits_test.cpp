// SPDX-License-Identifier: GPL-3.0-or-later
// Results in the digits the user typed: the zakat and the remainder in the family of the
// amount, each nisab in the family of its price, the decimal separator '٫' for the two Arabic
// families, and Western digits exactly as before. What is written reads back when pasted.
#include "scenario.h"

namespace zakat::testing {
namespace {

using namespace Qt::StringLiterals;

// ---- The zakat and the remainder ------------------------------------------------------------

struct ZakatDigitsCase {
    const char* name;
    std::vector<Step> steps; // from a fresh window, the focus in Text1, the years box holding "1"
    std::u16string_view zakat, remainder;
};

class ZakatDigitsTest : public ScenarioTest,
                        public ::testing::WithParamInterface<ZakatDigitsCase> {};

TEST_P(ZakatDigitsTest, ResultsInTheAmountsDigits) {
    const ZakatDigitsCase& c = GetParam();
    ShowAndActivate();
    Play(c.steps);
    Press(Qt::Key_Return); // from Text1 to Text2, or from Text2 to Command1
    if (FocusName() == u"Text2"_s)
        Press(Qt::Key_Return);
    Press(Qt::Key_Return); // Command1
    EXPECT_EQ(form->Text3->text(), Q(c.zakat));
    EXPECT_EQ(form->Text4->text(), Q(c.remainder));
    for (const Message& m : Shown())
        EXPECT_EQ(m, MsgNisabInfo()) << "only the nisab information may come first";
}

const ZakatDigitsCase zakatDigitsCases[] = {
    // clang-format off
    {"Western", {T(u"10000")}, u"250", u"9750"},
    {"WesternFraction", {T(u"100.5")}, u"2.5125", u"97.9875"},
    {"ArabicIndic", {T(u"١٠٠٠٠")}, u"٢٥٠", u"٩٧٥٠"},
    {"Persian", {T(u"۱۰۰۰۰")}, u"۲۵۰", u"۹۷۵۰"},
    {"ArabicIndicFraction", {T(u"١٠٠٫٥")}, u"٢٫٥١٢٥", u"٩٧٫٩٨٧٥"},
    {"PersianWithAFullStop", {T(u"۱۰۰.۵")}, u"۲٫۵۱۲۵", u"۹۷٫۹۸۷۵"},
    {"ArabicSeparatorWesternDigits", {T(u"100٫5")}, u"2.5125", u"97.9875"},
    {"MixedTakesItsFirstDigitArabic", {T(u"١0000")}, u"٢٥٠", u"٩٧٥٠"},
    {"MixedTakesItsFirstDigitWestern", {T(u"1٠٠۰0")}, u"250", u"9750"},
    {"YearsInOtherDigitsLeaveTheAmounts", {T(u"10000"), Enter, T(u"٢")}, u"500", u"9500"},
    {"ArabicYearsArabicAmount", {T(u"١٠٠٠٠"), Enter, T(u"۲")}, u"٥٠٠", u"٩٥٠٠"},
    {"NegativePasted", {PasteInto(u"Text1", u"-١٠٠")}, u"-٢٫٥", u"-٩٧٫٥"},
    {"ZeroYears", {T(u"١٠٠٠"), Enter, T(u"0")}, u"٠", u"١٠٠٠"},
    {"ExponentForm", {T(u"١٠٠٠٠٠٠٠٠٠٠٠٠٠٠٠٠")}, u"٢٥٠٠٠٠٠٠٠٠٠٠٠٠٠", u"٩٫٧٥E+١٥"},
    // clang-format on
};

INSTANTIATE_TEST_SUITE_P(Families, ZakatDigitsTest, ::testing::ValuesIn(zakatDigitsCases),
                         CaseName);

// A result copied from its box and pasted as the next amount reads as the number it shows.
struct ReadBackCase {
    const char* name;
    std::u16string_view amount;
    std::u16string_view from; // the result box copied
    std::u16string_view zakat, remainder;
};

class ResultsReadBackTest : public ScenarioTest,
                            public ::testing::WithParamInterface<ReadBackCase> {};

TEST_P(ResultsReadBackTest, PastedAsTheAmount) {
    const ReadBackCase& c = GetParam();
    ShowAndActivate();
    Play({T(c.amount), Enter, Enter, Enter});
    auto* result = Named<TextBox>(c.from);
    result->setFocus();
    result->selectAll();
    Press(Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    ASSERT_FALSE(copied.isEmpty());
    Click(form->Command3); // a new calculation, the focus in Text1
    ASSERT_EQ(FocusName(), u"Text1"_s);
    Press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(form->Text1->text(), copied);
    messages.shown.clear();
    Play({Enter, Enter, Enter});
    EXPECT_EQ(form->Text3->text(), Q(c.zakat));
    EXPECT_EQ(form->Text4->text(), Q(c.remainder));
    const std::vector<Message> shown = Shown();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), MsgNotNumeric()), 0);
}

const ReadBackCase readBackCases[] = {
    // 97.9875 × 2.5 / 100 = 2.4496875, and 97.9875 − 2.4496875 = 95.5378125.
    {"ArabicIndicFraction", u"١٠٠٫٥", u"Text4", u"٢٫٤٤٩٦٨٧٥", u"٩٥٫٥٣٧٨١٢٥"},
    {"PersianFraction", u"۱۰۰٫۵", u"Text4", u"۲٫۴۴۹۶۸۷۵", u"۹۵٫۵۳۷۸۱۲۵"},
    // 2.5125 × 2.5 / 100 = 0.0628125, and 2.5125 − 0.0628125 = 2.4496875.
    {"ArabicIndicZakat", u"١٠٠٫٥", u"Text3", u"٠٫٠٦٢٨١٢٥", u"٢٫٤٤٩٦٨٧٥"},
    // 9.75E+15 × 2.5 / 100 = 2.4375E+14, and the rest 9.50625E+15.
    {"ArabicIndicExponent", u"١٠٠٠٠٠٠٠٠٠٠٠٠٠٠٠٠", u"Text4", u"٢٤٣٧٥٠٠٠٠٠٠٠٠٠٠", u"٩٫٥٠٦٢٥E+١٥"},
};

INSTANTIATE_TEST_SUITE_P(Families, ResultsReadBackTest, ::testing::ValuesIn(readBackCases),
                         CaseName);

// Where the locale's separator is the comma, Western results keep it, and the Arabic families
// still take '٫'.
class CommaLocaleDigitsTest : public ::testing::Test {
protected:
    RecordingMessageBox messages;
    InstantPacer pacer;
    Form1 form{messages, pacer, u','};

    std::pair<QString, QString> Calculate(const QString& amount) {
        form.Text1->setText(amount);
        form.Command1->setEnabled(true);
        form.Command1->click();
        return {form.Text3->text(), form.Text4->text()};
    }
};

TEST_F(CommaLocaleDigitsTest, WesternKeepsTheCommaArabicTakesItsSeparator) {
    EXPECT_EQ(Calculate(u"100,5"_s), std::pair(u"2,5125"_s, u"97,9875"_s));
    EXPECT_EQ(Calculate(u"١٠٠,٥"_s), std::pair(u"٢٫٥١٢٥"_s, u"٩٧٫٩٨٧٥"_s));
    EXPECT_EQ(Calculate(u"۱۰۰٫۵"_s), std::pair(u"۲٫۵۱۲۵"_s, u"۹۷٫۹۸۷۵"_s));
}

// ---- The nisab ------------------------------------------------------------------------------

// The texts of the two partial results, as the user reads them, with the number in between.
QString PartialText(const char* lead, std::u16string_view number) {
    return QString::fromUtf8(lead) + Q(number) + u"\r\n"_s + QString(36, u' ') + u"\r\n"_s +
           u"للحصول على نتيجة دقيقة يجب إدخال سعر الغرام لكلا المعدنين "_s;
}
Message GoldOnlyShowing(std::u16string_view number) {
    return {std::u16string(View(PartialText("  النصاب للذهب فقط =  ", number))),
            u"نصاب المال حسب الذهب فقط", 0x80000};
}
Message SilverOnlyShowing(std::u16string_view number) {
    return {std::u16string(View(PartialText("    النصاب للفضة فقط =   ", number))),
            u"نصاب المال حسب الفضة فقط", 0x80000};
}

struct NisabDigitsCase {
    const char* name;
    std::vector<Step> steps;   // on the open panel, the focus in Text5
    std::u16string_view nisab; // Label9; empty when a message is shown instead
    std::u16string_view goldTipNumber, silverTipNumber;
    std::vector<Message> messages;
};

class NisabDigitsTest : public ScenarioTest,
                        public ::testing::WithParamInterface<NisabDigitsCase> {};

TEST_P(NisabDigitsTest, EachNisabInItsPricesDigits) {
    const NisabDigitsCase& c = GetParam();
    ShowAndActivate();
    TypeInto(form->Text1, u"١٠٠٠"_s);
    Click(form->Command7);
    Play(c.steps);
    EXPECT_EQ(Shown(), c.messages);
    if (c.nisab.empty()) {
        EXPECT_FALSE(form->Label9->isVisible());
        return;
    }
    EXPECT_TRUE(form->Label9->isVisible());
    EXPECT_EQ(form->Label9->text(), Q(c.nisab));
    EXPECT_EQ(form->Text5->toolTip(), u"حساب زكاة المال حسب غرام الذهب =  "_s + Q(c.goldTipNumber));
    EXPECT_EQ(form->Text6->toolTip(),
              u"حساب زكاة المال حسب غرام الفضة =  "_s + Q(c.silverTipNumber));
}

const NisabDigitsCase nisabDigitsCases[] = {
    // clang-format off
    {"WesternBoth", {T(u"50"), Enter, T(u"2"), Enter}, u"1190", u"4250", u"1190", {}},
    {"ArabicIndicBoth", {T(u"٥٠"), Enter, T(u"٢"), Enter}, u"١١٩٠", u"٤٢٥٠", u"١١٩٠", {}},
    {"SilverLowerInWestern", {T(u"۵۰"), Enter, T(u"2"), Enter}, u"1190", u"۴۲۵۰", u"1190", {}},
    {"GoldLowerInArabicIndic", {T(u"٤٠"), Enter, T(u"10"), Enter}, u"٣٤٠٠", u"٣٤٠٠", u"5950", {}},
    {"EqualShowsTheSilverPrices", {T(u"٤٠"), Enter, T(u"۵٫۷۱۴۳"), Enter}, u"۳۴۰۰", u"٣٤٠٠",
     u"۳۴۰۰", {}},
    {"GoldOnlyArabicIndic", {T(u"٥٠"), Enter, Enter}, u"", u"", u"",
     {GoldOnlyShowing(u"٤٢٥٠")}},
    {"GoldOnlyWestern", {T(u"50"), Enter, Enter}, u"", u"", u"", {GoldOnlyShowing(u"4250")}},
    {"GoldOnlyNegativePersian", {PasteInto(u"Text5", u"-۵۰"), FocusOn(u"Text6"), Enter}, u"",
     u"", u"", {GoldOnlyShowing(u"-۴۲۵۰")}},
    {"SilverOnlyPersian", {Enter, T(u"۲"), Enter}, u"", u"", u"", {SilverOnlyShowing(u"۱۱۹۰")}},
    {"SilverOnlyWestern", {Enter, T(u"2"), Enter}, u"", u"", u"", {SilverOnlyShowing(u"1190")}},
    {"SilverOnlyAfterAnArabicZeroGold", {T(u"٠"), Enter, T(u"2"), Enter}, u"", u"", u"",
     {SilverOnlyShowing(u"1190")}},
    // clang-format on
};

INSTANTIATE_TEST_SUITE_P(Families, NisabDigitsTest, ::testing::ValuesIn(nisabDigitsCases),
                         CaseName);

// The nisab shown reads back as an amount: typed as the amount, it is not below itself.
class NisabReadBackTest : public ScenarioTest {};

TEST_F(NisabReadBackTest, ANisabInArabicDigitsReadsBackAsTheAmount) {
    ShowAndActivate();
    Click(form->Command7);
    Play({T(u"٥٠"), Enter, T(u"٢"), Enter});
    const QString nisab = form->Label9->text();
    ASSERT_EQ(nisab, u"١١٩٠"_s);
    Click(form->Command9);
    TypeInto(form->Text1, nisab);
    Click(form->Command7);
    Play({T(u"٥٠"), Enter, T(u"٢"), Enter});
    EXPECT_TRUE(form->Label9->isVisible());
    EXPECT_FALSE(form->Label11->isVisible()) << "an amount equal to the nisab is not below it";
}

} // namespace
} // namespace zakat::testing
