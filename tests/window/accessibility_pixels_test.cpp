// SPDX-License-Identifier: GPL-3.0-or-later
// Screen readers and magnifiers get the places of the window, its controls and the message box in
// the window system's pixels, as AT-SPI counts them, at any scale: at a scale of 2 a control that
// stands 100 logical pixels right of its screen's corner stands 200 pixels right of it on the
// screen. Also run at scales 1.5 and 2 on a screen whose corner is not the desktop's origin (see
// CMakeLists.txt).
#include "fixture.h"
#include "window/message_box.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <cmath>

namespace zakat::testing {
namespace {

// Where the widget stands on the screen in the window system's pixels: Qt keeps the screen's
// corner and scales what lies beyond it by the window's scale.
QRect OnScreen(const QWidget& widget) {
    const double scale = widget.window()->devicePixelRatioF();
    const QPoint corner = widget.screen()->geometry().topLeft();
    const QPoint global = widget.mapToGlobal(QPoint(0, 0));
    const auto scaled = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
    return {corner.x() + scaled(global.x() - corner.x()),
            corner.y() + scaled(global.y() - corner.y()), scaled(widget.width()),
            scaled(widget.height())};
}

void ExpectWithinAPixel(const QRect& reported, const QRect& onScreen, const QString& name) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_LE(std::abs(reported.left() - onScreen.left()), 1) << ::testing::PrintToString(reported);
    EXPECT_LE(std::abs(reported.top() - onScreen.top()), 1) << ::testing::PrintToString(reported);
    EXPECT_LE(std::abs(reported.right() - onScreen.right()), 1);
    EXPECT_LE(std::abs(reported.bottom() - onScreen.bottom()), 1);
}

QRect Reported(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    EXPECT_NE(iface, nullptr);
    return iface ? iface->rect() : QRect();
}

using ScreenPixels = FormTest;

TEST_F(ScreenPixels, TheWindowAndEveryControlShown) {
    ShowAndActivate();
    ExpectWithinAPixel(Reported(form.get()), OnScreen(*form), QStringLiteral("the window"));
    int checked = 0;
    for (QWidget* control : form->findChildren<QWidget*>()) {
        if (!control->isVisible() || control->isWindow() || control->objectName().isEmpty())
            continue;
        ExpectWithinAPixel(Reported(control), OnScreen(*control), control->objectName());
        ++checked;
    }
    EXPECT_GE(checked, 16) << "the window's captions, boxes and buttons";
}

TEST_F(ScreenPixels, TheMessageBoxItsTextAndItsButton) {
    ShowAndActivate();
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ExpectWithinAPixel(Reported(box), OnScreen(*box), QStringLiteral("the box"));
        auto* text = box->findChild<QLabel*>(QStringLiteral("Text"));
        auto* ok = box->findChild<QAbstractButton*>(QStringLiteral("Ok"));
        ASSERT_NE(text, nullptr);
        ASSERT_NE(ok, nullptr);
        ExpectWithinAPixel(Reported(text), OnScreen(*text), QStringLiteral("its text"));
        ExpectWithinAPixel(Reported(ok), OnScreen(*ok), QStringLiteral("its button"));
        box->accept();
    });
    QtMessageBoxShower().Show(form.get(), MsgAbout());
}

} // namespace
} // namespace zakat::testing
