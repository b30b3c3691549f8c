// SPDX-License-Identifier: GPL-3.0-or-later
// Input given while a motion runs, queued as the platform queues a user's while the program's own
// pacer sleeps between frames (on a clock where no real time passes): it waits until the motion is
// over, then arrives in its order, each once; after the last motion the program has ended.
#include "fixture.h"
#include "qt_private.h"

#include <QAccessible>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <optional>

namespace zakat::testing {
namespace {

using namespace std::chrono_literals;

template <typename Case>
requires requires(const Case& c) {
    c.name;
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

std::string Utf8(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

// No real time passes: a sleep moves the time on to its end and, in between, lets the test
// give input. Painting is the program's own, so input stays queued as it would on the screen.
class InputClock final : public PacerClock {
public:
    TimePoint Now() override {
        // No time passes while a pacer reads the clock: one that reads it again and again
        // without sleeping would wait for ever. Past a few reads in a row each moves the time
        // on by a frame, and the test fails.
        if (++readsSinceSleep_ > 16) {
            now_ += FrameInterval();
            spun = true;
        }
        return now_;
    }
    void SleepUntil(TimePoint t) override {
        readsSinceSleep_ = 0;
        now_ = std::max(now_, t);
        if (whileAsleep)
            whileAsleep();
    }
    void Flush() override { screen_.Flush(); }
    Duration FrameInterval() override { return 16'666'666ns; }

    std::function<void()> whileAsleep;
    bool spun = false;

private:
    TimePoint now_ = TimePoint{} + 1h;
    int readsSinceSleep_ = 0;
    ScreenClock screen_;
};

// Writes the beginning and the end of every motion into the log, and runs the test's input at
// a sleep of the motion it waits for (the third, unless told).
class LoggingPacer final : public MotionPacer {
public:
    LoggingPacer(InputClock& clock, std::vector<std::string>& log)
        : clock_(clock)
        , log_(log) {
        clock_.whileAsleep = [this] { Sleeping(); };
    }

    std::u16string inputDuring; // the motion to give the input in
    int inputAtSleep = 3;
    std::function<void()> input;

    void Run(const SteppedMotion& motion, const std::function<void(float)>& apply) override {
        running_.emplace_back(motion.name);
        sleeps_.push_back(0);
        log_.push_back("begin " + Utf8(motion.name));
        real_.Run(motion, apply);
        log_.push_back("end " + Utf8(motion.name));
        running_.pop_back();
        sleeps_.pop_back();
    }

private:
    void Sleeping() {
        if (running_.empty() || running_.back() != inputDuring ||
            ++sleeps_.back() != inputAtSleep || !input)
            return;
        const auto give = std::move(input);
        input = nullptr;
        give();
    }

    InputClock& clock_;
    RealTimePacer real_{clock_};
    std::vector<std::string>& log_;
    std::vector<std::u16string> running_;
    std::vector<int> sleeps_;
};

// Logs the key presses and mouse presses that reach a control, by the control's name.
class InputLog final : public QObject {
public:
    explicit InputLog(std::vector<std::string>& log)
        : log_(log) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->isInputEvent())
            lastStamp = std::max(lastStamp, static_cast<QInputEvent*>(event)->timestamp());
        if (!watched->isWidgetType())
            return false;
        const std::string name = watched->objectName().toStdString();
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(event)->text();
            if (!text.isEmpty() && text.front().isPrint())
                log_.push_back("key " + text.toStdString() + " " + name);
        } else if (event->type() == QEvent::MouseButtonPress ||
                   event->type() == QEvent::MouseButtonDblClick) {
            // A click on the spot of another test's click a moment before is the second press
            // of a double click.
            log_.push_back("press " + name);
        } else if (logsPointer && event->type() == QEvent::Wheel) {
            log_.push_back("wheel " + name);
        } else if (logsPointer && event->type() == QEvent::MouseMove) {
            log_.push_back("move " + name);
        }
        return false;
    }

public:
    quint64 lastStamp = 0;    // the platform's time of the latest input, in milliseconds
    bool logsPointer = false; // the wheel and the pointer's moves too

private:
    std::vector<std::string>& log_;
};

// How far the user goes before the motion that the input comes in.
enum class Path {
    Start,     // the window opens and grows: WindowGrow
    OpenPanel, // Command7: PanelSlideIn
    NoZakat,   // an amount of 1000, the panel, gold 50 and silver 2, Enter: NoZakatSlide
    Leave,     // Command2: WindowShrink, and the program ends
};

enum class Input {
    Digits,
    ClickCommand5,
    ClickCommand7,
    ClickCommand9,
    CloseBox,
    CloseByCode,
    Esc
};

struct InputCase {
    const char* name;
    Path path;
    const char16_t* motion;
    Input input;
    // What the log holds from the motion's end on.
    std::vector<std::string> after;
};

void PrintTo(const InputCase& c, std::ostream* out) {
    *out << c.name;
}

const std::vector<std::string> ExitSequence = {"message ExitReminder", "begin WindowShrink",
                                               "end WindowShrink"};

class MotionInput : public ::testing::Test {
protected:
    std::vector<std::string> log;
    InputClock clock;
    LoggingPacer pacer{clock, log};
    RecordingMessageBox messages;
    InputLog inputLog{log};
    std::unique_ptr<Form1> form = std::make_unique<Form1>(messages, pacer, u'.');

