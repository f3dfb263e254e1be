// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Walks a window's accessibility tree the way a screen reader does, and finds controls by
// their accessible name.

#include <QAccessible>
#include <QString>
#include <QStringList>

class QWidget;

namespace zw::test {

// The first node, depth first, whose name is name; nullptr when there is none.
QAccessibleInterface* findAccessible(QWidget* window, const QString& name);
// The names of the nodes of that role below window, depth first, as a screen reader's review
// walks them.
QStringList accessibleNames(QWidget* window, QAccessible::Role role);
// "role name = value" for every named node, for a failure message that shows the tree.
QString dumpAccessible(QWidget* window);

}  // namespace zw::test
