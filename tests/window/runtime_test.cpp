// SPDX-License-Identifier: GPL-3.0-or-later
// The runtime layer on its own: synchronous events, key codes, buttons, geometry in twips and
// the message box.
#include "fixture.h"
#include "window/message_box.h"

#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace zakat::testing {
namespace {

// Drives the text box and button wrappers and the message box against live Qt widgets. The fixture
// hangs handlers on a box and a button that share one parent window, and each handler records what
// it saw in the fixture's own fields. Tests then set values through the wrappers or send Qt events
// to the inner widgets, and read those fields straight afterwards, with no event loop run in
// between. The message box cases use no fixture: a helper opens the box, and a timer callback
// copies its contents and closes it.
class RuntimeTest : public ::testing::Test {
protected:
    QWidget parent;
    // The parent is declared first because members are built in order and destroyed in reverse: it
    // exists when the box and button take its address, and outlives them both.
    TextBox box{&parent, {150, 150, 1500, 375}};
    Button button{&parent, {150, 900, 1500, 375}};
    std::vector<QString> changes; // the text seen by each Change
    std::vector<int> keys;        // the code seen by each KeyPress
    int clicks = 0;

    // A test may assign its own handler afterwards, which replaces the recording one set here.
    // Showing the parent last shows the controls already created in it, so they can take focus.
    void SetUp() override {
        box.Change = [this] { changes.push_back(box.Text()); };
        box.KeyPress = [this](int& code) { keys.push_back(code); };
        button.Click = [this] { ++clicks; };
        parent.show();
    }
};

TEST_F(RuntimeTest, SettingTextRaisesChangeBeforeReturningAndOnlyWhenItDiffers) {
    box.SetText(QStringLiteral("12"));
    // Stops the test here on failure, since the next line indexes the first element.
    ASSERT_EQ(changes.size(), 1u); // raised inside the setter
    EXPECT_EQ(changes[0], QStringLiteral("12"));
    box.SetText(QStringLiteral("12"));
    EXPECT_EQ(changes.size(), 1u);
    box.SetText(QString());
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(RuntimeTest, ChangeMayEmptyTheBoxFromWithinItsOwnHandler) {
    // The handler re-enters itself once: typing "x" records "x", the inner SetText raises Change
    // again and records the empty text, and that text no longer matches, so the nesting ends.
    box.Change = [this] {
        changes.push_back(box.Text());
        if (box.Text() == QStringLiteral("x"))
            box.SetText(QString());
    };
    box.SetFocus();
    Type(box.edit(), QStringLiteral("x"));
    EXPECT_EQ(box.Text(), QString());
    EXPECT_EQ(changes, (std::vector<QString>{QStringLiteral("x"), QString()}));
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    char16_t text; // 0: no text
    int code;      // -1: no KeyPress at all
};

class KeyCodeTest : public RuntimeTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyCodeTest, KeyPressSeesTheCharacterCode) {
    const KeyCase& c = GetParam();
    box.SetFocus();
    // Zero must become an empty string, because QString(QChar(0)) would be a string of one null
    // character.
    const QString text = c.text ? QString(QChar(c.text)) : QString();
    QKeyEvent press(QEvent::KeyPress, c.key, c.mods, text);
    // sendEvent delivers before it returns, so the event can live on the stack and the recorded
    // codes can be checked at once.
    QApplication::sendEvent(box.edit(), &press);
    if (c.code < 0) {
        EXPECT_TRUE(keys.empty());
    } else {
        EXPECT_EQ(keys, std::vector<int>{c.code});
    }
}

// Ctrl+V appears twice because the event text may be the letter or the control code. Both must
// give 22: 'v' is 0x76, and its low five bits are 0x16.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCodeTest,
    ::testing::Values(KeyCase{"Digit", Qt::Key_5, Qt::NoModifier, u'5', '5'},
                      KeyCase{"ArabicIndicDigit", Qt::Key_unknown, Qt::NoModifier, u'٣', 0x0663},
                      KeyCase{"Letter", Qt::Key_A, Qt::NoModifier, u'a', 'a'},
                      KeyCase{"ShiftedLetter", Qt::Key_A, Qt::ShiftModifier, u'A', 'A'},
                      KeyCase{"Enter", Qt::Key_Return, Qt::NoModifier, u'\r', 13},
                      KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, u'\r', 13},
                      KeyCase{"Backspace", Qt::Key_Backspace, Qt::NoModifier, u'\b', 8},
                      KeyCase{"CtrlV", Qt::Key_V, Qt::ControlModifier, u'v', 22},
                      KeyCase{"CtrlVAsControlCode", Qt::Key_V, Qt::ControlModifier, 0x16, 22},
                      KeyCase{"Escape", Qt::Key_Escape, Qt::NoModifier, 0x1B, -1},
                      KeyCase{"Tab", Qt::Key_Tab, Qt::NoModifier, u'\t', -1},
                      KeyCase{"Delete", Qt::Key_Delete, Qt::NoModifier, 0x7F, -1},
                      KeyCase{"LeftArrow", Qt::Key_Left, Qt::NoModifier, 0, -1},
                      KeyCase{"ShiftAlone", Qt::Key_Shift, Qt::ShiftModifier, 0, -1}),
    CaseName);

