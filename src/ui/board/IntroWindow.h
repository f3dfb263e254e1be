// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/kit/PictureWindow.h"

#include <QPushButton>

namespace zw {

// "Merket auf!": the rules of the mini-game on field 1..7, spoken.
class IntroWindow : public PictureWindow {
    Q_OBJECT
  public:
    IntroWindow(Services& services, int field, QWidget* parent = nullptr);

    // "Maul halten!!!": the narration runs on until the players cut it off here.
    QPushButton* closeButton;
};

}  // namespace zw
