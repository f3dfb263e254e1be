// SPDX-License-Identifier: GPL-3.0-or-later
#include "CountLabel.h"

#include "Accessibility.h"

#include <QAccessible>
#include <QStyle>

namespace zw {

CountLabel::CountLabel(const QString& name, int maximum, QWidget* parent)
    : QLabel(QStringLiteral("0"), parent), maximum_(maximum) {
    installAccessibility();
    setObjectName(name);
    setTextFormat(Qt::PlainText);
}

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

QRect CountLabel::characterRect(int index) const {
    const QString shown = text();
    if (index < 0 || index >= shown.size()) return QRect();
    // The room QLabel draws in: its contents less margin and indent (a framed label indents by
    // half an x unless told otherwise), on the sides the text is aligned to.
    const int m = margin();
    QRect room = contentsRect().adjusted(m, m, -m, -m);
    int in = indent();
    if (in < 0 && frameWidth() > 0) in = fontMetrics().horizontalAdvance(u'x') / 2 - m;
    if (in > 0) {
        if (alignment() & Qt::AlignLeft) room.setLeft(room.left() + in);
        if (alignment() & Qt::AlignRight) room.setRight(room.right() - in);
        if (alignment() & Qt::AlignTop) room.setTop(room.top() + in);
        if (alignment() & Qt::AlignBottom) room.setBottom(room.bottom() - in);
    }
    // The line of text where the label's style puts it, then the character's advance within it.
    const QRect line =
        style()->itemTextRect(fontMetrics(), room, int(alignment()), isEnabled(), shown);
    const int left = line.left() + fontMetrics().horizontalAdvance(shown.left(index));
    const int right = line.left() + fontMetrics().horizontalAdvance(shown.left(index + 1));
    return QRect(left, line.top(), right - left, line.height()) & rect();
}

}  // namespace zw
