// SPDX-License-Identifier: GPL-3.0-or-later
// The long random run: RapidCheck draws sequences of user actions (keys, pastes, clicks, the ways
// out) and plays them on the real window, whose rules are checked after every event. The seeds
// are fixed, so every test run plays the same actions; a failure prints its seed and the
// shortest sequence RapidCheck shrinks it to, one action a line.
#include "random_window.h"

#include <QByteArray>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <rapidcheck.h>
#include <rapidcheck/state.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace zakat::testing {
namespace {

// The window's rules are checked against the window itself and the calculation core after each
// event, so the model holds nothing: rc::state gives the sequence of actions, its shrinking and
// its printing.
struct Model {};

// A rule the window broke, and how.
class RuleBroken final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Act final : public rc::state::Command<Model, RandomWindow> {
public:
    Act()
        : action_(*AnyAction()) {}

    void run(const Model&, RandomWindow& window) const override {
        for (const Event& event : action_.events) {
            const std::string broken = window.Play(event);
            if (!broken.empty())
                throw RuleBroken(broken);
        }
    }

    void show(std::ostream& out) const override { Show(action_, out); }

private:
    Action action_;
};

using Actions = rc::state::Commands<Act::CommandType>;

// How many cases a seed plays, and how long their sequences grow.
struct RunParams {
    std::uint64_t seed = 0;
    int cases = 60;
    int maxSize = 160;
};

// A failing sequence, shrunk as far as it goes.
struct Failure {
    std::string broken;   // the rule and how it broke
    std::string sequence; // the actions, one a line
    int shrinks = 0;
};

struct Played {
    std::optional<Failure> failure;
    Stats stats;
    double seconds;
};

// The broken rule when the actions, played on a fresh window, break one.
std::optional<std::string> Broken(const Actions& actions, Stats& stats,
                                  const RandomWindow::Rule& extraRule) {
    RandomWindow window(stats, extraRule);
    try {
        rc::state::runAll(actions, Model{}, window);
    } catch (const RuleBroken& broken) {
        return std::string(broken.what());
    }
    return std::nullopt;
}

std::string Listed(const Actions& actions) {
    std::ostringstream out;
    for (const auto& action : actions) {
        action->show(out);
        out << '\n';
    }
    return out.str();
}

// Each case plays a fresh window with 1 to size + 1 actions, from a random source split off the
// seed's, so a seed's cases are the same in every run; a failure is shrunk by RapidCheck.
Played Play(const RunParams& params, RandomWindow::Rule extraRule = {}) {
    Stats stats;
    const auto start = std::chrono::steady_clock::now();
    const auto actions =
        rc::state::gen::commands(Model{}, rc::state::gen::execOneOfWithArgs<Act>());
    rc::Random random(params.seed);
    std::optional<Failure> failure;
    for (int i = 0; i < params.cases && !failure; ++i) {
        const int size = params.cases > 1 ? i * params.maxSize / (params.cases - 1) : 0;
        rc::Shrinkable<Actions> drawn = actions(random.split(), size);
        std::optional<std::string> broken = Broken(drawn.value(), stats, extraRule);
        if (!broken)
            continue;
        int shrinks = 0;
        for (bool smaller = true; smaller;) {
            smaller = false;
            auto candidates = drawn.shrinks();
            while (auto candidate = candidates.next()) {
                Stats ignored;
                if (auto still = Broken(candidate->value(), ignored, extraRule)) {
                    drawn = std::move(*candidate);
                    broken = std::move(still);
                    ++shrinks;
                    smaller = true;
                    break;
                }
            }
        }
        failure = Failure{*broken, Listed(drawn.value()), shrinks};
    }
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    return {std::move(failure), std::move(stats), seconds.count()};
}

std::string Summary(const Played& run) {
    const Stats& s = run.stats;
    std::ostringstream out;
    out << s.events << " events, " << s.windows << " windows, " << s.messages << " messages ("
        << s.notNumeric << " refusals of a text, " << s.refusedPastes
        << " pastes refused as too long); zakat";
    for (const auto& [name, n] : s.zakat)
        out << ' ' << name << '=' << n;
    out << "; nisab";
    for (const auto& [name, n] : s.nisab)
        out << ' ' << name << '=' << n;
    out << "; exits";
    for (const auto& [name, n] : s.exits)
        out << " [" << name << "]=" << n;
    out << "; " << run.seconds << " s";
    return out.str();
}

std::string FailureReport(std::uint64_t seed, const Played& run) {
    std::ostringstream out;
    out << "seed " << seed << ": ";
    if (run.failure) {
        out << "broke a rule: " << run.failure->broken << "\nafter " << run.failure->shrinks
            << " shrinks, these actions still break it:\n"
            << run.failure->sequence;
    } else {
        out << "kept every rule";
    }
    return out.str();
}

// About 7,000 events a seed, some 2 s.
RunParams Fixed(std::uint64_t seed) {
    return {seed, 60, 160};
}

// A run that never reaches an outcome checks nothing about it: every outcome of both
// calculations and every way out has come up in each seed's run.
void ExpectEveryOutcome(const Stats& s) {
    EXPECT_GE(s.events, 5000u);
    for (ZakatCase c : {ZakatCase::AmountMissing, ZakatCase::YearsMissing, ZakatCase::TooLarge,
                        ZakatCase::Computed})
        EXPECT_GT(s.zakat.count(ZakatCaseName(c)), 0u) << ZakatCaseName(c);
    for (NisabCase c : {NisabCase::SilverOnly, NisabCase::GoldPriceFirst, NisabCase::GoldOnly,
                        NisabCase::Both, NisabCase::GoldTooLarge, NisabCase::SilverTooLarge})
        EXPECT_GT(s.nisab.count(NisabCaseName(c)), 0u) << NisabCaseName(c);
    for (const char* route : {"click", "Esc", "close box", "key on the button"})
        EXPECT_GT(s.exits.count(route), 0u) << route;
    EXPECT_GT(s.refusedPastes, 0u);
}

struct SeedCase {
    const char* name;
    std::uint64_t seed;
};

class RandomRun : public ::testing::TestWithParam<SeedCase> {};

TEST_P(RandomRun, KeepsEveryRule) {
    const SeedCase& c = GetParam();
    const Played run = Play(Fixed(c.seed));
    std::cout << "seed " << c.seed << ": " << Summary(run) << "\n";
    ASSERT_FALSE(run.failure) << FailureReport(c.seed, run);
    ExpectEveryOutcome(run.stats);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomRun,
                         ::testing::Values(SeedCase{"Seed20240601", 20240601}, SeedCase{"Seed7", 7},
                                           SeedCase{"Seed5EED0F2380", 0x5EED0F2380ULL}),
                         CaseName);

// RC_PARAMS="seed=N" (and max_success, max_size) plays another seed through RapidCheck's own
// runner, to look further than the fixed ones; RC_PARAMS="reproduce=..." as a failure of that
// runner prints it replays that failure.
TEST(RandomRunChosen, SeedOfRcParams) {
    if (qEnvironmentVariableIsEmpty("RC_PARAMS"))
        GTEST_SKIP()
            << "it plays a seed that RC_PARAMS names (RC_PARAMS=\"seed=N\"), and none is named";
    Stats stats;
    const bool kept = rc::check("RandomRun/SeedOfRcParams", [&stats] {
        RandomWindow window(stats);
        rc::state::check(Model{}, window,
                         [](const Model&) { return rc::state::gen::execOneOfWithArgs<Act>()(); });
    });
    std::cout << Summary({std::nullopt, stats, 0.0}) << "\n";
    EXPECT_TRUE(kept) << "RapidCheck printed the failure above";
}

// The report itself: with a rule of its own that the actions soon break, the run fails, and the
// sequence is shrunk to the few actions that break it and printed.
TEST(RandomRunReport, AFailureShowsItsSeedAndTheShortestFailingSequence) {
    const RandomWindow::Rule longYears = [](const Form1& form) -> std::string {
        return form.Text2->text().size() > 2 ? "the years box holds more than 2 characters" : "";
    };
    RunParams params = Fixed(11);
    params.cases = 20;
    const Played run = Play(params, longYears);
    ASSERT_TRUE(run.failure);
    EXPECT_NE(run.failure->broken.find("the years box holds more than 2 characters"),
              std::string::npos)
        << run.failure->broken;
    EXPECT_GT(run.failure->shrinks, 0);
    const std::string& actions = run.failure->sequence;
    EXPECT_LE(std::count(actions.begin(), actions.end(), '\n'), 2) << actions;
    EXPECT_NE(FailureReport(11, run).find("seed 11: broke a rule"), std::string::npos)
        << FailureReport(11, run);
}

} // namespace
} // namespace zakat::testing
