// SPDX-License-Identifier: GPL-3.0-or-later
// The built window against its layout rows: places, parents, tab order, texts, looks and the
// state at start.
#include "fixture.h"
#include "window/fonts.h"
#include "window/layout.h"

#include <QFontInfo>
#include <QLabel>

namespace zakat::testing {
namespace {

using layout::Row;
using namespace Qt::StringLiterals;

class LayoutTest : public FormTest {};

QString Caption(const Form1& form, const Row& row) {
    Control& control = form.ControlNamed(row.name);
    if (auto* box = dynamic_cast<TextBox*>(&control))
        return box->Text();
    if (auto* button = dynamic_cast<Button*>(&control))
        return button->button()->text();
    if (auto* label = dynamic_cast<Label*>(&control))
        return label->Caption();
    return {};
}

TEST_F(LayoutTest, EveryRowIsBuiltAtItsPlaceWithItsTexts) {
    QWidget* panel = form->Picture1;
    for (const Row& row : layout::Rows()) {
        SCOPED_TRACE(Q(row.name).toStdString());
        Control& control = form->ControlNamed(row.name);
        QWidget* widget = control.widget();
        EXPECT_EQ(widget->objectName(), Q(row.name));
        EXPECT_EQ(widget->parentWidget(),
                  row.in == layout::In::Panel ? panel : static_cast<QWidget*>(form.get()));
        EXPECT_EQ(control.Left(), row.rect.left);
        EXPECT_EQ(control.Top(), row.rect.top);
        EXPECT_EQ(widget->x(), TwipsToPixels(row.rect.left));
        EXPECT_EQ(widget->y(), TwipsToPixels(row.rect.top));
        if (!(row.flags & layout::AutoSize)) {
            EXPECT_EQ(control.Width(), row.rect.width);
            EXPECT_EQ(widget->width(), TwipsToPixels(row.rect.width));
            EXPECT_EQ(widget->height(), TwipsToPixels(row.rect.height));
        }
        EXPECT_EQ(Caption(*form, row), Q(row.text));
        EXPECT_EQ(control.Visible(), !(row.flags & layout::Hidden));
        if (!row.font.family.empty()) {
            // The design font's installed stand-in, and the text is set in that very face.
            EXPECT_EQ(widget->font().family(), InstalledFamily(Q(row.font.family)));
            EXPECT_EQ(QFontInfo(widget->font()).family(), widget->font().family());
            EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), row.font.points);
            EXPECT_TRUE(widget->font().bold());
        }
        EXPECT_EQ(widget->layoutDirection() == Qt::RightToLeft,
                  bool(row.flags & layout::RightToLeft));
        if (auto* box = dynamic_cast<TextBox*>(&control)) {
            EXPECT_EQ(box->ToolTipText(), Q(row.tip));
            EXPECT_EQ(box->edit()->isReadOnly(), bool(row.flags & layout::ReadOnly));
            EXPECT_EQ(box->edit()->hasFrame(), !(row.flags & layout::Flat));
        }
        if (auto* button = dynamic_cast<Button*>(&control)) {
            EXPECT_EQ(button->Enabled(), !(row.flags & layout::Disabled));
        }
    }
}

