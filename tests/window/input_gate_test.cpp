// SPDX-License-Identifier: GPL-3.0-or-later
// What the input gate lets through outside the motions: a key held down presses a button once,
// with its first press, and never again by its repeats, neither on a button nor through a
// handler that presses one by code; a drop while a message box is up is refused.
#include "fixture.h"
#include "qt_private.h"

#include <QAccessible>
#include <QMimeData>
#include <QSignalSpy>
#include <QWindow>
#include <optional>

namespace zakat::testing {
namespace {

using namespace Qt::StringLiterals;

using InputGateTest = FormTest;

template <typename Case>
requires requires(const Case& c) {
    c.name;
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

struct KeyHeldDownCase {
    const char* name;
    Qt::Key key;
    // What is typed before, then where the key is held.
    const char16_t* amount;
    bool panel;
    const char16_t* gold;
    const char16_t* silver;
    const char16_t* heldOn;
    // The button its first press presses (by itself or through a handler), if any, and where the
    // focus is left.
    const char16_t* pressed;
    const char16_t* focusAfter;
};

class KeyHeldDownTest : public FormTest, public ::testing::WithParamInterface<KeyHeldDownCase> {};

TEST_P(KeyHeldDownTest, OnlyItsFirstPressActs) {
    const KeyHeldDownCase& c = GetParam();
    ShowAndActivate();
    TypeInto(form->Text1, QString::fromUtf16(c.amount));
    if (c.panel) {
        Click(form->Command7);
        TypeInto(form->Text5, QString::fromUtf16(c.gold));
        TypeInto(form->Text6, QString::fromUtf16(c.silver));
    }
    QWidget* held = Named(c.heldOn);
    held->setFocus();
    ASSERT_TRUE(held->hasFocus());

    std::vector<std::u16string> pressed;
    for (Button* button : form->findChildren<Button*>()) {
        QObject::connect(button, &Button::clicked, form.get(), [&pressed, button] {
            pressed.push_back(button->objectName().toStdU16String());
        });
    }
    const std::size_t runsBefore = pacer.runs.size();
    const QString text = c.key == Qt::Key_Space ? u" "_s : u"\r"_s;
    QWindow* window = form->windowHandle();
    // X's delay before a key repeats, then its rate, for a second and a half.
    quint64 now = 1'000'000;
    qt_private::SendKey(window, now, QEvent::KeyPress, c.key, text, false);
    now += 660;
    for (; now < 1'001'500; now += 40)
        qt_private::SendKey(window, now, QEvent::KeyPress, c.key, text, true);
    qt_private::SendKey(window, now, QEvent::KeyRelease, c.key, text, false);
    QApplication::processEvents();

    EXPECT_EQ(pressed,
              c.pressed ? std::vector<std::u16string>{c.pressed} : std::vector<std::u16string>{});
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Focused(), Named(c.focusAfter));
    EXPECT_LE(pacer.runs.size() - runsBefore, 1u);
}

const KeyHeldDownCase keyHeldDownCases[] = {
    // The boxes: Enter moves on once; a repeat that reached the next box could move on again, to
    // a button, or press one (Text6 presses Command8).
    {"EnterInTheAmount", Qt::Key_Return, u"10000", false, u"", u"", u"Text1", nullptr, u"Text2"},
    {"EnterInTheYears", Qt::Key_Return, u"10000", false, u"", u"", u"Text2", nullptr, u"Command1"},
    {"EnterInTheGoldPriceWithTheSilverEmpty", Qt::Key_Return, u"", true, u"50", u"", u"Text5",
     nullptr, u"Text6"},
    {"EnterInTheSilverPrice", Qt::Key_Return, u"", true, u"50", u"2", u"Text6", u"Command8",
     u"Text5"},
    // The buttons: the press acts once; its repeats reach the control the focus went to.
    {"EnterOnCalculate", Qt::Key_Return, u"10000", false, u"", u"", u"Command1", u"Command1",
     u"Command3"},
    {"EnterOnOpenPanel", Qt::Key_Return, u"", false, u"", u"", u"Command7", u"Command7", u"Text5"},
    {"EnterOnClosePanel", Qt::Key_Return, u"", true, u"50", u"", u"Command9", u"Command9",
     u"Command7"},
    {"EnterOnCalculateNisab", Qt::Key_Return, u"", true, u"50", u"2", u"Command8", u"Command8",
     u"Text5"},
    {"SpaceOnClosePanel", Qt::Key_Space, u"", true, u"50", u"", u"Command9", u"Command9",
     u"Command7"},
};

INSTANTIATE_TEST_SUITE_P(Keys, KeyHeldDownTest, ::testing::ValuesIn(keyHeldDownCases), CaseName);

// A press given after the key is let go is a new one, and acts.
TEST_F(InputGateTest, AFreshPressAfterAHeldOneActs) {
    ShowAndActivate();
    Click(form->Command7);
    TypeInto(form->Text5, u"50"_s);
    TypeInto(form->Text6, u"2"_s);
    QWindow* window = form->windowHandle();
    QSignalSpy calculated(form->Command8, &Button::clicked);
    quint64 now = 1'000'000;
    qt_private::SendKey(window, now, QEvent::KeyPress, Qt::Key_Return, u"\r"_s, false);
    qt_private::SendKey(window, now + 700, QEvent::KeyPress, Qt::Key_Return, u"\r"_s, true);
    qt_private::SendKey(window, now + 800, QEvent::KeyRelease, Qt::Key_Return, u"\r"_s, false);
    ASSERT_EQ(Focused(), form->Text5);
    form->Text6->setFocus();
    qt_private::SendKey(window, now + 1000, QEvent::KeyPress, Qt::Key_Return, u"\r"_s, false);
    qt_private::SendKey(window, now + 1100, QEvent::KeyRelease, Qt::Key_Return, u"\r"_s, false);
    EXPECT_EQ(calculated.count(), 2);
}

// A text dragged onto the amount box while a message box is up is refused, and the box keeps
// what it had.
TEST_F(InputGateTest, ADropWhileAMessageBoxIsUpIsRefused) {
    ShowAndActivate();
    TypeInto(form->Text1, u"7"_s);
    bool taken = true;
    messages.onShow = [&](ShownMessage&) {
        if (messages.shown.size() > 1)
            return; // the drop's own message, had it been taken
        QMimeData data;
        data.setText(u"12a"_s);
        const QPoint spot = form->Text1->mapTo(form.get(), form->Text1->rect().center());
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(spot, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form->windowHandle(), &enter);
        QDropEvent drop(spot, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form->windowHandle(), &drop);
        taken = drop.isAccepted() && drop.dropAction() != Qt::IgnoreAction;
    };
    Click(form->Command4);
    EXPECT_FALSE(taken);
    EXPECT_EQ(form->Text1->text(), u"7"_s);
    EXPECT_EQ(Shown(), std::vector<Message>{MsgAbout()});
}

// Tab and Shift+Tab into a box select its whole text, so that what is typed replaces it: the
// years box holds "1", and Tab, 7 makes 7 years, not 17. So it is in an active window, where the
// box is told it takes the focus, and in one that nothing activates, where it is not.
// Nothing activates the window: another one takes the focus back whenever it comes.
class NeverActive final : public QObject {
public:
    explicit NeverActive(QWidget& window)
        : window_(window) {
        elsewhere_.setGeometry(0, 0, 50, 50);
        elsewhere_.show();
        window_.installEventFilter(this);
    }
    ~NeverActive() override { window_.removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || event->type() != QEvent::WindowActivate)
            return false;
        elsewhere_.activateWindow();
        return true;
    }

private:
    QWidget& window_;
    QWidget elsewhere_;
};

struct TabCase {
    const char* name;
    bool active;
    bool panel;
    const char16_t* box;
    Qt::Key there; // away from the box, then back with the other key
};

class TabIntoABoxTest : public FormTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabIntoABoxTest, SelectsItsText) {
    const TabCase& c = GetParam();
    std::optional<NeverActive> inactive;
    if (!c.active)
        inactive.emplace(*form);
    form->Show();
    if (c.active)
        Activate(form.get());
    for (int i = 0; i < 5 && pacer.runs.empty(); ++i)
        QApplication::processEvents();
    ASSERT_EQ(form->isActiveWindow(), c.active);
    if (c.panel)
        Click(form->Command7);
    auto* box = Named<TextBox>(c.box);
    box->setText(u"1"_s);
    box->setFocus();
    box->deselect();
    Press(c.there);
    ASSERT_NE(Focused(), box);
    Press(c.there == Qt::Key_Tab ? Qt::Key_Backtab : Qt::Key_Tab);
    ASSERT_EQ(Focused(), box);
    TypeHere(u"7"_s);
    EXPECT_EQ(box->text(), u"7"_s);
}

