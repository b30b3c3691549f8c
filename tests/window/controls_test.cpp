// SPDX-License-Identifier: GPL-3.0-or-later
// The controls on their own: synchronous events, key codes, buttons, geometry in twips and the
// message box.
#include "fixture.h"
#include "window/message_box.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>

namespace zakat::testing {
namespace {

// Drives a text box, a button, labels and a picture panel directly, without the application's
// window, and then the message box. The fixture puts one box and one button on a bare parent and
// records what they raise: the text at each change, the code of each key press and a count of
// clicks. Events are delivered synchronously, so a test acts and then reads those records at once.
// The message box tests don't use the fixture; they go through a helper that reads the box while
// it is up and then closes it.
class ControlsTest : public ::testing::Test {
protected:
    // Declared before the box and the button, so it is built first and destroyed last. The two
    // children then leave it before its own destructor would try to delete them.
    QWidget parent;
    TextBox box{&parent, {150, 150, 1500, 375}};
    Button button{&parent, {150, 900, 1500, 375}};
    std::vector<QString> changes; // the text seen by each textChanged
    // Filled before onKey runs, so it holds the code as it arrived, even when the handler then
    // sets it to 0.
    std::vector<int> keys;        // the code seen by each key press
    // What the handler of the box's key presses does with a code, after recording it.
    std::function<void(int&)> onKey = [](int&) {};
    int clicks = 0;

    void SetUp() override {
        QObject::connect(&box, &TextBox::textChanged, [this] { changes.push_back(box.text()); });
        // The lambda looks up onKey at each press, so a test may replace the handler after SetUp.
        // The code is passed on by reference, which lets a handler's change reach the filter.
        new KeyPressFilter(&box, [this](int& code) {
            keys.push_back(code);
            onKey(code);
        });
        QObject::connect(&button, &Button::clicked, [this] { ++clicks; });
        parent.show();
    }
};

TEST_F(ControlsTest, SetTextRaisesTextChangedBeforeReturningAndOnlyWhenItDiffers) {
    box.setText(QStringLiteral("12"));
    ASSERT_EQ(changes.size(), 1u); // raised inside the setter
    EXPECT_EQ(changes[0], QStringLiteral("12"));
    box.setText(QStringLiteral("12"));
    EXPECT_EQ(changes.size(), 1u);
    // Emptying is a change like the others: "12" to nothing makes the second entry.
    box.setText(QString());
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ControlsTest, TextChangedMayEmptyTheBoxFromWithinItsOwnHandler) {
    // A null receiver drops every connection of this signal, the fixture's recorder included. With
    // that one left in place, each change would be recorded twice.
    QObject::disconnect(&box, &TextBox::textChanged, nullptr, nullptr);
    // Setting the text here calls this same handler again before the outer call returns. The inner
    // call sees an empty text and stops there, so the record reads "x", then empty.
    QObject::connect(&box, &TextBox::textChanged, [this] {
        changes.push_back(box.text());
        if (box.text() == QStringLiteral("x"))
            box.setText(QString());
    });
    box.FocusSelectingAll();
    Type(&box, QStringLiteral("x"));
    EXPECT_EQ(box.text(), QString());
    EXPECT_EQ(changes, (std::vector<QString>{QStringLiteral("x"), QString()}));
}

// Text and code are held apart because they can differ: CtrlV carries the text 'v' but must be
// seen as 22.
struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    char16_t text; // 0: no text
    int code;      // -1: the handler sees no key at all
};

class KeyCodeTest : public ControlsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyCodeTest, KeyPressSeesTheCharacterCode) {
    const KeyCase& c = GetParam();
    box.FocusSelectingAll();
    const QString text = c.text ? QString(QChar(c.text)) : QString();
    // Built by hand so that a row can pair any key with any text, such as an Arabic digit with
    // Key_unknown.
    QKeyEvent press(QEvent::KeyPress, c.key, c.mods, text);
    QApplication::sendEvent(&box, &press);
    if (c.code < 0) {
        EXPECT_TRUE(keys.empty());
    } else {
        // Compares the whole list, so a code reported twice fails as well as a wrong one.
        EXPECT_EQ(keys, std::vector<int>{c.code});
    }
}

// Ctrl+V may arrive with the letter or with the control character as its text; both must give 22
// (0x16). Escape, Tab and Delete carry a text too, yet must not reach the handler, so having a
// text is not enough to count as a key press.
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

