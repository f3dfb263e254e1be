// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/kit/PictureWindow.h"

#include <QPushButton>

namespace zw {

// "Der Sieger steht fest!": the trophy with WinnerName on its plate.
class WinnerWindow : public PictureWindow {
    Q_OBJECT
  public:
    explicit WinnerWindow(Services& services, QWidget* parent = nullptr);

    void SpeedButton1Click() { stopAndClose(); }

    QLabel* lsieger;
    QPushButton* SpeedButton1;
};

}  // namespace zw
