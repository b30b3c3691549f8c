// SPDX-License-Identifier: GPL-3.0-or-later
// The window is designed in fonts of another desktop; each is served by an installed face with
// Arabic letters, which a control's font then names alone: the faces the package brings along.
#include "window/platform/font_substitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <gtest/gtest.h>

namespace zakat::testing {
namespace {

struct Stand {
    const char* name;
    const char16_t* design;
    const char16_t* installed;
};

void PrintTo(const Stand& s, std::ostream* out) {
    *out << s.name;
}

// clang-format off
const Stand standCases[] = {
    {"MsSansSerif",       u"MS Sans Serif",      u"Noto Sans Arabic UI"},
    {"Tahoma",            u"Tahoma",             u"Noto Sans Arabic"},
    {"System",            u"System",             u"Homa"},
    {"TimesNewRoman",     u"Times New Roman",    u"FreeSerif"},
    {"TraditionalArabic", u"Traditional Arabic", u"Amiri"},
};
// clang-format on

class FontSubstitutesTest : public ::testing::TestWithParam<Stand> {};

TEST_P(FontSubstitutesTest, EachDesignFontIsServedByItsInstalledFace) {
    const QString installed = QString::fromUtf16(GetParam().installed);
    if (!QFontDatabase::families().contains(installed))
        GTEST_SKIP() << installed.toStdString() << " is not installed";
    const QString family = InstalledFamily(QString::fromUtf16(GetParam().design));
    // Spelt as the font database spells it: Qt keeps substitutes in lower case, and a font
    // named in lower case would send Qt to fontconfig for its real name.
    EXPECT_EQ(family, installed);
    EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Arabic));
}

INSTANTIATE_TEST_SUITE_P(Design, FontSubstitutesTest, ::testing::ValuesIn(standCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(FontSubstitutes, TheFirstInstalledOneOrTheLastOrTheNameItself) {
    QFont::insertSubstitutions(QStringLiteral("Velmora Test Face"),
                               {QStringLiteral("No Such Face"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Velmora Missing Face"),
                               {QStringLiteral("No Such Face"), QStringLiteral("Nor This One")});
    EXPECT_EQ(InstalledFamily(QStringLiteral("Velmora Test Face")), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(InstalledFamily(QStringLiteral("Velmora Missing Face")).toLower(),
              QStringLiteral("nor this one"));
    EXPECT_EQ(InstalledFamily(QStringLiteral("Velmora Plain Face")),
              QStringLiteral("Velmora Plain Face"));
}

} // namespace
} // namespace zakat::testing
