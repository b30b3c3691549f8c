// SPDX-License-Identifier: GPL-3.0-or-later
// Input on a real X display with no window manager, which the offscreen platform cannot show:
// the window takes the keyboard itself, so that Tab selects a box's text, and keys typed while
// the window grows arrive once it has grown, with no further event to wake the program. Each case
// runs on a display of its own (see CMakeLists.txt).
#include "fixture.h"
#include "qt_private.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QWindow>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <xcb/xcb.h>

namespace zakat::testing {
namespace {

using namespace Qt::StringLiterals;

template <typename Case>
requires requires(const Case& c) {
    c.name;
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// A client of its own on the display, typing into a window as a keyboard would: each key a press
// and a release sent to the window, with the key code the display's keyboard gives the character.
class XTypist {
public:
    XTypist()
        : connection_(xcb_connect(nullptr, nullptr)) {}
    ~XTypist() { xcb_disconnect(connection_); }
    XTypist(const XTypist&) = delete;
    XTypist& operator=(const XTypist&) = delete;

    void Type(xcb_window_t window, const char* text) {
        for (const char* c = text; *c; ++c) {
            const xcb_keycode_t code = KeyCode(static_cast<xcb_keysym_t>(*c));
            ASSERT_NE(code, 0) << "no key types " << *c;
            Send(window, XCB_KEY_PRESS, code);
            Send(window, XCB_KEY_RELEASE, code);
        }
        // Once the server has answered, it has handed the keys on to the program.
        free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

private:
    xcb_keycode_t KeyCode(xcb_keysym_t symbol) {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
            connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr);
        if (map == nullptr)
            return 0;
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map);
        xcb_keycode_t found = 0;
        for (int i = 0; i < count && found == 0; ++i) {
            if (symbols[i * map->keysyms_per_keycode] == symbol)
                found = static_cast<xcb_keycode_t>(setup->min_keycode + i);
        }
        free(map);
        return found;
    }

    void Send(xcb_window_t window, std::uint8_t type, xcb_keycode_t code) {
        xcb_key_press_event_t event{};
        event.response_type = type;
        event.detail = code;
        event.time = XCB_CURRENT_TIME;
        event.root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        event.event = window;
        event.same_screen = 1;
        xcb_send_event(connection_, 0, window,
                       type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS
                                             : XCB_EVENT_MASK_KEY_RELEASE,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(connection_);
    }

    xcb_connection_t* connection_;
};

class X11Input : public FormTest {
protected:
    void SetUp() override { ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s); }

    // Runs the program's event loop until the condition holds. Nothing else wakes it: should the
    // condition wait for an event that never comes, a watch ends the loop after a long while and
    // the test fails.
    bool RunUntil(const std::function<bool()>& done, QObject* sender) {
        QEventLoop loop;
        const auto check = [&] {
            if (done())
                loop.quit();
        };
        QObject::connect(sender, &QObject::objectNameChanged, &loop, check);
        if (auto* box = qobject_cast<QLineEdit*>(sender))
            QObject::connect(box, &QLineEdit::textChanged, &loop, check);
        std::mutex mutex;
        std::condition_variable finished;
        bool over = false;
        std::atomic<bool> woken = false;
        std::thread watch([&] {
            std::unique_lock lock(mutex);
            if (!finished.wait_for(lock, std::chrono::seconds(10), [&] { return over; })) {
                woken = true;
                QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
            }
        });
        if (!done())
            loop.exec();
        {
            const std::lock_guard lock(mutex);
            over = true;
        }
        finished.notify_one();
        watch.join();
        return !woken && done();
    }
};

// Tab, then 7, in the years box holding "1" gives 7 years: the window is active, and the box,
// told it takes the focus by Tab, selects its text.
TEST_F(X11Input, WithNoWindowManagerTheWindowTakesTheKeyboardAndTabSelects) {
    form->Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pacer.runs.empty() && form->isActiveWindow(); },
                                XServerBoundMs))
        << "active: " << form->isActiveWindow();
    EXPECT_TRUE(form->Text1->hasFocus());
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focused(), form->Text2);
    EXPECT_EQ(form->Text2->selectedText(), u"1"_s);
    TypeHere(u"7"_s);
    EXPECT_EQ(form->Text2->text(), u"7"_s);
}

