// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/kit/PictureWindow.h"

#include <QPushButton>

namespace zw {

class LabelRow;

// "Highscore": the five best final scores as the file holds them.
class HighscoreWindow : public PictureWindow {
    Q_OBJECT
  public:
    explicit HighscoreWindow(Services& services, QWidget* parent = nullptr);

    void SpeedButton1Click() { stopAndClose(); }

    LabelRow* row[5];  // n and p of one place
    QLabel* n[5];
    QLabel* p[5];
    QPushButton* SpeedButton1;
};

}  // namespace zw
