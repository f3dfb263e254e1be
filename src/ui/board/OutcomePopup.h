// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/kit/PictureBox.h"
#include "ui/kit/PictureWindow.h"

#include <QTimer>

namespace zw {

// The GEWONNEN / VERLOREN popup after a mini-game: one second, or until it is clicked.
class OutcomePopup : public PictureWindow {
    Q_OBJECT
  public:
    explicit OutcomePopup(Services& services, QWidget* parent = nullptr);

    void Image1Click();
    void Timer1Timer();

    PictureBox* Image1;
    QTimer* Timer1;
};

}  // namespace zw
