// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up where nothing activates the window (an X display with no window manager): the
// window still grows from its strip. The test platform activates every window it shows, so a
// stand-in keeps that activation from the window, as such a desktop would.
#include "fixture.h"

namespace zakat::testing {
namespace {

// No window of the program hears that it was activated.
class NothingActivates final : public QObject {
public:
    int kept = 0; // activations kept from a window

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::WindowActivate)
            return false;
        ++kept;
        return true;
    }
};

class ActivationTest : public FormTest {
protected:
    NothingActivates nothingActivates;
    void SetUp() override { QApplication::instance()->installEventFilter(&nothingActivates); }
    void TearDown() override { QApplication::instance()->removeEventFilter(&nothingActivates); }
};

TEST_F(ActivationTest, TheWindowGrowsThoughNothingActivatesIt) {
    form->Show();
    for (int i = 0; i < 10 && pacer.runs.empty(); ++i)
        QApplication::processEvents();
    ASSERT_EQ(pacer.runs.size(), 1u) << "the window stayed a strip";
    EXPECT_EQ(pacer.runs[0].name, u"WindowGrow");
    EXPECT_EQ(form->HeightTwips(), 5305.0f);
    EXPECT_EQ(form->Picture1->TopTwips(), 3720.0f); // Activate ran whole
    // Once grown, it grows no more: a later activation changes nothing.
    QApplication::instance()->removeEventFilter(&nothingActivates);
    QApplication::setActiveWindow(form.get());
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(pacer.runs.size(), 1u);
}

} // namespace
} // namespace zakat::testing
