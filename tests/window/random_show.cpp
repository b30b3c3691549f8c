// SPDX-License-Identifier: GPL-3.0-or-later
// How the random run's events read in a failure: one line an action, each event in words.
#include "random_events.h"

#include <cstdio>

namespace zakat::testing {

namespace {

// Turns an action into one line of a failure report. Show writes the name and joins runs of typed
// characters for Readable, leaving each other event to Describe, which uses KeyName for keys and
// Readable for pastes. Hex serves both escaped characters and unnamed keys: at least four digits,
// and the buffer holds up to seven with the closing zero.
std::string Hex(unsigned value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%04X", value);
    return buffer;
}

// Only Ctrl and Shift are named. Backtab brings its own "Shift+", so it reads right when pressed
// without the Shift modifier, as Choose presses it.
std::string KeyName(Qt::Key key, Qt::KeyboardModifiers mods) {
    std::string name;
    if (mods & Qt::ControlModifier)
        name += "Ctrl+";
    if (mods & Qt::ShiftModifier)
        name += "Shift+";
    switch (key) {
    case Qt::Key_Return:
        return name + "Enter";
    case Qt::Key_Enter:
        return name + "keypad Enter";
    case Qt::Key_Backspace:
        return name + "Backspace";
    case Qt::Key_Delete:
        return name + "Delete";
    case Qt::Key_Tab:
        return name + "Tab";
    case Qt::Key_Backtab:
        return name + "Shift+Tab";
    case Qt::Key_Left:
        return name + "Left";
    case Qt::Key_Right:
        return name + "Right";
    case Qt::Key_Up:
        return name + "Up";
    case Qt::Key_Down:
        return name + "Down";
    case Qt::Key_Home:
        return name + "Home";
    case Qt::Key_End:
        return name + "End";
    case Qt::Key_Escape:
        return name + "Esc";
    default:
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return name + static_cast<char>('A' + (key - Qt::Key_A));
        return name + "key " + Hex(static_cast<unsigned>(key));
    }
}

} // namespace

std::string Readable(const QString& text) {
    const auto piece = [&text](qsizetype from, qsizetype to) {
        std::string out;
        for (qsizetype i = from; i < to; ++i) {
            const char16_t c = text[i].unicode();
            if (c == u'\\' || c == u'"')
                out += '\\', out += static_cast<char>(c);
            else if (c >= 0x20 && c < 0x7F)
                out += static_cast<char>(c);
            else
                out += "\\u" + Hex(c);
        }
        return out;
    };
    constexpr qsizetype Shown = 24;
    // Up to 72 characters are shown in full. From 73 on, the first and last 24 appear with the
    // length, so at least 25 are left out whenever a text is cut.
    if (text.size() <= 3 * Shown)
        return '"' + piece(0, text.size()) + '"';
    return std::to_string(text.size()) + " chars \"" + piece(0, Shown) + "\" ... \"" +
           piece(text.size() - Shown, text.size()) + '"';
}

std::string Describe(const Event& e) {
    switch (e.op) {
    case Event::Type:
        return "type " + Readable(QString(QChar(e.ch)));
    case Event::Key:
        return KeyName(e.key, e.mods);
    case Event::Paste:
        return std::string(e.selectAll ? "paste over all " : "paste at the cursor ") +
               Readable(e.text);
    case Event::Click:
        return "click " + QString::fromUtf16(e.control.data(), std::ssize(e.control)).toStdString();
    case Event::CloseBox:
        return "the close box";
    case Event::TypeShown:
        return "type what " +
               QString::fromUtf16(e.control.data(), std::ssize(e.control)).toStdString() + " shows";
    }
    return {};
}

void Show(const Action& action, std::ostream& out) {
    out << action.name << ':';
    const char* comma = " ";
    // The first event follows a space; the loop's own step then switches to a comma, also after
    // continue.
    for (std::size_t i = 0; i < action.events.size(); ++i, comma = ", ") {
        out << comma;
        if (action.events[i].op != Event::Type) {
            out << Describe(action.events[i]);
            continue;
        }
        QString typed;
        for (; i < action.events.size() && action.events[i].op == Event::Type; ++i)
            typed += QChar(action.events[i].ch);
        // The inner loop stops one past the run, and the outer step adds one more. With characters
        // at 0 to 2 and a key at 3, i goes back to 2 so that the key is not skipped.
        --i;
        out << "type " << Readable(typed);
    }
}

} // namespace zakat::testing
