// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/kit/PictureWindow.h"

#include <QPushButton>

namespace zw {

// "Der Sieger steht fest!": the trophy with the winner's name on its plate.
class WinnerWindow : public PictureWindow {
    Q_OBJECT
  public:
    WinnerWindow(Services& services, int winnerSlot, QWidget* parent = nullptr);

    QLabel* winnerName;
    QPushButton* closeButton;  // "JUHU!!!": stops the fanfare and closes
};

}  // namespace zw