const TabCase tabCases[] = {
    {"ActiveYearsByTab", true, false, u"Text2", Qt::Key_Backtab},
    {"ActiveYearsByShiftTab", true, false, u"Text2", Qt::Key_Tab},
    {"InactiveAmountByTab", false, false, u"Text1", Qt::Key_Backtab},
    {"InactiveAmountByShiftTab", false, false, u"Text1", Qt::Key_Tab},
    {"InactiveYearsByTab", false, false, u"Text2", Qt::Key_Backtab},
    {"InactiveYearsByShiftTab", false, false, u"Text2", Qt::Key_Tab},
    {"InactiveGoldByTab", false, true, u"Text5", Qt::Key_Backtab},
    {"InactiveGoldByShiftTab", false, true, u"Text5", Qt::Key_Tab},
    {"InactiveSilverByTab", false, true, u"Text6", Qt::Key_Backtab},
    {"InactiveSilverByShiftTab", false, true, u"Text6", Qt::Key_Tab},
};

INSTANTIATE_TEST_SUITE_P(Boxes, TabIntoABoxTest, ::testing::ValuesIn(tabCases), CaseName);

// A click in a box places the caret where it is given, selecting nothing.
TEST_F(InputGateTest, AClickInABoxPlacesTheCaret) {
    ShowAndActivate();
    form->Text1->setFocus();
    form->Text2->setText(u"1234"_s);
    QTest::mouseClick(form->Text2, Qt::LeftButton, Qt::NoModifier, form->Text2->rect().center());
    ASSERT_EQ(Focused(), form->Text2);
    EXPECT_FALSE(form->Text2->hasSelectedText());
    TypeHere(u"5"_s);
    EXPECT_EQ(form->Text2->text().size(), 5);
}