    void SetUp() override {
        qApp->installEventFilter(&inputLog);
        messages.onShow = [this](ShownMessage& shown) {
            const Message& m = shown.message;
            log.push_back(m == MsgExitReminder() ? "message ExitReminder"
                          : m == MsgNisabInfo()  ? "message NisabInfo"
                                                 : "message " + Utf8(m.title));
        };
    }
    void TearDown() override { qApp->removeEventFilter(&inputLog); }

    // What the test needs of the form: its window, a control by name, the text of a box.
    QWidget& Window() { return *form; }
    bool Ended() { return form->Ended(); }
    QWidget* Control(const char* name) {
        auto* control = Window().findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QString TextOf(const char* box) { return qobject_cast<QLineEdit*>(Control(box))->text(); }
    void Show() {
        form->Show();
        Activate(&Window());
    }

    // Hands every queued event to the program, as its event loop would.
    void Deliver() {
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents(QEventLoop::AllEvents);
    }

    // Input as the platform queues it for the window.
    void QueueKey(Qt::Key key, const QString& text) {
        qt_private::QueueKey(Window().windowHandle(), key, text);
    }
    void QueueText(const QString& digits) {
        for (QChar c : digits)
            QueueKey(static_cast<Qt::Key>(Qt::Key_0 + (c.unicode() - u'0')), QString(c));
    }
    void QueueEnter() { QueueKey(Qt::Key_Return, QStringLiteral("\r")); }
    void QueueClick(const char* name) {
        QWidget* target = Control(name);
        const QPointF local = target->mapTo(&Window(), target->rect().center());
        qt_private::QueueLeftClick(Window().windowHandle(), local, Window().mapToGlobal(local));
    }

    // The centre of a control as it stands now, in the window: where the user aims.
    QPointF SpotOf(const char* name) {
        QWidget* target = Control(name);
        return target->mapTo(&Window(), target->rect().center());
    }
    void QueueClickAt(QPointF spot, quint64 pressedAtMs) {
        qt_private::QueueLeftClick(Window().windowHandle(), spot, Window().mapToGlobal(spot),
                                   pressedAtMs);
    }

    void Give(Input input) {
        switch (input) {
        case Input::Digits:
            return QueueText(QStringLiteral("123"));
        case Input::ClickCommand5:
            return QueueClick("Command5");
        case Input::ClickCommand7:
            return QueueClick("Command7");
        case Input::ClickCommand9:
            return QueueClick("Command9");
        case Input::CloseBox:
            qt_private::QueueClose(Window().windowHandle());
            return;
        case Input::CloseByCode:
            Window().close();
            return;
        case Input::Esc:
            return QueueKey(Qt::Key_Escape, QStringLiteral("\x1b"));
        }
    }

    // The user's path, one queued step at a time, each handed over before the next.
    void Walk(Path path) {
        Show();
        Deliver();
        switch (path) {
        case Path::Start:
            return;
        case Path::OpenPanel:
            QueueClick("Command7");
            return Deliver();
        case Path::NoZakat:
            QueueText(QStringLiteral("1000"));
            Deliver();
            QueueClick("Command7");
            Deliver();
            QueueText(QStringLiteral("50"));
            QueueEnter();
            QueueText(QStringLiteral("2"));
            QueueEnter();
            return Deliver();
        case Path::Leave:
            QueueClick("Command2");
            return Deliver();
        }
    }
};

class MotionInputTest : public MotionInput, public ::testing::WithParamInterface<InputCase> {};

TEST_P(MotionInputTest, WaitsForTheMotionThenArrivesOnce) {
    const InputCase& c = GetParam();
    pacer.inputDuring = c.motion;
    pacer.input = [&] { Give(c.input); };
    Walk(c.path);
    ASSERT_EQ(pacer.input, nullptr) << "the motion never ran, or was too short";
    EXPECT_FALSE(clock.spun) << "the pacer read the clock again and again without sleeping";

    const std::string begin = "begin " + Utf8(c.motion);
    const auto started = std::find(log.begin(), log.end(), begin);
    ASSERT_NE(started, log.end());
    ASSERT_NE(started + 1, log.end());
    // Nothing reached the program while the motion ran: no key, no click, no message, no
    // other motion.
    EXPECT_EQ(*(started + 1), "end " + Utf8(c.motion));
    EXPECT_EQ(std::vector<std::string>(started + 2, log.end()), c.after);

    const bool leaves = c.path == Path::Leave || c.after == ExitSequence;
    EXPECT_EQ(Ended(), leaves);
    EXPECT_EQ(std::count(log.begin(), log.end(), "message ExitReminder"), leaves ? 1 : 0);
}

const InputCase InputCases[] = {
    {"DigitsDuringWindowGrow",
     Path::Start,
     u"WindowGrow",
     Input::Digits,
     {"key 1 Text1", "key 2 Text1", "key 3 Text1"}},
    {"DigitsDuringPanelSlideIn",
     Path::OpenPanel,
     u"PanelSlideIn",
     Input::Digits,
     {"key 1 Text5", "key 2 Text5", "key 3 Text5"}},
    {"DigitsDuringNoZakatSlide",
     Path::NoZakat,
     u"NoZakatSlide",
     Input::Digits,
     {"key 1 Text5", "key 2 Text5", "key 3 Text5"}},
    {"ClickOnCommand5DuringWindowGrow",
     Path::Start,
     u"WindowGrow",
     Input::ClickCommand5,
     {"press Command5", "message NisabInfo"}},
    {"ClickOnCommand7DuringWindowGrow",
     Path::Start,
     u"WindowGrow",
     Input::ClickCommand7,
     {"press Command7", "begin PanelSlideIn", "end PanelSlideIn"}},
    {"ClickOnCommand9DuringNoZakatSlide",
     Path::NoZakat,
     u"NoZakatSlide",
     Input::ClickCommand9,
     {"press Command9", "begin PanelSlideOut", "end PanelSlideOut"}},
    {"CloseBoxDuringWindowGrow", Path::Start, u"WindowGrow", Input::CloseBox, ExitSequence},
    {"CloseBoxDuringPanelSlideIn", Path::OpenPanel, u"PanelSlideIn", Input::CloseBox, ExitSequence},
    {"CloseByCodeDuringWindowGrow", Path::Start, u"WindowGrow", Input::CloseByCode, ExitSequence},
    {"CloseByCodeDuringPanelSlideIn", Path::OpenPanel, u"PanelSlideIn", Input::CloseByCode,
     ExitSequence},
    {"EscDuringNoZakatSlide", Path::NoZakat, u"NoZakatSlide", Input::Esc, ExitSequence},
    // The program ends with the last motion: what came meanwhile reaches nothing.
    {"DigitsDuringWindowShrink", Path::Leave, u"WindowShrink", Input::Digits, {}},
    {"CloseBoxDuringWindowShrink", Path::Leave, u"WindowShrink", Input::CloseBox, {}},
    {"CloseByCodeDuringWindowShrink", Path::Leave, u"WindowShrink", Input::CloseByCode, {}},
};

INSTANTIATE_TEST_SUITE_P(Motions, MotionInputTest, ::testing::ValuesIn(InputCases), CaseName);

// The digits typed while the panel slides in are in the box that has the focus after it, once
// each, and nowhere else.
TEST_F(MotionInput, DigitsTypedDuringTheSlideInLandInTheNisabBox) {
    pacer.inputDuring = u"PanelSlideIn";
    pacer.input = [&] { QueueText(QStringLiteral("123")); };
    Walk(Path::OpenPanel);
    EXPECT_EQ(TextOf("Text5"), QStringLiteral("123"));
    EXPECT_EQ(TextOf("Text1"), QString());
    EXPECT_EQ(TextOf("Text6"), QString());
}

// Two clicks on the panel's exit picture: the first slides the panel away, the second comes while
// it slides. What is under that spot once the panel has gone is the window's own exit button, with
// the same picture; but the user aimed at the panel's, which the motion took away, so the second
// click reaches nothing: the panel closes and the program goes on.
struct SecondClickCase {
    const char* name;
    int msApart; // between the two presses
};

class SecondClickTest : public MotionInput,
                        public ::testing::WithParamInterface<SecondClickCase> {};

TEST_P(SecondClickTest, ClosesThePanelAndNothingElse) {
    Walk(Path::OpenPanel);
    const QPointF spot = SpotOf("Command9");
    ASSERT_TRUE(
        Control("Command2")
            ->geometry()
            .contains(Control("Command2")->parentWidget()->mapFrom(&Window(), spot.toPoint())))
        << "the window's exit button stands under the panel's";
    const quint64 first = inputLog.lastStamp + 1000;
    pacer.inputDuring = u"PanelSlideOut";
    pacer.input = [&] { QueueClickAt(spot, first + static_cast<quint64>(GetParam().msApart)); };
    QueueClickAt(spot, first);
    Deliver();
    ASSERT_EQ(pacer.input, nullptr) << "the second click did not come during the slide";

    const auto ended = std::find(log.begin(), log.end(), "end PanelSlideOut") - log.begin();
    ASSERT_LT(ended, std::ssize(log));
    EXPECT_EQ(std::vector<std::string>(log.begin() + ended + 1, log.end()),
              std::vector<std::string>{});
    EXPECT_FALSE(Ended());
    EXPECT_EQ(std::count(log.begin(), log.end(), "message ExitReminder"), 0);
    EXPECT_FALSE(Control("Picture1")->isVisible());
    EXPECT_EQ(Window().focusWidget(), Control("Command7"));

    // A click the user gives afterwards reaches what is there now.
    QueueClickAt(spot, first + 5000);
    Deliver();
    ASSERT_GE(std::ssize(log), ended + 3);
    EXPECT_EQ(std::vector<std::string>(log.begin() + ended + 1, log.begin() + ended + 3),
              (std::vector<std::string>{"press Command2", "message ExitReminder"}));
    EXPECT_TRUE(Ended());
}

const SecondClickCase secondClickCases[] = {
    {"DoubleClick", 150},
    {"QuickClicks", 300},
    {"ClicksHalfASecondApart", 500},
};

INSTANTIATE_TEST_SUITE_P(ExitPicture, SecondClickTest, ::testing::ValuesIn(secondClickCases),
                         CaseName);

// A click on a spot the panel slides over reaches nothing, and the keys typed around it arrive in
// their order where the focus is after the motion.
TEST_F(MotionInput, AClickOnASpotThePanelCoveredIsDroppedAndTheKeysGoOn) {
    Walk(Path::Start);
    const QPointF spot = SpotOf("Command5");
    pacer.inputDuring = u"PanelSlideIn";
    pacer.input = [&] {
        QueueText(QStringLiteral("12"));
        QueueClickAt(spot, inputLog.lastStamp + 1000);
        QueueText(QStringLiteral("3"));
    };
    QueueClick("Command7");
    Deliver();
    ASSERT_EQ(pacer.input, nullptr);
    const auto ended = std::find(log.begin(), log.end(), "end PanelSlideIn");
    ASSERT_NE(ended, log.end());
    EXPECT_EQ(std::vector<std::string>(ended + 1, log.end()),
              (std::vector<std::string>{"key 1 Text5", "key 2 Text5", "key 3 Text5"}));
    EXPECT_EQ(TextOf("Text5"), QStringLiteral("123"));
    EXPECT_TRUE(messages.shown.empty());
}

// Counts the paint events a widget receives.
class PaintCount final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The program's wait between two frames paints nothing: a change asked for meanwhile is painted
// by the frame that follows, once.
TEST_F(MotionInput, TheWaitBetweenFramesLeavesThePaintingToTheNextFrame) {
    Show();
    Deliver();
    QWidget* box = Control("Text3");
    PaintCount count;
    box->installEventFilter(&count);
    box->update();
    ScreenClock screen;
    screen.SleepUntil(screen.Now());
    EXPECT_EQ(count.paints, 0) << "painted while waiting for the frame";
    screen.Flush();
    EXPECT_EQ(count.paints, 1);
    box->removeEventFilter(&count);
}

// A second press given while the motion that the first one started runs: Enter Enter or Space
// Space in quick succession. The second one was made on the control the first one pressed; the
// motion takes the focus elsewhere, so it presses nothing: each double press acts once.
enum class Before {
    PanelOpenPriceTyped, // the panel open, "50" in the gold box
    WindowGrown,         // the window grown, nothing typed
    NoZakatPrices,       // amount 1000, gold 50, silver 2, typed in the open panel
};

struct DoublePressCase {
    const char* name;
    Before before;
    const char* focus; // where the first press is given
    Qt::Key key;
    const char16_t* motion; // the one the first press starts
    const char* focusAfter;
};

class DoublePressTest : public MotionInput, public ::testing::WithParamInterface<DoublePressCase> {
protected:
    QString KeyText(Qt::Key key) {
        return key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    }
};

TEST_P(DoublePressTest, ActsOnce) {
    const DoublePressCase& c = GetParam();
    switch (c.before) {
    case Before::PanelOpenPriceTyped:
        Walk(Path::OpenPanel);
        QueueText(QStringLiteral("50"));
        Deliver();
        break;
    case Before::WindowGrown:
        Walk(Path::Start);
        break;
    case Before::NoZakatPrices:
        // As the NoZakat path, but the last Enter is the test's own.
        Walk(Path::Start);
        QueueText(QStringLiteral("1000"));
        Deliver();
        QueueClick("Command7");
        Deliver();
        QueueText(QStringLiteral("50"));
        QueueEnter();
        QueueText(QStringLiteral("2"));
        Deliver();
        break;
    }
    Control(c.focus)->setFocus();
    ASSERT_EQ(Window().focusWidget(), Control(c.focus));
    const std::size_t logged = log.size();
    pacer.inputDuring = c.motion;
    pacer.input = [&] { QueueKey(c.key, KeyText(c.key)); };
    QueueKey(c.key, KeyText(c.key));
    Deliver();
    ASSERT_EQ(pacer.input, nullptr) << "the second press did not come during the motion";

    const std::string end = "end " + Utf8(c.motion);
    const auto ended = std::find(log.begin() + static_cast<std::ptrdiff_t>(logged), log.end(), end);
    ASSERT_NE(ended, log.end());
    EXPECT_EQ(std::vector<std::string>(ended + 1, log.end()), std::vector<std::string>{});
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Window().focusWidget(), Control(c.focusAfter));
    EXPECT_FALSE(Ended());
}

const DoublePressCase doublePressCases[] = {
    // The panel's close button: the second press would reach "حساب النِصاب" and open it again.
    {"EnterEnterOnCommand9", Before::PanelOpenPriceTyped, "Command9", Qt::Key_Return,
     u"PanelSlideOut", "Command7"},
    {"SpaceSpaceOnCommand9", Before::PanelOpenPriceTyped, "Command9", Qt::Key_Space,
     u"PanelSlideOut", "Command7"},
    // "حساب النِصاب": the second Space would type a blank into the gold box.
    {"SpaceSpaceOnCommand7", Before::WindowGrown, "Command7", Qt::Key_Space, u"PanelSlideIn",
     "Text5"},
    {"EnterEnterOnCommand7", Before::WindowGrown, "Command7", Qt::Key_Return, u"PanelSlideIn",
     "Text5"},
    // The silver box: Enter calculates, the note slides in, the focus is in the gold box.
    {"EnterEnterInText6", Before::NoZakatPrices, "Text6", Qt::Key_Return, u"NoZakatSlide", "Text5"},
};

INSTANTIATE_TEST_SUITE_P(Keys, DoublePressTest, ::testing::ValuesIn(doublePressCases), CaseName);

// Typing during a motion still goes where the focus is after it, the second press's neighbours
// included: a digit typed after the second Enter lands in the box the design focuses.
TEST_F(MotionInput, KeysTypedAfterADroppedPressStillArrive) {
    Walk(Path::Start);
    Control("Command7")->setFocus();
    pacer.inputDuring = u"PanelSlideIn";
    pacer.input = [&] {
        QueueEnter();
        QueueText(QStringLiteral("7"));
    };
    QueueEnter();
    Deliver();
    ASSERT_EQ(pacer.input, nullptr);
    EXPECT_EQ(TextOf("Text5"), QStringLiteral("7"));
    EXPECT_EQ(Window().focusWidget(), Control("Text5"));
}

// A text dragged from another program and dropped while a motion runs is refused: the source is
// told, keeps its text, and nothing in the window changes. "12a" is no number: taken, it would
// bring up a message in the middle of the motion.
struct DropCase {
    const char* name;
    Path path;
    const char16_t* motion;
    int atSleep; // late enough that the box stands in the window
    const char* onto;
};

class DropDuringMotionTest : public MotionInput, public ::testing::WithParamInterface<DropCase> {
protected:
    // A drag entering the window, moving to the spot and dropping, as the platform gives it;
    // whether the drop was taken.
    bool DropAt(QPointF spot, const QString& text) {
        QMimeData data;
        data.setText(text);
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QWindow* window = Window().windowHandle();
        QDragEnterEvent enter(spot.toPoint(), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        QDragMoveEvent move(spot.toPoint(), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
        QDropEvent drop(spot, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &drop);
        return drop.isAccepted() && drop.dropAction() != Qt::IgnoreAction;
    }
};

TEST_P(DropDuringMotionTest, IsRefused) {
    const DropCase& c = GetParam();
    std::optional<bool> taken;
    pacer.inputDuring = c.motion;
    pacer.inputAtSleep = c.atSleep;
    pacer.input = [&] {
        ASSERT_TRUE(Window().rect().contains(SpotOf(c.onto).toPoint()));
        taken = DropAt(SpotOf(c.onto), QStringLiteral("12a"));
    };
    Walk(c.path);
    ASSERT_TRUE(taken.has_value()) << "the motion never ran";
    EXPECT_FALSE(*taken);
    EXPECT_EQ(TextOf(c.onto), QString());
    EXPECT_TRUE(messages.shown.empty());

    // Once the window is free, a drop is taken as ever.
    EXPECT_TRUE(DropAt(SpotOf(c.onto), QStringLiteral("12")));
    EXPECT_EQ(TextOf(c.onto), QStringLiteral("12"));
}

const DropCase dropCases[] = {
    // Two thirds of the way, the window 214 pixels of its 329 high.
    {"OnTheAmountDuringWindowGrow", Path::Start, u"WindowGrow", 60, "Text1"},
    {"OnTheGoldPriceDuringPanelSlideIn", Path::OpenPanel, u"PanelSlideIn", 3, "Text5"},
};

INSTANTIATE_TEST_SUITE_P(Drops, DropDuringMotionTest, ::testing::ValuesIn(dropCases), CaseName);

// An input method's commit during the growth is typing: it waits, then lands in the amount box.
TEST_F(MotionInput, AnInputMethodCommitWaitsForTheMotion) {
    QString duringMotion = QStringLiteral("unread");
    pacer.inputDuring = u"WindowGrow";
    pacer.input = [&] {
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("12"));
        QCoreApplication::sendEvent(Control("Text1"), &commit);
        duringMotion = TextOf("Text1");
    };
    Walk(Path::Start);
    EXPECT_EQ(duringMotion, QString());
    EXPECT_EQ(TextOf("Text1"), QStringLiteral("12"));
}

// A screen reader's press is held in the same queue as the keys: given between two keys during
// the growth, it comes after the first and before the second.
TEST_F(MotionInput, AScreenReadersPressWaitsInTheQueueWithTheKeys) {
    QString typedWhenShown = QStringLiteral("never shown");
    messages.onShow = [&, log = messages.onShow](ShownMessage& shown) {
        log(shown);
        typedWhenShown = TextOf("Text1");
    };
    pacer.inputDuring = u"WindowGrow";
    pacer.input = [&] {
        QueueText(QStringLiteral("12"));
        QAccessibleInterface* about = QAccessible::queryAccessibleInterface(Control("Command4"));
        ASSERT_NE(about, nullptr);
        ASSERT_NE(about->actionInterface(), nullptr);
        about->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QueueText(QStringLiteral("3"));
    };
    Walk(Path::Start);
    ASSERT_EQ(pacer.input, nullptr);
    EXPECT_EQ(typedWhenShown, QStringLiteral("12"));
    EXPECT_EQ(TextOf("Text1"), QStringLiteral("123"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].message, MsgAbout());
}

// The wheel waits with the rest, and goes on only where the motion swept nothing: over the panel's
// path it reaches nothing; above it, by the caption that lets the pointer through, the window
// that stood there all along. (A move with no button down reaches no control of ours: none
// tracks the pointer.)
TEST_F(MotionInput, TheWheelReachesOnlyWhatStoodThereAllAlong) {
    Walk(Path::Start);
    const QPointF above = SpotOf("Label6");
    const QPointF swept = SpotOf("Command5");
    inputLog.logsPointer = true;
    pacer.inputDuring = u"PanelSlideIn";
    pacer.input = [&] {
        QWindow* window = Window().windowHandle();
        qt_private::QueueWheel(window, swept, Window().mapToGlobal(swept));
        qt_private::QueueMove(window, swept, Window().mapToGlobal(swept));
        qt_private::QueueWheel(window, above, Window().mapToGlobal(above));
        qt_private::QueueMove(window, above, Window().mapToGlobal(above));
    };
    QueueClick("Command7");
    Deliver();
    ASSERT_EQ(pacer.input, nullptr);
    const auto ended = std::find(log.begin(), log.end(), "end PanelSlideIn");
    ASSERT_NE(ended, log.end());
    EXPECT_EQ(std::vector<std::string>(ended + 1, log.end()),
              (std::vector<std::string>{"wheel Form1"}));
}

} // namespace
} // namespace zakat::testing
