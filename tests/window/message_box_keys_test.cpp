// SPDX-License-Identifier: GPL-3.0-or-later
// A key held down when a message box opens: Enter held on an information button opens one box,
// and the key's repeats and its release leave it open; the next press closes it. The program's
// own message box, in the window, with the keys handed over as the platform hands them.
#include "fixture.h"
#include "qt_private.h"

#include <QDialog>
#include <QTimer>
#include <QWindow>

namespace zakat::testing {
namespace {

using namespace Qt::StringLiterals;

// The program's message box, counted; while a box is open, the test's keys are given to it.
class HeldKeyBoxes final : public MessageBoxShower {
public:
    void Show(QWidget* owner, const Message& message) override {
        shown.push_back(message);
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            if (shown.size() == 1 && whileOpen)
                whileOpen(*box);
            // Never left open: a box the keys did not close is closed here, and counted.
            if (box->isVisible()) {
                ++closedByTheTest;
                box->reject();
            }
        });
        real_.Show(owner, message);
    }
    std::vector<Message> shown;
    std::function<void(QDialog&)> whileOpen;
    int closedByTheTest = 0;

private:
    QtMessageBoxShower real_;
};

struct HeldKeyCase {
    const char* name;
    std::u16string_view button; // the focused button the key is held on
    Qt::Key key;
    const char* text;
    Message message; // the box it opens
    // How the platform tells the repeats: flagged presses, or (as X does when Qt cannot see the
    // next event yet) a release and a press at the same moment, neither flagged.
    bool flagged = true;
};

class HeldKeyTest : public ::testing::TestWithParam<HeldKeyCase> {
protected:
    HeldKeyBoxes boxes;
    InstantPacer pacer;
    std::unique_ptr<Form1> form = std::make_unique<Form1>(boxes, pacer, u'.');

    void SetUp() override {
        form->Show();
        Activate(form.get());
        for (int i = 0; i < 5 && pacer.runs.empty(); ++i)
            QApplication::processEvents();
    }
    void TearDown() override {
        // The exit sequence ended the program: its exit would end at once every Qt event loop
        // started after it (the message box runs its own). A run of the application's loop
        // clears it.
        if (form->Ended()) {
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        }
    }

    // The platform's clock, in milliseconds.
    quint64 now = 1'000'000;
    void Send(QWidget& window, QEvent::Type type, const HeldKeyCase& c, bool repeat) {
        qt_private::SendKey(window.windowHandle(), now, type, c.key, QString::fromUtf8(c.text),
                            repeat);
    }
};

TEST_P(HeldKeyTest, RepeatsAndReleaseLeaveTheBoxOpenTheNextPressClosesIt) {
    const HeldKeyCase& c = GetParam();
    auto* button = form->findChild<QWidget*>(Q(c.button));
    ASSERT_NE(button, nullptr);
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());

    std::vector<bool> openAfter; // after each repeat, after the release
    bool closedByTheNextPress = false;
    boxes.whileOpen = [&](QDialog& box) {
        now += 500; // the keyboard's delay before it repeats, then its rate
        for (int i = 0; i < 8; ++i, now += 33) {
            if (!c.flagged)
                Send(box, QEvent::KeyRelease, c, false);
            Send(box, QEvent::KeyPress, c, c.flagged);
            openAfter.push_back(box.isVisible());
        }
        Send(box, QEvent::KeyRelease, c, false);
        openAfter.push_back(box.isVisible());
        if (!box.isVisible())
            return;
        now += 400;
        Send(box, QEvent::KeyPress, c, false);
        closedByTheNextPress = !box.isVisible();
    };
    // The key goes down on the button and opens the box; it stays down while the box is open.
    Send(*form, QEvent::KeyPress, c, false);
    // Its release, after the next press closed the box, reaches the window.
    now += 100;
    Send(*form, QEvent::KeyRelease, c, false);

    EXPECT_EQ(boxes.shown, std::vector<Message>{c.message});
    EXPECT_EQ(openAfter, std::vector<bool>(9, true));
    EXPECT_TRUE(closedByTheNextPress);
    EXPECT_EQ(boxes.closedByTheTest, 0);
}

const HeldKeyCase heldKeyCases[] = {
    {"EnterOnAbout", u"Command4", Qt::Key_Return, "\r", MsgAbout()},
    {"EnterOnNisabInfo", u"Command5", Qt::Key_Return, "\r", MsgNisabInfo()},
    {"EnterOnWhatsNew", u"Command6", Qt::Key_Return, "\r", MsgWhatsNew()},
    {"KeypadEnterOnAbout", u"Command4", Qt::Key_Enter, "\r", MsgAbout()},
    {"EscOnTheExitReminder", u"Command4", Qt::Key_Escape, "\x1b", MsgExitReminder()},
    {"EnterOnAboutRepeatingAsReleaseAndPress", u"Command4", Qt::Key_Return, "\r", MsgAbout(),
     false},
    {"EscRepeatingAsReleaseAndPress", u"Command4", Qt::Key_Escape, "\x1b", MsgExitReminder(),
     false},
};

INSTANTIATE_TEST_SUITE_P(Keys, HeldKeyTest, ::testing::ValuesIn(heldKeyCases), CaseName);

// Enter held on "إحسب  الزكاة": its press calculates and the focus moves on to "حساب جديد". The
// key's repeats are not new presses, so the results stay on screen until Enter is pressed again.
class HeldEnterTest : public FormTest {};

TEST_F(HeldEnterTest, OnTheCalculateButtonLeavesTheResultsTheNextPressClearsThem) {
    ShowAndActivate();
    TypeInto(form->Text1, u"10000"_s);
    form->Command1->setFocus();
    QWindow* window = form->windowHandle();
    quint64 now = 1'000'000;
    qt_private::SendKey(window, now, QEvent::KeyPress, Qt::Key_Return, u"\r"_s, false);
    ASSERT_EQ(Focused(), form->Command3);
    now += 500; // the keyboard's delay before it repeats, then its rate
    for (int i = 0; i < 8; ++i, now += 33)
        qt_private::SendKey(window, now, QEvent::KeyPress, Qt::Key_Return, u"\r"_s, true);
    qt_private::SendKey(window, now, QEvent::KeyRelease, Qt::Key_Return, u"\r"_s, false);
    EXPECT_EQ(form->Text3->text(), u"250"_s);
    EXPECT_EQ(form->Text4->text(), u"9750"_s);
    EXPECT_EQ(form->Text1->text(), u"10000"_s);

    now += 400;
    qt_private::SendKey(window, now, QEvent::KeyPress, Qt::Key_Return, u"\r"_s, false);
    qt_private::SendKey(window, now + 100, QEvent::KeyRelease, Qt::Key_Return, u"\r"_s, false);
    EXPECT_TRUE(form->Text3->text().isEmpty());
    EXPECT_TRUE(form->Text1->text().isEmpty());
    EXPECT_TRUE(Shown().empty());
}

} // namespace
} // namespace zakat::testing
