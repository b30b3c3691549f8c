// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The events of the long random run and the user actions they come in: typing a number, an
// amount and the years with the calculation by keyboard, the panel with two prices, pastes,
// clicks and the ways out. Actions are drawn by RapidCheck, so that a failing run shrinks to
// fewer actions and to simpler ones (shorter numbers, earlier choices).

#include <QString>
#include <Qt>
#include <ostream>
#include <rapidcheck.h>
#include <string>
#include <string_view>
#include <vector>

namespace zakat::testing {

struct Event {
    // TypeShown: a user types the number a label shows (the nisab), as they read it.
    enum Op { Type, Key, Paste, Click, CloseBox, TypeShown } op = Type;
    char16_t ch = 0;                             // Type: one character, one key
    Qt::Key key = Qt::Key_unknown;               // Key
    Qt::KeyboardModifiers mods = Qt::NoModifier; // Key
    QString text = {};                           // Paste: what the clipboard holds
    bool selectAll = true;                       // Paste: Ctrl+A before Ctrl+V
    std::u16string_view control = {}; // Click: the control under the pointer; TypeShown: the label
};

// ASCII as it stands, anything else as \uXXXX, so that digits of every family and right-to-left
// letters read unambiguously in a terminal; a long text shows its length, head and tail.
std::string Readable(const QString& text);
std::string Describe(const Event& event);

// What a user does in one go: a few events, named for what the user means by them.
struct Action {
    std::string name;
    std::vector<Event> events;
};

// One line: the action's name, then its events, a run of typed characters as one text.
void Show(const Action& action, std::ostream& out);

rc::Gen<Action> AnyAction();

} // namespace zakat::testing
