// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the window: chosen from the desktop's languages, Arabic unless a translation
// fits, with Qt's own texts in the same language.
#include "calc/nisab.h"
#include "fixture.h"
#include "window/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace zakat::testing {
namespace {

using namespace Qt::StringLiterals;

// The copy entry of a text box's menu as Qt's own translation into the language words it.
QString QtsCopy(const QString& language) {
    QTranslator qt;
    if (!qt.load(u"qtbase_"_s + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return u"(Qt has no translation into "_s + language + u")"_s;
    return qt.translate("QLineEdit", "&Copy");
}

QString CopyInUse() {
    return QCoreApplication::translate("QLineEdit", "&Copy");
}

struct Desktop {
    const char* name;
    QStringList languages; // as QLocale::uiLanguages() gives them, first choice first
    const char* language;  // the program's
};

class ProgramLanguageTest : public ::testing::TestWithParam<Desktop> {};

TEST_P(ProgramLanguageTest, FirstThatIsArabicOrTranslatedWins) {
    EXPECT_EQ(ProgramLanguage(GetParam().languages), QString::fromLatin1(GetParam().language));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Desktops, ProgramLanguageTest, ::testing::Values(
    Desktop{"Persian", {u"fa-IR"_s}, "fa"},
    Desktop{"PersianOfAfghanistan", {u"fa-AF"_s, u"fa"_s}, "fa"},
    Desktop{"PersianAlone", {u"fa"_s}, "fa"},
    Desktop{"Urdu", {u"ur-PK"_s}, "ur"},
    Desktop{"UrduOfIndia", {u"ur_IN"_s}, "ur"},
    Desktop{"Arabic", {u"ar-SA"_s}, "ar"},
    Desktop{"ArabicBeforePersian", {u"ar-EG"_s, u"fa-IR"_s}, "ar"},
    Desktop{"GermanThenPersian", {u"de-DE"_s, u"fa-IR"_s}, "fa"},
    Desktop{"English", {u"en-US"_s}, "ar"},
    Desktop{"TheCLocale", {u"C"_s}, "ar"},
    Desktop{"Nothing", {}, "ar"},
    Desktop{"Turkish", {u"tr-TR"_s, u"tr"_s}, "ar"}),
    CaseName);
// clang-format on

// Each test leaves the window in Arabic, as every other test expects it.
class LanguageInUseTest : public FormTest {
protected:
    void TearDown() override {
        UseLanguage(u"ar"_s);
        FormTest::TearDown();
    }
};

TEST_F(LanguageInUseTest, ArabicIsTheSourceByteForByte) {
    UseLanguage(u"ar"_s);
    EXPECT_EQ(LanguageInUse(), u"ar"_s);
    EXPECT_EQ(Tr(GoldTipLabel), u"حساب زكاة المال حسب غرام الذهب =  "_s);
    // Qt's own texts in Arabic, as before there were translations.
    EXPECT_EQ(CopyInUse(), QtsCopy(u"ar"_s));
    EXPECT_NE(CopyInUse(), u"&Copy"_s);
}

TEST_F(LanguageInUseTest, PersianTranslatesTheProgramAndQt) {
    UseLanguage(u"fa"_s);
    EXPECT_EQ(LanguageInUse(), u"fa"_s);
    EXPECT_EQ(Tr(GoldTipLabel), u"نصاب مال بر پایهٔ گرم طلا =  "_s);
    EXPECT_EQ(CopyInUse(), QtsCopy(u"fa"_s));
    EXPECT_NE(CopyInUse(), u"&Copy"_s);
}

TEST_F(LanguageInUseTest, UrduTranslatesTheProgramAndLeavesQtInItsEnglish) {
    UseLanguage(u"ur"_s);
    EXPECT_EQ(LanguageInUse(), u"ur"_s);
    EXPECT_EQ(Tr(SilverTipLabel), u"چاندی کے گرام سے مال کا نصاب =  "_s);
    EXPECT_EQ(CopyInUse(), u"&Copy"_s);
}

TEST_F(LanguageInUseTest, ALanguageWithoutATranslationIsArabic) {
    UseLanguage(u"fa"_s);
    UseLanguage(u"de"_s);
    EXPECT_EQ(LanguageInUse(), u"ar"_s);
    EXPECT_EQ(Tr(GoldTipLabel), u"حساب زكاة المال حسب غرام الذهب =  "_s);
    EXPECT_EQ(CopyInUse(), QtsCopy(u"ar"_s));
}

// The window made in Persian shows its messages and the nisab's tips in Persian, with the
// numbers in the digits they were typed in.
TEST_F(LanguageInUseTest, TheWindowSpeaksTheLanguageInUse) {
    UseLanguage(u"fa"_s);
    form.reset();
    form = std::make_unique<Form1>(messages, pacer, u'.');
    ShowAndActivate();
    form->Command4->click();
    form->Command7->click();
    form->Text5->setText(u"۵۰"_s);
    form->Command8->click();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].message.title, u"تماس با ما");
    EXPECT_EQ(messages.shown[1].message.title, u"نصاب مال فقط بر پایهٔ طلا");
    EXPECT_EQ(messages.shown[1].message.text,
              u"  نصاب فقط بر پایهٔ طلا =  ۴۲۵۰\r\n" + std::u16string(36, u' ') +
                  u"\r\nبرای نتیجهٔ دقیق، قیمت یک گرم هر دو فلز را وارد کنید.");
    form->Text6->setText(u"2"_s);
    form->Command8->click();
    EXPECT_EQ(form->Text5->toolTip(), u"نصاب مال بر پایهٔ گرم طلا =  ۴۲۵۰"_s);
    EXPECT_EQ(form->Text6->toolTip(), u"نصاب مال بر پایهٔ گرم نقره =  1190"_s);
}

} // namespace
} // namespace zakat::testing
