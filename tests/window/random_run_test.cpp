// SPDX-License-Identifier: GPL-3.0-or-later
// The long random run: RapidCheck draws sequences of user actions (keys, pastes, clicks, the ways
// out) and plays them on the real window, whose rules are checked after every event. The seeds
// are fixed, so every test run plays the same actions; a failure prints its seed and the
// shortest sequence RapidCheck shrinks it to, one action a line.
#include "random_window.h"

#include <QByteArray>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <rapidcheck.h>
#include <rapidcheck/state.h>
#include <sstream>
#include <string>
#include <utility>

namespace zakat::testing {
namespace {

// The window's rules are checked against the window itself and the calculation core after each
// event, so the model holds nothing: rc::state gives the sequence of actions, its shrinking and
// its printing.
struct Model {};

class Act final : public rc::state::Command<Model, RandomWindow> {
public:
    Act()
        : action_(*AnyAction()) {}

    void run(const Model&, RandomWindow& window) const override {
        for (const Event& event : action_.events) {
            const std::string broken = window.Play(event);
            if (!broken.empty())
                RC_FAIL(broken);
        }
    }

    void show(std::ostream& out) const override { Show(action_, out); }

private:
    Action action_;
};

struct Played {
    rc::detail::TestResult result;
    Stats stats;
    double seconds;
};

// Hears nothing: a run with fixed parameters reports through its own test, and leaves RapidCheck's
// configuration (RC_PARAMS, and the line it prints as it reads it) to the case that asks for it.
class Quiet final : public rc::detail::TestListener {
public:
    void onTestCaseFinished(const rc::detail::CaseDescription&) override {}
    void onShrinkTried(const rc::detail::CaseDescription&, bool) override {}
    void onTestFinished(const rc::detail::TestMetadata&, const rc::detail::TestResult&) override {}
};

// Each case plays a fresh window with 1 to size + 1 actions, the sizes RapidCheck gives the cases
// spread evenly from 0 to maxSize. The cases of a fixed seed are the same in every test run.
Played Play(const std::string& name, const rc::detail::TestParams& params,
            RandomWindow::Rule extraRule = {}, bool fromConfiguration = false) {
    Stats stats;
    const auto property = [&stats, &extraRule] {
        RandomWindow window(stats, extraRule);
        rc::state::check(Model{}, window, rc::state::gen::execOneOfWithArgs<Act>());
    };
    const rc::detail::TestMetadata metadata{"RandomRun/" + name, name};
    const auto start = std::chrono::steady_clock::now();
    Quiet quiet;
    rc::detail::TestResult result =
        fromConfiguration ? rc::detail::checkTestable(property, metadata, params)
                          : rc::detail::checkProperty(rc::detail::toProperty(property), metadata,
                                                      params, quiet, {});
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    return {std::move(result), std::move(stats), seconds.count()};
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
    rc::detail::printResultMessage(run.result, out);
    return out.str();
}

// About 7,000 events a seed, some 2 s.
rc::detail::TestParams Fixed(std::uint64_t seed) {
    rc::detail::TestParams params;
    params.seed = seed;
    params.maxSuccess = 60;
    params.maxSize = 160;
    return params;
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
    const Played run = Play(c.name, Fixed(c.seed));
    std::cout << "seed " << c.seed << ": " << Summary(run) << "\n";
    ASSERT_TRUE(run.result.is<rc::detail::SuccessResult>()) << FailureReport(c.seed, run);
    ExpectEveryOutcome(run.stats);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomRun,
                         ::testing::Values(SeedCase{"Seed20240601", 20240601}, SeedCase{"Seed7", 7},
                                           SeedCase{"Seed5EED0F2380", 0x5EED0F2380ULL}),
                         CaseName);

// RC_PARAMS="seed=N" (and max_success, max_size) plays another seed, to look further than the
// fixed ones; RC_PARAMS="reproduce=..." as a failure prints it replays that failure.
TEST(RandomRunChosen, SeedOfRcParams) {
    if (qEnvironmentVariableIsEmpty("RC_PARAMS"))
        GTEST_SKIP() << "RC_PARAMS names no seed";
    const rc::detail::TestParams params = rc::detail::configuration().testParams;
    const Played run = Play("SeedOfRcParams", params, {}, true);
    std::cout << "seed " << params.seed << ": " << Summary(run) << "\n";
    EXPECT_TRUE(run.result.is<rc::detail::SuccessResult>()) << FailureReport(params.seed, run);
}

// The report itself: with a rule of its own that the actions soon break, the run fails, and
// RapidCheck shrinks the sequence to the few actions that break it and prints them.
TEST(RandomRunReport, AFailureShowsItsSeedAndTheShortestFailingSequence) {
    const RandomWindow::Rule longYears = [](const Form1& form) -> std::string {
        return form.Text2->text().size() > 2 ? "the years box holds more than 2 characters" : "";
    };
    rc::detail::TestParams params = Fixed(11);
    params.maxSuccess = 20;
    const Played run = Play("Report", params, longYears);
    ASSERT_TRUE(run.result.is<rc::detail::FailureResult>());
    const auto& failure = run.result.get<rc::detail::FailureResult>();
    EXPECT_NE(failure.description.find("the years box holds more than 2 characters"),
              std::string::npos)
        << failure.description;
    ASSERT_EQ(failure.counterExample.size(), 1u);
    const std::string& actions = failure.counterExample.front().second;
    EXPECT_LE(std::count(actions.begin(), actions.end(), '\n'), 2) << actions;
    EXPECT_NE(FailureReport(11, run).find("seed 11: Falsifiable"), std::string::npos)
        << FailureReport(11, run);
}

} // namespace
} // namespace zakat::testing