TEST_F(LayoutTest, ColoursAndAlignmentAreThoseOfTheRows) {
    EXPECT_EQ(form->Text3->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(form->Text3->palette().color(QPalette::Text), QColor(0xC0, 0x00, 0x00));
    EXPECT_EQ(form->Text1->palette().color(QPalette::Base),
              QApplication::palette().color(QPalette::Window)); // the menu colour
    EXPECT_EQ(form->Command1->palette().color(QPalette::Button), QColor(0xC0, 0xC0, 0x00));
    EXPECT_EQ(form->Label9->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0xFF));
    // Right-aligned means the right edge, whatever the reading direction.
    EXPECT_EQ(form->Text1->alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight | Qt::AlignAbsolute);
    EXPECT_EQ(form->Text2->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(form->Label7->alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight | Qt::AlignAbsolute);
}

TEST_F(LayoutTest, TabOrderFollowsTheTabColumn) {
    const std::vector<QString> expected{u"Text1"_s,    u"Text2"_s,    u"Text3"_s,    u"Text4"_s,
                                        u"Command1"_s, u"Command2"_s, u"Command3"_s, u"Command4"_s,
                                        u"Command5"_s, u"Command6"_s, u"Command7"_s, u"Text5"_s,
                                        u"Text6"_s,    u"Command8"_s, u"Command9"_s};
    std::vector<QString> chain;
    QWidget* w = form->Text1;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        chain.push_back(w->objectName());
        do {
            w = w->nextInFocusChain();
        } while (w->focusPolicy() == Qt::NoFocus || w->objectName().isEmpty());
    }
    EXPECT_EQ(chain, expected);
    EXPECT_EQ(w, form->Text1); // and round again
}

TEST_F(LayoutTest, TabMovesOverVisibleEnabledControlsOnly) {
    ShowAndActivate();
    ASSERT_EQ(Focused(), form->Text1);
    Key(Focused(), Qt::Key_Tab);
    Key(Focused(), Qt::Key_Tab);
    Key(Focused(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), form->Text4); // read-only boxes take the focus
    Key(Focused(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), form->Command2); // Command1 is disabled
}

TEST_F(LayoutTest, StartState) {
    ShowAndActivate();
    EXPECT_EQ(Focused(), form->Text1);
    EXPECT_FALSE(form->Picture1->Visible());
    EXPECT_FALSE(form->Label9->Visible());
    EXPECT_FALSE(form->Label10->Visible());
    EXPECT_FALSE(form->Label11->Visible());
    EXPECT_FALSE(form->Command1->Enabled());
    EXPECT_EQ(form->Text2->Text(), QStringLiteral("1"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LayoutTest, WindowCaptionSizeAndFrame) {
    Window& w = *form;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("www.velmora.example") + QString(8, u' ') +
                                   QStringLiteral("Velmora") + QString(12, u' ') +
                                   QString::fromUtf8("الإصدار 2.1"));
    EXPECT_EQ(w.width(), 448);                   // 6720 twips
    EXPECT_EQ(w.minimumSize(), w.maximumSize()); // the user cannot resize it
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(w.layoutDirection(), Qt::RightToLeft);
    EXPECT_FALSE(w.windowIcon().isNull());
}

TEST_F(LayoutTest, ThePanelCoversTheWindowsControls) {
    form->Picture1->SetVisible(true);
    form->Picture1->SetTop(839);
    ShowAndActivate();
    form->Picture1->SetTop(839);
    Window& w = *form;
    // Under the middle of the amount box, the panel (or one of its controls) is what is there.
    const QPoint amountCentre = form->Text1->geometry().center();
    QWidget* top = w.childAt(amountCentre);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top == form->Picture1 || top->parentWidget() == form->Picture1);
    // Inside the panel, the price box stands above the label that describes it.
    const QPoint goldBox = form->Text5->geometry().center();
    EXPECT_EQ(form->Picture1->childAt(goldBox), form->Text5);
}

TEST_F(LayoutTest, BoxesAreNamedByTheirLabels) {
    EXPECT_EQ(form->Text1->accessibleName(), form->Label1->Caption().trimmed());
    EXPECT_EQ(form->Text4->accessibleName(), form->Label4->Caption().trimmed());
    EXPECT_EQ(form->Text5->accessibleName(), form->Label7->Caption().trimmed());
    EXPECT_EQ(form->Text6->accessibleName(), form->Label12->Caption().trimmed());
    EXPECT_EQ(form->Command9->accessibleName(), QString::fromUtf8("إغلاق"));
    EXPECT_TRUE(form->Label9->accessibleName().isEmpty());
}

} // namespace
} // namespace zakat::testing
