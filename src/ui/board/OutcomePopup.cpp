// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutcomePopup.h"

#include <QPainter>

namespace zw {

namespace {
// The popup is nothing but its picture; should the picture be missing, its lettering is
// drawn here so that the outcome still reads.
QPixmap outcomePicture(const QString& file, const QString& lettering, const QColor& colour) {
    QPixmap picture = gamePicture(file);
    if (!picture.isNull()) return picture;
    picture = QPixmap(300, 75);
    picture.fill(Qt::black);
    QPainter p(&picture);
    p.setFont(gameFont({.pixels = 40, .bold = true}));
    p.setPen(colour);
    p.drawText(picture.rect(), Qt::AlignCenter, lettering);
    return picture;
}
}  // namespace

OutcomePopup::OutcomePopup(Services& services, bool won, QWidget* parent)
    : PictureWindow(services, parent, QString(), QSize(300, 75), QString()) {
    setObjectName(QStringLiteral("OutcomePopup"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    picture = new PictureBox(QStringLiteral("Image1"), QRect(0, 0, 300, 75), this);
    connect(picture, &PictureBox::clicked, this, &OutcomePopup::finish);

    // The timer runs from creation and keeps ticking: a tick that comes before the popup is on
    // the screen closes it at the next tick after it is shown.
    closeTimer = new QTimer(this);
    closeTimer->setObjectName(QStringLiteral("Timer1"));
    closeTimer->setInterval(1000);
    connect(closeTimer, &QTimer::timeout, this, &OutcomePopup::closeIfShown);
    closeTimer->start();

    const QString name = won ? QStringLiteral("Gewonnen") : QStringLiteral("Verloren");
    picture->setPixmap(won ? outcomePicture(QStringLiteral("gewonnen.png"),
                                            QStringLiteral("GEWONNEN!!!"), Qt::green)
                           : outcomePicture(QStringLiteral("verloren.png"),
                                            QStringLiteral("VERLOREN!!!"), Qt::red));
    setAccessibleName(name);
    picture->makeClickable(name);
}

void OutcomePopup::closeIfShown() {
    if (isVisible()) finish();
}

}  // namespace zw
