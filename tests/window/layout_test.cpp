// SPDX-License-Identifier: GPL-3.0-or-later
// The built window against the window as designed (designed_layout.h): each control's parent,
// place, texts, colours, font, look and state at start, then the tab order and the window
// itself. Only Qt's widget tree is read, each control found by its object name, so these checks
// hold whatever classes build the window.
#include "designed_layout.h"
#include "fixture.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace zakat::testing {
namespace {

using namespace designed;

class LayoutTest : public FormTest {
protected:
    // The top-level window under test: the one place that knows how a test reaches it.
    QWidget& TheWindow() { return *form; }

    template <typename T = QWidget> T* Named(std::string_view name) {
        return TheWindow().findChild<T*>(QString::fromLatin1(name.data(), name.size()));
    }
};

// ---- One row at a time ---------------------------------------------------------------------

class LayoutRowTest : public LayoutTest, public ::testing::WithParamInterface<Row> {
protected:
    QWidget* Widget() { return Named(GetParam().name); }
};

std::vector<Row> Where(bool (*keep)(const Row&)) {
    std::vector<Row> rows;
    std::copy_if(std::begin(Rows), std::end(Rows), std::back_inserter(rows), keep);
    return rows;
}

bool HasText(const Row& c) {
    return c.kind == K::TextBox || c.kind == K::Button || c.kind == K::Label;
}
bool IsAligned(const Row& c) {
    return c.kind == K::TextBox || c.kind == K::Label;
}
bool IsSizingLabel(const Row& c) {
    return c.flags & Sizing;
}

class LayoutEveryControl : public LayoutRowTest {};
class LayoutTextControl : public LayoutRowTest {};
class LayoutAlignedControl : public LayoutRowTest {};
class LayoutSizingLabel : public LayoutRowTest {};

TEST_P(LayoutEveryControl, StandsAtItsPlaceInItsParent) {
    const Row& c = GetParam();
    QWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    switch (c.kind) {
    case K::TextBox:
        EXPECT_NE(qobject_cast<QLineEdit*>(widget), nullptr);
        break;
    case K::Button:
        EXPECT_NE(qobject_cast<QAbstractButton*>(widget), nullptr);
        break;
    case K::Label:
        EXPECT_NE(qobject_cast<QLabel*>(widget), nullptr);
        break;
    case K::Picture:
    case K::Shape:
        break;
    }
    ASSERT_NE(widget->parentWidget(), nullptr);
    if (c.on == On::Panel) {
        EXPECT_EQ(widget->parentWidget()->objectName(), QStringLiteral("Picture1"));
        EXPECT_EQ(widget->parentWidget()->parentWidget(), &TheWindow());
    } else {
        EXPECT_EQ(widget->parentWidget(), &TheWindow());
    }
    EXPECT_EQ(widget->x(), c.x);
    EXPECT_EQ(widget->y(), c.y);
    if (!(c.flags & Sizing)) {
        EXPECT_EQ(widget->width(), c.width);
        EXPECT_EQ(widget->height(), c.height);
    }
}

TEST_P(LayoutEveryControl, HasItsTip) {
    QWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->toolTip(), Str(GetParam().tip));
}

TEST_P(LayoutEveryControl, RunsInItsDirection) {
    QWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->layoutDirection(),
              (GetParam().flags & RTL) ? Qt::RightToLeft : Qt::LeftToRight);
}

TEST_P(LayoutEveryControl, StartsShownEnabledAndFocusableAsDesigned) {
    const Row& c = GetParam();
    QWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->isHidden(), bool(c.flags & Hidden));
    EXPECT_EQ(widget->isEnabled(), !(c.flags & Disabled));
    // Labels and the shape never take the focus; boxes and buttons take it by Tab. Whether the
    // panel itself takes it is left open; the tab order below places it if it does.
    if (c.kind == K::Label || c.kind == K::Shape) {
        EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus);
    } else if (c.kind != K::Picture) {
        EXPECT_TRUE(widget->focusPolicy() & Qt::TabFocus);
    }
}

TEST_P(LayoutTextControl, ShowsItsTextToTheLastBlank) {
    const Row& c = GetParam();
    QWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    QString shown;
    if (auto* box = qobject_cast<QLineEdit*>(widget))
        shown = box->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        shown = button->text();
    else if (auto* label = qobject_cast<QLabel*>(widget))
        shown = label->text();
    else
        FAIL() << "not a box, a button or a label";
    EXPECT_EQ(shown, Str(c.text));
}

TEST_P(LayoutTextControl, HasItsColours) {
    const Row& c = GetParam();
    QWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    const QPalette palette = widget->palette();
    switch (c.kind) {
    case K::TextBox:
        EXPECT_EQ(palette.color(QPalette::Text), OnScreen(c.fore));
        EXPECT_EQ(palette.color(QPalette::Base), OnScreen(c.back));
        break;
    case K::Label:
        EXPECT_EQ(palette.color(QPalette::WindowText), OnScreen(c.fore));
        EXPECT_FALSE(widget->autoFillBackground()); // the picture behind shows through
        break;
    case K::Button:
        EXPECT_EQ(palette.color(QPalette::Button), OnScreen(c.back));
        // No button has a caption colour of its own: the captions are the classic black.
        EXPECT_EQ(palette.color(QPalette::Active, QPalette::ButtonText), OnScreen(SysText));
        break;
    case K::Picture:
    case K::Shape:
        FAIL() << "painted; see TheShapeAndThePanelPaintTheirColours";
    }
}

