// SPDX-License-Identifier: GPL-3.0-or-later
#include "DropOutWindow.h"

namespace zw {

// A fixed 401 by 280 picture window, built around the dropout picture.
DropOutWindow::DropOutWindow(Services& services, int slot, QWidget* parent)
    : PictureWindow(services, parent, QStringLiteral("Aus und vorbei"), QSize(401, 280),
                    QStringLiteral("dropout.png")) {
    setObjectName(QStringLiteral("DropOutWindow"));
    playerName = makeLabel(this, QStringLiteral("LSpieler"), QString(), QRect(128, 64, 265, 32),
                           {.pixels = 27, .bold = true, .italic = true}, Qt::red,
                           Qt::AlignHCenter | Qt::AlignTop);
    // The name is read once, at construction; a later change to PlayerNames does not reach this
    // window.
    showName(playerName, services.state.PlayerNames[slot]);
    farewell = makeLabel(this, QStringLiteral("Label1"),
                         QStringLiteral("Zu viel Striptease ist ungesund.\r\n\r\nFür Sie ist das "
                                        "Spiel vorbei, Sie sind\r\nausgeschieden.\r\nVielleicht "
                                        "klappt's ja bei der nächsten\r\nRunde."),
                         QRect(152, 112, 238, 96), {.pixels = 13, .bold = true}, Qt::red);

    // The only button; closing the window is its job.
    closeButton = makePlainCloseButton(QStringLiteral("Button1"), QStringLiteral("Hmpf!"),
                                       QRect(216, 240, 75, 25));

    // Called last, so the sound starts only after every control exists.
    playWithSoundEffects(services, QStringLiteral("MMRES003.DLL"), QStringLiteral("Ausscheiden"),
                         reportToParent());
}

}  // namespace zw
