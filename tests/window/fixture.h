// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A fresh Form1 for each test, with the stand-ins: a message box that records what it is shown
// and returns at once, and a pacer that applies every value of a motion at once and records the
// run.

#include "stand_ins/stand_ins.h"
#include "tests/utf8.h"
#include "window/form1.h"
#include "window/text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Failures print texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << zakat::test_text::Utf8(zakat::View(text)) << '"';
}

inline void PrintTo(const QPoint& p, std::ostream* out) {
    *out << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << r.width() << "x" << r.height() << " at (" << r.x() << ", " << r.y() << ")";
}

namespace zakat::testing {

// Sends one typed character to a widget, as a key press the way a keyboard gives it.
inline void TypeChar(QWidget* widget, QChar c) {
    const int key = c.isDigit() && c.unicode() < 0x80 ? Qt::Key_0 + (c.unicode() - u'0')
                    : c.isLetter() && c.unicode() < 0x80
                        ? Qt::Key_A + (c.toUpper().unicode() - u'A')
                        : Qt::Key_unknown;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
}

// Types a text one character at a time (QTest::keyClicks asserts on non-Latin-1 text).
inline void Type(QWidget* widget, const QString& text) {
    for (QChar c : text)
        TypeChar(widget, c);
}

inline void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(widget, key, mods);
}

// Asks the platform to activate a shown window, as a click on it would, and hands the program
// what the platform queued: the offscreen platform answers at once.
inline void Activate(QWidget* window) {
    window->activateWindow();
    QApplication::processEvents();
}

// Names the rows of a table of cases after their `name` field, in test names and failures.
inline constexpr auto CaseName = [](const auto& row) { return std::string(row.param.name); };
template <typename Case>
requires requires(const Case& c) {
    c.name;
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// How long a test on an X server waits for what the server sends in its own time (a mapped,
// painted, activated window; keys another client typed): far beyond a loaded machine's delay,
// reached only when the awaited event never comes.
inline constexpr int XServerBoundMs = 30'000;

class FormTest : public ::testing::Test {
protected:
    RecordingMessageBox messages;
    InstantPacer pacer;
    std::unique_ptr<Form1> form = std::make_unique<Form1>(messages, pacer, u'.');

    // Shows the window and lets the platform deliver its first activation. The offscreen
    // platform answers at once; an X server maps, paints and activates the window in its own
    // time, which a loaded machine stretches, so there the fixture waits for the growth and the
    // activation themselves, within a bound no working server comes near.
    void ShowAndActivate() {
        form->Show();
        Activate(form.get());
        if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
            ASSERT_TRUE(QTest::qWaitFor(
                [this] { return !pacer.runs.empty() && form->isActiveWindow(); }, XServerBoundMs))
                << "grown: " << !pacer.runs.empty() << ", active: " << form->isActiveWindow();
            return;
        }
        for (int i = 0; i < 5 && pacer.runs.empty(); ++i)
            QApplication::processEvents();
    }

    // The control that has the focus inside the window.
    QWidget* Focused() const { return form->focusWidget(); }

    // Keys and clicks as the user gives them: to the focused control, one key event each.
    void TypeHere(const QString& text) { Type(Focused(), text); }
    void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Key(Focused(), key, mods);
    }
    void TypeInto(TextBox* box, const QString& text) {
        box->FocusSelectingAll();
        TypeHere(text);
    }
    void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // A control of the window by its name, for tables of scenarios.
    template <typename Control = QWidget> Control* Named(std::u16string_view name) const {
        auto* control = form->findChild<Control*>(Q(name));
        EXPECT_NE(control, nullptr) << "no control " << Q(name).toStdString();
        return control;
    }

    std::vector<Message> Shown() const {
        std::vector<Message> result;
        for (const ShownMessage& m : messages.shown)
            result.push_back(m.message);
        return result;
    }
};

} // namespace zakat::testing
