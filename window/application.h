// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

namespace zakat {

// What the command line asks for. It is read before Qt sees it, so that --help and --version need
// no display. Qt's own options (-platform NAME, -style NAME, -reverse and the others Qt documents)
// are passed over with their values and left to Qt; anything else is a mistake.
struct CommandLine {
    enum class Request { Run, Help, Version, Mistake };
    Request request = Request::Run;
    std::string mistake;      // for Mistake: what is wrong, in one line
    bool styleChosen = false; // -style NAME was given: Qt applies it, and the program keeps it
};
CommandLine ReadCommandLine(int argc, const char* const argv[]);
// The help: in English, then in the language given (a program language, window/translation.h).
std::string HelpText(const QString& language = QStringLiteral("ar"));
std::string VersionText();

// Set once on the new QApplication: the Fusion style, which shows the controls' own colours (a
// style chosen with -style stays), right to left, the program's texts and Qt's own in the
// desktop's language where the program has a translation into it and in Arabic otherwise
// (window/translation.h), and the accessible interfaces. The program, its tests and its tools all
// call it, to see what the user sees.
void SetUpApplication(bool keepChosenStyle = false);

} // namespace zakat