// Types while a motion runs, once the program's loop has looked at the display for the last time
// before the motion ends: the keys wait, read but not taken, in the program's queue.
class TypingPacer final : public MotionPacer {
public:
    std::function<void()> whileGrowing;
    void Run(const SteppedMotion& motion, const std::function<void(float)>& apply) override {
        for (int i = 0; i < motion.steps; i += std::max(1, motion.steps / 20))
            apply(motion.first + motion.step * static_cast<float>(i));
        apply(motion.last());
        if (motion.name != u"WindowGrow" || !whileGrowing)
            return;
        const auto typing = std::exchange(whileGrowing, nullptr);
        typing();
        // The program paints and answers what is not input, leaving the keys queued, until the
        // platform has read them.
        for (int i = 0; i < 2000 && qt_private::QueuedWindowSystemEvents() == 0; ++i)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
};

TEST_F(X11Input, KeysTypedDuringTheGrowthArriveWithNoFurtherEvent) {
    // No caret blinks: its timer would wake the program as any event would.
    QApplication::setCursorFlashTime(0);
    TypingPacer typing;
    std::unique_ptr<Form1> grown = std::make_unique<Form1>(messages, typing, u'.');
    XTypist typist;
    typing.whileGrowing = [&] { typist.Type(static_cast<xcb_window_t>(grown->winId()), "123"); };
    grown->Show();
    EXPECT_TRUE(RunUntil([&] { return grown->Text1->text() == u"123"_s; }, grown->Text1))
        << "the amount box holds \"" << grown->Text1->text().toStdString() << '"';
    EXPECT_EQ(typing.whileGrowing, nullptr) << "the window never grew";
    EXPECT_TRUE(messages.shown.empty());
}

// Enter held down as Qt reads X's repeats when the next event has not come yet: a release and a
// press at the same moment, neither flagged. Its first press acts; the repeats press nothing.
struct XRepeatCase {
    const char* name;
    bool panel;
    const char16_t* heldOn;
    const char16_t* pressed; // the button its first press presses, if any
    const char16_t* focusAfter;
};

class X11Repeat : public X11Input, public ::testing::WithParamInterface<XRepeatCase> {};

TEST_P(X11Repeat, PressesNothing) {
    const XRepeatCase& c = GetParam();
    ShowAndActivate();
    TypeInto(form->Text1, u"10000"_s);
    if (c.panel) {
        Click(form->Command7);
        TypeInto(form->Text5, u"50"_s);
    }
    QWidget* held = Named(c.heldOn);
    held->setFocus();
    std::vector<std::u16string> pressed;
    for (Button* button : form->findChildren<Button*>()) {
        QObject::connect(button, &Button::clicked, form.get(), [&pressed, button] {
            pressed.push_back(button->objectName().toStdU16String());
        });
    }
    QWindow* window = form->windowHandle();
    quint64 now = 1'000'000;
    qt_private::SendKey(window, now, QEvent::KeyPress, Qt::Key_Return, u"\r"_s, false);
    for (now += 660; now < 1'001'500; now += 40) {
        qt_private::SendKey(window, now, QEvent::KeyRelease, Qt::Key_Return, u"\r"_s, false);
        qt_private::SendKey(window, now, QEvent::KeyPress, Qt::Key_Return, u"\r"_s, false);
    }
    qt_private::SendKey(window, now, QEvent::KeyRelease, Qt::Key_Return, u"\r"_s, false);
    EXPECT_EQ(pressed,
              c.pressed ? std::vector<std::u16string>{c.pressed} : std::vector<std::u16string>{});
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Focused(), Named(c.focusAfter));
}

const XRepeatCase xRepeatCases[] = {
    {"InTheYears", false, u"Text2", nullptr, u"Command1"},
    {"InTheGoldPriceWithTheSilverEmpty", true, u"Text5", nullptr, u"Text6"},
    {"OnOpenPanel", false, u"Command7", u"Command7", u"Text5"},
};

INSTANTIATE_TEST_SUITE_P(Enter, X11Repeat, ::testing::ValuesIn(xRepeatCases), CaseName);

} // namespace
} // namespace zakat::testing
