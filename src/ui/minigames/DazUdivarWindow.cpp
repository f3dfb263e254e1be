// SPDX-License-Identifier: GPL-3.0-or-later
#include "DazUdivarWindow.h"

#include <QEvent>

namespace zw {

namespace {
// Builds one of the two red LED counters, two digits wide, in a fixed 43x28 box at the given
// point; the hit and miss counters share this look and differ only in name and place.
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

// The rules hold timer_ by reference; timer_ is declared before rules_ in the class, so it is
// already built when rules_ is built, and swapping the two members would hand the rules an unbuilt
// timer.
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
    hitCounter = makeCounter(this, QStringLiteral("lt"), QPoint(298, 370));
    hitCounter->setAccessibleName(QStringLiteral("Treffer"));
    missCounter = makeCounter(this, QStringLiteral("lv"), QPoint(298, 418));
    missCounter->setAccessibleName(QStringLiteral("Vergeigt"));

    // The bat starts where the rules put it and keeps kBatSize; from then on showState only moves
    // it and shows or hides it.
    bat = new PictureBox(QStringLiteral("Image2"),
                         QRect(rules_.batPosition(), DazUdivarRules::kBatSize), this);
    bat->setPixmap(gamePicture(QStringLiteral("bat.png")));
    bat->makeClickable(QStringLiteral("Fledermaus"));
    // A press goes to the rules alone, while a full click counts as a hit and repaints; a press
    // without release changes nothing on screen.
    connect(bat, &PictureBox::leftButtonDown, this, &DazUdivarWindow::pressBat);
    connect(bat, &PictureBox::clicked, this, &DazUdivarWindow::hitBat);

    // batTimer only points at the timer owned by timer_, so it lives as long as the window and
    // needs no deletion of its own.
    batTimer = &timer_.timer;
    batTimer->setObjectName(QStringLiteral("Timer1"));
    connect(batTimer, &QTimer::timeout, this, &DazUdivarWindow::tick);
    // Paints the starting state before the first tick, so the bat and both counters match the
    // rules when the window opens.
    showState();
}

bool DazUdivarWindow::event(QEvent* event) {
    // Every activation asks the rules to greet, not only the first; the base class still handles
    // the event afterwards.
    if (event->type() == QEvent::WindowActivate) rules_.greet();
    return MiniGameDialog::event(event);
}

void DazUdivarWindow::pressBat() {
    rules_.pressBat();
}

void DazUdivarWindow::hitBat() {
    rules_.hitBat();
    showState();
}

void DazUdivarWindow::tick() {
    rules_.tick();
    showState();
}

// Every change ends here: the bat and both counters are copied from the rules, and once the rules
// report the game ended the window closes with their outcome.
void DazUdivarWindow::showState() {
    bat->move(rules_.batPosition());
    bat->setVisible(rules_.batVisible());
    hitCounter->setValue(rules_.hits());
    missCounter->setValue(rules_.misses());
    if (!rules_.ended()) return;
    // The last hit or miss is on the counters before the window goes.
    hitCounter->repaint();
    missCounter->repaint();
    closeWith(rules_.outcome());
}

std::unique_ptr<FieldWindow> makeDazUdivarWindow(Services& services, QWidget* parent) {
    return std::make_unique<DazUdivarWindow>(services, parent);
}

}  // namespace zw
