// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureBox.h"

#include "Accessibility.h"

#include <QMouseEvent>
#include <QPainter>

namespace zw {

PictureBox::PictureBox(const QString& name, const QRect& geometry, QWidget* parent)
    : QWidget(parent) {
    installAccessibility();
    setObjectName(name);
    setGeometry(geometry);
}

void PictureBox::setPixmap(const QPixmap& pixmap) {
    pixmap_ = pixmap;
    update();
}

// This sets only the pointer and the accessible name. The mouse signals are emitted whether the
// picture is clickable or not.
void PictureBox::makeClickable(const QString& accessibleName) {
    clickable_ = true;
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(accessibleName);
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (pixmap_.isNull()) return;
    QPainter p(this);
    p.drawPixmap(0, 0, pixmap_);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    // Every button that goes down here is recorded, so each one gets exactly one buttonUp when it
    // is released.
    held_ |= event->button();
    emit buttonDown();
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    emit leftButtonDown();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool inside = rect().contains(event->position().toPoint());
    // The click needs a left press that began here and a release inside, and it is emitted before
    // buttonUp.
    if (pressed_ && event->button() == Qt::LeftButton && inside) emit clicked();
    if (event->button() == Qt::LeftButton) pressed_ = false;
    // A release of a button that was not recorded as going down here emits no buttonUp.
    if (!(held_ & event->button())) return;
    held_ &= ~event->button();
    emit buttonUp();
}

}  // namespace zw
