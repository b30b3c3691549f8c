// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the language of the desktop, as these tests are run (LANGUAGE=fa, LANGUAGE=ur;
// tests/window/CMakeLists.txt): every text it shows or speaks is in that language's letters, and
// its message boxes wrap no line that the Arabic ones keep whole.
#include "fixture.h"
#include "window/message_dialog.h"
#include "window/translation.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <functional>
#include <vector>

namespace zakat::testing {
namespace {

using namespace Qt::StringLiterals;

// Letters of Arabic spelling that Persian and Urdu write otherwise: Arabic yeh and kaf (Persian
// and Urdu ی and ک), teh marbuta (Urdu ۃ), and for Urdu the Arabic heh (ہ and ھ), and the
// Arabic-Indic digits (Persian and Urdu write ۰–۹). A text that still holds one is Arabic that
// was not translated.
QString ForeignLetters(const QString& language) {
    QString letters =
        u"\u064A\u0643\u0629\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669"_s;
    if (language == u"ur")
        letters += u'\u0647';
    return letters;
}

class InTheLanguage : public FormTest {
protected:
    void SetUp() override {
        if (LanguageInUse() == u"ar")
            GTEST_SKIP() << "run with LANGUAGE=fa or LANGUAGE=ur";
        ShowAndActivate();
    }

    // Every text of the window and its controls as the eye and a screen reader get them.
    void CollectWindow(const char* when) {
        Add(when, form->windowTitle());
        Add(when, form->accessibleName());
        for (QWidget* w : form->findChildren<QWidget*>()) {
            Add(when, w->accessibleName());
            Add(when, w->toolTip());
            if (auto* label = qobject_cast<QLabel*>(w))
                Add(when, label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(w))
                Add(when, button->text());
        }
    }

    void Add(const char* when, const QString& text) {
        if (!text.isEmpty())
            texts.push_back({when, text});
    }

    struct Seen {
        const char* when;
        QString text;
    };
    std::vector<Seen> texts;
};

TEST_F(InTheLanguage, EveryTextShownOrSpokenIsInItsLetters) {
    CollectWindow("at start");
    // Every message: the three information buttons, the two missing entries, a text that is
    // not a number, the partial and the whole nisab, too large a number and the reminder.
    form->Command4->click();
    form->Command5->click();
    form->Command6->click();
    form->Text2->setText(u"1"_s);
    form->Command1->setEnabled(true);
    form->Command1->click();
    form->Text1->setText(u"100"_s);
    form->Text2->setText(QString());
    form->Command1->setEnabled(true);
    form->Command1->click();
    form->Text1->setText(u"x"_s);
    form->Command7->click();
    form->Command8->click();
    form->Text5->setText(u"50"_s);
    form->Command8->click();
    form->Text5->setText(QString());
    form->Text6->setText(u"2"_s);
    form->Command8->click();
    form->Text1->setText(u"1000"_s);
    form->Text5->setText(u"50"_s);
    form->Command8->click();
    CollectWindow("with the nisab shown");
    form->Text5->setText(QString(20, u'9'));
    form->Command8->click();
    form->Command9->click();
    form->Command2->click();
    QSet<QString> shownTexts;
    for (const ShownMessage& shown : messages.shown) {
        shownTexts.insert(Q(shown.message.text));
        Add("in a message", Q(shown.message.title));
        Add("in a message", Q(shown.message.text));
    }
    EXPECT_EQ(shownTexts.size(), 11) << "a message was not reached";
    MessageDialog box(form.get(), messages.shown.front().message);
    for (QWidget* w : box.findChildren<QWidget*>()) {
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            Add("on the message box", button->text());
    }

    const QString foreign = ForeignLetters(LanguageInUse());
    for (const Seen& seen : texts) {
        for (const QChar c : seen.text) {
            if (foreign.contains(c)) {
                ADD_FAILURE() << seen.when << ": U+" << std::hex << int{c.unicode()} << " in "
                              << ::testing::PrintToString(seen.text);
                break;
            }
        }
    }
}

// A message box wraps a line only when it is wider than the screen leaves room for; translated,
// each message keeps whole every line that the Arabic keeps whole.
TEST_F(InTheLanguage, MessageBoxesWrapNoLineTheArabicKeepsWhole) {
    const MessageCatalogue arabic;
    const MessageCatalogue translated(ApplicationTranslator());
    using Pick = std::function<Message(const MessageCatalogue&)>;
    const std::vector<std::pair<const char*, Pick>> all = {
        {"AmountMissing", [](const auto& c) { return c.MsgAmountMissing(); }},
        {"YearsMissing", [](const auto& c) { return c.MsgYearsMissing(); }},
        {"NotNumeric", [](const auto& c) { return c.MsgNotNumeric(); }},
        {"GoldPriceFirst", [](const auto& c) { return c.MsgGoldPriceFirst(); }},
        {"ExitReminder", [](const auto& c) { return c.MsgExitReminder(); }},
        {"NumberTooLarge", [](const auto& c) { return c.MsgNumberTooLarge(); }},
        {"SilverOnly", [](const auto& c) { return c.MsgSilverOnly(-32768); }},
        {"GoldOnly", [](const auto& c) { return c.MsgGoldOnly(-32768); }},
        {"About", [](const auto& c) { return c.MsgAbout(); }},
        {"NisabInfo", [](const auto& c) { return c.MsgNisabInfo(); }},
        {"WhatsNew", [](const auto& c) { return c.MsgWhatsNew(); }},
    };
    const auto wraps = [this](const Message& message) {
        MessageDialog box(form.get(), message);
        return box.findChild<QLabel*>(u"Text"_s)->wordWrap();
    };
    for (const auto& [name, pick] : all) {
        const Message inLanguage = pick(translated);
        EXPECT_NE(inLanguage.text, pick(arabic).text) << name << " is not translated";
        if (!wraps(pick(arabic))) {
            EXPECT_FALSE(wraps(inLanguage)) << name << " wraps where the Arabic does not";
        }
    }
}

} // namespace
} // namespace zakat::testing
