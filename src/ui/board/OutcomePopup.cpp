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

OutcomePopup::OutcomePopup(Services& services, QWidget* parent)
    : PictureWindow(services, parent, QString(), QSize(300, 75), QString()) {
    setObjectName(QStringLiteral("OutcomePopup"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    Image1 = new PictureBox(QStringLiteral("Image1"), QRect(0, 0, 300, 75), this);
    connect(Image1, &PictureBox::clicked, this, &OutcomePopup::Image1Click);

    // The timer runs from creation. It keeps ticking, so a tick that comes while a library
    // message still holds the popup back closes it at the next tick after it is shown.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &OutcomePopup::Timer1Timer);
    Timer1->start();

    const OutcomePicture picture = startOutcomeComment(services, reportToParent());
    QString name = QStringLiteral("Spielausgang");
    if (picture == OutcomePicture::Won) {
        Image1->setPixmap(outcomePicture(QStringLiteral("gewonnen.png"),
                                         QStringLiteral("GEWONNEN!!!"), Qt::green));
        name = QStringLiteral("Gewonnen");
    } else if (picture == OutcomePicture::Lost) {
        Image1->setPixmap(
            outcomePicture(QStringLiteral("verloren.png"), QStringLiteral("VERLOREN!!!"), Qt::red));
        name = QStringLiteral("Verloren");
    }
    setAccessibleName(name);
    Image1->makeClickable(name);
}

void OutcomePopup::Image1Click() {
    finish();
}

void OutcomePopup::Timer1Timer() {
    if (isVisible()) finish();
}

}  // namespace zw