// A screen reader's press that the window has not yet taken when a message box opens waits until
// the handler that showed the box is done: no handler runs inside another's message box.
TEST_F(InputGateTest, AScreenReadersPressWaitsForAMessageBoxOpenedMeanwhile) {
    ShowAndActivate();
    std::vector<bool> whileAnotherWasUp;
    int up = 0;
    messages.onShow = [&](ShownMessage&) {
        whileAnotherWasUp.push_back(up > 0);
        ++up;
        // The box's own loop runs what was posted to the program meanwhile.
        QApplication::processEvents();
        --up;
    };
    QAccessibleInterface* nisabInfo = QAccessible::queryAccessibleInterface(form->Command5);
    ASSERT_NE(nisabInfo, nullptr);
    nisabInfo->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Click(form->Command4);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(Shown(), (std::vector<Message>{MsgAbout(), MsgNisabInfo()}));
    EXPECT_EQ(whileAnotherWasUp, (std::vector<bool>{false, false}));
}

// Two presses the platform gives in one millisecond, as a test's queue or a fast macro may, are
// two presses: only X gives a repeat as a release and a press at the same moment.
TEST_F(InputGateTest, TwoPressesInOneMillisecondBothAct) {
    ShowAndActivate();
    TypeInto(form->Text1, u"10000"_s);
    QWindow* window = form->windowHandle();
    for (int i = 0; i < 2; ++i) {
        qt_private::SendKey(window, 1'000'000, QEvent::KeyPress, Qt::Key_Return, u"\r"_s, false);
        qt_private::SendKey(window, 1'000'000, QEvent::KeyRelease, Qt::Key_Return, u"\r"_s, false);
    }
    EXPECT_EQ(Focused(), form->Command1);
}

} // namespace
} // namespace zakat::testing
