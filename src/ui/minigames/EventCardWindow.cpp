// SPDX-License-Identifier: GPL-3.0-or-later
#include "EventCardWindow.h"

#include "rules/minigames/EventCards.h"

namespace zw {

namespace {
const QString kCardName = QStringLiteral("Ereigniskarte");
constexpr QSize kCardSize(250, 300);
}  // namespace

EventCardWindow::EventCardWindow(Services& services, QWidget* parent)
    : FieldWindow(parent, kCardName, kCardSize, Centre::Screen),
      rules_(services.state, services.options, services.random, services.shelf,
             Boxes::messageOver(parent)) {
    setObjectName(QStringLiteral("EventCardWindow"));
    // The card is the whole window: no frame and no caption bar.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAccessibleName(kCardName);

    picture = new PictureBox(QStringLiteral("Image1"), QRect(QPoint(0, 0), kCardSize), this);
    picture->setPixmap(gamePicture(QStringLiteral("card_blank.png")));
    picture->makeClickable(kCardName);
    connect(picture, &PictureBox::clicked, this, &EventCardWindow::finish);
}

void EventCardWindow::resizeEvent(QResizeEvent* event) {
    FieldWindow::resizeEvent(event);
    // Qt settles a hidden window's size right before showing it: the card is drawn then, and
    // the outcome is there before the player sees anything.
    if (rules_.drawCard()) {
        setOutcome(GameOutcome::eventCard(rules_.card()));
        showCard();
    }
}

void EventCardWindow::showCard() {
    const std::optional<QByteArray>& drawn = rules_.picture();
    if (!drawn) return;  // "Events.dll" did not open: the blank card stays
    picture->setPixmap(libraryPicture(*drawn, kCardSize));
    // The words on the card, for those who cannot read the picture: on the picture, and on
    // the window for a screen reader that reads the window as it becomes active.
    const QString words = eventCardWords(rules_.card());
    picture->setAccessibleDescription(words);
    setAccessibleDescription(words);
}

std::unique_ptr<FieldWindow> makeEventCardWindow(Services& services, QWidget* parent) {
    return std::make_unique<EventCardWindow>(services, parent);
}

}  // namespace zw
