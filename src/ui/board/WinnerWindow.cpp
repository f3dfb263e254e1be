// SPDX-License-Identifier: GPL-3.0-or-later
#include "WinnerWindow.h"

namespace zw {

WinnerWindow::WinnerWindow(Services& services, int winnerSlot, QWidget* parent)
    : PictureWindow(services, parent, QStringLiteral("Der Sieger steht fest!"), QSize(450, 337),
                    QStringLiteral("trophy.png")) {
    setObjectName(QStringLiteral("WinnerWindow"));
    winnerName =
        makeLabel(this, QStringLiteral("lsieger"), QString(), QRect(144, 296, 161, 22),
                  {.pixels = 19, .bold = true}, Qt::white, Qt::AlignHCenter | Qt::AlignTop);
    // The plate label starts empty and takes the name from the game state. winnerSlot is used
    // directly as an index into PlayerNames, so it must be a valid slot.
    showName(winnerName, services.state.PlayerNames[winnerSlot]);
    closeButton =
        makeCloseButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("JUHU!!!"),
                        QRect(352, 296, 89, 33), {.pixels = 19, .bold = true}, Qt::yellow);

    // The fanfare starts as the window is built, not when it is shown, and its reports go to
    // reportToParent().
    playWithSoundEffects(services, QStringLiteral("MMRES003.DLL"), QStringLiteral("Sieg"),
                         reportToParent());
}

}  // namespace zw
