// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pictures as a screen of each scale factor gets them: the same layout size on every
// screen, twice the pixels where the screen is scaled, and the same drawing at both sizes.
#include "window/pictures.h"

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace zakat::testing {
namespace {

struct PictureCase {
    const char* name;
    const char* resource;
    QSize size; // as the window lays it out, in pixels of a screen of scale factor 1
    qreal ratio;
    bool dense; // drawn at twice the pixels for this ratio
};

template <typename Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// A failing case is named, not dumped as bytes.
void PrintTo(const PictureCase& c, std::ostream* out) {
    *out << c.name;
}

class PicturesTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PicturesTest, LaysOutAtItsOwnSizeWithThePixelsOfTheScreen) {
    const PictureCase& c = GetParam();
    const QPixmap picture = LoadPicture(QString::fromUtf8(c.resource), c.ratio);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(c.size));
    EXPECT_EQ(picture.size(), c.dense ? c.size * 2 : c.size);
    EXPECT_EQ(picture.devicePixelRatio(), c.dense ? 2.0 : 1.0);
}

// The background and the panel as the layout gives them (450 x 450, 452 x 270) and the exit
// picture of 32 x 32; the window icon has sizes of its own and no twin, so it stays as it is.
const PictureCase pictureCases[] = {
    {"BackgroundAt1", ":/background.jpg", QSize(450, 450), 1.0, false},
    {"BackgroundAt1_5", ":/background.jpg", QSize(450, 450), 1.5, true},
    {"BackgroundAt2", ":/background.jpg", QSize(450, 450), 2.0, true},
    {"PanelAt1", ":/panel.jpg", QSize(452, 270), 1.0, false},
    {"PanelAt1_5", ":/panel.jpg", QSize(452, 270), 1.5, true},
    {"PanelAt2", ":/panel.jpg", QSize(452, 270), 2.0, true},
    {"ExitAt1", ":/exit.png", QSize(32, 32), 1.0, false},
    {"ExitAt1_5", ":/exit.png", QSize(32, 32), 1.5, true},
    {"ExitAt2", ":/exit.png", QSize(32, 32), 2.0, true},
    {"IconWithoutTwinAt2", ":/icon.png", QSize(32, 32), 2.0, false},
};

INSTANTIATE_TEST_SUITE_P(Ratios, PicturesTest, ::testing::ValuesIn(pictureCases),
                         CaseName<PictureCase>);

TEST(Pictures, AMissingPictureIsNullAtEveryRatio) {
    for (const qreal ratio : {1.0, 2.0})
        EXPECT_TRUE(LoadPicture(QStringLiteral(":/no-such-picture.png"), ratio).isNull());
}

TEST(Pictures, TheLargeExitPictureIsTheSmallOneWithEachPixelDoubled) {
    const QImage small = LoadPicture(QStringLiteral(":/exit.png"), 1.0).toImage();
    const QImage large = LoadPicture(QStringLiteral(":/exit.png"), 2.0).toImage();
    ASSERT_EQ(small.size(), QSize(32, 32));
    ASSERT_EQ(large.size(), QSize(64, 64));
    int differing = 0;
    for (int y = 0; y < large.height(); ++y) {
        for (int x = 0; x < large.width(); ++x) {
            if (large.pixel(x, y) != small.pixel(x / 2, y / 2))
                ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
}

// The mean of the four pixels of `image` whose top left corner is (x, y), each channel times 4.
struct Four {
    int red = 0;
    int green = 0;
    int blue = 0;
};

Four SumOfFour(const QImage& image, int x, int y) {
    Four sum;
    for (const QRgb p : {image.pixel(x, y), image.pixel(x + 1, y), image.pixel(x, y + 1),
                         image.pixel(x + 1, y + 1)}) {
        sum.red += qRed(p);
        sum.green += qGreen(p);
        sum.blue += qBlue(p);
    }
    return sum;
}

// How far the large picture, averaged down by four, lies from the small one in the `block`-pixel
// square where they differ most (mean absolute difference, 0 to 255): a redrawing differs only by
// finer detail and JPEG, a shape drawn at another place or size where it stands.
double WorstBlockDifference(const QImage& small, const QImage& large, int block) {
    const QImage a = small.convertToFormat(QImage::Format_RGB32);
    const QImage b = large.convertToFormat(QImage::Format_RGB32);
    double worst = 0.0;
    for (int top = 0; top + block <= a.height(); top += block) {
        for (int left = 0; left + block <= a.width(); left += block) {
            long sum = 0;
            for (int y = top; y < top + block; ++y) {
                for (int x = left; x < left + block; ++x) {
                    const Four four = SumOfFour(b, 2 * x, 2 * y);
                    const QRgb p = a.pixel(x, y);
                    sum += std::abs(four.red - 4 * qRed(p)) + std::abs(four.green - 4 * qGreen(p)) +
                           std::abs(four.blue - 4 * qBlue(p));
                }
            }
            worst = std::max(worst, static_cast<double>(sum) / (4.0 * 3.0 * block * block));
        }
    }
    return worst;
}

// The detail a picture holds below the size of a pixel of the small one: the mean distance of
// each pixel from the mean of its square of four, over the three channels, 0 to 255. An
// enlargement of the small picture has little; a drawing at twice the pixels has its own.
double FineDetail(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    long sum = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const Four four = SumOfFour(image, x, y);
            for (const QRgb p : {image.pixel(x, y), image.pixel(x + 1, y), image.pixel(x, y + 1),
                                 image.pixel(x + 1, y + 1)}) {
                sum += std::abs(4 * qRed(p) - four.red) + std::abs(4 * qGreen(p) - four.green) +
                       std::abs(4 * qBlue(p) - four.blue);
            }
        }
    }
    return static_cast<double>(sum) / (4.0 * 3.0 * image.width() * image.height());
}

struct DrawingCase {
    const char* name;
    const char* resource;
};

void PrintTo(const DrawingCase& c, std::ostream* out) {
    *out << c.name;
}

class DrawingTest : public ::testing::TestWithParam<DrawingCase> {
protected:
    void SetUp() override {
        const QString resource = QString::fromUtf8(GetParam().resource);
        small = LoadPicture(resource, 1.0).toImage();
        large = LoadPicture(resource, 2.0).toImage();
        ASSERT_EQ(large.size(), small.size() * 2);
    }

    QImage small;
    QImage large;
};

// Measured on the pictures as drawn: at most 24 in a square of 4 x 4; with the title of the panel
// moved by 3 pixels in the large one, 136; with its stars at half their size, 43.
TEST_P(DrawingTest, TheLargePictureIsTheSameDrawing) {
    EXPECT_LT(WorstBlockDifference(small, large, 4), 32.0);
}

// Measured: the large pictures hold about 1.7 times the fine detail of the small one enlarged
// smoothly; an enlargement saved as the large one, 1.02 times.
TEST_P(DrawingTest, TheLargePictureIsDrawnAtItsSizeNotEnlarged) {
    const QImage enlarged =
        small.scaled(large.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GT(FineDetail(large), 1.3 * FineDetail(enlarged));
}

INSTANTIATE_TEST_SUITE_P(Pictures, DrawingTest,
                         ::testing::Values(DrawingCase{"Background", ":/background.jpg"},
                                           DrawingCase{"Panel", ":/panel.jpg"}),
                         CaseName<DrawingCase>);

} // namespace
} // namespace zakat::testing
