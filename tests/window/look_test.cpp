// SPDX-License-Identifier: GPL-3.0-or-later
// What the user sees of the window's pictures and borders, read back from the rendered window:
// the background picture behind the controls, the exit picture on both exit buttons, the thin
// border of the two result boxes and the money bag as the window's icon at each size.
#include "fixture.h"
#include "window/pictures.h"

#include <QIcon>
#include <QImage>
#include <cstdlib>

namespace zakat::testing {
namespace {

bool Close(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

class LookTest : public FormTest {
protected:
    // A control as the screen shows it, once the window has grown, at the screen's device pixel
    // ratio; with the panel open where the control stands on it.
    QImage Seen(QWidget* widget) {
        ShowAndActivate();
        if (form->Picture1->isAncestorOf(widget))
            form->Picture1->setVisible(true);
        QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(1);
        return image;
    }
};

// Whether a control of the window, or its text, stands at the point (labels take no mouse
// events, so childAt passes them by).
bool CoveredBy(const QWidget& window, QPoint point) {
    for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && child->geometry().adjusted(-2, -2, 2, 2).contains(point))
            return true;
    }
    return false;
}

// Wherever no control stands, the window shows its background picture, pixel for pixel at the
// test screen's ratio of 1: the picture, not the plain white beneath it.
TEST_F(LookTest, TheBackgroundPictureShowsWhereNoControlStands) {
    const QImage window = Seen(form.get());
    const auto Covered = [this](QPoint point) { return CoveredBy(*form, point); };
    const QImage picture = LoadPicture(QStringLiteral(":/background.jpg"), 1.0)
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    int bare = 0, same = 0, white = 0;
    for (int y = 2; y < std::min(window.height(), picture.height()); y += 7) {
        for (int x = 2; x < std::min(window.width(), picture.width()); x += 7) {
            if (Covered(QPoint(x, y)))
                continue;
            ++bare;
            same += Close(window.pixel(x, y), picture.pixel(x, y), 2);
            white += Close(picture.pixel(x, y), 0xFFFFFFFF, 8);
        }
    }
    ASSERT_GT(bare, 1000); // most of the window is bare
    EXPECT_LT(white, bare / 2) << "the picture is too white to be told from the window's colour";
    EXPECT_EQ(same, bare) << (bare - same) << " bare points do not show the picture";
}

// A control of the window by its name, for the tables below.
struct ControlCase {
    const char* name;
    const char16_t* control;
};

// The result boxes have a thin single-line border, not the sunken one: one dark pixel at each
// edge, and the box's own background right inside it.
class FlatBorderTest : public LookTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(FlatBorderTest, OneDarkPixelAtEachEdgeAndTheBackgroundInside) {
    auto* box = Named<QLineEdit>(GetParam().control);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->text().isEmpty());
    const QImage image = Seen(box);
    const QRgb back = box->palette().color(QPalette::Base).rgb();
    const int w = image.width(), h = image.height();
    struct Edge {
        const char* side;
        QPoint border, inside;
    };
    const Edge edges[] = {
        {"left", {0, h / 2}, {1, h / 2}},
        {"right", {w - 1, h / 2}, {w - 2, h / 2}},
        {"top", {w / 2, 0}, {w / 2, 1}},
        {"bottom", {w / 2, h - 1}, {w / 2, h - 2}},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.side);
        EXPECT_LT(qGray(image.pixel(edge.border)), 64) << std::hex << image.pixel(edge.border);
        EXPECT_TRUE(Close(image.pixel(edge.inside), back, 2))
            << std::hex << image.pixel(edge.inside) << " where the background is " << back;
    }
}

INSTANTIATE_TEST_SUITE_P(ResultBoxes, FlatBorderTest,
                         ::testing::Values(ControlCase{"Text3", u"Text3"},
                                           ControlCase{"Text4", u"Text4"}),
                         CaseName);

// Both exit buttons show the exit picture, 32 by 32, centred across the button: its opaque
// pixels are found in the button at one place, give or take the rounding of the centre.
class ExitPictureTest : public LookTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ExitPictureTest, TheButtonShowsTheExitPicture) {
    QWidget* button = Named(GetParam().control);
    ASSERT_NE(button, nullptr);
    const QImage image = Seen(button);
    const QImage picture = LoadPicture(QStringLiteral(":/exit.png"), 1.0).toImage();
    ASSERT_EQ(picture.size(), QSize(32, 32));
    const int left = (image.width() - picture.width()) / 2;
    int opaque = 0, best = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            opaque += qAlpha(picture.pixel(x, y)) == 255;
    ASSERT_GT(opaque, 500);
    // The picture stands centred across the button and somewhere down it (above the caption).
    for (int top = 0; top + picture.height() <= image.height(); ++top) {
        for (int dx = -2; dx <= 2; ++dx) {
            int matched = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const QRgb p = picture.pixel(x, y);
                    const QPoint at(left + dx + x, top + y);
                    matched += qAlpha(p) == 255 && image.rect().contains(at) &&
                               Close(image.pixel(at), p, 8);
                }
            }
            best = std::max(best, matched);
        }
    }
    EXPECT_GE(best, opaque * 95 / 100) << best << " of " << opaque << " pixels of the picture";
}

INSTANTIATE_TEST_SUITE_P(ExitButtons, ExitPictureTest,
                         ::testing::Values(ControlCase{"Command9", u"Command9"},
                                           ControlCase{"Command2", u"Command2"}),
                         CaseName);

// The window's icon is the money bag drawn for each size a desktop asks for: at 32 pixels the
// picture drawn at 32, at the others the one drawn at theirs, never another scaled.
struct IconCase {
    const char* name;
    int size;
    const char* resource;
};

class WindowIconTest : public FormTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(WindowIconTest, IsTheMoneyBagDrawnAtThatSize) {
    const IconCase& c = GetParam();
    const QImage drawn(QString::fromUtf8(c.resource));
    ASSERT_EQ(drawn.size(), QSize(c.size, c.size));
    const QIcon icon = form->windowIcon();
    EXPECT_EQ(icon.actualSize(QSize(c.size, c.size)), QSize(c.size, c.size));
    const QImage shown = icon.pixmap(QSize(c.size, c.size), 1.0).toImage();
    EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
              drawn.convertToFormat(QImage::Format_ARGB32));
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowIconTest,
                         ::testing::Values(IconCase{"Size16", 16, ":/icon-16.png"},
                                           IconCase{"Size22", 22, ":/icon-22.png"},
                                           IconCase{"Size24", 24, ":/icon-24.png"},
                                           IconCase{"Size32", 32, ":/icon.png"},
                                           IconCase{"Size48", 48, ":/icon-48.png"},
                                           IconCase{"Size64", 64, ":/icon-64.png"}),
                         CaseName);

} // namespace
} // namespace zakat::testing
