// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption whole: each label of the window and of the nisab panel, drawn alone, keeps the ink
// of its text inside its own box, off the window's edges and out from under the text boxes and
// buttons, which stand above the labels. And the narrowing that makes a caption fit its room.
#include "fixture.h"
#include "window/fonts.h"
#include "window/platform/font_substitutes.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <cmath>
#include <string>
#include <vector>

namespace zakat::testing {
namespace {

using namespace Qt::StringLiterals;

// A place from the window's design, in twips, relative to the window or the panel.
struct Twips {
    int left, top, width, height;
    QRect Pixels() const {
        const auto px = [](int twips) { return static_cast<int>(std::lround(twips / 15.0)); };
        return {px(left), px(top), px(width), px(height)};
    }
};

// The boxes and buttons of the design that stand beside the labels.
constexpr Twips Text1{360, 1320, 1935, 375};
constexpr Twips Text2{1680, 1800, 615, 375};
constexpr Twips Text3{360, 2280, 1935, 375};
constexpr Twips Text4{360, 2760, 1935, 375};
constexpr Twips Command3{4200, 1200, 975, 375};
constexpr Twips Text5{840, 960, 1695, 360};
constexpr Twips Text6{840, 1440, 1695, 360};
constexpr Twips Command8{3600, 2160, 1095, 495};
constexpr Twips Command9{5760, 3120, 735, 735};
constexpr Twips NoBox{0, 0, 0, 0}; // the label sizes itself

struct Caption {
    const char* name;
    bool inPanel;
    Twips box;                 // a label of fixed size: where its text must stay
    std::vector<Twips> beside; // boxes and buttons its text must stay clear of
};

// The ink of a widget painted alone on a transparent ground, in its own coordinates: drawn at the
// screen's scale, in device pixels, and given back in the widget's pixels, every device pixel of
// ink inside it.
QRect InkOf(QWidget& widget) {
    const qreal scale = widget.devicePixelRatioF();
    QImage image(widget.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    if (ink.isEmpty())
        return ink;
    return QRectF(ink.x() / scale, ink.y() / scale, ink.width() / scale, ink.height() / scale)
        .toAlignedRect();
}

// How far a label's text reaches when nothing cuts it, in the label's own coordinates: the label
// is drawn once more, grown on every side, with an indent as wide on the edges its alignment
// holds the text to, so that the text stands where it stood. A text that fits shows the same ink
// either way.
QRect WholeInkOf(QLabel& label) {
    constexpr int Margin = 80;
    const QRect box = label.geometry();
    const int indent = label.indent();
    label.setGeometry(box.adjusted(-Margin, -Margin, Margin, Margin));
    label.setIndent(Margin);
    const QRect ink = InkOf(label).translated(-Margin, -Margin);
    label.setIndent(indent);
    label.setGeometry(box);
    return ink;
}

std::string Describe(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

class CaptionsTest : public FormTest, public ::testing::WithParamInterface<Caption> {
protected:
    // The window as the user sees it, and the panel open with a result and its note shown.
    void SetUp() override {
        ShowAndActivate();
        if (!GetParam().inPanel)
            return;
        form->Text1->setText(u"1000"_s);
        form->Command7->click();
        form->Text5->setText(u"50"_s);
        form->Text6->setText(u"2"_s);
        form->Command8->click();
        QApplication::processEvents();
        ASSERT_EQ(form->Label9->text(), u"1190"_s);
    }
};

TEST_P(CaptionsTest, InkIsWholeAndUncovered) {
    const Caption& c = GetParam();
    auto* label = form->findChild<QLabel*>(QString::fromLatin1(c.name));
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->isVisible());
    SCOPED_TRACE(label->text().toStdString());
    QWidget* parent = label->parentWidget();

    const QRect ink = WholeInkOf(*label);
    ASSERT_FALSE(ink.isEmpty()) << "nothing drawn";
    const QRect own(QPoint(), label->size());
    EXPECT_TRUE(own.contains(ink))
        << "ink " << Describe(ink) << " runs out of the label's box " << Describe(own);
    // And the label as it stands draws all of it: nothing it paints is cut at its text's edges.
    const QRect drawn = InkOf(*label);
    EXPECT_EQ(drawn, ink) << "drawn " << Describe(drawn) << ", the whole text " << Describe(ink);

    const QRect inParent = ink.translated(label->pos());
    if (c.box.width != 0) {
        EXPECT_TRUE(c.box.Pixels().contains(inParent))
            << "ink " << Describe(inParent) << " outside the designed box "
            << Describe(c.box.Pixels());
    }
    for (const Twips& control : c.beside) {
        EXPECT_FALSE(control.Pixels().intersects(inParent))
            << "ink " << Describe(inParent) << " under the control at "
            << Describe(control.Pixels());
    }
    for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!sibling->isVisible() ||
            !(qobject_cast<QLineEdit*>(sibling) || qobject_cast<QPushButton*>(sibling)))
            continue;
        EXPECT_FALSE(sibling->geometry().intersects(inParent))
            << "ink " << Describe(inParent) << " under " << sibling->objectName().toStdString()
            << " " << Describe(sibling->geometry());
    }
    // The panel reaches past the window's left edge; nothing drawn there is seen.
    const QRect inWindow(label->mapTo(form.get(), ink.topLeft()), ink.size());
    EXPECT_TRUE(form->rect().contains(inWindow))
        << "ink " << Describe(inWindow) << " off the window";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Labels, CaptionsTest, ::testing::Values(
    Caption{"Label1", false, NoBox, {Text1, Command3}},
    Caption{"Label2", false, NoBox, {Text2}},
    Caption{"Label3", false, NoBox, {Text3}},
    Caption{"Label4", false, NoBox, {Text4}},
    Caption{"Label6", false, NoBox, {}},
    Caption{"Label7", true, {2340, 960, 3300, 285}, {Text5}},
    Caption{"Label8", true, NoBox, {Text5, Text6, Command8}},
    Caption{"Label9", true, NoBox, {Command8}},
    Caption{"Label10", true, NoBox, {Command8, Command9}},
    Caption{"Label11", true, NoBox, {Command8, Command9}},
    Caption{"Label12", true, {2400, 1440, 3180, 285}, {Text6}}),
    CaseName);
// clang-format on

// The two price captions have the room between the box beside them and their right edge, and
// are set at their design size: only their width may give.
struct Room {
    const char* name;
    int roomTwips;
    double points;
};

class PriceCaptionRoom : public FormTest, public ::testing::WithParamInterface<Room> {};

TEST_P(PriceCaptionRoom, TextFitsAtTheDesignSize) {
    const Room& r = GetParam();
    // As the user sees them: on the panel, open.
    ShowAndActivate();
    form->Command7->click();
    auto* label = form->findChild<QLabel*>(QString::fromLatin1(r.name));
    ASSERT_NE(label, nullptr);
    const int room = static_cast<int>(std::lround(r.roomTwips / 15.0));
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), room);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), r.points);
    EXPECT_TRUE(label->font().bold());
}

