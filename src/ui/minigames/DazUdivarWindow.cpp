// SPDX-License-Identifier: GPL-3.0-or-later
#include "DazUdivarWindow.h"

#include <QEvent>

namespace zw {

namespace {
LedCounter* makeCounter(QWidget* parent, const QString& name, const QPoint& place) {
    auto* counter = new LedCounter(name,
                                   {.digits = 2,
                                    .lit = Qt::red,
                                    .unlit = QColor(128, 0, 0),
                                    .segment = QSize(9, 5),
                                    .frame = 2},
                                   parent);
    counter->setGeometry(QRect(place, QSize(43, 28)));
    return counter;
}
}  // namespace

DazUdivarWindow::DazUdivarWindow(Services& services, QWidget* parent)
    : MiniGameDialog(services, parent, QStringLiteral("Daz-Udivar"), QSize(640, 480),
                     Centre::Parent),
      rules_(services.state.Requirements, services.state.BatAppearances, services.random, sounds(),
             timer_) {
    setObjectName(QStringLiteral("DazUdivarWindow"));
    setBackground(gamePicture(QStringLiteral("batkiller.png")));

    const FontSpec font{.pixels = 11, .bold = true, .family = QStringLiteral("MS Sans Serif")};
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("Versuchen Sie, die böse rote Fledermaus so oft wie möglich zu "
                             "treffen. Das erhält einem die Klamotten..."),
              QRect(24, 464, 593, 13), font, Qt::white);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Treffer:"), QRect(296, 352, 0, 0),
              font, Qt::white)
        ->adjustSize();
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Vergeigt:"), QRect(294, 403, 0, 0),
              font, Qt::white)
        ->adjustSize();
    lt = makeCounter(this, QStringLiteral("lt"), QPoint(298, 370));
    lt->setAccessibleName(QStringLiteral("Treffer"));
    lv = makeCounter(this, QStringLiteral("lv"), QPoint(298, 418));
    lv->setAccessibleName(QStringLiteral("Vergeigt"));

    Image2 = new PictureBox(QStringLiteral("Image2"),
                            QRect(rules_.batPosition(), DazUdivarRules::kBatSize), this);
    Image2->setPixmap(gamePicture(QStringLiteral("bat.png")));
    Image2->makeClickable(QStringLiteral("Fledermaus"));
    connect(Image2, &PictureBox::leftButtonDown, this, &DazUdivarWindow::Image2MouseDown);
    connect(Image2, &PictureBox::clicked, this, &DazUdivarWindow::Image2Click);

    Timer1 = &timer_.timer;
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &DazUdivarWindow::Timer1Timer);
    showState();
}

bool DazUdivarWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) rules_.FormActivate();
    return MiniGameDialog::event(event);
}

void DazUdivarWindow::Image2MouseDown() {
    rules_.Image2MouseDown();
}

void DazUdivarWindow::Image2Click() {
    rules_.Image2Click();
    showState();
}

void DazUdivarWindow::Timer1Timer() {
    rules_.Timer1Timer();
    showState();
}

void DazUdivarWindow::showState() {
    Image2->move(rules_.batPosition());
    Image2->setVisible(rules_.batVisible());
    lt->setValue(rules_.hits());
    lv->setValue(rules_.misses());
    if (!rules_.ended()) return;
    // The last hit or miss is on the counters before the window goes.
    lt->repaint();
    lv->repaint();
    closeWith(rules_.outcome());
}

std::unique_ptr<QDialog> makeDazUdivarWindow(Services& services, QWidget* parent) {
    return std::make_unique<DazUdivarWindow>(services, parent);
}

}  // namespace zw
