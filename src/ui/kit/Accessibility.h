// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

namespace zw {

// Teaches Qt's accessibility layer about the game's own painted controls: counters read as
// static text with their number as value and as text, clickable pictures as buttons with a German
// name.
void installAccessibility();

// Qt sends a change event for every name or description a widget is handed, the same or not,
// and a screen reader may speak each one: these hand it over only when it is new.
void setAccessibleNameIfNew(QWidget* widget, const QString& name);
void setAccessibleDescriptionIfNew(QWidget* widget, const QString& description);
// A state that only a colour or a picture shows, such as "am Zug": in the description and, as a
// screen reader reads only the names of what never takes focus, after the name as well ("Jörg,
// am Zug"). Like the above, each is handed over only when it is new.
void setAccessibleState(QWidget* widget, const QString& name, const QString& state);

}  // namespace zw