TEST_F(ControlsTest, AKeyWhoseCodeIsSetToZeroIsSwallowed) {
    onKey = [](int& code) {
        if (code == 'b')
            code = 0;
    };
    box.FocusSelectingAll();
    Type(&box, QStringLiteral("abc"));
    EXPECT_EQ(box.text(), QStringLiteral("ac"));
}

TEST_F(ControlsTest, TextFromAnInputMethodRaisesKeyPressForEachCharacter) {
    onKey = [](int& code) {
        if (code == u'x')
            code = 0;
    };
    box.FocusSelectingAll();
    // One event brings three characters at once, with no key events. The handler must still judge
    // each alone: the x is dropped and the digits on both sides of it stay.
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("١x٢"));
    QApplication::sendEvent(&box, &commit);
    EXPECT_EQ(keys, (std::vector<int>{0x0661, 'x', 0x0662}));
    EXPECT_EQ(box.text(), QString::fromUtf8("١٢"));
}

// A press by code is Qt's own: the same through the button and through QAbstractButton, and
// a disabled button ignores it as it ignores the user.
TEST_F(ControlsTest, PressByCodeRaisesClickedBeforeReturningUnlessDisabled) {
    button.click();
    EXPECT_EQ(clicks, 1);
    // click() is not virtual in Qt, so a call through the base type would bypass a function of the
    // same name in Button. Both routes have to raise the signal.
    QAbstractButton& base = button;
    base.click();
    EXPECT_EQ(clicks, 2);
    button.setEnabled(false);
    button.click();
    base.click();
    EXPECT_EQ(clicks, 2);
}

// The count runs on through the test, so each step must add exactly one click. Return and the
// keypad's Enter are different key codes in Qt and are tried separately.
TEST_F(ControlsTest, AFocusedButtonIsPressedByEnterAndBySpace) {
    button.setFocus();
    Key(&button, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    Key(&button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks, 2);
    Key(&button, Qt::Key_Space);
    EXPECT_EQ(clicks, 3);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 4);
}

TEST_F(ControlsTest, ADisabledButtonIgnoresClicksAndKeys) {
    button.setFocus();
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    Key(&button, Qt::Key_Return);
    Key(&button, Qt::Key_Space);
    EXPECT_EQ(clicks, 0);
    // The same click counts once the button is enabled again, which shows that the zero above came
    // from the disabled state and not from a click that missed.
    button.setEnabled(true);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, PositionsAreHeldInTwipsAndShownInRoundedPixels) {
    Label label(&parent, {150, 150, 1500, 240}, false);
    PictureBox panel(&parent, {-120, -2400, 6735, 4095}, Qt::black, DeferredPicture());
    panel.SetTopTwips(839);
    // The twips come back as they were set, not recomputed from the pixels: 56 pixels would give
    // 840, not 839.
    EXPECT_EQ(panel.TopTwips(), 839.0f);
    EXPECT_EQ(panel.y(), 56); // 55.93
    panel.SetTopTwips(-4091);
    EXPECT_EQ(panel.y(), -273); // -272.73
    label.SetLeftTwips(2797.5f);
    EXPECT_EQ(label.LeftTwips(), 2797.5f);
    EXPECT_EQ(label.x(), 187); // 186.5, halfway goes away from zero
    // 1500 twips at 15 to the pixel; moving the label leaves its width alone.
    EXPECT_EQ(label.width(), 100);
}

TEST_F(ControlsTest, FocusGivenByTheProgramSelectsTheText) {
    box.setText(QStringLiteral("1"));
    box.FocusSelectingAll();
    EXPECT_EQ(box.selectedText(), QStringLiteral("1"));
    Type(&box, QStringLiteral("2"));
    // The typed 2 replaces the selected 1. Without the selection both digits would remain.
    EXPECT_EQ(box.text(), QStringLiteral("2"));
}

// Every way of pasting cleans the text: the keys, the context menu, a drop.
TEST_F(ControlsTest, PastesByTheMenuAndByDropLoseWhatCannotBeSeen) {
    QApplication::clipboard()->setText(QStringLiteral("\u200F12\u200E\n"));
    box.FocusSelectingAll();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5),
                              box.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&box, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    // Paste is found by the shortcut that ends its text, since the wording before it is
    // translated.
    for (QAction* action : menu->actions()) {
        if (action->text().endsWith(
                QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText)))
            paste = action;
    }
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    EXPECT_EQ(box.text(), QStringLiteral("12"));

    // The events keep only a pointer to this, so it has to outlive both of them.
    QMimeData dropped;
    dropped.setText(QStringLiteral("\uFEFF3\u00A0"));
    const QPointF end(box.width() - 2, box.height() / 2);
    QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &enter);
    QDropEvent drop(end, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &drop);
    // The 3 may land on either side of the 12, depending on how the box lays out its text. What
    // matters is that the invisible characters around it are gone.
    EXPECT_TRUE(box.text() == QStringLiteral("123") || box.text() == QStringLiteral("312"))
        << box.text().toStdString();
}

