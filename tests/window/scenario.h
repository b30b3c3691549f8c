// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Scenarios: a user's path as a row of steps (keys and clicks), played on a fresh window.

#include "fixture.h"

#include <QClipboard>

namespace zakat::testing {

struct Step {
    enum Op { Type, Enter, Backspace, Click, Paste, Focus } op;
    std::u16string_view target; // a control's name, for Click, Paste and Focus
    std::u16string_view text;   // for Type and Paste
};

inline Step T(std::u16string_view text) {
    return {Step::Type, {}, text};
}
inline constexpr Step Enter{Step::Enter, {}, {}};
inline constexpr Step Backspace{Step::Backspace, {}, {}};
inline Step ClickOn(std::u16string_view button) {
    return {Step::Click, button, {}};
}
inline Step FocusOn(std::u16string_view control) {
    return {Step::Focus, control, {}};
}
// Replaces the box's whole text by the clipboard's, with Ctrl+A and Ctrl+V.
inline Step PasteInto(std::u16string_view box, std::u16string_view text) {
    return {Step::Paste, box, text};
}

class ScenarioTest : public FormTest {
protected:
    void Play(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            switch (step.op) {
            case Step::Type:
                TypeHere(Q(step.text));
                break;
            case Step::Enter:
                Press(Qt::Key_Return);
                break;
            case Step::Backspace:
                Press(Qt::Key_Backspace);
                break;
            case Step::Click:
                Click(Named(step.target));
                break;
            case Step::Focus:
                Named(step.target)->setFocus();
                break;
            case Step::Paste:
                Named(step.target)->setFocus();
                QApplication::clipboard()->setText(Q(step.text));
                Press(Qt::Key_A, Qt::ControlModifier);
                Press(Qt::Key_V, Qt::ControlModifier);
                break;
            }
        }
    }

    QString FocusName() const { return Focused() ? Focused()->objectName() : QString(); }
};

} // namespace zakat::testing
