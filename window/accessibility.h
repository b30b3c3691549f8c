// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What screen readers get of the window: names fit for speech, the controls under the panel
// hidden from them, their presses and edits held while a handler runs a motion (as the
// keyboard's are), and results announced as they appear, so that the focus need not move. All of
// it is the text fit for speech (messages/speech.h): a box's numbers read as numbers, a caption
// said once, as its box's name. Orca 43 (Debian 12) is the reader that needs most of this.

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

// Has screen readers say the parts, one after the other, without moving the focus. Before Qt 6.8,
// which announces them as such, a notification in a status bar of the window stands in.
void Announce(QWidget& window, const QStringList& parts);

// From the exit reminder on, no control of the window takes the focus again (not even as the
// window is activated when the reminder closes), so that screen readers say nothing more of it.
// Called before the reminder, it clears the focus once the reminder has the activation, when the
// window has none to tell of; called after it, it clears what is left.
void EndUnheard(QWidget& window);

} // namespace zakat
