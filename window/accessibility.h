// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What screen readers get of the window. Our controls give them their own accessible
// interfaces: names fit for speech (the table of controls names the buttons whose captions say
// too little), hidden controls (those the nisab panel covers) reported as not showing and
// refusing every action, and presses and edits through the accessibility bus held back
// while a handler runs a motion, as the keyboard's are. Results are announced as they appear, so
// that a blind user hears them without moving the focus. What is heard is the text fit for speech
// (messages/speech.h): names, tips, announcements, and a box's text with its numbers read as
// numbers, one character for one; a caption is the label of its box, said once as its name; a
// box's text is one run of attributes. Orca 43 (Debian 12) is the reader that needs most of this.

#include "window/platform/screen_pixels.h"
#include "window/spoken_text.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

namespace zakat {

// Puts the accessible interfaces of our controls and of the message box in place, before any is
// asked for. One factory, matching by type.
void InstallAccessibility();

// A result as it is heard: the caption of its label, then the value.
QString Heard(const QLabel& caption, const QString& value);

// Has screen readers say the parts, one after the other, without moving the focus; nothing on
// the screen changes. Qt 6.8 and later announce them as such; before, a notification that shows
// itself in a status bar of the window stands in, which Orca speaks as it comes, without a role.
void Announce(QWidget& window, const QStringList& parts);

// Once the program is ending: no control of the window takes the focus again, not even as the
// window is activated once more when the exit reminder closes, so that screen readers are told
// of no control and say nothing more of the window after the reminder. Called before the reminder,
// it clears the focus once the reminder has taken the activation (then the window has none to
// tell of); called after it, it clears what focus is left. Nothing on the screen changes; the
// message box's own controls are not the window's.
void EndUnheard(QWidget& window);

} // namespace zakat