TEST_P(LayoutTextControl, HasItsFont) {
    const Row& c = GetParam();
    QWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    const QFont font = widget->font();
    if (c.font.design.empty()) {
        const QFont window = TheWindow().font();
        EXPECT_EQ(font.family(), window.family());
        EXPECT_EQ(font.pointSizeF(), window.pointSizeF());
        EXPECT_FALSE(font.bold());
        return;
    }
    EXPECT_EQ(font.pointSizeF(), c.font.points);
    EXPECT_TRUE(font.bold());
    // The control names an installed face and its text is set in that very face.
    EXPECT_EQ(QFontInfo(font).family(), font.family());
}

TEST_P(LayoutAlignedControl, IsAlignedAndBorderedAsDesigned) {
    const Row& c = GetParam();
    QWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    // Right-aligned means the right edge, whatever the reading direction.
    const Qt::Alignment expected =
        c.align == Align::Right ? (Qt::AlignRight | Qt::AlignAbsolute) : Qt::AlignHCenter;
    Qt::Alignment alignment;
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        alignment = box->alignment();
        EXPECT_EQ(box->isReadOnly(), bool(c.flags & ReadOnly));
        EXPECT_EQ(box->hasFrame(), !(c.flags & Flat));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        alignment = label->alignment();
    } else {
        FAIL() << "not a box or a label";
    }
    EXPECT_EQ(alignment & Qt::AlignHorizontal_Mask, expected);
}

TEST_P(LayoutSizingLabel, TakesTheSizeOfItsTextOnceSeen) {
    ShowAndActivate();
    auto* label = Named<QLabel>(GetParam().name);
    ASSERT_NE(label, nullptr);
    if (GetParam().on == On::Panel)
        Named("Picture1")->show();
    label->show();
    EXPECT_EQ(label->size(), label->sizeHint());
    EXPECT_EQ(label->pos(), QPoint(GetParam().x, GetParam().y)); // it grows from its top left
}

