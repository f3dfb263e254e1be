// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PictureWindow.h"
#include "media/PictureBox.h"

#include <QTimer>

namespace zw {

// The GEWONNEN / VERLOREN popup after a mini-game: one second, or until it is clicked.
class TForm20 : public PictureWindow {
    Q_OBJECT
  public:
    explicit TForm20(Services& services, QWidget* parent = nullptr);

    void Image1Click();
    void Timer1Timer();

    PictureBox* Image1;
    QTimer* Timer1;
};

}  // namespace zw
