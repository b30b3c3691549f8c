// SPDX-License-Identifier: GPL-3.0-or-later
// Placement on a screen that does not start at the desktop's origin (a second monitor, or one
// placed right of or below another): the window is centred on that screen, counted from its own
// corner. It runs on a test screen of 800 x 600 pixels whose corner is at (500, 300) (see
// CMakeLists.txt).
#include "fixture.h"

namespace zakat::testing {
namespace {

TEST(ScreenOrigin, TheWindowIsCentredHighOnItsOwnScreen) {
    RecordingMessageBox messages;
    InstantPacer pacer;
    Form1 form(messages, pacer, u'.');
    ASSERT_EQ(form.screen()->geometry(), QRect(500, 300, 800, 600))
        << "runs on a test screen of its own";
    // On the screen's own corner, the window stands 173 pixels right and 187 down (as on any
    // 800 x 600 screen: (12000 - 6810) / 2 = 2595 twips across, (9000 - 405) / 2 - 1500 =
    // 2797.5 twips down); on the desktop, that much from (500, 300).
    const QPoint expected(500 + 173, 300 + 187);
    form.Show();
    EXPECT_EQ(form.frameGeometry().topLeft(), expected);
    Activate(&form);
    for (int i = 0; i < 5 && pacer.runs.empty(); ++i)
        QApplication::processEvents();
    ASSERT_EQ(pacer.runs.size(), 1u);
    EXPECT_EQ(form.frameGeometry().topLeft(), expected);
    EXPECT_TRUE(form.screen()->geometry().contains(form.frameGeometry()));
}

} // namespace
} // namespace zakat::testing
