// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/kit/PictureBox.h"
#include "ui/kit/PictureWindow.h"

#include <QTimer>

namespace zw {

// The GEWONNEN / VERLOREN popup after a mini-game: one second, or until it is clicked. Olga's
// comment on it is the board's rules' to start.
class OutcomePopup : public PictureWindow {
    Q_OBJECT
  public:
    OutcomePopup(Services& services, bool won, QWidget* parent = nullptr);

    // The beat of closeTimer: closes the popup once it is on the screen.
    void closeIfShown();

    PictureBox* picture;  // a click on it closes the popup
    QTimer* closeTimer;
};

}  // namespace zw
