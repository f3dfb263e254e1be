// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessTree.h"

#include <QWidget>

namespace zw::test {

namespace {
// Depth first and node before children, so an ancestor with the name wins over its descendants;
// below depth 32 a branch yields nullptr.
QAccessibleInterface* find(QAccessibleInterface* node, const QString& name, int depth) {
    if (!node || depth > 32) return nullptr;
    if (node->text(QAccessible::Name) == name) return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* hit = find(node->child(i), name, depth + 1)) return hit;
    return nullptr;
}

void collect(QAccessibleInterface* node, QAccessible::Role role, QStringList& out, int depth) {
    if (!node || depth > 32) return;
    // depth > 0 keeps the window itself out even when it has the role.
    if (depth > 0 && node->role() == role) out << node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i) collect(node->child(i), role, out, depth + 1);
}

// Unnamed nodes print nothing, but their children are still walked. Indentation is two spaces per
// depth, and the role is printed as its number.
void dump(QAccessibleInterface* node, QString& out, int depth) {
    if (!node || depth > 32) return;
    const QString name = node->text(QAccessible::Name);
    if (!name.isEmpty())
        out += QStringLiteral("%1%2 \"%3\" = %4\n")
                   .arg(QString(depth * 2, u' '))
                   .arg(int(node->role()))
                   .arg(name, node->text(QAccessible::Value));
    for (int i = 0; i < node->childCount(); ++i) dump(node->child(i), out, depth + 1);
}
}  // namespace

QAccessibleInterface* findAccessible(QWidget* window, const QString& name) {
    return find(QAccessible::queryAccessibleInterface(window), name, 0);
}

QStringList accessibleNames(QWidget* window, QAccessible::Role role) {
    QStringList out;
    collect(QAccessible::queryAccessibleInterface(window), role, out, 0);
    return out;
}

QString dumpAccessible(QWidget* window) {
    QString out;
    dump(QAccessible::queryAccessibleInterface(window), out, 0);
    return out;
}

}  // namespace zw::test