TEST_F(ControlsTest, TheContextMenuSpeaksArabic) {
    // The caller owns the menu this returns.
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    int arabic = 0;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        EXPECT_NE(action->text(), QStringLiteral("&Undo"));
        EXPECT_NE(action->text(), QStringLiteral("Select All"));
        for (const QChar c : action->text())
            arabic += c.script() == QChar::Script_Arabic ? 1 : 0;
    }
    // One Arabic letter in the whole menu is enough here; shortcuts keep their Latin letters, so
    // not every character can be Arabic.
    EXPECT_GT(arabic, 0);
}

// The real message box, shown and read back while it is up.
struct MessageBoxContents {
    QString title, text, button;
    bool icon = false;
    Qt::Alignment alignment;
    // Starts as the opposite of what the test expects, so a direction that was never read can't
    // pass for a right one.
    Qt::LayoutDirection direction = Qt::RightToLeft;
    int buttons = 0;
    bool wraps = false;
};

// The look is queued before the box is shown, because Show returns only when the box closes. The
// box's own event loop runs the timer, which copies the contents into seen and accepts the box.
MessageBoxContents ShowAndRead(const Message& message) {
    MessageBoxContents seen;
    const QObject scope; // the look ends with this call, whether or not a box came up
    QTimer::singleShot(0, &scope, [&seen] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.direction = box->layoutDirection();
        const auto buttons = box->findChildren<QPushButton*>();
        seen.buttons = static_cast<int>(buttons.size());
        if (!buttons.empty())
            seen.button = buttons.front()->text();
        seen.icon = box->findChild<QLabel*>(QStringLiteral("Icon")) != nullptr;
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("Text"))) {
            seen.text = label->text();
            seen.alignment = label->alignment();
            seen.wraps = label->wordWrap();
        }
        // Ends the modal loop. Without it Show would go on waiting for a user.
        box->accept();
    });
    QtMessageBoxShower shower;
    shower.Show(nullptr, message);
    return seen;
}

TEST(QtMessageBox, ShowsTitleAndTextAsGivenWithOneArabicButton) {
    const Message about = MsgAbout();
    const MessageBoxContents seen = ShowAndRead(about);
    EXPECT_EQ(seen.title, Q(about.title));
    QString expected = Q(about.text);
    // The message's lines end in CR LF, the label's in LF alone.
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(seen.text, expected); // every blank kept, line breaks as LF
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(seen.button, QStringLiteral("موافق"));
    EXPECT_FALSE(seen.icon);
    EXPECT_TRUE(seen.alignment & Qt::AlignRight);
    EXPECT_EQ(seen.direction, Qt::LeftToRight);
}

TEST(QtMessageBox, IconsFollowTheStyle) {
    EXPECT_TRUE(ShowAndRead(MsgNotNumeric()).icon);
    EXPECT_TRUE(ShowAndRead(MsgYearsMissing()).icon);
    EXPECT_FALSE(ShowAndRead(MsgExitReminder()).icon);
    // Right alignment belongs to the message, not to the box: the about text has it, this one
    // doesn't.
    EXPECT_FALSE(ShowAndRead(MsgNotNumeric()).alignment & Qt::AlignRight);
}

TEST(QtMessageBox, LinesNarrowerThanTheScreenDoNotWrap) {
    EXPECT_FALSE(ShowAndRead(MsgNisabInfo()).wraps);
    EXPECT_FALSE(ShowAndRead(MsgWhatsNew()).wraps);
    // A single line of 801 characters, with one blank in the middle where it can break.
    const Message wide{QString(400, u'x').toStdU16String() + u" " +
                           QString(400, u'y').toStdU16String(),
                       u"t", MB_RIGHT};
    EXPECT_TRUE(ShowAndRead(wide).wraps);
}

TEST(QtMessageBox, MarkupIsShownAsText) {
    const Message tagged{u"<b>1</b> & 2", u"t", MB_RIGHT};
    // Tags and ampersand must reach the label unchanged; escaping them on the way would fail here.
    EXPECT_EQ(ShowAndRead(tagged).text, QStringLiteral("<b>1</b> & 2"));
}

} // namespace
} // namespace zakat::testing
