// SPDX-License-Identifier: GPL-3.0-or-later
// The platform the program asks Qt for, from the environment and the command line it starts
// with: X where a desktop offers both X and Wayland, and whatever the user chose otherwise.
#include "window/platform/x_over_wayland.h"

#include <QByteArray>
#include <QList>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zakat::testing {
namespace {

// Sets the variables of a case, and puts back the test program's own afterwards.
class Environment {
public:
    Environment() {
        for (const char* name : Names)
            saved_.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                             : std::nullopt);
    }
    ~Environment() {
        for (std::size_t i = 0; i < std::size(Names); ++i) {
            if (saved_[i])
                qputenv(Names[i], *saved_[i]);
            else
                qunsetenv(Names[i]);
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    static void Set(const char* name, const char* value) {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }

private:
    static constexpr const char* Names[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    std::vector<std::optional<QByteArray>> saved_;
};

struct PlatformCase {
    const char* name;
    const char* platform; // QT_QPA_PLATFORM before; nullptr: unset
    const char* display;
    const char* wayland;
    std::vector<std::string> arguments;
    const char* chosen; // the first platform QT_QPA_PLATFORM names after; nullptr: unset
};

class PlatformChoice : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformChoice, AsksForXWhereBothAreOfferedAndLeavesTheUsersChoice) {
    const PlatformCase& c = GetParam();
    const Environment environment;
    Environment::Set("QT_QPA_PLATFORM", c.platform);
    Environment::Set("DISPLAY", c.display);
    Environment::Set("WAYLAND_DISPLAY", c.wayland);
    std::vector<std::string> arguments = {"velmora"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    ChoosePlatform(static_cast<int>(arguments.size()), argv.data());
    if (c.chosen == nullptr) {
        EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            << qgetenv("QT_QPA_PLATFORM").constData();
    } else {
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM").split(';').front().toStdString(), c.chosen);
    }
    // The program's arguments are left as they were, for Qt to read.
    EXPECT_EQ(std::string(argv[0]), "velmora");
}

// X first where both are offered, with Wayland to fall back on where X cannot be reached.
const PlatformCase platformCases[] = {
    {"BothOffered", nullptr, ":0", "wayland-0", {}, "xcb"},
    {"OnlyWayland", nullptr, nullptr, "wayland-0", {}, nullptr},
    {"OnlyX", nullptr, ":0", nullptr, {}, nullptr},
    {"UserChoseWayland", "wayland", ":0", "wayland-0", {}, "wayland"},
    {"UserChoseOnTheCommandLine", nullptr, ":0", "wayland-0", {"-platform", "wayland"}, nullptr},
    {"UserChoseWithTwoDashes", nullptr, ":0", "wayland-0", {"--platform", "wayland"}, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Desktops, PlatformChoice, ::testing::ValuesIn(platformCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace zakat::testing
