// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen whose corner is not the desktop's origin (800 x 600 at (500, 300), see
// CMakeLists.txt), the window is placed counted from that screen's corner.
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