// Label7 ends at 2340 + 3300 and Text5 at 840 + 1695; Label12 ends at 2400 + 3180 and Text6 at
// 840 + 1695.
INSTANTIATE_TEST_SUITE_P(Labels, PriceCaptionRoom,
                         ::testing::Values(Room{"Label7", 5640 - 2535, 12.75},
                                           Room{"Label12", 5580 - 2535, 12.75}),
                         CaseName);

// NarrowedToFit gives the widest stretch that fits, and nothing else of the font changes.
struct Narrowing {
    const char* name;
    const char16_t* text;
    int room;      // pixels
    bool fromFull; // room counts from the text's full advance: 0 is just that wide, -1 a pixel less
};

class NarrowedToFitTest : public ::testing::TestWithParam<Narrowing> {};

TEST_P(NarrowedToFitTest, WidestStretchThatFits) {
    const Narrowing& n = GetParam();
    QFont font(InstalledFamily(u"Times New Roman"_s));
    font.setPointSizeF(12.75);
    font.setBold(true);
    const QString text = QString::fromUtf16(n.text);
    const int full = QFontMetrics(font).horizontalAdvance(text);
    const int room = n.fromFull ? full + n.room : n.room;
    const QFont narrowed = NarrowedToFit(font, text, room);
    const auto advanceAt = [&](int stretch) {
        QFont f = font;
        f.setStretch(stretch);
        return QFontMetrics(f).horizontalAdvance(text);
    };

    EXPECT_EQ(narrowed.family(), font.family());
    EXPECT_DOUBLE_EQ(narrowed.pointSizeF(), 12.75);
    EXPECT_TRUE(narrowed.bold());
    if (full <= room) {
        EXPECT_EQ(narrowed, font);
        return;
    }
    const int stretch = narrowed.stretch();
    ASSERT_GE(stretch, 1);
    ASSERT_LT(stretch, 100);
    EXPECT_LE(QFontMetrics(narrowed).horizontalAdvance(text), room);
    EXPECT_GT(advanceAt(stretch + 1), room) << "a wider stretch fits too";
}

TEST(NarrowedToFit, NarrowestWhenNothingFits) {
    QFont font(InstalledFamily(u"Times New Roman"_s));
    font.setPointSizeF(12.75);
    EXPECT_EQ(NarrowedToFit(font, u"سعر الغرام"_s, 1).stretch(), 1);
    EXPECT_EQ(NarrowedToFit(font, QString(), -5), font);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, NarrowedToFitTest, ::testing::Values(
    Narrowing{"FitsWithRoomToSpare", u"الخام هو", 207, false},
    Narrowing{"FitsExactly", u" سعر الغرام اليوم من الذهب  الخام هو ", 0, true},
    Narrowing{"OnePixelShort", u" سعر الغرام اليوم من الذهب  الخام هو ", -1, true},
    Narrowing{"GoldPriceCaption", u" سعر الغرام اليوم من الذهب  الخام هو ", 207, false},
    Narrowing{"SilverPriceCaption", u" سعر الغرام اليوم من الفضة الخام هو ", 203, false},
    Narrowing{"HalfTheRoom", u" سعر الغرام اليوم من الذهب  الخام هو ", 100, false}),
    CaseName);
// clang-format on

// Every button's caption fits across its face, inside its raised edge (two pixels each side), in
// the window's own font, which the buttons take.
struct ButtonRoom {
    const char* name;
    int widthTwips; // from the window's design
};

class ButtonCaptionTest : public FormTest, public ::testing::WithParamInterface<ButtonRoom> {};

TEST_P(ButtonCaptionTest, FitsInsideItsEdge) {
    const ButtonRoom& b = GetParam();
    const QString name = QString::fromLatin1(b.name);
    const auto* button = Named<QAbstractButton>(View(name));
    ASSERT_NE(button, nullptr);
    const int room = static_cast<int>(std::lround(b.widthTwips / 15.0)) - 2 * 2;
    EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()), room)
        << button->text().toStdString();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Buttons, ButtonCaptionTest, ::testing::Values(
    ButtonRoom{"Command1", 1215}, ButtonRoom{"Command2", 855}, ButtonRoom{"Command3", 975},
    ButtonRoom{"Command4", 375}, ButtonRoom{"Command5", 975}, ButtonRoom{"Command6", 855},
    ButtonRoom{"Command7", 1095}, ButtonRoom{"Command8", 1095}),
    CaseName);
// clang-format on

} // namespace
} // namespace zakat::testing
