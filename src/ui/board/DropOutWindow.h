// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/kit/PictureWindow.h"

#include <QPushButton>

namespace zw {

// "Aus und vorbei": a player has lost the last clothing item and leaves the game.
class DropOutWindow : public PictureWindow {
    Q_OBJECT
  public:
    // slot is the player who dropped out; its name is read now.
    DropOutWindow(Services& services, int slot, QWidget* parent = nullptr);

    QLabel* playerName;
    QLabel* farewell;
    QPushButton* closeButton;  // "Hmpf!": stops the sound and closes
};

}  // namespace zw