INSTANTIATE_TEST_SUITE_P(Layout, LayoutEveryControl, ::testing::ValuesIn(Rows), CaseName);
INSTANTIATE_TEST_SUITE_P(Layout, LayoutTextControl, ::testing::ValuesIn(Where(HasText)), CaseName);
INSTANTIATE_TEST_SUITE_P(Layout, LayoutAlignedControl, ::testing::ValuesIn(Where(IsAligned)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Layout, LayoutSizingLabel, ::testing::ValuesIn(Where(IsSizingLabel)),
                         CaseName);

// ---- Across the rows -----------------------------------------------------------------------

// Rows of one design font look alike, and controls of two design fonts look different.
TEST_F(LayoutTest, EachDesignFontIsOneFaceOfItsOwn) {
    std::map<std::u16string_view, std::set<QString>> faces;
    std::map<QString, std::set<std::u16string_view>> designs;
    for (const Row& c : Rows) {
        if (c.font.design.empty() || !HasText(c))
            continue;
        QWidget* widget = Named(c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        const QString face = QFontInfo(widget->font()).family();
        faces[c.font.design].insert(face);
        designs[face].insert(c.font.design);
    }
    for (const auto& [design, used] : faces)
        EXPECT_EQ(used.size(), 1u) << Str(design).toStdString() << " is set in several faces";
    for (const auto& [face, used] : designs) {
        std::string names;
        for (const std::u16string_view design : used)
            names += ' ' + Str(design).toStdString();
        EXPECT_EQ(used.size(), 1u) << face.toStdString() << " stands for" << names;
    }
}

TEST_F(LayoutTest, TabOrderFollowsTheTabColumn) {
    std::vector<const Row*> ordered;
    for (const Row& c : Rows)
        ordered.push_back(&c);
    std::sort(ordered.begin(), ordered.end(),
              [](const Row* a, const Row* b) { return a->tab < b->tab; });
    std::vector<std::string> expected;
    for (const Row* c : ordered) {
        QWidget* widget = Named(c->name);
        ASSERT_NE(widget, nullptr) << c->name;
        const bool takesFocus = c->kind == K::TextBox || c->kind == K::Button ||
                                (c->kind == K::Picture && (widget->focusPolicy() & Qt::TabFocus));
        if (takesFocus)
            expected.emplace_back(c->name);
    }
    // The focus chain from the window round to it again.
    std::vector<std::string> chain;
    QWidget* w = TheWindow().nextInFocusChain();
    for (int guard = 0; w != &TheWindow() && guard < 1000; ++guard) {
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
            chain.push_back(w->objectName().toStdString());
        w = w->nextInFocusChain();
    }
    // Tab goes round a ring; read it from the first control of the tab order.
    const auto first = std::find(chain.begin(), chain.end(), expected.front());
    ASSERT_NE(first, chain.end()) << expected.front() << " is not in the focus chain";
    std::rotate(chain.begin(), first, chain.end());
    EXPECT_EQ(chain, expected);
}

TEST_F(LayoutTest, TabMovesOverTheShownEnabledControlsInOrder) {
    ShowAndActivate();
    // At start Command1 is disabled and the panel hidden; labels never take the focus. So Tab
    // goes over the window's own boxes and buttons but Command1, in the order of their tab
    // positions from Text1 (tab 0), and round again.
    std::vector<const Row*> stops;
    for (const Row& c : Rows) {
        if (c.on == On::Window && (c.kind == K::TextBox || c.kind == K::Button) &&
            !(c.flags & Disabled))
            stops.push_back(&c);
    }
    std::sort(stops.begin(), stops.end(),
              [](const Row* a, const Row* b) { return a->tab < b->tab; });
    ASSERT_FALSE(stops.empty());
    std::vector<std::string> expected;
    for (const Row* c : stops)
        expected.push_back(c->name);
    expected.push_back(expected.front());
    ASSERT_EQ(expected.front(), "Text1");
    std::vector<std::string> visited;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QWidget* focused = TheWindow().focusWidget();
        ASSERT_NE(focused, nullptr);
        visited.push_back(focused->objectName().toStdString());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(LayoutTest, StartsWithTheAmountBoxFocusedAndNoMessage) {
    ShowAndActivate();
    EXPECT_EQ(TheWindow().focusWidget(), Named("Text1"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LayoutTest, WindowCaptionSizeAndFrame) {
    QWidget& w = TheWindow();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("www.velmora.example") + QString(8, u' ') +
                                   QStringLiteral("Velmora") + QString(12, u' ') +
                                   Str(u"الإصدار 2.1"));
    EXPECT_EQ(w.width(), 448); // the client area, 6720 twips
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "the user can resize the window";
    EXPECT_EQ(w.maximumWidth(), 448);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(w.layoutDirection(), Qt::RightToLeft);
    EXPECT_FALSE(w.windowIcon().isNull());
}

TEST_F(LayoutTest, ThePanelLiesAboveEveryOtherControlOfTheWindow) {
    // Qt stacks siblings in the order of their parent's children, the last on top.
    std::vector<std::string> stack;
    for (QObject* child : TheWindow().children()) {
        const std::string name = child->objectName().toStdString();
        if (child->isWidgetType() && std::any_of(std::begin(Rows), std::end(Rows),
                                                 [&](const Row& c) { return c.name == name; }))
            stack.push_back(name);
    }
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(stack.back(), "Picture1");
}

TEST_F(LayoutTest, ThePanelCoversTheWindowsControls) {
    ShowAndActivate();
    auto* open = Named<QAbstractButton>("Command7");
    ASSERT_NE(open, nullptr);
    QTest::mouseClick(open, Qt::LeftButton);
    QWidget* panel = Named("Picture1");
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->isHidden());
    EXPECT_EQ(panel->y(), 56); // all but a strip of 839 twips at the top
    // At the middle of each control of the window under the panel, the panel is what is there.
    for (const Row& c : Rows) {
        if (c.on != On::Window || c.kind == K::Picture)
            continue;
        QWidget* widget = Named(c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        if (!panel->geometry().contains(widget->geometry()))
            continue;
        QWidget* top = TheWindow().childAt(widget->geometry().center());
        EXPECT_TRUE(top == panel || panel->isAncestorOf(top)) << c.name << " shows over the panel";
    }
}

// The oval and the panel paint their colours themselves.
TEST_F(LayoutTest, TheShapeAndThePanelPaintTheirColours) {
    QWidget* shape = Named("Shape1");
    ASSERT_NE(shape, nullptr);
    QImage oval(shape->size(), QImage::Format_ARGB32);
    oval.fill(Qt::transparent);
    shape->render(&oval, QPoint(), QRegion(), {});
    const int middle = shape->height() / 2;
    for (const int x : {0, 1}) { // a red outline two pixels wide
        const QColor edge = oval.pixelColor(x, middle);
        EXPECT_GT(edge.alpha(), 128) << "x " << x;
        EXPECT_GE(edge.red(), 250) << "x " << x;
        EXPECT_LE(std::max(edge.green(), edge.blue()), 5) << "x " << x;
    }
    EXPECT_LT(oval.pixelColor(3, middle).alpha(), 64);
    EXPECT_EQ(oval.pixelColor(shape->width() / 2, middle).alpha(), 0); // an outline only

    // The panel's picture is 270 pixels high; the panel's background shows below it.
    QWidget* panel = Named("Picture1");
    ASSERT_NE(panel, nullptr);
    QImage back(panel->size(), QImage::Format_ARGB32);
    back.fill(Qt::transparent);
    panel->render(&back, QPoint(), QRegion(), {});
    EXPECT_EQ(back.pixelColor(panel->width() / 2, panel->height() - 1), QColor(0x00, 0x80, 0x80));
}

} // namespace
} // namespace zakat::testing
