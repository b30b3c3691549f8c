// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures are read in the format their name gives, never by guessing, which would load every
// image plugin installed.
#include "window/platform/image_format.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zakat::testing {
namespace {

struct Named {
    const char* name;
    const char* file;
    const char* writtenAs; // the format the file holds
    // True only where suffix and content agree on PNG or JPEG; the BMP row agrees too, yet expects
    // a null image.
    bool read;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Named;
// without it a failure would dump the row's raw bytes.
void PrintTo(const Named& n, std::ostream* out) {
    *out << n.name;
}

// clang-format off
const Named namedCases[] = {
    {"Png",            "picture.png",     "PNG",  true},
    {"Jpeg",           "picture.jpg",     "JPEG", true},
    {"JpegInCapitals", "picture.JPEG",    "JPEG", true},
    {"PngNamedJpeg",   "png-inside.jpg",  "PNG",  false},
    {"JpegNamedPng",   "jpeg-inside.png", "JPEG", false},
    {"Bmp",            "picture.bmp",     "BMP",  false},
    {"NoSuffix",       "picture",         "PNG",  false},
};
// clang-format on

class ImageFormatTest : public ::testing::TestWithParam<Named> {};

TEST_P(ImageFormatTest, ReadsOnlyTheFormatItsNameGives) {
    const Named& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QString::fromLatin1(c.file));
    QImage drawn(8, 6, QImage::Format_RGB32);
    drawn.fill(Qt::darkCyan);
    // The explicit format overrides the suffix, which QImage would otherwise go by: png-inside.jpg
    // really holds PNG data, so reading it as JPEG must give null.
    ASSERT_TRUE(drawn.save(path, c.writtenAs));
    const QImage read = ReadInNamedFormat(path);
    EXPECT_EQ(!read.isNull(), c.read);
    if (c.read) {
        // JPEG is lossy, so the size is a check that holds for both formats where exact pixels
        // might not.
        EXPECT_EQ(read.size(), QSize(8, 6));
    }
}

// Row names become test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Files, ImageFormatTest, ::testing::ValuesIn(namedCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ImageFormat, AMissingFileIsNull) {
    EXPECT_TRUE(ReadInNamedFormat(QStringLiteral(":/no-such-picture.png")).isNull());
}

} // namespace
} // namespace zakat::testing
