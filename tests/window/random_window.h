// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The real window as the long random run drives it, each event delivered as a user gives it and
// the window's rules checked after it; when the program ends, the run goes on in a fresh window.
// Clicks go through the platform window at the control's centre, so they land where a user's
// would (on the panel where it covers the control).

#include "calc/nisab.h"
#include "calc/zakat.h"
#include "fixture.h"
#include "random_events.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zakat::testing {

// What a run came across, so that a run that never reaches an outcome is noticed.
struct Stats {
    std::size_t events = 0, windows = 0, messages = 0, notNumeric = 0, refusedPastes = 0;
    std::map<std::string, int> zakat, nisab, exits;
};

const char* ZakatCaseName(ZakatCase c);
const char* NisabCaseName(NisabCase c);
// A number the calculation wrote ('0'-'9', '.') as the window shows it for a text typed in
// other digits: in the family of the typed text's first digit, with '٫' for the Arabic ones.
QString InDigitsOf(const QString& typed, const std::u16string& written);
Message InDigitsOf(const QString& typed, Message message);

class RandomWindow {
public:
    // A rule of a test's own, checked after every event besides the window's; it returns "" while
    // the rule holds.
    using Rule = std::function<std::string(const Form1&)>;

    explicit RandomWindow(Stats& stats, Rule extraRule = {});
    RandomWindow(const RandomWindow&) = delete;
    RandomWindow& operator=(const RandomWindow&) = delete;
    ~RandomWindow();

    // Plays one event and checks every rule after it. Returns "" while they hold; else which rule
    // broke, how, and the events this window was given.
    std::string Play(const Event& event);

private:
    void FreshWindow();
    void Observe();
    std::string Deliver(const Event& event);
    void ExpectPaste(TextBox* box, const QString& pasted);
    void CheckAfterEvent(const Event& event);
    void Fail(const std::string& rule, const std::string& detail);
    void ExpectMessagesSince(std::size_t from, const std::vector<Message>& want,
                             const std::string& rule);

    Stats& stats_;
    Rule extraRule_;
    RecordingMessageBox messages_;
    InstantPacer pacer_;
    std::unique_ptr<Form1> form_;

    std::string failure_;
    std::vector<std::string> log_; // this window's events as played, and where each went
    // Messages from here on belong to the next handler that is watched; moved on at each event
    // and after each watched handler.
    std::size_t handlerFrom_ = 0;
    std::size_t messagesSeen_ = 0;
    std::vector<Message> allowedHere_; // the nisab messages with their numbers, for this event
    QString expectedText3_, expectedText4_;
    bool shownBelowNisab_ = false;
    bool exitStarted_ = false;
    const QWidget* lastHit_ = nullptr; // what the last click landed on

    struct PasteExpected {
        TextBox* box = nullptr;
        QString text;
        std::vector<Message> messages;
        std::size_t from = 0;
    };
    PasteExpected pasteExpected_;
};

} // namespace zakat::testing
