// SPDX-License-Identifier: GPL-3.0-or-later
#include "CountLabel.h"

#include "Accessibility.h"

#include <QAccessible>

namespace zw {

CountLabel::CountLabel(const QString& name, int maximum, QWidget* parent)
    : QLabel(QStringLiteral("0"), parent), maximum_(maximum) {
    installAccessibility();
    setObjectName(name);
    // Plain text, so a number is never read as markup.
    setTextFormat(Qt::PlainText);
}

// An unchanged value sends nothing. Otherwise screen readers get both a value change and a text
// update from the old digits to the new ones, for example from "9" to "10".
void CountLabel::setValue(int value) {
    if (value == value_) return;
    const QString before = text();
    value_ = value;
    setText(QString::number(value));
    QAccessibleValueChangeEvent changed(this, value_);
    QAccessible::updateAccessibility(&changed);
    QAccessibleTextUpdateEvent digits(this, 0, before, text());
    QAccessible::updateAccessibility(&digits);
}

}  // namespace zw
