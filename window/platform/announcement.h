// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace zakat {

// Has screen readers say the text without moving the focus. Qt 6.8 announces it, from the focused
// control, whose announcements Orca 48 never drops as a flood. Before, a notification in an
// invisible status bar of the window stands in: Orca 43 says a bare notification after the English
// word "notification", which Debian 12's Arabic catalogue lacks, but not one in a status bar.
void AnnounceText(QWidget& window, const QString& text);

// The interface of the stand-in's objects, for the program's one accessibility factory; null
// for any other object.
QAccessibleInterface* AnnouncementAccessible(QObject* object);

} // namespace zakat
