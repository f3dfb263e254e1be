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

    QLabel* winnerName;
    QPushButton* closeButton;  // "JUHU!!!": stops the fanfare and closes
};

}  // namespace zw
