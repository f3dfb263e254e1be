// SPDX-License-Identifier: GPL-3.0-or-later
#include "LabelRow.h"

#include "Accessibility.h"

namespace zw {

// The row adds no input of its own: it groups its labels for assistive technology and paints
// nothing.
LabelRow::LabelRow(QWidget* parent, const QString& name, const QRect& rect) : QWidget(parent) {
    setObjectName(name);
    setGeometry(rect);
    // Mouse events pass through the row to the widgets beneath it, so a row laid over a table
    // never takes a click.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    installAccessibility();
}

}  // namespace zw
