// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard after the nisab panel closes: however it was closed, the focus is back on the
// button that opened it, so that Enter opens it again and Tab walks on from there.
#include "scenario.h"

namespace zakat::testing {
namespace {

using namespace Qt::StringLiterals;

enum class Close { Click, Enter, Space };

struct CloseCase {
    const char* name;
    Close close;
};

class PanelCloseTest : public ScenarioTest, public ::testing::WithParamInterface<CloseCase> {
protected:
    void OpenAndClose(Close close) {
        Click(form->Command7);
        ASSERT_TRUE(form->Picture1->isVisible());
        switch (close) {
        case Close::Click:
            Click(form->Command9);
            break;
        case Close::Enter:
            form->Command9->setFocus();
            Press(Qt::Key_Return);
            break;
        case Close::Space:
            form->Command9->setFocus();
            Press(Qt::Key_Space);
            break;
        }
        ASSERT_FALSE(form->Picture1->isVisible());
    }
};

TEST_P(PanelCloseTest, TheFocusIsBackOnTheButtonThatOpenedIt) {
    ShowAndActivate();
    // Where Tab goes from the opening button before the panel was ever shown.
    form->Command7->setFocus();
    Press(Qt::Key_Tab);
    const QString afterTab = FocusName();
    ASSERT_FALSE(afterTab.isEmpty());

    OpenAndClose(GetParam().close);
    EXPECT_EQ(FocusName(), u"Command7"_s);
    EXPECT_TRUE(form->Command7->hasFocus());

    // Tab walks on from it as before.
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), afterTab);

    // Enter on it opens the panel again.
    form->Command7->setFocus();
    Press(Qt::Key_Return);
    EXPECT_TRUE(form->Picture1->isVisible());
    EXPECT_EQ(FocusName(), u"Text5"_s);
}

const CloseCase closeCases[] = {
    {"ClickOnTheExitPicture", Close::Click},
    {"EnterOnTheExitPicture", Close::Enter},
    {"SpaceOnTheExitPicture", Close::Space},
};

INSTANTIATE_TEST_SUITE_P(Ways, PanelCloseTest, ::testing::ValuesIn(closeCases), CaseName);

} // namespace
} // namespace zakat::testing
