// SPDX-License-Identifier: GPL-3.0-or-later
// The X selection, which the middle button pastes. The offscreen platform has no selection, so
// this program runs on X, on a display of its own (see CMakeLists.txt).
#include "fixture.h"

#include <QClipboard>

namespace zakat::testing {
namespace {

class X11Selection : public FormTest {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_TRUE(QGuiApplication::clipboard()->supportsSelection());
    }

    // The box's text after the selection is pasted at its end with the middle button.
    QString MiddlePaste(TextBox* box, const QString& selected) {
        QGuiApplication::clipboard()->setText(selected, QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier,
                          QPoint(box->width() - 3, box->height() / 2));
        return box->text();
    }
};

// Text selected in a web page or a spreadsheet carries direction marks, a byte-order mark, a
// line break or a no-break space: the box takes the number without them.
TEST_F(X11Selection, AMiddleButtonPasteLosesWhatCannotBeSeen) {
    ShowAndActivate();
    form->Text1->setFocus();
    EXPECT_EQ(MiddlePaste(form->Text1, QStringLiteral("\u200F12\u200E\n")), QStringLiteral("12"));
    form->Text1->clear();
    EXPECT_EQ(MiddlePaste(form->Text1, QStringLiteral("\uFEFF3\u00A0")), QStringLiteral("3"));
    EXPECT_TRUE(messages.shown.empty());
}

// A selection that would make the text longer than a box takes is refused whole, with the
// number-too-large message, as every other paste is.
TEST_F(X11Selection, AMiddleButtonPasteTooLongIsRefusedWhole) {
    ShowAndActivate();
    form->Text1->setText(QStringLiteral("5"));
    EXPECT_EQ(MiddlePaste(form->Text1, QString(TextBox::MaxLength, u'1')), QStringLiteral("5"));
    EXPECT_EQ(Shown(), std::vector<Message>{MsgNumberTooLarge()});
}

// A read-only box takes no paste.
TEST_F(X11Selection, AResultBoxTakesNoMiddleButtonPaste) {
    ShowAndActivate();
    EXPECT_EQ(MiddlePaste(form->Text3, QStringLiteral("7")), QString());
}

} // namespace
} // namespace zakat::testing
