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

    // Places 1 to 5, best first: the name and the points of each in a row of their own.
    LabelRow* placeRows[5];
    QLabel* nameLabels[5];
    QLabel* pointsLabels[5];
    QPushButton* closeButton;  // "OK": stops the music and closes
};

}  // namespace zw
