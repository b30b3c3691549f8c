// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden panel's picture and fonts wait until it opens, and the pictures load no image plugin
// they do not need. Fonts and plugins are seen as the process maps them, so each case needs a
// process of its own, as CTest gives it.
#include "fixture.h"

#include <QFile>
#include <set>
#include <string>

namespace zakat::testing {
namespace {

// The files mapped into this process whose path contains `part` and ends in one of `endings`.
std::set<std::string> Mapped(const char* part, std::initializer_list<const char*> endings) {
    std::set<std::string> files;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QByteArray path = line.mid(slash);
        if (!path.contains(part))
            continue;
        for (const char* ending : endings) {
            if (path.endsWith(ending))
                files.insert(path.toStdString());
        }
    }
    return files;
}

std::set<std::string> FontFiles() {
    return Mapped("/", {".ttf", ".otf", ".ttc", ".pfb", ".pfa"});
}

std::set<std::string> ImagePlugins() {
    return Mapped("/imageformats/", {".so"});
}

class StartupCostTest : public FormTest {
protected:
    void SetUp() override {
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            GTEST_SKIP() << "this system shows no process's mapped files";
    }

    // Whether the fonts and plugins this process has loaded can be the window's alone: this is
    // the one case the process runs.
    static bool FreshProcess() {
        return ::testing::UnitTest::GetInstance()->test_to_run_count() == 1;
    }

    // The window shown, activated, grown and painted as the user first sees it.
    void StartAsTheUserSeesIt() {
        ShowAndActivate();
        form->repaint();
        QApplication::processEvents();
    }

    // Runs `atFirstValue` when the panel's slide has set its first value, with nothing painted
    // since the click.
    void OpenPanel(const std::function<void()>& atFirstValue) {
        pacer.duringRun = atFirstValue;
        Click(form->Command7);
        ASSERT_FALSE(pacer.runs.empty());
        EXPECT_EQ(pacer.runs.back().name, u"PanelSlideIn");
    }
};

TEST_F(StartupCostTest, ThePanelsPictureIsDecodedWhenThePanelOpensBeforeItsSlide) {
    StartAsTheUserSeesIt();
    EXPECT_FALSE(form->Picture1->PictureDecoded());
    bool decodedAtFirstValue = false;
    OpenPanel([&] { decodedAtFirstValue = form->Picture1->PictureDecoded(); });
    EXPECT_TRUE(decodedAtFirstValue);
}

TEST_F(StartupCostTest, ThePanelsFontsAreLoadedWhenThePanelOpensBeforeItsSlide) {
    if (!FreshProcess())
        GTEST_SKIP() << "needs a process of its own, as CTest runs each case";
    StartAsTheUserSeesIt();
    const std::set<std::string> atStart = FontFiles();
    ASSERT_FALSE(atStart.empty()) << "the window shows no text";
    std::set<std::string> atFirstValue;
    OpenPanel([&] { atFirstValue = FontFiles(); });
    // The price captions' serif and the note's sans are faces that nothing outside the panel
    // uses: both are loaded as the panel opens, and neither before.
    std::size_t added = 0;
    for (const std::string& file : atFirstValue)
        added += atStart.count(file) == 0 ? 1 : 0;
    EXPECT_GE(added, 2u);
}

TEST_F(StartupCostTest, ThePicturesLoadTheJpegPluginAlone) {
    if (!FreshProcess())
        GTEST_SKIP() << "needs a process of its own, as CTest runs each case";
    StartAsTheUserSeesIt();
    OpenPanel([] {});
    const std::set<std::string> plugins = ImagePlugins();
    ASSERT_EQ(plugins.size(), 1u) << ::testing::PrintToString(plugins);
    EXPECT_NE(plugins.begin()->find("jpeg"), std::string::npos) << *plugins.begin();
}

} // namespace
} // namespace zakat::testing