TEST_F(RuntimeTest, AKeyWhoseCodeIsSetToZeroIsSwallowed) {
    // The code is passed by reference, so the handler can cancel a character by writing zero to
    // it.
    box.KeyPress = [](int& code) {
        if (code == 'b')
            code = 0;
    };
    box.SetFocus();
    Type(box.edit(), QStringLiteral("abc"));
    EXPECT_EQ(box.Text(), QStringLiteral("ac"));
}

TEST_F(RuntimeTest, TextFromAnInputMethodRaisesKeyPressForEachCharacter) {
    box.KeyPress = [this](int& code) {
        keys.push_back(code);
        if (code == u'x')
            code = 0;
    };
    box.SetFocus();
    QInputMethodEvent commit;
    // One commit carries three characters, so the handler must run three times, and dropping the
    // middle one must leave its neighbours in place.
    commit.setCommitString(QString::fromUtf8("١x٢"));
    QApplication::sendEvent(box.edit(), &commit);
    EXPECT_EQ(keys, (std::vector<int>{0x0661, 'x', 0x0662}));
    EXPECT_EQ(box.Text(), QString::fromUtf8("١٢"));
}

TEST_F(RuntimeTest, PressByCodeRaisesClickBeforeReturning) {
    button.Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(RuntimeTest, AFocusedButtonIsPressedByEnterAndBySpace) {
    button.SetFocus();
    Key(button.button(), Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    Key(button.button(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks, 2);
    Key(button.button(), Qt::Key_Space);
    EXPECT_EQ(clicks, 3);
    QTest::mouseClick(button.button(), Qt::LeftButton);
    EXPECT_EQ(clicks, 4);
}

TEST_F(RuntimeTest, ADisabledButtonIgnoresClicksAndKeys) {
    // Focus is given while the button is still enabled, since a disabled widget cannot take it.
    button.SetFocus();
    button.SetEnabled(false);
    QTest::mouseClick(button.button(), Qt::LeftButton);
    Key(button.button(), Qt::Key_Return);
    Key(button.button(), Qt::Key_Space);
    EXPECT_EQ(clicks, 0);
    // Clicking again once enabled shows that the handler was still attached, so the zero above
    // came from the disabled state.
    button.SetEnabled(true);
    QTest::mouseClick(button.button(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(RuntimeTest, PositionsAreHeldInTwipsAndShownInRoundedPixels) {
    // There are 15 twips to a pixel. The exact value must be kept apart from the shown one:
    // reading back 56 pixels would give 840, not 839.
    button.SetTop(839);
    EXPECT_EQ(button.Top(), 839.0f);
    EXPECT_EQ(button.widget()->y(), 56); // 55.93
    button.SetLeft(-4091);
    EXPECT_EQ(button.Left(), -4091.0f);
    EXPECT_EQ(button.widget()->x(), -273); // -272.73
    button.SetLeft(2797.5f);
    EXPECT_EQ(button.Left(), 2797.5f);
    EXPECT_EQ(button.widget()->x(), 187); // 186.5, halfway goes away from zero
}

// The real message box, shown and read back while it is up.
struct MessageBoxContents {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::Alignment alignment;
    // Starts as the opposite of what the test expects, so a direction that was never read cannot
    // pass.
    Qt::LayoutDirection direction = Qt::RightToLeft;
    int buttons = 0;
};

// The timer is queued before Show because Show holds this function until the box closes; the
// callback fires from the box's own event loop, while the local it captures by reference is still
// alive.
MessageBoxContents ShowAndRead(const Message& message) {
    MessageBoxContents seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.direction = box->layoutDirection();
        seen.buttons = static_cast<int>(box->buttons().size());
        // Qt gives the box's text label this object name; the alignment is read from the label
        // itself.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            seen.alignment = label->alignment();
        // Closing the box lets Show return, so it comes after every read.
        box->accept();
    });
    QtMessageBoxShower shower;
    shower.Show(nullptr, message);
    return seen;
}

TEST(QtMessageBox, ShowsTitleAndTextAsGivenWithOneButton) {
    const Message about = MsgAbout();
    const MessageBoxContents seen = ShowAndRead(about);
    EXPECT_EQ(seen.title, Q(about.title));
    QString expected = Q(about.text);
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(seen.text, expected); // every blank kept, line breaks as LF
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    // The text is aligned right while the layout stays left to right: the style moves the text
    // without mirroring the box.
    EXPECT_TRUE(seen.alignment & Qt::AlignRight);
    EXPECT_EQ(seen.direction, Qt::LeftToRight);
}

TEST(QtMessageBox, IconsFollowTheStyle) {
    EXPECT_EQ(ShowAndRead(MsgNotNumeric()).icon, QMessageBox::Critical);
    EXPECT_EQ(ShowAndRead(MsgYearsMissing()).icon, QMessageBox::Information);
    // The counterpart of the right-aligned case: alignment follows each message's style.
    EXPECT_FALSE(ShowAndRead(MsgNotNumeric()).alignment & Qt::AlignRight);
}

TEST(QtMessageBox, MarkupIsShownAsText) {
    // The sample holds a tag pair and a bare ampersand, and must come back character for
    // character.
    const Message tagged{u"<b>1</b> & 2", u"t", MB_RIGHT};
    EXPECT_EQ(ShowAndRead(tagged).text, QStringLiteral("<b>1</b> & 2"));
}

} // namespace
} // namespace zakat::testing
