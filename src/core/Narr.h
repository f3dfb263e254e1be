// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PictureWindow.h"

#include <QPushButton>

namespace zw {

// "Merket auf!": the rules of the coming mini-game, spoken.
class TForm19 : public PictureWindow {
    Q_OBJECT
  public:
    explicit TForm19(Services& services, QWidget* parent = nullptr);

    // The narration runs on until the players cut it off here.
    void Button1Click() { stopAndClose(); }

    QPushButton* Button1;
};

}  // namespace zw
